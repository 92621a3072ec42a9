// What a screen reader sees of a one-line field: its text, caret and
// selection, and its text attributes as one run over the whole text.
//
// Qt's own interface for a line edit reports an empty attribute run at every
// offset, and Orca reads a field's line only to the end of the last run, so
// every value lost its last character ("228." for 228.9).
#pragma once

#include <QAccessibleWidget>

#include <functional>

class QLineEdit;

namespace plenora {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    // An edit by a screen reader: replaces [start, end) of the text, as the
    // field's own paste would.
    using Replace = std::function<void(QLineEdit *, int start, int end, const QString &text)>;

    LineEditAccessible(QLineEdit *edit, QAccessible::Role role, Replace replace = {});

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    QLineEdit *edit() const;

private:
    Replace replace_;
};

// While one lives, screen readers are not told that the edit's caret or
// selection moved. The select-all on entering a field reached Orca before the
// focus did, so it read the value once as "selected", then again with the
// field; the deselect on leaving added "Text unselected". And a caret moved
// by a value set in a field the user is just entering made Orca take that
// field for focused before its focus event came, which it then left unsaid.
class QuietCaret {
public:
    explicit QuietCaret(QLineEdit *edit);
    ~QuietCaret();
    QuietCaret(const QuietCaret &) = delete;
    QuietCaret &operator=(const QuietCaret &) = delete;

private:
    QLineEdit *outer_;
    QAccessible::UpdateHandler previous_;
};

} // namespace plenora
