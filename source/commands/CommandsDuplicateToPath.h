#pragma once
// Inserts a path copy of each basic shape of the list and keeps the shapes. Nothing in the
// editor runs it yet.
#include "CommandsTreeCommand.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class DuplicateToPathCommand : public TreeCommand {
public:
    // Copies the list; changes nothing.
    DuplicateToPathCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
    ~DuplicateToPathCommand() override;

    // Each path carries the shape's attributes but its geometry and id, and goes right after
    // the first element of the list when that shares the shape's parent (so the paths stand in
    // reverse list order after it), else right after the shape. The first run makes the paths,
    // redo puts the same ones back. Nothing when an element of the list is not in the tree.
    Result<Effect> execute() override;
    void undo() override;

private:
    struct Duplicate {
        std::unique_ptr<wxlunasvg::SVGNode> held;  // null while the path is in the tree
        wxlunasvg::SVGElement* path = nullptr;
        wxlunasvg::SVGElement* parent = nullptr;
        wxlunasvg::SVGElement* after = nullptr;
    };

    bool allInTree() const;

    std::vector<Duplicate> m_duplicates;
};
