// The start-up benchmark's report (first_paint_hook.cpp): prints "first-paint <steady clock ns>" once the watched
// widget's first paint has finished, for the start-up benchmark. When the
// benchmark counts instructions it sets PLENORA_BENCH_EXIT_AT_FIRST_PAINT, and
// the program ends right there, so the count runs from exec to the first
// drawing and no further.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

class FirstPaintProbe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Queued, so it runs after the whole paint pass and its flush.
            QTimer::singleShot(0, [] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::steady_clock::now().time_since_epoch());
                std::printf("first-paint %lld\n", static_cast<long long>(ns.count()));
                std::fflush(stdout);
                if (std::getenv("PLENORA_BENCH_EXIT_AT_FIRST_PAINT"))
                    std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool reported_ = false;
};
