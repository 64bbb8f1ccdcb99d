#include "CommandsMakeCompoundPath.h"

#include "CommandsTreePlace.h"
#include "Selection.h"
#include "Utils.h"

#include "svgelement.h"

#include <algorithm>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

bool isSpaceOrComma(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == ',';
}

// Index of the first character after white space and commas from `at`.
std::size_t skipSeparators(const std::string& text, std::size_t at)
{
    while (at < text.size() && isSpaceOrComma(text[at]))
        ++at;
    return at;
}

// The path elements of the list that stand in the tree, each once, in list order.
std::vector<SVGElement*> pathsOf(const std::vector<Element>& elements)
{
    std::vector<SVGElement*> paths;
    for (const Element& element : elements) {
        SVGElement* node = element.element();
        if (node && node->id() == ElementID::Path && standsInTree(node) &&
            std::find(paths.begin(), paths.end(), node) == paths.end())
            paths.push_back(node);
    }
    return paths;
}

}  // namespace

std::string withAbsoluteFirstMove(const std::string& data)
{
    const std::size_t move = skipSeparators(data, 0);
    if (move >= data.size() || data[move] != 'm')
        return data;
    // A relative first move is relative to (0,0) in its own element: its numbers stand.
    std::size_t at = move + 1;
    for (int coordinate = 0; coordinate < 2; ++coordinate) {
        double value = 0;
        const std::size_t used = readLeadingNumber(std::string_view(data).substr(skipSeparators(data, at)), value);
        if (used == 0)
            return data;
        at = skipSeparators(data, at) + used;
    }
    std::string result = data;
    result[move] = 'M';
    // Pairs after a move's first pair are line segments of the move's kind: relative here.
    const std::size_t next = skipSeparators(data, at);
    double value = 0;
    if (next < data.size() && readLeadingNumber(std::string_view(data).substr(next), value) > 0)
        result.insert(at, "l");
    return result;
}

MakeCompoundPathCommand::MakeCompoundPathCommand(wxlunasvg::Document& document, std::vector<Element> elements)
    : TreeCommand(document, std::move(elements))
{}

MakeCompoundPathCommand::~MakeCompoundPathCommand() = default;

Result<Effect> MakeCompoundPathCommand::execute()
{
    if (m_base)
        return Effect::changed;
    // The base is the last path of the list: a group or a shape at the end of the selection
    // must not swallow the paths' data.
    const std::vector<SVGElement*> paths = pathsOf(m_elements);
    if (paths.size() < 2)
        return Effect::unchanged;
    m_base = paths.back();
    m_savedData = m_base->getAttribute(wxlunasvg::PropertyID::D);
    m_savedFillRule = m_base->getAttribute(wxlunasvg::PropertyID::Fill_Rule);
    m_ordinalsToSelect = {m_base->ordinal()};
    std::string joined = m_savedData;
    m_taken.clear();
    for (SVGElement* path : paths) {
        if (path == m_base)
            continue;
        const std::string data = path->getAttribute(wxlunasvg::PropertyID::D);
        if (!data.empty())
            joined += (joined.empty() ? "" : " ") + withAbsoluteFirstMove(data);
        m_taken.detach(path);
    }
    m_base->setAttribute("d", joined);
    m_base->setAttribute("fill-rule", "evenodd");
    return Effect::changed;
}

void MakeCompoundPathCommand::undo()
{
    if (!m_base)
        return;
    m_base->setAttribute("d", m_savedData);
    // An empty text stands for the attribute being absent, as it was.
    m_base->setAttribute("fill-rule", m_savedFillRule);
    m_ordinalsToSelect = {m_base->ordinal()};
    m_taken.putBackAll(&m_ordinalsToSelect);
    m_base = nullptr;
    clearSelectedElements();
}
