// A relative-weight field: a decimal field that keeps its text exactly as set
// or typed, and lets through only what keeps it a plain decimal.
#pragma once

#include "caret_keeping_edit.h"

#include <utility>

class QMenu;

namespace plenora {

class RelativeWeightEdit : public CaretKeepingEdit {
    Q_OBJECT

public:
    explicit RelativeWeightEdit(QWidget *parent = nullptr);

    // Stores the text unfiltered; a different text puts the caret before the
    // first character with nothing selected, the same text changes nothing.
    void setText(const QString &text);

    // The separator typed and pasted, taken when the field is made.
    QChar separator() const { return separator_; }

    // Insert switches between inserting and overwriting the character after
    // the caret.
    bool overwriteMode() const { return overwrite_; }
    void setOverwriteMode(bool on);

    // Inserts at the caret, or over the selection, if the result keeps the
    // rules; a refused paste still removes the selection it was to replace.
    void pasteChecked(const QString &clip);

    // The usual edit menu, its Paste going through pasteChecked.
    QMenu *createEditMenu();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void typeCharacter(QChar c);
    // The edited range: the selection, else the caret (widened by one
    // character when overwriting, if `overwriting`).
    std::pair<int, int> editRange(bool overwriting) const;

    QChar separator_;
    bool overwrite_ = false;
};

} // namespace plenora
