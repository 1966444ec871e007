// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace talvex::app {

namespace {

// Gathers the texts announced while one event is handled and presents them to assistive technology
// as a single notification. Announce finds the window's Announcer child by this name, or makes it
// on first use, and queues the text there. A zero timer then joins the queue into the message and
// raises the accessibility events, and the notification's interface reads its name from that
// message.
constexpr char kAnnouncerName[] = "talvexAnnouncer";

// The object a screen reader reads the message from: named by the message,
// shown to it each time a message is ready, never drawn.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    void add(const QString& text);
    QString message() const { return message_; }

private:
    void handOver();

    QAccessibleInterface* face_ = nullptr;
    QStringList pending_;
    QString message_;
};

class NotificationInterface : public QAccessibleObject {
public:
    NotificationInterface(Announcer* announcer, QWidget* window) : QAccessibleObject(announcer), window_(window) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; } // visible and enabled
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Announcer*>(object())->message() : QString();
    }
    QAccessibleInterface* parent() const override
    {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override { return {}; }

private:
    QPointer<QWidget> window_;
};

Announcer::Announcer(QWidget* window) : QObject(window)
{
    setObjectName(QLatin1String(kAnnouncerName));
    face_ = new NotificationInterface(this, window);
    QAccessible::registerAccessibleInterface(face_);
}

Announcer::~Announcer()
{
    // Registering handed the interface to QAccessible's cache, so it is deleted through its id and
    // not directly.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face_));
}

void Announcer::add(const QString& text)
{
    // Only the first text of a batch starts the timer: three texts added in one handler give one
    // handOver.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, [this] { handOver(); });
    pending_ << text;
}

void Announcer::handOver()
{
    // "Saved" and "Rolled 7" become "Saved. Rolled 7". The message is set before the events go
    // out, as their receivers read it through text().
    message_ = pending_.join(QStringLiteral(". "));
    pending_.clear();
    // The queue is already empty here, so texts written while no assistive technology is active
    // are not spoken later.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent renamed(face_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(face_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

Announcer* AnnouncerOf(const QWidget* window)
{
    // Announcer has no Q_OBJECT macro, so the search goes by object name and dynamic_cast confirms
    // the type.
    auto* announcer = dynamic_cast<Announcer*>(
        window->findChild<QObject*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly));
    if (!announcer)
        announcer = new Announcer(const_cast<QWidget*>(window));
    return announcer;
}

} // namespace

void Announce(const QWidget* from, const QString& text)
{
    if (!text.isEmpty())
        AnnouncerOf(from->window())->add(text);
}

} // namespace talvex::app
