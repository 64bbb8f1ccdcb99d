#include "random_history.h"

#include "command_harness.h"
#include "tree_integrity.h"

#include "Globals.h"
#include "SvgDocument.h"
#include "UndoManager.h"
#include "test_svg_as_written.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <utility>

namespace {

// AddElement reads the defaults for new shapes, which the generator sets: the history puts
// the program's own back when it ends.
class SavedShapeDefaults {
public:
    SavedShapeDefaults() : m_asPath(gNewDrawingAsPath), m_fill(gGlobalFillColor), m_stroke(gGlobalStrokeColor) {}
    ~SavedShapeDefaults()
    {
        gNewDrawingAsPath = m_asPath;
        gGlobalFillColor = m_fill;
        gGlobalStrokeColor = m_stroke;
    }

private:
    bool m_asPath;
    wxColour m_fill, m_stroke;
};

constexpr int kMaxPreviews = 3;
constexpr int kSettleRounds = 4;

// The text as the document writes it once it has rebuilt its element lists, which rewrites
// path data into the editable form, fills missing radii and hands group attributes down. The
// commands whose updateUI does not rebuild the lists leave their own forms in the document
// until the next step that does, so two texts of the same state may differ in these forms
// alone: that is the document's doing, not a command's, and the comparison allows it.
std::string settledText(const std::string& text)
{
    qbSvgDocument document;
    if (!document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(text.data(), text.size())), wxString()))
        return text;
    std::string settled = documentText(document);
    for (int round = 0; round < kSettleRounds; ++round) {
        document.updateElements();
        std::string next = documentText(document);
        if (next == settled)
            break;
        settled = std::move(next);
    }
    return settled;
}

bool sameState(const std::string& expected, const std::string& actual)
{
    return sameTextButEmptyDefs(expected, actual) || sameTextButEmptyDefs(settledText(expected), settledText(actual));
}

class History {
public:
    History(RecordingHost& host, const HistoryPlan& plan, HistoryOutcome& outcome)
        : m_host(host), m_plan(plan), m_outcome(outcome), m_generator(host, plan.seed, plan.pasteSources)
    {}

    void run()
    {
        std::string error;
        if (!m_host.loadSanitised(m_plan.text, &error))
            return;
        m_outcome.loaded = true;
        m_texts.push_back(text());
        check("load");
        for (int step = 0; step < m_plan.steps && ok(); ++step)
            guarded([&] { oneStep(); });
        if (ok())
            guarded([&] { undoAndRedoAll(); });
        guarded([&] { m_manager.clear(); });
        check("clear");
    }

private:
    bool ok() const { return m_outcome.problems.empty(); }
    std::string text() const { return documentText(m_host.document()); }

    void problem(const std::string& text) { m_outcome.problems.push_back(text); }

    template <typename Step>
    void guarded(Step step)
    {
        try {
            step();
        } catch (const std::exception& e) {
            problem(std::string("an exception escaped: ") + e.what());
        } catch (...) {
            problem("an exception escaped");
        }
    }

    CommandKind randomKind()
    {
        std::mt19937& random = m_generator.random();
        if (!m_plan.kinds.empty())
            return m_plan.kinds[std::uniform_int_distribution<std::size_t>(0, m_plan.kinds.size() - 1)(random)];
        return static_cast<CommandKind>(std::uniform_int_distribution<int>(0, kCommandKindCount - 1)(random));
    }

    void oneStep()
    {
        std::mt19937& random = m_generator.random();
        const double roll = std::uniform_real_distribution<double>(0, 1)(random);
        if (roll < m_plan.undoShare && m_manager.canUndo())
            undo();
        else if (roll < m_plan.undoShare + m_plan.redoShare && m_manager.canRedo())
            redo();
        else
            executeNew();
    }

    void executeNew()
    {
        const CommandKind kind = randomKind();
        m_generator.selectRandomRows();
        std::bernoulli_distribution half(0.5);
        if (isConvertedFirst(kind) && half(m_generator.random())) {
            execute(m_generator.make(CommandKind::ConvertToPath), 0);
            if (!ok())
                return;
        }
        if (!isPreviewedKind(kind) || !half(m_generator.random())) {
            execute(m_generator.make(kind), 0);
            return;
        }
        // A drag: the preview and the final command are both made from the snapshots taken
        // when it began, with the same parameters.
        const int previews = std::uniform_int_distribution<int>(1, kMaxPreviews)(m_generator.random());
        const std::mt19937 before = m_generator.random();
        GeneratedCommand preview = m_generator.make(kind);
        m_generator.random() = before;
        GeneratedCommand managed = m_generator.make(kind);
        for (int i = 0; i < previews && preview.command; ++i)
            (void)preview.command->execute();
        preview.command.reset();
        execute(std::move(managed), previews);
    }

