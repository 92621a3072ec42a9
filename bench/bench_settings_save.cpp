// The OK button's save (ten values as one locked, flushed change) beside ten
// plain rewrites of the same file (open, truncate, write, close: no lock, no
// flush, no rename).
#include "bodies.h"
#include "propagation.h"
#include "ratio_reporter.h"
#include "settings_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

using namespace plenora;
namespace fs = std::filesystem;

fs::path iniPath;

SettingsFile::Values tenValues(int round)
{
    SettingsFile::Values values;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(std::string(body.key()), std::to_string(round % 1000) + ".5");
    return values;
}

// Ten whole-file writes of the text a save leaves.
void BM_TenPlainRewrites(benchmark::State &state)
{
    std::ifstream in(iniPath, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), {});
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            std::ofstream out(iniPath, std::ios::binary | std::ios::trunc);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
        }
    }
}
BENCHMARK(BM_TenPlainRewrites)->Unit(benchmark::kMicrosecond);

// One save of the adjust panel, new values every time.
void BM_Save(benchmark::State &state)
{
    const SettingsFile ini(iniPath);
    int round = 0;
    for (auto _ : state)
        ini.write(SettingsSection, tenValues(++round));
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

fs::path largePath;

// The settings look of one change of a weight (ten keys at once, as a pass
// asks) with a 100 MB settings file that has not changed since the last
// look: a stat.
void BM_ChangeWithAnUnchanged100MBFile(benchmark::State &state)
{
    const SettingsFile ini(largePath);
    relativeWeightTexts(&ini); // the first look, at start-up
    for (auto _ : state)
        benchmark::DoNotOptimize(relativeWeightTexts(&ini));
}
BENCHMARK(BM_ChangeWithAnUnchanged100MBFile)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // A folder on the disk the program's own folder would be on, not a RAM disk,
    // so the flushes cost what they cost.
    char folder[] = "/var/tmp/plenora-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    iniPath = fs::path(folder) / "Plenora.ini";
    SettingsFile(iniPath).write(SettingsSection, tenValues(0));
    {
        largePath = fs::path(folder) / "Large.ini";
        std::ofstream out(largePath, std::ios::binary);
        const std::string line = "; " + std::string(97, 'x') + "\n";
        for (int i = 0; i < (100 << 20) / 100; ++i)
            out << line;
        out << "[RelativeWeights]\nsun=41.5\n";
    }
    // Only a file whose last change is older than a file system's clock step
    // is trusted on its stamp.
    std::this_thread::sleep_for(SettingsFile::SettledAfter + std::chrono::milliseconds(200));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter([](const RatioReporter::Times &times) {
        const double base = times.at("BM_TenPlainRewrites");
        if (base > 0)
            std::printf("\nsave (ten values, one change, flushed) / ten plain rewrites: %.2f\n",
                        times.at("BM_Save") / base);
        std::printf("a change of weight with an unchanged 100 MB settings file: %.3f ms (goal < 50 ms)\n",
                    times.at("BM_ChangeWithAnUnchanged100MBFile") / 1e3);
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
