// A relative-weight field: a decimal field that keeps its text exactly as set
// or typed, and lets through only what keeps it a plain decimal.
#pragma once

#include <QLineEdit>

namespace plenora {

class TLMDMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TLMDMaskEdit(QWidget *parent = nullptr);

    // Stores the text unfiltered; a different text puts the caret before the
    // first character with nothing selected.
    void setText(const QString &text);

    // The separator typed and pasted, taken when the field is made.
    QChar separator() const { return separator_; }

private:
    QChar separator_;
};

} // namespace plenora