    void execute(GeneratedCommand generated, int previews)
    {
        std::string line = "execute " + generated.description;
        if (previews)
            line += " after " + std::to_string(previews) + " previews";
        m_outcome.steps.push_back(line);
        ++m_outcome.executed;
        m_manager.executeCommand(std::move(generated.command));
        m_texts.resize(m_depth + 1);
        m_texts.push_back(text());
        m_descriptions.resize(m_depth + 1);
        m_descriptions.push_back(generated.description);
        ++m_depth;
        check("execute");
    }

    // What the Undo and Redo menu handlers do after the step.
    void layOut()
    {
        m_host.document().updateLayout();
        m_host.listUpdateElements(m_host.tree());
    }

    void undo()
    {
        m_outcome.steps.push_back("undo");
        m_manager.undo();
        layOut();
        const std::string what = "undo of " + m_descriptions[m_depth];
        --m_depth;
        check(what.c_str());
    }

    void redo()
    {
        m_outcome.steps.push_back("redo");
        m_manager.redo();
        layOut();
        ++m_depth;
        check(("redo of " + m_descriptions[m_depth]).c_str());
    }

    void check(const char* step)
    {
        const std::string now = text();
        if (m_trace)
            std::cerr << "---- after " << step << " (depth " << m_depth << ")\n" << now;
        const std::string& expected = m_texts[m_depth];
        if (!sameState(expected, now))
            problem(std::string("text after ") + step +
                    " differs from the model's: " + describeTextDifference(settledText(expected), settledText(now)));
        const int32_t counter = m_host.document().getChangeCounter();
        if (counter != static_cast<int32_t>(m_depth))
            problem(std::string("counter after ") + step + " is " + std::to_string(counter) + ", the model's depth " +
                    std::to_string(m_depth));
        if (hasNonFiniteNumber(now))
            problem(std::string("text after ") + step + " holds nan or inf");
        const std::string integrity = treeIntegrityProblems(m_host);
        if (!integrity.empty())
            problem(std::string("tree after ") + step + ":\n" + integrity);
        const std::string ids = idLookupProblems(m_host.tree());
        if (!ids.empty())
            problem(std::string("id lookup after ") + step + ":\n" + ids);
    }

    void undoAndRedoAll()
    {
        const std::size_t top = m_texts.size() - 1;
        while (m_manager.canUndo() && ok())
            undo();
        if (!ok())
            return;
        m_outcome.steps.push_back("(undo-all reached text0)");
        while (m_manager.canRedo() && ok())
            redo();
        if (ok() && m_depth != top)
            problem("redo-all ended at depth " + std::to_string(m_depth) + ", not " + std::to_string(top));
    }

    RecordingHost& m_host;
    const HistoryPlan& m_plan;
    HistoryOutcome& m_outcome;
    CommandGenerator m_generator;
    SavedShapeDefaults m_defaults;
    std::vector<std::string> m_texts;                        // the model: the text at each depth of the current line
    std::vector<std::string> m_descriptions{std::string()};  // the command that led to each depth
    std::size_t m_depth = 0;
    // Replaying a failure by hand: the text after every step goes to the error stream.
    const bool m_trace = std::getenv("TRELLISFORM_HISTORY_TRACE") != nullptr;
    UndoManager m_manager;  // destroyed first, before the generator and the host's document
};

}  // namespace

std::string HistoryOutcome::replayListing(const HistoryPlan& plan) const
{
    std::string listing = "history of " + plan.name + " with seed " + std::to_string(plan.seed) + ", " +
                          std::to_string(plan.steps) + " steps:\n";
    for (std::size_t i = 0; i < steps.size(); ++i)
        listing += "  " + std::to_string(i + 1) + ". " + steps[i] + "\n";
    listing += "replay it with:\n  TEST(RandomHistoryReplay, Seed" + std::to_string(plan.seed) + ") {\n" +
               "      EXPECT_TRUE(historyPasses(" + plan.maker + "(\"" + plan.name + "\", " +
               std::to_string(plan.seed) + ", " + std::to_string(plan.steps) + ")));\n  }\n";
    return listing;
}

HistoryOutcome runRandomHistory(const HistoryPlan& plan)
{
    HistoryOutcome outcome;
    // The commands' reports of refusals (paths without area, empty results) reach the host.
    RecordingHost host;
    History(host, plan, outcome).run();
    return outcome;
}
