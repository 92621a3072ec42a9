// One save or read of a settings file, as the adjust panel and the
// propagation do them, for tests that watch the process from outside (kill it
// or fail its system calls under strace, run it as another user):
//
//   settings_saver save PATH STEM [WAIT_MS [START_NS]]   the ten keys set to STEM
//   settings_saver save-key PATH KEY VALUE [WAIT_MS [START_NS]]
//   settings_saver loop PATH STEM_A STEM_B               saves A, B, A... until killed
//   settings_saver read PATH                             the ten values, key=value
//   settings_saver read-twice PATH                       two reads of "sun", marked
//
// A save prints "saved" (exit 0) or "failed", the message and its details
// (exit 1). START_NS: the CLOCK_MONOTONIC moment to start at, so that two
// savers start together. Around the measured part the saver looks for the
// files /.plenora-mark-begin and /.plenora-mark-end, which a trace shows.
#include "bodies.h"
#include "errors.h"
#include "settings_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include <unistd.h>

using namespace plenora;

namespace {

void mark(const char *which)
{
    access(which, F_OK);
}

SettingsFile::Values tenValues(const std::string &stem)
{
    SettingsFile::Values values;
    for (const Body &body : Bodies)
        if (!body.isEarth())
            values.emplace_back(std::string(body.key()), stem);
    return values;
}

void waitUntil(const char *startNs)
{
    const long long start = std::atoll(startNs);
    for (;;) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const long long left = start - (now.tv_sec * 1000000000LL + now.tv_nsec);
        if (left <= 0)
            return;
        std::this_thread::sleep_for(std::chrono::nanoseconds(left));
    }
}

int save(SettingsFile &ini, const SettingsFile::Values &values, int argc, char **argv, int waitAt)
{
    if (argc > waitAt)
        ini.setLockWait(std::chrono::milliseconds(std::atoi(argv[waitAt])));
    if (argc > waitAt + 1)
        waitUntil(argv[waitAt + 1]);
    mark("/.plenora-mark-begin");
    try {
        ini.write(SettingsSection, values);
    } catch (const SettingsWriteError &e) {
        mark("/.plenora-mark-end");
        std::printf("failed\t%s\t%s\n", e.what(), e.details().c_str());
        return 1;
    }
    mark("/.plenora-mark-end");
    std::printf("saved\n");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: settings_saver save|save-key|loop|read|read-twice PATH ...\n");
        return 2;
    }
    const std::string what = argv[1];
    SettingsFile ini(argv[2]);
    if (what == "save" && argc >= 4)
        return save(ini, tenValues(argv[3]), argc, argv, 4);
    if (what == "save-key" && argc >= 5)
        return save(ini, {{argv[3], argv[4]}}, argc, argv, 5);
    if (what == "loop" && argc >= 5) {
        for (int i = 0;; ++i) {
            try {
                ini.write(SettingsSection, tenValues(argv[3 + i % 2]));
            } catch (const SettingsWriteError &) {
            }
        }
    }
    if (what == "read") {
        for (const Body &body : Bodies)
            if (!body.isEarth())
                std::printf("%s=%s\n", body.key().data(), ini.read(SettingsSection, body.key(), "<default>").c_str());
        return 0;
    }
    if (what == "read-twice") {
        std::printf("%s\n", ini.read(SettingsSection, "sun", "<default>").c_str());
        mark("/.plenora-mark-begin");
        const std::string again = ini.read(SettingsSection, "sun", "<default>");
        mark("/.plenora-mark-end");
        std::printf("%s\n", again.c_str());
        return 0;
    }
    std::fprintf(stderr, "settings_saver: unknown command %s\n", what.c_str());
    return 2;
}
