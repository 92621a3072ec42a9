// Says a short message through the screen reader: an empty notification,
// shown anew with the message as its name. It has no size, so nothing of it
// is ever seen. Said once: hidden with its panel, it is not shown (and so not
// said again) when the panel shows again.
#pragma once

#include <QWidget>

namespace plenora {

class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void say(const QString &message);

protected:
    void hideEvent(QHideEvent *event) override;
};

} // namespace plenora
