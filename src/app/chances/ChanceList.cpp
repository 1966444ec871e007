// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "chances/ChanceList.h"

#include "controls/SystemColors.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace talvex::app {
namespace {

constexpr int kOutcomeColumn = 0;
constexpr int kBarColumn = 1;
constexpr int kPercentColumn = 2;
constexpr int kBarWidth = 110;
constexpr int kChipPadding = 4; // each side of a painted part

QString percent(const Fraction& chance)
{
    return QString::fromStdString(chance.percentText()) + QLatin1Char('%');
}

// Paints the outcome's parts, the painted ones as the main window's result
// fields (white on green or red), and the bar.
class ChanceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() == kOutcomeColumn && index.data(kPartTextsRole).isValid()) {
            paintParts(painter, option, index);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
        if (index.column() == kBarColumn && index.data(kChanceRole).isValid())
            paintBar(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (index.column() == kOutcomeColumn)
            size.rwidth() += 2 * kChipPadding * static_cast<int>(index.data(kPartTonesRole).toList().size()) + 8;
        if (index.column() == kBarColumn)
            size.setWidth(kBarWidth);
        size.rheight() += 4;
        return size;
    }

private:
    static void paintParts(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        QStyleOptionViewItem background = option;
        background.text.clear();
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        const QStringList texts = index.data(kPartTextsRole).toStringList();
        const QVariantList tones = index.data(kPartTonesRole).toList();
        const bool selected = option.state & QStyle::State_Selected;
        const QColor plainText = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
        const QFontMetrics metrics(option.font);
        int x = option.rect.left() + 4;
        painter->save();
        painter->setClipRect(option.rect); // long sentences end in "…" inside their column
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (i > 0) {
                const QString separator = QStringLiteral(" / ");
                painter->setPen(plainText);
                painter->drawText(
                    QRect(x, option.rect.top(), metrics.horizontalAdvance(separator), option.rect.height()),
                    Qt::AlignVCenter, separator);
                x += metrics.horizontalAdvance(separator);
            }
            const QColor chip = ToneColour(static_cast<Tone>(tones.value(i).toInt()));
            const int padding = chip.isValid() ? 2 * kChipPadding : 0;
            const QString text = metrics.elidedText(texts[i], Qt::ElideRight, option.rect.right() - x - padding - 4);
            const int width = metrics.horizontalAdvance(text) + padding;
            QRect box(x, option.rect.top() + 2, width, option.rect.height() - 4);
            if (chip.isValid()) {
                painter->fillRect(box, chip);
                painter->setPen(Qt::white);
                box.adjust(kChipPadding, 0, -kChipPadding, 0);
            } else {
                painter->setPen(plainText);
            }
            painter->drawText(box, Qt::AlignVCenter | Qt::TextSingleLine, text);
            x += width;
        }
        painter->restore();
    }

    static void paintBar(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        const double chance = index.data(kChanceRole).toDouble();
        const QRect track = option.rect.adjusted(4, option.rect.height() / 4, -4, -option.rect.height() / 4);
        QColor fill = ToneColour(
            static_cast<Tone>(index.siblingAtColumn(kOutcomeColumn).data(kPartTonesRole).toList().value(0).toInt()));
        if (!fill.isValid() || index.siblingAtColumn(kOutcomeColumn).data(kPartTonesRole).toList().size() > 1)
            fill = option.palette.color(QPalette::Highlight);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(track.adjusted(0, 0, -1, -1));
        const int filled = qRound(chance * (track.width() - 2));
        if (filled > 0)
            painter->fillRect(QRect(track.left() + 1, track.top() + 1, filled, track.height() - 2), fill);
        painter->restore();
    }
};

} // namespace

QColor ToneColour(Tone tone)
{
    switch (tone) {
    case Tone::Good:
        return kResultGreen;
    case Tone::Bad:
        return kResultRed;
    case Tone::Plain:
        break;
    }
    return {};
}

ChanceList::ChanceList(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("lvChances"));
    setAccessibleName(QStringLiteral("Chances"));
    setColumnCount(3);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new ChanceDelegate(this));
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(kOutcomeColumn, QHeaderView::Stretch);
    header()->setSectionResizeMode(kBarColumn, QHeaderView::Fixed);
    header()->setSectionResizeMode(kPercentColumn, QHeaderView::Fixed);
    header()->resizeSection(kBarColumn, kBarWidth);
    header()->resizeSection(kPercentColumn, fontMetrics().horizontalAdvance(QStringLiteral("100.0%")) + 16);
}

void ChanceList::setSections(const std::vector<ChanceSection>& sections)
{
    setUpdatesEnabled(false);
    clear();
    QFont bold = font();
    bold.setBold(true);
    QList<QTreeWidgetItem*> items;
    for (const ChanceSection& section : sections) {
        if (!section.columns.empty())
            continue;
        auto* title = new QTreeWidgetItem;
        title->setText(kOutcomeColumn, QString::fromStdString(section.title));
        title->setFont(kOutcomeColumn, bold);
        title->setFlags(Qt::ItemIsEnabled);
        items << title;
        // A line of text across the row: a fact or an error message.
        const auto addLine = [title](const QString& text) {
            auto* line = new QTreeWidgetItem(title);
            line->setText(kOutcomeColumn, text);
            line->setToolTip(kOutcomeColumn, text);
        };
        if (!section.error.empty()) {
            addLine(QString::fromStdString(section.error));
            continue;
        }
        for (const ChanceFact& fact : section.facts) {
            QString text = QString::fromStdString(fact.label) + QStringLiteral(": ")
                           + QString::fromStdString(fact.value);
            if (!fact.exact.empty())
                text += QStringLiteral(" (") + QString::fromStdString(fact.exact) + QLatin1Char(')');
            addLine(text);
        }
        for (const ChanceRow& row : section.rows) {
            auto* item = new QTreeWidgetItem(title);
            const QString text = QString::fromStdString(row.text());
            const QString fraction = QString::fromStdString(row.chance.text());
            QStringList texts;
            QVariantList tones;
            for (const ChancePart& part : row.parts) {
                texts << QString::fromStdString(Trimmed(part.text));
                tones << static_cast<int>(part.tone);
            }
            item->setText(kOutcomeColumn, text);
            item->setData(kOutcomeColumn, kPartTextsRole, texts);
            item->setData(kOutcomeColumn, kPartTonesRole, tones);
            item->setData(kBarColumn, kChanceRole, row.chance.toDouble());
            item->setText(kPercentColumn, percent(row.chance));
            item->setTextAlignment(kPercentColumn, Qt::AlignRight | Qt::AlignVCenter);
            for (int column = 0; column < 3; ++column) {
                item->setToolTip(column, fraction);
                item->setData(column, Qt::AccessibleTextRole, text + QStringLiteral(": ") + percent(row.chance));
                item->setData(column, Qt::AccessibleDescriptionRole, fraction);
            }
        }
    }
    addTopLevelItems(items);
    for (QTreeWidgetItem* title : items) {
        title->setFirstColumnSpanned(true);
        for (int i = 0; i < title->childCount(); ++i) {
            if (title->child(i)->data(kBarColumn, kChanceRole).isNull())
                title->child(i)->setFirstColumnSpanned(true);
        }
    }
    expandAll();
    setUpdatesEnabled(true);
}

} // namespace talvex::app
