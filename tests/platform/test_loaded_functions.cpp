// Functions taken from the libraries the process has loaded: what is there
// is found and called; what is not leaves the table incomplete, so its
// caller takes its fallback, and is named once on standard error.
#include "platform/loaded_functions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using plenora::platform::LoadedFunctions;

constexpr const char *Sentence = "%1 is missing; the fallback serves.";

TEST(LoadedFunctions, FindsWhatIsLoaded)
{
    for (LoadedFunctions functions : {LoadedFunctions{}, LoadedFunctions{"libc.so.6"}}) {
        auto *length = PLENORA_LOADED(functions, strlen);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length("four"), 4U);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(functions.completeOrSay(Sentence));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(LoadedFunctions, SaysOnceWhatIsMissing)
{
    struct Case {
        const char *name;
        LoadedFunctions functions;
        const char *missing;
    };
    Case cases[] = {
        {"a library the process has not loaded", LoadedFunctions{"libplenora-never-loaded.so.1"}, "strlen"},
        {"a function the loaded library lacks", LoadedFunctions{"libc.so.6"}, "plenora_no_such_function"},
        {"a function no loaded library has", LoadedFunctions{}, "plenora_no_such_function"},
    };
    for (Case &c : cases) {
        c.functions.find<void()>(c.missing);
        // Found after a missing one: the first missing is the one named.
        c.functions.find<void()>("strlen");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(c.functions.completeOrSay(Sentence)) << c.name;
        EXPECT_FALSE(c.functions.completeOrSay(Sentence)) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string(c.missing) + " is missing; the fallback serves.\n")
            << c.name;
    }
}

} // namespace
