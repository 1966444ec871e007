#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class StatsPage;
}

namespace talvex::app {

class DiceService;

// The Stats tab: how often each face has come up, refreshed after every roll.
class StatsPage : public QWidget {
    Q_OBJECT

public:
    StatsPage(const DiceService& dice, QWidget* parent);
    ~StatsPage() override;

private:
    void UpdateDiceStats();

    std::unique_ptr<Ui::StatsPage> ui;
    const DiceService& dice_;
};

} // namespace talvex::app
