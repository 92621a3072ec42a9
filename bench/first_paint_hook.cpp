// Preloaded into the program under measure (bench/startup.py), so the program
// knows nothing of the benchmark: as the application object starts, a watch
// waits for the widget named "frame", the first painted over the whole
// window, and puts the first-paint probe on it.
#include "first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLatin1String>

namespace {

class FrameWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget is polished before its first showing, its name long set.
        if (event->type() == QEvent::Polish && watched->objectName() == QLatin1String("frame")) {
            watched->installEventFilter(&probe_);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    FirstPaintProbe probe_;
};

void watchForTheFrame()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new FrameWatch(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForTheFrame)
