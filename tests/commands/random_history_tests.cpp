// Random execute, undo and redo histories over all 39 commands, on the command fixtures and
// on every installed Adwaita icon, with the tree checked after every step (random_history.h).
// A failing history prints a replaying test to paste here.
#include "random_history.h"

#include "command_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kCommandFixtures[] = {
    "arrange.svg", "booleans.svg", "colors.svg", "compound.svg", "conversion.svg", "group.svg", "kinds.svg",
    "offset.svg",  "outline.svg",  "paste.svg",  "paths.svg",    "structure.svg",  "style.svg", "defs_content.svg"};
const char* const kAdwaita = "/usr/share/icons/Adwaita";

std::string fileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<std::string>& commandFixtureTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        for (const char* name : kCommandFixtures)
            all.push_back(readFixture(std::string("commands/") + name));
        return all;
    }();
    return texts;
}

// Every Adwaita icon, sorted; empty when the theme is not installed.
const std::vector<fs::path>& adwaitaIcons()
{
    static const std::vector<fs::path> icons = [] {
        std::vector<fs::path> all;
        if (fs::is_directory(kAdwaita))
            for (const auto& entry : fs::recursive_directory_iterator(kAdwaita))
                if (entry.path().extension() == ".svg")
                    all.push_back(entry.path());
        std::sort(all.begin(), all.end());
        return all;
    }();
    return icons;
}

// A history of a command fixture, pasting from all of them.
HistoryPlan fixturePlan(const std::string& name, uint32_t seed, int steps)
{
    HistoryPlan plan;
    plan.name = name;
    plan.maker = "fixturePlan";
    plan.text = readFixture(name);
    plan.seed = seed;
    plan.steps = steps;
    plan.pasteSources = commandFixtureTexts();
    return plan;
}

// A history of an icon file, pasting from eight icons spread over the set.
HistoryPlan iconPlan(const std::string& path, uint32_t seed, int steps)
{
    static const std::vector<std::string> sources = [] {
        std::vector<std::string> texts;
        const std::vector<fs::path>& icons = adwaitaIcons();
        for (std::size_t i = 0; i < icons.size(); i += std::max<std::size_t>(1, icons.size() / 8))
            texts.push_back(fileText(icons[i]));
        return texts;
    }();
    HistoryPlan plan;
    plan.name = path;
    plan.maker = "iconPlan";
    plan.text = fileText(path);
    plan.seed = seed;
    plan.steps = steps;
    plan.pasteSources = sources;
    return plan;
}

// Runs the history and fails with its replay listing when it finds a problem.
::testing::AssertionResult historyPasses(const HistoryPlan& plan, HistoryOutcome* kept = nullptr)
{
    const HistoryOutcome outcome = runRandomHistory(plan);
    if (kept)
        *kept = outcome;
    if (!outcome.loaded)
        return ::testing::AssertionFailure() << plan.name << " did not load";
    if (outcome.problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    for (const std::string& problem : outcome.problems)
        failure << problem << "\n";
    return failure << outcome.replayListing(plan);
}

TEST(RandomHistories, EveryCommandFixtureUnderSeveralSeeds)
{
    int executed = 0;
    uint32_t fixture = 0;
    for (const char* name : kCommandFixtures) {
        ++fixture;
        for (uint32_t seed = fixture * 100; seed < fixture * 100 + 5; ++seed) {
            HistoryOutcome outcome;
            EXPECT_TRUE(historyPasses(fixturePlan(std::string("commands/") + name, seed, 60), &outcome));
            executed += outcome.executed;
        }
    }
    std::cout << "[ command fixtures: " << executed << " commands executed ]\n";
}

// Each of the 39 kinds alone, many times over, so that none is left to chance; one icon's defs
// element holds paths beside its gradients.
TEST(RandomHistories, EachKindAlone)
{
    for (int k = 0; k < kCommandKindCount; ++k) {
        const CommandKind kind = static_cast<CommandKind>(k);
        SCOPED_TRACE(commandKindName(kind));
        for (const char* name :
             {"commands/kinds.svg", "commands/structure.svg", "commands/paths.svg", "commands/defs_content.svg"}) {
            HistoryPlan plan = fixturePlan(name, 100 + k, 16);
            plan.kinds = {kind};
            EXPECT_TRUE(historyPasses(plan));
        }
    }
}

// A thousand steps of mixed commands, nearly all executes: undo-all still reaches text0.
TEST(RandomHistories, ThousandStepsUndoBackToTheStart)
{
    HistoryPlan plan = fixturePlan("commands/structure.svg", 1000, 1000);
    plan.undoShare = 0.05;
    plan.redoShare = 0.02;
    // Kinds whose cost does not grow with the document, so that the history stays quick.
    plan.kinds = {CommandKind::Move,         CommandKind::Reflect,       CommandKind::FillColor,
                  CommandKind::Opacity,      CommandKind::StrokeWidth,   CommandKind::Rename,
                  CommandKind::Visibility,   CommandKind::Arrange,       CommandKind::Group,
                  CommandKind::Ungroup,      CommandKind::Delete,        CommandKind::ModifyPath,
                  CommandKind::FillGradient, CommandKind::ConvertToPath, CommandKind::Duplicate};
    HistoryOutcome outcome;
    EXPECT_TRUE(historyPasses(plan, &outcome));
    EXPECT_GT(outcome.executed, 900);
}

TEST(RandomHistories, EveryAdwaitaIcon)
{
    const std::vector<fs::path>& icons = adwaitaIcons();
    if (icons.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    ASSERT_GT(icons.size(), 100u);
    constexpr uint32_t kHistoriesPerIcon = 3;
    int histories = 0, steps = 0, failures = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (uint32_t h = 0; h < kHistoriesPerIcon; ++h) {
            HistoryOutcome outcome;
            const ::testing::AssertionResult passed =
                historyPasses(iconPlan(icons[i].string(), static_cast<uint32_t>(i) * 16 + h, 8), &outcome);
            EXPECT_TRUE(passed);
            ++histories;
            steps += static_cast<int>(outcome.steps.size());
            failures += passed ? 0 : 1;
        }
    }
    std::cout << "[ Adwaita icons: " << icons.size() << " icons x " << kHistoriesPerIcon << " histories = " << histories
              << " histories, " << steps << " steps, " << failures << " failures ]\n";
}

}  // namespace
