// One whole propagation pass started from the Moon field, against a real
// settings file on disk, beside a baseline of eleven plain reads of that file.
#include "bodies.h"
#include "look.h"
#include "main_window.h"
#include "numbers.h"
#include "propagation.h"
#include "ratio_reporter.h"
#include "settings_file.h"
#include "weight_field.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace {

using namespace plenora;

QTemporaryDir *folder = nullptr;

std::filesystem::path iniPath()
{
    return folder->filePath(QStringLiteral("Plenora.ini")).toStdString();
}

// The eleven reads a pass makes, each opening and closing the file.
void BM_Baseline(benchmark::State &state)
{
    const auto path = iniPath();
    for (auto _ : state) {
        for (int i = 0; i < 11; ++i) {
            std::ifstream in(path, std::ios::binary);
            std::string content((std::istreambuf_iterator<char>(in)), {});
            benchmark::DoNotOptimize(content);
        }
    }
}
BENCHMARK(BM_Baseline);

void BM_ModelPass(benchmark::State &state)
{
    SettingsFile ini(iniPath());
    Propagation pass('.');
    pass.setSettings(&ini);
    // Earth's shown text and a new Moon weight every time, as the window
    // keeps them, so every pass computes all ten texts.
    std::string earth = "0.0";
    int weight = 100;
    for (auto _ : state) {
        Pass computed = pass.fieldChanged(MoonTag, std::to_string(weight++), earth);
        if (!computed.shown.empty())
            earth = std::move(computed.shown.front().text);
        benchmark::DoNotOptimize(computed);
    }
}
BENCHMARK(BM_ModelPass);

void BM_WindowPass(benchmark::State &state)
{
    MainWindow window(folder->filePath(QStringLiteral("Plenora.ini")));
    window.openSettings();
    auto *moon = window.findChild<WeightField *>(QStringLiteral("moon"));
    int weight = 100;
    for (auto _ : state)
        moon->setText(QString::number(weight++));
}
BENCHMARK(BM_WindowPass);

// One typed character in the Moon field until the ten other fields are
// repainted: the key event, the pass, and the paint of what it changed.
void BM_KeystrokeToScreen(benchmark::State &state)
{
    MainWindow window(folder->filePath(QStringLiteral("Plenora.ini")));
    window.openSettings();
    window.showFirst();
    QApplication::processEvents();
    auto *moon = window.findChild<WeightField *>(QStringLiteral("moon"));
    moon->setFocus();
    moon->setText(QStringLiteral("100"));
    QApplication::processEvents();
    bool type = true;
    for (auto _ : state) {
        // Alternately a digit and Backspace, so every keystroke changes the text.
        QTest::keyClick(moon, type ? Qt::Key_7 : Qt::Key_Backspace);
        type = !type;
        QApplication::processEvents();
    }
}
BENCHMARK(BM_KeystrokeToScreen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale::c());
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    plenora::applyLook(app);
    QTemporaryDir dir;
    folder = &dir;
    {
        // A settings file as a save leaves it.
        plenora::SettingsFile ini(iniPath());
        for (const plenora::Body &body : plenora::Bodies)
            if (!body.isEarth())
                ini.write(plenora::SettingsSection, body.key(), body.defaultText);
    }
    benchmark::Initialize(&argc, argv);
    // Each pass beside the baseline.
    RatioReporter reporter([](const RatioReporter::Times &times) {
        const double base = times.at("BM_Baseline");
        if (base <= 0)
            return;
        std::printf("\nmodel pass / baseline:  %.2f (goal <= 1.5)\n", times.at("BM_ModelPass") / base);
        std::printf("window pass / baseline: %.2f (goal <= 3.0)\n", times.at("BM_WindowPass") / base);
        // Google Benchmark reports real time in the benchmark's unit (ms here).
        std::printf("keystroke to screen:    %.2f ms (goal < 16 ms, one frame)\n", times.at("BM_KeystrokeToScreen"));
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
