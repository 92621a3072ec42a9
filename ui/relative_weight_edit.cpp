#include "relative_weight_edit.h"

#include "accessible_factory.h"
#include "bevels.h"
#include "line_edit_accessible.h"
#include "look.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <limits>

namespace plenora {

namespace {

constexpr QChar Minus = u'-';

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whether `c` may go in at `pos` of `rest`, the text with whatever it would
// replace already taken out. Judging the text that remains, as a field with an
// input mask does, lets "." replace a selected ".5" and a digit replace a selected "-".
bool acceptsTyped(const QString &rest, int pos, QChar c, QChar separator)
{
    const bool beforeLeadingMinus = pos == 0 && rest.startsWith(Minus);
    if (isDigit(c))
        return !beforeLeadingMinus;
    if (c == Minus)
        return pos == 0 && !rest.contains(Minus);
    if (c == separator)
        return !rest.contains(separator) && !beforeLeadingMinus;
    return false;
}

// A pasted text may hold only digits, minus signs and separators, and the
// field must keep one minus at most, in first place, and one separator at most.
bool acceptsPasted(const QString &clip, const QString &result, QChar separator)
{
    for (QChar c : clip)
        if (!isDigit(c) && c != Minus && c != separator)
            return false;
    const qsizetype minus = result.count(Minus);
    return minus <= 1 && (minus == 0 || result.front() == Minus) && result.count(separator) <= 1;
}

// Printable text without a command modifier is typing; Ctrl+Alt is AltGr on Windows.
bool isTyping(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.front().isPrint())
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return mods == Qt::NoModifier || mods == (Qt::ControlModifier | Qt::AltModifier);
}

// A printable key held with Alt or Meta but not Ctrl.
bool isCommandCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    const Qt::KeyboardModifiers mods = event->modifiers();
    return !text.isEmpty() && text.front().isPrint() && (mods & (Qt::AltModifier | Qt::MetaModifier)) &&
           !(mods & Qt::ControlModifier);
}

// A screen reader's edit goes in as a paste does, under the same rules.
class RelativeWeightAccessible : public LineEditAccessible {
public:
    explicit RelativeWeightAccessible(RelativeWeightEdit *edit)
        : LineEditAccessible(edit, QAccessible::EditableText,
                             [](QLineEdit *e, int start, int end, const QString &text) {
                                 auto *field = static_cast<RelativeWeightEdit *>(e);
                                 if (end > start)
                                     field->setSelection(start, end - start);
                                 else
                                     field->setCursorPosition(start);
                                 field->pasteChecked(text);
                             })
    {}
};

} // namespace

RelativeWeightEdit::RelativeWeightEdit(QWidget *parent)
    : CaretKeepingEdit(parent), separator_(QLatin1Char(decimalSeparator()))
{
    installAccessibleFactory<RelativeWeightEdit, RelativeWeightAccessible>();
    setAlignment(Qt::AlignCenter);
    // A number reads left to right in every language.
    setLayoutDirection(Qt::LeftToRight);
    setMaxLength(std::numeric_limits<int>::max());
    // The thin border is drawn in paintEvent, one pixel inside the edge.
    setFrame(false);
    setTextMargins(1, 1, 1, 1);
    // Every character arrives as a key press and passes the rules; composed
    // input and drops would go around them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
}

void RelativeWeightEdit::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void RelativeWeightEdit::setOverwriteMode(bool on)
{
    overwrite_ = on;
    update();
}

std::pair<int, int> RelativeWeightEdit::editRange(bool overwriting) const
{
    if (hasSelectedText())
        return {selectionStart(), selectionEnd()};
    const int pos = cursorPosition();
    return {pos, overwriting && pos < text().size() ? pos + 1 : pos};
}

void RelativeWeightEdit::typeCharacter(QChar c)
{
    const auto [start, end] = editRange(overwrite_);
    QString rest = text();
    rest.remove(start, end - start);
    if (!acceptsTyped(rest, start, c, separator_))
        return;
    if (end > start)
        setSelection(start, end - start);
    insert(QString(c));
}

