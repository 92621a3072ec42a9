// A weight field: the numeric field that shows one body's weight with one
// decimal, with a diagonal spin button at its right end. Its state is its
// text; the value is read from the text every time.
#pragma once

#include "caret_keeping_edit.h"
#include "diagonal_spin_button.h"
#include "line_edit_accessible.h"

namespace plenora {

class WeightField : public CaretKeepingEdit {
    Q_OBJECT

public:
    explicit WeightField(QWidget *parent = nullptr);

    // The body the field shows, by its tag in the body table.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // Whether gaining the focus from the keyboard selects the whole text
    // (else the caret stays where it was).
    void setAutoSelect(bool on) { autoSelect_ = on; }
    static constexpr long double Increment = 0.1L;

    // The number the text denotes; 0 when it is not a number. Never fails.
    long double value() const;
    // Shows a text the program computed, when it differs from the shown one.
    // It is no edit: the program's own texts start no pass, and a reader is
    // not told that the caret moved.
    void showText(const QString &shown)
    {
        if (shown != text())
            showQuietly(shown);
    }
    // A value the user enters whole (a screen reader sets it): formatted and
    // shown, and edited() follows when the text changed. Throws when the
    // value has no display form.
    void enterValue(long double value);

    // Whether typing `ch` now would be accepted into the current text.
    bool acceptsTyped(QChar ch) const;

    DiagonalSpinButton *spinButton() const { return button_; }

signals:
    // Once after every change of the text by the user: typing, pasting, a
    // step, a value a screen reader set.
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // One step by Increment from the shown text (the spin button, Up and
    // Down); edited() follows once when the text changed (letter case
    // ignored). Throws when the new value has no display form.
    void step(int direction);
    void showQuietly(const QString &shown)
    {
        const QuietCaret quiet(this);
        settingText_ = true;
        setText(shown);
        settingText_ = false;
    }
    // What of `typed` may go into the text, tested character by character.
    QString acceptedPart(const QString &typed) const;

    DiagonalSpinButton *button_ = nullptr;
    bool settingText_ = false;
    int tag_ = 0;
    bool autoSelect_ = true;
};

} // namespace plenora
