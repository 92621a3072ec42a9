// Two processes saving the settings file at once, for a few hundred rounds:
// no key is lost, and a save that gave up on the other's lock says so.
#include "saving.h"

using namespace plenora;
using namespace plenora::testing;
using namespace std::chrono_literals;

namespace {

// ---------------------------------------------------------------------------
// Two processes saving at once (test_settings_stress)

TEST_F(SaveOnDisk, StressTwoSavers)
{
    constexpr int Rounds = 300;
    // A save that gave up on the other's lock is reported busy: its keys keep
    // the other save's values or the old ones, and that is no lost write.
    constexpr int BusyExit = 4;
    int lostKeys = 0, mixedFiles = 0, failedSaves = 0, busySaves = 0, roundsWithLoss = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Even rounds: both save all ten keys. Odd rounds: one saves only
        // sun, the other only moon.
        const bool allTen = round % 2 == 0;
        const std::string old = "old" + std::to_string(round), va = "a" + std::to_string(round),
                          vb = "b" + std::to_string(round);
        put(path, applied("; stress\n", tenValues(old)));
        SettingsFile::Values wa = allTen ? tenValues(va) : SettingsFile::Values{{"sun", va}};
        SettingsFile::Values wb = allTen ? tenValues(vb) : SettingsFile::Values{{"moon", vb}};

        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t pids[2];
        for (int w = 0; w < 2; ++w) {
            pids[w] = fork();
            if (pids[w] == 0) {
                ::close(gate[1]);
                char c;
                while (::read(gate[0], &c, 1) < 0 && errno == EINTR) {
                }
                try {
                    SettingsFile(path).write(SettingsSection, w == 0 ? wa : wb);
                } catch (const SettingsWriteError &e) {
                    _exit(e.busy() ? BusyExit : 3);
                } catch (...) {
                    _exit(3);
                }
                _exit(0);
            }
        }
        ::close(gate[0]);
        ::close(gate[1]); // both start at once
        bool done[2] = {false, false};
        for (int w = 0; w < 2; ++w) {
            int status = 0;
            waitpid(pids[w], &status, 0);
            done[w] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (WIFEXITED(status) && WEXITSTATUS(status) == BusyExit)
                ++busySaves;
            else if (!done[w])
                ++failedSaves;
        }

        const std::string content = slurp(path);
        int lostHere = 0, fromA = 0, fromB = 0;
        for (const auto &[key, unused] : tenValues()) {
            const std::string value = ini::readValue(content, SettingsSection, key, "DEF");
            const bool byA = allTen || key == "sun", byB = allTen || key == "moon";
            const bool saved = (byA && done[0]) || (byB && done[1]);
            if (!saved) {
                EXPECT_EQ(value, old) << "round " << round << ": a key no finished save wrote changed";
                continue;
            }
            if (value == va && byA && done[0])
                ++fromA;
            else if (value == vb && byB && done[1])
                ++fromB;
            else
                ++lostHere;
        }
        if (allTen && fromA && fromB)
            ++mixedFiles;
        lostKeys += lostHere;
        roundsWithLoss += lostHere > 0;
    }
    std::printf("stress: %d rounds (two processes saving at once), %d keys lost in %d rounds, %d files mixing "
                "both savers, %d failed saves, %d saves that gave up on the other's lock\n",
                Rounds, lostKeys, roundsWithLoss, mixedFiles, failedSaves, busySaves);
    EXPECT_EQ(lostKeys, 0) << "keys that a finished save wrote, holding neither finished writer's value";
    EXPECT_EQ(mixedFiles, 0) << "saves interleaved";
    EXPECT_EQ(failedSaves, 0) << "saves that failed for another reason than the other's lock";
    EXPECT_EQ(listing(dir), "Plenora.ini");
}

} // namespace
