// The title: a caption whose letters are filled with a vertical gradient in
// 25 bands from pure blue at the top to black at the bottom, no background.
#pragma once

#include <QColor>
#include <QWidget>

namespace plenora {

class GradientLabel : public QWidget {
    Q_OBJECT

public:
    explicit GradientLabel(const QString &caption, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    static constexpr int Bands = 25;
    // Band i covers rows [bandTop(i), bandTop(i + 1)) of a label `height` high.
    static int bandTop(int band, int height);
    static QColor bandColor(int band);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

} // namespace plenora
