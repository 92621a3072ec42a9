// The yardstick for start-up: a bare frameless Qt window of the same size,
// reporting its first finished paint as the program's bench build does.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class Bare : public QWidget {
public:
    Bare() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) { setFixedSize(507, 438); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (reported_)
            return;
        reported_ = true;
        QTimer::singleShot(0, [] {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
            std::printf("first-paint %lld\n", static_cast<long long>(ns.count()));
            std::fflush(stdout);
        });
    }

private:
    bool reported_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Bare window;
    window.show();
    return QApplication::exec();
}
