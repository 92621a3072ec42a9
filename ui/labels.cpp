#include "labels.h"

#include "boundary.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace plenora {

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(TLinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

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
        return label()->OnClick ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        // Only where a click could reach it, hidden with its panel or not.
        if (action != pressAction() || !label()->isVisible() || !label()->isEnabled())
            return;
        // The screen reader waits for this call; the click's work runs from
        // the event loop once it has returned.
        TLinkLabel *link = label();
        QMetaObject::invokeMethod(
            link,
            [link] {
                guarded([link] {
                    if (link->OnClick)
                        link->OnClick();
                });
            },
            Qt::QueuedConnection);
    }

private:
    TLinkLabel *label() const { return static_cast<TLinkLabel *>(widget()); }
};

QAccessibleInterface *linkLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(TLinkLabel::staticMetaObject.className()))
        if (auto *label = qobject_cast<TLinkLabel *>(object))
            return new LinkLabelAccessible(label);
    return nullptr;
}

} // namespace

TLabel::TLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // The button-face background must not turn the letters to button text.
    setForegroundRole(QPalette::WindowText);
    setTransparent(true);
}

void TLabel::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    setBackgroundRole(QPalette::Button);
    update();
}

void TLabel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    clickPending_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no new click.
    clickPending_ = false;
    event->accept();
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = clickPending_ && rect().contains(event->position().toPoint());
    clickPending_ = false;
    if (click)
        guarded([this] {
            if (OnClick)
                OnClick();
        });
}

TLinkLabel::TLinkLabel(const QString &caption, QWidget *parent) : TLabel(QString(), parent)
{
    // An interface once made is kept for the widget's life, and a caption
    // change may make one: so the caption is set only once this is a link,
    // not while the plain label beneath is being built.
    [[maybe_unused]] static const bool accessibleInstalled = (QAccessible::installFactory(linkLabelAccessible), true);
    setText(caption);
}

TRxLabel::TRxLabel(const QString &caption, QWidget *parent) : TLabel(caption, parent) {}

QColor TRxLabel::shadowColor() const
{
    return palette().color(QPalette::Light);
}

QSize TRxLabel::sizeHint() const
{
    const QFontMetrics m(font());
    return QSize(m.horizontalAdvance(text()), m.height()) + QSize(ShadowSize, ShadowSize);
}

void TRxLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    const QRect text = rect().adjusted(0, 0, -ShadowSize, -ShadowSize);
    p.setPen(shadowColor());
    p.drawText(text.translated(ShadowSize, ShadowSize), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, this->text());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, this->text());
}

} // namespace plenora
