#pragma once
// Path > Release Compound Path: each compound path of the list keeps its first sub-path, and
// every further sub-path becomes a copy of the element (all its attributes, the id too) right
// after it: element, copy of the last sub-path, ..., copy of the second.
#include "Command.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class ReleaseCompoundPathCommand : public Command {
public:
    // Copies the list; changes nothing. The document is laid out after each change.
    ReleaseCompoundPathCommand(wxlunasvg::Document* document, std::vector<wxlunasvg::Element> elements);
    ~ReleaseCompoundPathCommand() override;

    // The first run makes the copies; redo puts the same copies back (same ordinals), each into
    // the parent of the element it came from. Paths of one sub-path are left alone.
    void execute() override;
    // Takes the copies out and gives each element its data back.
    void undo() override;
    void updateUI() override;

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

    void layOut();

    wxlunasvg::Document* m_document;
    std::vector<wxlunasvg::Element> m_elements;
    std::vector<Released> m_released;
    bool m_made = false;
    bool m_executed = false;
    std::vector<uint32_t> m_ordinalsToSelect;
};
