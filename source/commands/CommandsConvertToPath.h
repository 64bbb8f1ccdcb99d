#pragma once
// Path > Convert To Path, also run as a step of its own before rotate, matrix, the booleans,
// outline and make compound path: every basic shape of the list is replaced by a path with
// the same outline, attributes and id, at the same place in the tree.
#include "CommandsTreeCommand.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class ConvertToPathCommand : public TreeCommand {
public:
    // Copies the list; changes nothing.
    ConvertToPathCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
    ~ConvertToPathCommand() override;

    // The first run makes the paths; every later run (redo) puts the very same path nodes
    // back, so the steps after this one still find the elements they changed. A shape that
    // has no path form stays where it is. Paths, groups and the shapes are selected after.
    Result<Effect> execute() override;
    // Puts each shape back in the place of its path and keeps the path for the next run.
    void undo() override;

private:
    // One shape and the path that stands in for it; whichever is out of the tree is held.
    struct Replacement {
        wxlunasvg::SVGElement* shape = nullptr;
        wxlunasvg::SVGElement* path = nullptr;
        std::unique_ptr<wxlunasvg::SVGNode> held;
    };

    std::vector<Replacement> m_replacements;  // in list order; made by the first run
};
