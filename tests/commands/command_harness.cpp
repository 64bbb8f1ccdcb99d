/*
 * Runs one command through execute, undo and redo on a loaded document and collects each broken
 * expectation as a line of text instead of stopping at the first. Run first loads the fixture and
 * lets its text settle, then takes the text and element list at that point as the baseline for
 * what undo must bring back; the state after execute is the baseline for redo. A second pass
 * reloads the fixture and compares repeated bare executes plus a managed one with the single
 * execute, so it needs the first pass to have finished. The free functions below supply the text,
 * list and id checks used by Run.
 */
#include "command_harness.h"

#include "ElementWalk.h"

#include "svgelement.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <set>
#include <algorithm>
#include <map>
#include <sstream>

using wxlunasvg::Element;
using wxlunasvg::ElementID;

namespace {

// Enough rounds for any text to reach the editable path form; more means it never settles.
constexpr int kMaxSettleRounds = 8;
// What a root defs holding no gradient writes; removing it is the one tolerated change.
const char* const kEmptyDefs = "<defs>\n</defs>\n";

// A kind without a name here becomes "kind" plus its number, so two different unlisted kinds still
// compare as unequal in the element lists.
std::string kindName(ElementID kind)
{
    switch (kind) {
    case ElementID::Svg: return "svg";
    case ElementID::G: return "g";
    case ElementID::Path: return "path";
    case ElementID::Rect: return "rect";
    case ElementID::Circle: return "circle";
    case ElementID::Ellipse: return "ellipse";
    case ElementID::Line: return "line";
    case ElementID::Polyline: return "polyline";
    case ElementID::Polygon: return "polygon";
    case ElementID::Defs: return "defs";
    case ElementID::LinearGradient: return "linearGradient";
    case ElementID::RadialGradient: return "radialGradient";
    case ElementID::Stop: return "stop";
    default: return "kind" + std::to_string(static_cast<int>(kind));
    }
}

// This hides the defs entry alone. treeEntries still descends into its children, so gradients
// inside it stay in the list.
bool leftOutOfList(ElementID kind)
{
    return kind == ElementID::Defs;
}

// An entry rect with id a and ordinal 3 reads " rect#a@3", and without an id " rect@3".
std::string describeList(const std::vector<TreeEntry>& list)
{
    std::string text;
    for (const TreeEntry& e : list)
        text += " " + e.kind + (e.id.empty() ? "" : "#" + e.id) + "@" + std::to_string(e.ordinal);
    return text;
}

// The list comes in by value, so clearing the ordinals for a comparison leaves the recorded list
// as it was.
std::vector<TreeEntry> withoutOrdinals(std::vector<TreeEntry> list)
{
    for (TreeEntry& e : list)
        e.ordinal = 0;
    return list;
}

// text0 as it reads once the empty root defs is gone, or empty when it has none.
std::string withoutEmptyDefs(const std::string& text)
{
    // The first match alone is cut, so a second empty defs would still show up as a difference.
    const std::size_t at = text.find(kEmptyDefs);
    if (at == std::string::npos)
        return std::string();
    return text.substr(0, at) + text.substr(at + std::string(kEmptyDefs).size());
}

// Holds references to the host, the maker, the options and the result, so all four must outlive
// it. Findings go straight into the result, which therefore keeps what was recorded before an
// exception.
class Run {
public:
    Run(RecordingHost& host, const CommandMaker& make, const HarnessOptions& options, HarnessResult& result)
        : m_host(host), m_make(make), m_options(options), m_result(result)
    {}

    // Recorded problems do not stop the run, but a failed load or an escaped exception does. The
    // preview pass compares with text1, so it is skipped when the managed steps threw, and it
    // reloads the fixture because those steps have changed the document.
    void all(const std::string& fixtureText)
    {
        if (!load(fixtureText))
            return;
        m_result.text0 = text();
        m_result.list0 = list();
        if (!guarded("execute", [&] { managedSteps(); }))
            return;
        if (m_options.previews > 0 && load(fixtureText))
            guarded("preview", [&] { previewCheck(); });
    }

private:
    void problem(const std::string& text) { m_result.problems.push_back(text); }

