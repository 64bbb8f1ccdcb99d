#pragma once
// Path > Make Compound Path: the path data of the listed paths joins the last path of the
// list (the base), which gets the even-odd fill rule; the other paths leave the tree.
#include "CommandsDetachedElements.h"
#include "CommandsTreeCommand.h"

#include "document.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wxlunasvg {
class SVGElement;
}

// The path data as it reads after other data: a first move that is relative ("m") becomes
// absolute, and the coordinate pairs that followed it stay relative line segments. Other
// data comes back unchanged.
std::string withAbsoluteFirstMove(const std::string& data);

class MakeCompoundPathCommand : public TreeCommand {
public:
    // Copies the list; changes nothing.
    MakeCompoundPathCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
    ~MakeCompoundPathCommand() override;

    // The base's data comes first, then the other paths' in list order, single blanks between.
    // Elements that are not paths are left alone; with fewer than two paths nothing changes.
    Result<Effect> execute() override;
    // The base's data and fill rule as they were, the other paths back in their places.
    void undo() override;

private:
    wxlunasvg::SVGElement* m_base = nullptr;  // set while executed
    std::string m_savedData;
    std::string m_savedFillRule;
    DetachedElements m_taken;  // the joined paths other than the base
};
