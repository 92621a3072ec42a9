#include "announcer.h"

#include "accessible_factory.h"

namespace plenora {

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory<Announcer, RoleAccessible<QAccessible::Notification>>();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::say(const QString &message)
{
    // A notification is read when it shows.
    hide();
    setAccessibleName(message);
    show();
}

void Announcer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Its panel hides: a reader would take the panel's next showing for a
    // new notification.
    if (!isHidden())
        hide();
}

} // namespace plenora
