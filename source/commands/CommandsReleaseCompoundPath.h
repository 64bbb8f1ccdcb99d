#pragma once
// Path > Release Compound Path: each compound path of the list keeps its first sub-path, and
// every further sub-path becomes a copy of the element (all its attributes, the id too) right
// after it: element, copy of the last sub-path, ..., copy of the second.
#include "CommandsTreeCommand.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class ReleaseCompoundPathCommand : public TreeCommand {
public:
    // Copies the list; changes nothing.
    ReleaseCompoundPathCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
    ~ReleaseCompoundPathCommand() override;

    // The first run makes the copies; redo puts the same copies back (same ordinals), each into
    // the parent of the element it came from. Paths of one sub-path are left alone.
    Result<Effect> execute() override;
    // Takes the copies out and gives each element its data back.
    void undo() override;

private:
    struct Copy {
        std::unique_ptr<wxlunasvg::SVGNode> held;  // null while the copy is in the tree
        wxlunasvg::SVGElement* node = nullptr;
        wxlunasvg::SVGElement* parent = nullptr;  // of the released element, at the first run
    };
    struct Released {
        wxlunasvg::SVGElement* element = nullptr;
        std::string dataBefore;
        std::string dataAfter;
        std::vector<Copy> copies;  // second sub-path first
    };

    std::vector<Released> m_released;
};
