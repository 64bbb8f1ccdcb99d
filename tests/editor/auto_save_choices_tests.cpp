// When the autosave is due, measured on a clock the test moves, and the name a recovered
// document comes back under.
#include <gtest/gtest.h>

#include "AutoSaveChoices.h"

#include <cstdint>
#include <set>

TEST(AutoSaveCadence, DueOncePerIntervalInWholeSecondsWhateverWasWritten)
{
    int64_t now = 5000;
    AutoSaveCadence cadence([&now] { return now; });
    const struct {
        int64_t at;
        bool due;
    } steps[] = {
        {5000, false},  {34999, false}, {35000, true},  // 30 whole seconds after the start
        {35001, false}, {64999, false}, {65000, true}, {65000, false},
    };
    for (const auto& step : steps) {
        now = step.at;
        EXPECT_EQ(cadence.due(30), step.due) << step.at;
    }
    // A new clock starts the interval again from its own present time.
    int64_t other = -100000;
    cadence.setClock([&other] { return other; });
    other += 29999;
    EXPECT_FALSE(cadence.due(30));
    other += 1;
    EXPECT_TRUE(cadence.due(30));
}

TEST(AutoSaveCadence, TheSteadyClockNeverGoesBack)
{
    const int64_t first = steadyClockMs();
    EXPECT_GE(steadyClockMs(), first);
}

TEST(RecoveredIdentity, AnExistingFileKeepsItsPathOtherwiseAFreshName)
{
    const std::set<wxString> files = {"/icons/kept.svg", "Icon 2"};
    const auto exists = [&files](const wxString& path) { return files.count(path) > 0; };
    int number = 4;
    const struct {
        const char* header;
        const char* path;
        const char* name;
        int numberAfter;
    } cases[] = {
        {"/icons/kept.svg", "/icons/kept.svg", "kept.svg", 4},
        {"/icons/gone.svg", "", "Icon 4", 5},
        {"Icon 2", "", "Icon 5", 6},  // a bare name never finds a file in the working folder
        {"", "", "Icon 6", 7},
    };
    for (const auto& c : cases) {
        const RecoveredIdentity identity = recoveredIdentity(c.header, exists, number);
        EXPECT_EQ(identity.path, c.path) << c.header;
        EXPECT_EQ(identity.name, c.name) << c.header;
        EXPECT_EQ(number, c.numberAfter) << c.header;
    }
    EXPECT_EQ(recoveryOfferMessage("Quorbel Trellisform"),
              "Quorbel Trellisform quit unexpectedly. Would you like to recover your unsaved work?");
}
