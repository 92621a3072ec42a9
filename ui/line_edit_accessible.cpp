/*
 * Lets assistive technology read, select and edit a line edit's text, and can silence the caret
 * events of one edit for a while. Every change of text, whether a new value, an insertion or a
 * deletion, goes through replaceText(), which checks that the field is editable, clamps the range
 * and hands it to the replace function. Offsets from outside are clamped or answered with an empty
 * result before the text is indexed. QuietCaret works apart from this, through a process-wide
 * update handler and two shared variables.
 */
#include "line_edit_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace plenora {

namespace {

// Replaces the selection instead of calling setText(), so the edit validates the result and keeps
// its undo history. With start equal to end nothing is selected and the text goes in at the caret.
void insertAsTyped(QLineEdit *edit, int start, int end, const QString &text)
{
    edit->setSelection(start, end - start);
    edit->insert(text);
}

// Set while a QuietCaret lives: the edit whose caret and selection events are dropped, and the
// handler that was installed before, null when there was none.
QLineEdit *quietEdit = nullptr;
QAccessible::UpdateHandler handlerBeforeQuiet = nullptr;

void passAllButQuietCaret(QAccessibleEvent *event)
{
    const QAccessible::Event type = event->type();
    if ((type == QAccessible::TextSelectionChanged || type == QAccessible::TextCaretMoved) &&
        event->object() == quietEdit)
        return;
    if (handlerBeforeQuiet) {
        handlerBeforeQuiet(event);
        return;
    }
    // No handler means the platform's bridge, which Qt calls only while no
    // handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    // Our handler is out for this one call; left in, it would be called again by
    // updateAccessibility() without end.
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passAllButQuietCaret);
}

} // namespace

// Only the outermost instance installs the handler. A nested one that did so would record
// passAllButQuietCaret as its own predecessor, and it would then call itself forever.
QuietCaret::QuietCaret(QLineEdit *edit) : outer_(quietEdit), previous_(handlerBeforeQuiet)
{
    if (!outer_)
        handlerBeforeQuiet = QAccessible::installUpdateHandler(passAllButQuietCaret);
    quietEdit = edit;
}

// Undoes the constructor, so instances must end in the reverse order of their creation. A nested
// one only gives the silence back to the outer edit; the outermost puts the earlier handler back.
QuietCaret::~QuietCaret()
{
    quietEdit = outer_;
    if (!outer_) {
        QAccessible::installUpdateHandler(handlerBeforeQuiet);
        handlerBeforeQuiet = previous_;
    }
}

// An empty replace function falls back to insertAsTyped, so replace_ can be called without a
// check.
LineEditAccessible::LineEditAccessible(QLineEdit *edit, QAccessible::Role role, Replace replace)
    : QAccessibleWidget(edit, role), replace_(replace ? std::move(replace) : Replace(insertAsTyped))
{}

QLineEdit *LineEditAccessible::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the exact base matters: the caller gets a void pointer, and each base may lie at
    // a different address within the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly() && edit()->isEnabled();
    s.readOnly = !s.editable;
    s.selectableText = true;
    return s;
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(t);
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Goes through replaceText() so that a read-only or disabled field refuses a new value as it
    // refuses any other edit.
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so index 0 is the only valid one; otherwise both
    // offsets stay 0.
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    endOffset = std::clamp(endOffset, 0, count);
    // QLineEdit takes a length, not an end. A backward range stays valid: 5 to 2 gives length -3,
    // which selects the characters from 2 up to 5.
    edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString all = edit()->text();
    // A negative or too large end means the end of the text: 3 to -1 in "12345" gives "45".
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return static_cast<int>(edit()->text().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    QLineEdit *e = edit();
    // The displayed text is measured, since an echo mode may show other characters than the ones
    // typed.
    const QString shown = e->displayText();
    if (offset < 0 || offset >= shown.size())
        return {};
    // Measured from the caret, which the edit places wherever it has
    // scrolled and aligned the text.
    const QRect caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(e->font());
    const int caretAt = e->cursorPosition();
    // Adds the width between caret and character, or subtracts it when the character lies before
    // the caret. With the caret at 3, offset 5 adds characters 3 and 4, and offset 1 subtracts
    // characters 1 and 2.
    const int left = offset >= caretAt ? caret.x() + metrics.horizontalAdvance(shown.mid(caretAt, offset - caretAt))
                                       : caret.x() - metrics.horizontalAdvance(shown.mid(offset, caretAt - offset));
    const QRect local(left, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return {e->mapToGlobal(local.topLeft()), local.size()};
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    QLineEdit *e = edit();
    const QPoint local = e->mapFromGlobal(point);
    if (!e->rect().contains(local))
        return -1;
    return e->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The end is visited first and the start last, so the start is in view when both do not fit.
    // The caret stays at the start.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run, the whole text: the field has one font and one colour.
    const int count = characterCount();
    // An offset equal to the count is accepted: it is the caret's place after the last character.
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    *startOffset = 0;
    *endOffset = count;
    return {};
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (edit()->isReadOnly() || !edit()->isEnabled())
        return;
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    // Clamped from the start offset upwards, so a reversed range becomes an insertion: 5 to 2 in
    // ten characters turns into 5 to 5, and nothing is deleted.
    endOffset = std::clamp(endOffset, startOffset, count);
    replace_(edit(), startOffset, endOffset, text);
}

} // namespace plenora
