// Start-up's reading, the OK button's save and the next change of a weight
// with large settings files, each beside its comparison: a 10 MB file whose
// section is at its end beside the same file with the section first, and a
// 100 MB file beside one plain read and one plain rewrite with its flush.
// The 1 MB save is the OK button's freeze on the largest file a user should
// ever meet.
#include "bodies.h"
#include "numbers.h"
#include "propagation.h"
#include "ratio_reporter.h"
#include "settings_file.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace plenora;
namespace fs = std::filesystem;

fs::path folder;

// The files by name, made in main().
fs::path fileNamed(const std::string &name)
{
    return folder / (name + ".ini");
}

// Another program's settings around ours: sections of keys and comments,
// about 100 bytes a line, so the header search meets a '[' every few lines.
std::string otherSettings(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + 256);
    for (int section = 0; text.size() < bytes; ++section) {
        text += "[Other program " + std::to_string(section) + "]\n";
        text += "; what the keys below mean, in a comment of about one hundred bytes like most of these\n";
        for (int key = 0; key < 8; ++key)
            text += "key" + std::to_string(key) +
                    "=a value of some length, as other programs keep them: " + std::to_string(section * 8 + key) + "\n";
    }
    return text;
}

std::string ourSection()
{
    std::string text = "[" + std::string(SettingsSection) + "]\n";
    for (const Body &body : Bodies)
        if (!body.isEarth())
            text += std::string(body.key()) + "=" + std::string(body.defaultText) + "\n";
    return text;
}

void put(const fs::path &path, const std::string &text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::close(fd) != 0) {
        std::perror(path.c_str());
        std::exit(1);
    }
}

SettingsFile::Values tenValues(int round)
{
    SettingsFile::Values values;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(std::string(body.key()), std::to_string(round % 1000) + ".5");
    return values;
}

// The whole file, as one plain read takes it: open, read, close.
std::string plainRead(const fs::path &path)
{
    std::string text(static_cast<std::size_t>(fs::file_size(path)), '\0');
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t got = 0;
    while (fd >= 0 && got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return text;
}

void BM_PlainRead(benchmark::State &state, const std::string &name)
{
    const fs::path path = fileNamed(name);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(path));
}

// One plain rewrite with its flush: open, truncate, write, fsync, close.
void BM_PlainRewriteFlushed(benchmark::State &state, const std::string &name)
{
    const fs::path path = fileNamed(name);
    const std::string text = plainRead(path);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
        ::fsync(fd);
        ::close(fd);
    }
}

// Start-up's reading: the ten relative weights, by a settings object made anew.
void BM_StartupReading(benchmark::State &state, const std::string &name)
{
    const fs::path path = fileNamed(name);
    for (auto _ : state) {
        const SettingsFile ini(path);
        benchmark::DoNotOptimize(relativeWeightTexts(&ini));
    }
}

// The OK button: ten new values saved as one change.
void BM_Save(benchmark::State &state, const std::string &name)
{
    const SettingsFile ini(fileNamed(name));
    int round = 0;
    for (auto _ : state)
        ini.write(SettingsSection, tenValues(++round));
}

// The first change of a weight after OK: a whole pass from the Moon, which
// reads the file that OK has just written.
void BM_ChangeAfterSave(benchmark::State &state, const std::string &name)
{
    const SettingsFile ini(fileNamed(name));
    Propagation pass('.');
    pass.setSettings(&ini);
    const std::string earth = "0.0";
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ini.write(SettingsSection, tenValues(++round));
        const std::string moon = std::to_string(100 + round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(pass.fieldChanged(MoonTag, moon, earth));
    }
}

void registerAll()
{
    using benchmark::kMillisecond;
    for (const char *name : {"10MB_section_last", "10MB_section_first"}) {
        benchmark::RegisterBenchmark((std::string("BM_StartupReading/") + name).c_str(), BM_StartupReading, name)
            ->Unit(kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_Save/") + name).c_str(), BM_Save, name)->Unit(kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_ChangeAfterSave/") + name).c_str(), BM_ChangeAfterSave, name)
            ->Unit(kMillisecond)
            ->Iterations(20);
    }
    benchmark::RegisterBenchmark("BM_Save/1MB_section_last", BM_Save, "1MB_section_last")->Unit(kMillisecond);
    // Few rounds: each moves 100 MB, and the comparison moves as much.
    const std::string big = "100MB_section_last";
    benchmark::RegisterBenchmark("BM_PlainRead/100MB", BM_PlainRead, big)->Unit(kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("BM_StartupReading/100MB_section_last", BM_StartupReading, big)
        ->Unit(kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("BM_PlainRewriteFlushed/100MB", BM_PlainRewriteFlushed, "100MB_plain")
        ->Unit(kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("BM_Save/100MB_section_last", BM_Save, big)->Unit(kMillisecond)->Iterations(3);
}

void printRatios(const RatioReporter::Times &times)
{
    // A benchmark's time by its name, whatever Google Benchmark added to it
    // ("/iterations:5"); 0 when it did not run (a filter).
    const auto timeOf = [&](const std::string &name) {
        const auto found = times.lower_bound(name);
        return found != times.end() && found->first.starts_with(name) ? found->second : 0.0;
    };
    const auto ratio = [&](const char *what, const std::string &a, const std::string &b, const char *goal) {
        const double base = timeOf(b);
        if (base > 0)
            std::printf("%-58s %6.2f (goal <= %s)\n", what, timeOf(a) / base, goal);
    };
    std::printf("\n");
    ratio("start-up reading, 10 MB, section last / section first:", "BM_StartupReading/10MB_section_last",
          "BM_StartupReading/10MB_section_first", "2");
    ratio("OK, 10 MB, section last / section first:", "BM_Save/10MB_section_last", "BM_Save/10MB_section_first", "2");
    ratio("next change after OK, 10 MB, section last / first:", "BM_ChangeAfterSave/10MB_section_last",
          "BM_ChangeAfterSave/10MB_section_first", "2");
    ratio("start-up reading, 100 MB / one plain read:", "BM_StartupReading/100MB_section_last", "BM_PlainRead/100MB",
          "2");
    ratio("OK, 100 MB / one plain rewrite with its flush:", "BM_Save/100MB_section_last",
          "BM_PlainRewriteFlushed/100MB", "2");
    if (const double ok = timeOf("BM_Save/1MB_section_last"); ok > 0)
        std::printf("%-58s %6.2f ms (goal < 16 ms, one frame)\n", "OK, 1 MB:", ok);
}

} // namespace

int main(int argc, char **argv)
{
    // On the disk the program's own folder would be on, not a RAM disk, so
    // the flushes cost what they cost.
    char made[] = "/var/tmp/plenora-bench-XXXXXX";
    if (!mkdtemp(made)) {
        std::perror("mkdtemp");
        return 1;
    }
    folder = made;
    {
        const std::string ten = otherSettings(10 << 20);
        put(fileNamed("10MB_section_last"), ten + ourSection());
        put(fileNamed("10MB_section_first"), ourSection() + ten);
        put(fileNamed("1MB_section_last"), otherSettings(1 << 20) + ourSection());
    }
    {
        const std::string hundred = otherSettings(100 << 20);
        put(fileNamed("100MB_section_last"), hundred + ourSection());
        put(fileNamed("100MB_plain"), hundred + ourSection());
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(printRatios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
