// A weight field: the numeric field that shows one body's weight with one
// decimal, with a diagonal spin button at its right end. Its state is its
// text; Value is read from the text every time.
#pragma once

#include "spin_button.h"

#include <QLineEdit>

#include <functional>

namespace plenora {

class TRxSpinEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TRxSpinEdit(QWidget *parent = nullptr);

    int Tag = 0;
    // Whether gaining the focus from the keyboard selects the whole text.
    bool AutoSelect = true;
    static constexpr long double Increment = 0.1L;

    QString Text() const { return text(); }
    // The number the text denotes; 0 when it is not a number. Never fails.
    long double Value() const;
    // Formats the value; when the text changes, OnChange runs once before
    // this returns, and whatever it throws reaches the caller.
    void setValue(long double value);

    // One step by Increment from the shown text; OnChange runs once when the
    // text changed (letter case ignored), and what it throws reaches the caller.
    void stepUp() { step(1); }
    void stepDown() { step(-1); }

    // Whether typing `ch` now would be accepted into the current text.
    bool acceptsTyped(QChar ch) const;

    DiagonalSpinButton *spinButton() const { return button_; }

    // Raised once after every change of the text.
    std::function<void(TRxSpinEdit *)> OnChange;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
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
};

} // namespace plenora