    // Turns an exception from the step into a problem, so one throwing command does not end the
    // test program. The result is false only when something was thrown; a step that merely
    // reported problems still gives true.
    template <typename Step>
    bool guarded(const char* what, Step step)
    {
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            problem(std::string("an exception escaped during ") + what + ": " + e.what());
        } catch (...) {
            problem(std::string("an exception escaped during ") + what);
        }
        return false;
    }

    std::string text() const { return documentText(m_host.document()); }
    std::vector<TreeEntry> list() { return treeEntries(m_host.tree()); }

    // Repeats updateElements until two texts in a row are equal. Without this, a command that
    // triggers the same update would seem to change elements it never touched, and undo could not
    // match the baseline.
    bool load(const std::string& fixtureText)
    {
        std::string error;
        if (!m_host.loadSanitised(fixtureText, &error)) {
            problem("the fixture did not load: " + error);
            return false;
        }
        std::string before = text();
        for (int round = 0; round < kMaxSettleRounds; ++round) {
            m_host.document().updateElements();
            const std::string after = text();
            if (after == before) {
                // Drops the calls recorded while loading, so they are not counted as the
                // command's.
                m_host.clearCalls();
                return true;
            }
            before = after;
        }
        problem("the fixture's text does not settle under updateElements after " + std::to_string(kMaxSettleRounds) +
                " rounds");
        return false;
    }

    // The callers pass 1, 0 and 1 for execute, undo and redo, which presumes a counter of 0 once
    // the fixture is loaded.
    void checkCounter(const char* step, int32_t expected)
    {
        const int32_t counter = m_host.document().getChangeCounter();
        if (counter != expected)
            problem(std::string("counter after ") + step + " is " + std::to_string(counter) + ", expected " +
                    std::to_string(expected));
    }

    void checkFinite(const char* step, const std::string& text)
    {
        if (hasNonFiniteNumber(text))
            problem(std::string("text after ") + step + " holds nan or inf:\n" + text);
    }

    // Every command keeps the document finding each id as a reload would.
    void checkIds(const char* step)
    {
        const std::string problems = idLookupProblems(m_host.tree());
        if (!problems.empty())
            problem(std::string("id lookup after ") + step + ":\n" + problems);
    }

    // With ordinals false, kind, id and order must still match. The message prints the ordinals
    // either way, so in that case a differing number after @ is not the reason for the failure.
    void checkList(const char* step, const std::vector<TreeEntry>& expected, const std::vector<TreeEntry>& actual,
                   bool ordinals)
    {
        const bool same = ordinals ? expected == actual : withoutOrdinals(expected) == withoutOrdinals(actual);
        if (!same)
            problem(std::string("element list after ") + step + " differs:\n  expected" + describeList(expected) +
                    "\n  actual  " + describeList(actual));
    }

    // What the Undo and Redo menu handlers do after the step.
    void layOut()
    {
        // Called after the step's calls, text and list are recorded, so the layout cannot alter
        // what was compared, yet the next step starts from a laid out document.
        m_host.document().updateLayout();
        m_host.listUpdateElements(m_host.tree());
    }

    // The order matters: clear the calls, run the step, copy the calls, then read the text and
    // list. The manager is local, so it and the commands it owns are gone before the fixture is
    // loaded again for the preview pass.
    void managedSteps()
    {
        UndoManager manager;
        std::unique_ptr<Command> command = m_make(m_host);
        if (!command) {
            problem("the maker gave no command");
            return;
        }
        // Clears again because the maker works on the host too, and its calls are not part of
        // execute.
        m_host.clearCalls();
        manager.executeCommand(std::move(command));
        m_result.executeCalls = m_host.calls();
        m_result.text1 = text();
        m_result.list1 = list();
        checkCounter("execute", 1);
        checkFinite("execute", m_result.text1);
        checkIds("execute");

        m_host.clearCalls();
        manager.undo();
        m_result.undoCalls = m_host.calls();
        m_result.textAfterUndo = text();
        m_result.listAfterUndo = list();
        checkCounter("undo", 0);
        checkFinite("undo", m_result.textAfterUndo);
        checkIds("undo");
        // Undo alone may differ by an empty defs; redo below must reproduce the text exactly.
        if (!sameTextButEmptyDefs(m_result.text0, m_result.textAfterUndo))
            problem("text after undo differs from text0: " +
                    describeTextDifference(m_result.text0, m_result.textAfterUndo));
        checkList("undo", m_result.list0, m_result.listAfterUndo, true);
        layOut();

        m_host.clearCalls();
        manager.redo();
        m_result.redoCalls = m_host.calls();
        m_result.textAfterRedo = text();
        m_result.listAfterRedo = list();
        checkCounter("redo", 1);
        checkFinite("redo", m_result.textAfterRedo);
        checkIds("redo");
        if (m_result.textAfterRedo != m_result.text1)
            problem("text after redo differs from the text after execute: " +
                    describeTextDifference(m_result.text1, m_result.textAfterRedo));
        // Whether ordinals must match after redo is up to the caller's options, while undo is held
        // to the exact ones.
        checkList("redo", m_result.list1, m_result.listAfterRedo, m_options.redoKeepsOrdinals);
        layOut();
    }

