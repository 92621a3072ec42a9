// A weight field: the numeric field that shows one body's weight with one
// decimal, with a diagonal spin button at its right end. Its state is its
// text; the value is read from the text every time.
#pragma once

#include "caret_keeping_edit.h"
#include "diagonal_spin_button.h"

#include <functional>
#include <utility>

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
    // Formats the value and shows it when that text differs from the shown
    // one; says whether it did. Raises no change: the program's own values
    // start no pass, the caller decides what follows.
    bool showValue(long double value);
    // A value the user enters whole (a screen reader sets it): shown, and when
    // the text changed the change handler runs as for typing; what it throws
    // reaches the caller.
    void enterValue(long double value)
    {
        if (showValue(value))
            raiseChange();
    }

    // One step by Increment from the shown text; the change handler runs once when the
    // text changed (letter case ignored), and what it throws reaches the caller.
    void stepUp() { step(1); }
    void stepDown() { step(-1); }

    // Whether typing `ch` now would be accepted into the current text.
    bool acceptsTyped(QChar ch) const;

    DiagonalSpinButton *spinButton() const { return button_; }

    // Raised once after every change of the text by the user: typing,
    // pasting, a step. A direct call, not a signal, so that what it throws
    // reaches the step that raised it (a held spin button stops repeating
    // before the report opens); user edits pass the boundary in the field.
    void setChangeHandler(std::function<void()> handler) { change_ = std::move(handler); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int direction);
    void showQuietly(const QString &text);
    void raiseChange();
    // What of `typed` may go into the text, tested character by character.
    QString acceptedPart(const QString &typed) const;

    DiagonalSpinButton *button_ = nullptr;
    bool settingText_ = false;
    int tag_ = 0;
    bool autoSelect_ = true;
    std::function<void()> change_;
};

} // namespace plenora
