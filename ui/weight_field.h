// A weight field: the numeric field that shows one body's weight with one
// decimal. Its state is its text; Value is read from the text every time.
#pragma once

#include <QLineEdit>

#include <functional>

namespace plenora {

class TRxSpinEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TRxSpinEdit(QWidget *parent = nullptr);

    int Tag = 0;
    bool AutoSelect = true;
    static constexpr long double Increment = 0.1L;

    QString Text() const { return text(); }
    // The number the text denotes; 0 when it is not a number. Never fails.
    long double Value() const;
    // Formats the value; when the text changes, OnChange runs once before
    // this returns, and whatever it throws reaches the caller.
    void setValue(long double value);

    // Raised once after every change of the text.
    std::function<void(TRxSpinEdit *)> OnChange;

private:
    void raiseChange();

    bool settingText_ = false;
};

} // namespace plenora