    // Both commands are made before the first preview runs, so they see the same untouched
    // document. The maker must give an equivalent command on each call, since the result is
    // compared with text1, which came from an earlier call.
    void previewCheck()
    {
        std::unique_ptr<Command> preview = m_make(m_host);
        std::unique_ptr<Command> managed = m_make(m_host);
        if (!preview || !managed) {
            problem("the maker gave no command for the preview check");
            return;
        }
        for (int i = 0; i < m_options.previews; ++i)
            (void)preview->execute();
        // The preview command is dropped without an undo, so the managed one runs on the already
        // previewed document. With 3 previews there are 4 executes in total, and the text must
        // read as after one.
        preview.reset();
        UndoManager manager;
        manager.executeCommand(std::move(managed));
        const std::string after = text();
        if (after != m_result.text1)
            problem(std::to_string(m_options.previews) + " previews and a managed execute differ from one execute: " +
                    describeTextDifference(m_result.text1, after));
    }

    RecordingHost& m_host;
    const CommandMaker& m_make;
    const HarnessOptions& m_options;
    HarnessResult& m_result;
};

}  // namespace

// Walks the tree depth first with its own stack, giving document order. Children are pushed last
// to first: for a and b, b goes in before a, so a and its whole subtree come out before b. A
// document without a root gives an empty list.
std::vector<TreeEntry> treeEntries(const wxlunasvg::Document& document)
{
    std::vector<TreeEntry> entries;
    std::vector<Element> pending;
    const Element root = document.documentElement();
    if (!root.isNull())
        pending.push_back(root);
    while (!pending.empty()) {
        const Element element = pending.back();
        pending.pop_back();
        const ElementID kind = element.element()->id();
        if (!leftOutOfList(kind))
            entries.push_back({kindName(kind), element.getAttribute("id"), element.getOrdinal()});
        const wxlunasvg::NodeList children = element.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (child->isElement())
                pending.push_back(child->toElement());
    }
    return entries;
}

// Works in two passes: the walk gathers the elements carrying each id, then the lookup is asked
// for each id. The separate order vector reports ids as they first appear, as the map would sort
// them by name.
std::string idLookupProblems(const wxlunasvg::Document& document)
{
    wxlunasvg::SVGRootElement* root = document.rootElement();
    std::map<std::string, std::vector<const wxlunasvg::SVGElement*>> carriers;
    std::vector<std::string> order;
    walkElements(root, [&](wxlunasvg::SVGElement* element) {
        const std::string& id = element->getAttribute("id");
        if (id.empty())
            return true;
        std::vector<const wxlunasvg::SVGElement*>& list = carriers[id];
        if (list.empty())
            order.push_back(id);
        list.push_back(element);
        return true;
    });
    std::string problems;
    for (const std::string& id : order) {
        const std::vector<const wxlunasvg::SVGElement*>& list = carriers[id];
        const wxlunasvg::SVGElement* found = root->getElementById(id);
        // An id carried once must find exactly that element. When several share it, any one of
        // them is accepted, but finding nothing or an outsider is a problem.
        const bool right =
            list.size() == 1 ? found == list.front() : std::find(list.begin(), list.end(), found) != list.end();
        if (!right)
            problems += "#" + id + (found ? " names another element" : " names nothing") + "\n";
    }
    return problems;
}

