// The program's entry: the application object, the main window, the one
// event loop.
#include "Unit1.h"
#include "look.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>

#ifdef PLENORA_BENCH_HOOKS
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// Bench builds only: prints when the window's first paint has finished, for
// the start-up benchmark.
class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch());
                std::printf("first-paint %lld\n", static_cast<long long>(ns.count()));
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};

} // namespace
#endif

int main(int, char *argv[])
{
    plenora::platform::choosePlatform();
    // The command line is never read: Qt gets the program name alone.
    int argc = 1;
    char *args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    QApplication::setApplicationName(QStringLiteral("Plenora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Plenora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    plenora::applyLook(app);

    plenora::TForm1 form(plenora::platform::executablePath());
#ifdef PLENORA_BENCH_HOOKS
    FirstPaintProbe probe;
    form.Panel1->installEventFilter(&probe);
#endif
    form.create();
    form.showFirst();
    QApplication::exec();
    return 0;
}
