#include "weight_field.h"

#include "accessible_factory.h"
#include "bevels.h"
#include "boundary.h"
#include "line_edit_accessible.h"
#include "look.h"
#include "numbers.h"
#include "services.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace plenora {

namespace {

QString formatted(long double value)
{
    return QString::fromStdString(formatWeight(value, decimalSeparator()));
}

bool isControl(QChar ch)
{
    return ch.unicode() < u' ' || ch.unicode() == 0x7f;
}

// A spin box to a screen reader, as it is to the eye: Orca then reads the
// whole value on focus and the new value after each step.
class WeightFieldAccessible : public LineEditAccessible, public QAccessibleValueInterface {
public:
    explicit WeightFieldAccessible(WeightField *field) : LineEditAccessible(field, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return LineEditAccessible::interface_cast(type);
    }

    QVariant currentValue() const override { return static_cast<double>(field()->value()); }

    void setCurrentValue(const QVariant &value) override
    {
        // The reader waits for this call, and an error report is modal: the
        // pass runs from the event loop, after it.
        WeightField *target = field();
        const long double v = value.toDouble();
        QMetaObject::invokeMethod(
            target, [target, v] { guarded([target, v] { target->enterValue(v); }); }, Qt::QueuedConnection);
    }

    // Equal limits mean none.
    QVariant maximumValue() const override { return std::numeric_limits<double>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<double>::lowest(); }
    QVariant minimumStepSize() const override { return static_cast<double>(WeightField::Increment); }

private:
    WeightField *field() const { return static_cast<WeightField *>(widget()); }
};

} // namespace

WeightField::WeightField(QWidget *parent) : CaretKeepingEdit(parent), button_(new DiagonalSpinButton(this))
{
    installAccessibleFactory<WeightField, WeightFieldAccessible>();
    // The field draws its own flat one-pixel border.
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A number reads left to right in every language, its spin button on
    // the right, in a right-to-left window too.
    setLayoutDirection(Qt::LeftToRight);
    // The edit would cut a text at 32,767 characters; a weight's has no limit.
    setMaxLength(std::numeric_limits<int>::max());
    // The face kerns some pairs of digits ("11"), so the field's texts are
    // shaped; but not its first, 0.0, which the shaper would leave as it is:
    // start-up need not load the shaper for it. The first change of the
    // text brings the shaper in.
    setFont(unshapedFont(layoutFont(Face::MsSansSerif, 11, true)));
    // Set once the font is: laid out once, not also in the application font.
    setText(formatted(0));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(pal);

    connect(button_, &DiagonalSpinButton::pressed, this, [this] {
        if (!hasFocus())
            setFocus(Qt::MouseFocusReason);
    });
    connect(button_, &DiagonalSpinButton::stepped, this, [this](int direction) { step(direction); });

    connect(this, &QLineEdit::textChanged, this, [this] {
        if (font().styleStrategy() & QFont::PreferNoShaping)
            setFont(layoutFont(Face::MsSansSerif, 11, true));
        if (!settingText_)
            emit edited();
    });
}

long double WeightField::value() const
{
    return valueOf(text().toStdString(), decimalSeparator());
}

void WeightField::enterValue(long double value)
{
    const QString shown = formatted(value);
    if (shown == text())
        return;
    showQuietly(shown);
    emit edited();
}

void WeightField::step(int direction)
{
    const QString before = text();
    showQuietly(formatted(value() + direction * Increment));
    if (text().compare(before, Qt::CaseInsensitive) == 0)
        return;
    // Told before the other fields follow, so a failing pass still lets the
    // reader say what the field shows.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent stepped(this, static_cast<double>(value()));
        QAccessible::updateAccessibility(&stepped);
    }
    emit edited();
}

bool WeightField::acceptsTyped(QChar ch) const
{
    if (isControl(ch) || (ch >= u'0' && ch <= u'9') || ch == u'+' || ch == u'-')
        return true;
    // The whole text counts, even the part a selection would replace.
    const QString current = text();
    if (ch == QLatin1Char(decimalSeparator()))
        return !current.contains(ch);
    if (ch == u'E' || ch == u'e')
        return !current.contains(u'E') && !current.contains(u'e');
    return false;
}

QString WeightField::acceptedPart(const QString &typed) const
{
    QString kept;
    for (const QChar ch : typed) {
        // A second character of the same event sees the first one in place.
        const bool repeatsOnce = (ch == QLatin1Char(decimalSeparator()) && kept.contains(ch)) ||
                                 ((ch == u'E' || ch == u'e') && (kept.contains(u'E') || kept.contains(u'e')));
        if (acceptsTyped(ch) && !repeatsOnce)
            kept += ch;
    }
    return kept;
}

void WeightField::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!(mods & (Qt::AltModifier | Qt::MetaModifier))) {
            event->accept();
            step(event->key() == Qt::Key_Up ? 1 : -1);
            return;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // Offered to the window; it has no default or cancel button.
        event->ignore();
        return;
    default:
        break;
    }
    // The edit inserts a key's text unless Ctrl alone (or with Shift) is
    // held; exactly that text is what gets tested.
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && !isControl(typed.front()) && mods != Qt::ControlModifier &&
                         mods != (Qt::ControlModifier | Qt::ShiftModifier);
    if (inserts) {
        const QString kept = acceptedPart(typed);
        if (kept != typed) {
            services().beep();
            if (!kept.isEmpty()) {
                QKeyEvent filtered(event->type(), event->key(), mods, event->nativeScanCode(),
                                   event->nativeVirtualKey(), event->nativeModifiers(), kept, event->isAutoRepeat(),
                                   static_cast<quint16>(event->count()));
                QLineEdit::keyPressEvent(&filtered);
            }
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void WeightField::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    const QString kept = acceptedPart(committed);
    if (kept == committed) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    services().beep();
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

void WeightField::focusInEvent(QFocusEvent *event)
{
    const QuietCaret quiet(this);
    CaretKeepingEdit::focusInEvent(event);
    if (autoSelect_ && isKeyboardFocus(event))
        selectAll();
}

void WeightField::focusOutEvent(QFocusEvent *event)
{
    const QuietCaret quiet(this);
    QLineEdit::focusOutEvent(event);
}

void WeightField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    drawBorder(p, rect(), palette().color(QPalette::Dark));
}

void WeightField::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // A square filling the height inside the border; the text ends just left of it.
    const int side = std::max(0, height() - 2);
    button_->setGeometry(width() - 1 - side, 1, side, side);
    setTextMargins(1, 1, 1 + side, 1);
}

} // namespace plenora