// The characters are copied into the string within the expression, before the temporary buffer
// from utf8_str goes away.
std::string documentText(const qbSvgDocument& document)
{
    return std::string(document.getSVG(nullptr, false).utf8_str());
}

std::string describeTextDifference(const std::string& expected, const std::string& actual)
{
    if (expected == actual)
        return std::string();
    std::istringstream left(expected), right(actual);
    std::string a, b;
    int line = 0;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(left, a));
        const bool moreB = static_cast<bool>(std::getline(right, b));
        ++line;
        // Reached when no line differed although the texts are unequal: "a\n" and "a" both read as
        // the single line "a".
        if (!moreA && !moreB)
            return "the texts differ only in their line ends";
        if (!moreA)
            a = "(end of text)";
        if (!moreB)
            b = "(end of text)";
        // The two flags also end the loop when a real line happens to read "(end of text)".
        if (a != b || !moreA || !moreB)
            break;
    }
    std::size_t column = 0;
    while (column < a.size() && column < b.size() && a[column] == b[column])
        ++column;
    // The attribute whose value holds the first differing character: the name before the
    // nearest `="` at or before that column.
    std::string where;
    // The name is taken from the expected line. For x="1" y="2" against x="1" y="3", the nearest
    // opening before the difference belongs to y, and its closing quote lies beyond the
    // difference, so y is named. A difference past the closing quote names no attribute.
    const std::size_t quote = a.rfind("=\"", column);
    if (quote != std::string::npos && a.find('"', quote + 2) >= column) {
        std::size_t start = a.rfind(' ', quote);
        start = start == std::string::npos ? 0 : start + 1;
        where = " in attribute " + a.substr(start, quote - start);
    }
    return "line " + std::to_string(line) + where + "\n  expected: " + a + "\n  actual:   " + b;
}

// The extra empty defs may be on either side, so undo may leave one behind or drop one the fixture
// had.
bool sameTextButEmptyDefs(const std::string& expected, const std::string& actual)
{
    return expected == actual || withoutEmptyDefs(expected) == actual || expected == withoutEmptyDefs(actual);
}

// Compares whole words in any letter case: "-inf" and "NaN" count, "info" and "nan1" do not. Ids
// and text content are scanned as well, so a fixture must not use these words there.
bool hasNonFiniteNumber(const std::string& text)
{
    std::string word;
    // Runs one step past the end, where a space stands in, so a word that closes the text is
    // tested too.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        // The unsigned cast is needed because isalnum and tolower are undefined for negative
        // values, which UTF-8 bytes can be in a plain char.
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (std::isalnum(c) || c == '_') {
            word += static_cast<char>(std::tolower(c));
            continue;
        }
        if (word == "nan" || word == "inf" || word == "infinity")
            return true;
        word.clear();
    }
    return false;
}

// Snapshot i belongs to element i, so callers can pair the two lists by index.
std::vector<ElementAttributes> snapshotsOf(const std::vector<Element>& elements)
{
    std::vector<ElementAttributes> snapshots(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        snapshots[i].getAttributesFromElement(elements[i].element());
    return snapshots;
}

std::unique_ptr<wxlunasvg::Document> rootlessDocument()
{
    std::unique_ptr<wxlunasvg::Document> document =
        wxlunasvg::Document::loadFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
    // Takes the contents out of the loaded document and destroys them on return; the emptied
    // object left behind is what the caller gets.
    const wxlunasvg::Document takenOver(std::move(*document));
    return document;
}

// Reads in binary so line ends arrive unchanged. A missing file fails the test without stopping
// it, and the caller then gets an empty text.
std::string readFixture(const std::string& relativePath)
{
    std::ifstream in(std::string(TRELLISFORM_FIXTURES) + "/" + relativePath, std::ios::binary);
    EXPECT_TRUE(in.good()) << "missing fixture " << relativePath;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

HarnessResult runCommandHarness(RecordingHost& host, const std::string& fixtureText, const CommandMaker& make,
                                const HarnessOptions& options)
{
    HarnessResult result;
    Run(host, make, options, result).all(fixtureText);
    return result;
}

::testing::AssertionResult harnessPassed(const HarnessResult& result)
{
    if (result.problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // Puts all problems into one failure message, so a single run shows everything that went
    // wrong.
    for (const std::string& problem : result.problems)
        failure << problem << "\n";
    return failure;
}