void RelativeWeightEdit::pasteChecked(const QString &clip)
{
    const auto [start, end] = editRange(false);
    QString result = text();
    result.remove(start, end - start);
    result.insert(start, clip);
    const bool accepted = acceptsPasted(clip, result, separator_);
    if (end > start)
        setSelection(start, end - start);
    if (end > start || (accepted && !clip.isEmpty()))
        insert(accepted ? clip : QString());
}

QMenu *RelativeWeightEdit::createEditMenu()
{
    // Built here rather than taken from QLineEdit, whose Paste cannot be
    // told apart reliably and would insert unchecked text.
    auto *menu = new QMenu(this);
    auto add = [this, menu](const QString &caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action = menu->addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, slot] { slot(this); });
        return action;
    };
    // Qt's own words for its line edit's menu, in Qt's translation.
    const auto qtText = [](const char *text) { return QCoreApplication::translate("QLineEdit", text); };
    const bool selected = hasSelectedText();
    const bool editable = !isReadOnly();
    add(qtText("&Undo"), QKeySequence::Undo, editable && isUndoAvailable(), [](RelativeWeightEdit *e) { e->undo(); });
    add(qtText("&Redo"), QKeySequence::Redo, editable && isRedoAvailable(), [](RelativeWeightEdit *e) { e->redo(); });
    menu->addSeparator();
    add(qtText("Cu&t"), QKeySequence::Cut, editable && selected, [](RelativeWeightEdit *e) { e->cut(); });
    add(qtText("&Copy"), QKeySequence::Copy, selected, [](RelativeWeightEdit *e) { e->copy(); });
    add(qtText("&Paste"), QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [](RelativeWeightEdit *e) { e->pasteChecked(QGuiApplication::clipboard()->text()); })
        ->setObjectName(QStringLiteral("edit-paste"));
    add(qtText("Delete"), QKeySequence::UnknownKey, editable && selected, [](RelativeWeightEdit *e) { e->del(); });
    menu->addSeparator();
    add(qtText("Select All"), QKeySequence::SelectAll, !text().isEmpty(),
        [](RelativeWeightEdit *e) { e->selectAll(); });
    return menu;
}

void RelativeWeightEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
    } else if (event->matches(QKeySequence::Paste)) {
        pasteChecked(QGuiApplication::clipboard()->text());
        event->accept();
    } else if (event->key() == Qt::Key_Insert && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        setOverwriteMode(!overwrite_);
        event->accept();
    } else if (isTyping(event)) {
        // Refused characters are dropped silently, as a field with an input mask drops them.
        for (QChar c : event->text())
            typeCharacter(c);
        event->accept();
    } else if (isCommandCharacter(event)) {
        // Alt or Meta with a character is a command, never typing: the
        // edit would insert the character past the rules.
        event->ignore();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void RelativeWeightEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the X11 selection; it obeys the rules too.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        pasteChecked(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RelativeWeightEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createEditMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RelativeWeightEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    // A single lowered line: shadow above and left, highlight below and right.
    const QRect r = rect();
    drawBevel(p, r, Bevel::Lowered, palette());

    // Overwriting: the character that the next key replaces is shown inverted.
    const int pos = cursorPosition();
    if (overwrite_ && hasFocus() && !hasSelectedText() && pos < text().size()) {
        const QFontMetrics metrics = fontMetrics();
        const QRect caret = cursorRect();
        const QRect cell(caret.center().x(), caret.center().y() - metrics.height() / 2,
                         metrics.horizontalAdvance(text().at(pos)), metrics.height());
        p.setClipRect(r.adjusted(1, 1, -1, -1));
        p.setCompositionMode(QPainter::CompositionMode_Difference);
        p.fillRect(cell, Qt::white);
    }
}

} // namespace plenora
