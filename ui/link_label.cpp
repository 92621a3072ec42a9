#include "link_label.h"

#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace plenora {

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    // Press is the action every platform's bridge knows as "invoke".
    QStringList actionNames() const override
    {
        return label()->isClickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        // Only where a click could reach it, hidden with its panel or not.
        if (action != pressAction() || !label()->isVisible() || !label()->isEnabled())
            return;
        // The screen reader waits for this call; the click's work runs from
        // the event loop once it has returned.
        LinkLabel *link = label();
        QMetaObject::invokeMethod(
            link, [link] { link->activate(); }, Qt::QueuedConnection);
    }

private:
    LinkLabel *label() const { return static_cast<LinkLabel *>(widget()); }
};

} // namespace

LinkLabel::LinkLabel(const QString &caption, QWidget *parent) : ClickableLabel(QString(), parent)
{
    // An interface once made is kept for the widget's life, and a caption
    // change may make one: so the caption is set only once this is a link,
    // not while the plain label beneath is being built.
    installAccessibleFactory<LinkLabel, LinkLabelAccessible>();
    setText(caption);
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (plain && !event->isAutoRepeat()) {
            event->accept();
            activate();
            return;
        }
        break;
    default:
        break;
    }
    ClickableLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    ClickableLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter p(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace plenora
