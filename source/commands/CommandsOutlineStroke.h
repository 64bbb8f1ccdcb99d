#pragma once
// Path > Outline Stroke: the stroke of each stroked path element becomes a filled path element
// of its own that covers exactly the area the stroke painted. The outline follows its source
// in the source's parent; it is filled with the stroke's paint (black when the source names
// none) under the even-odd rule and carries the stroke's opacity as its fill opacity, the
// source's opacity, visibility and colour, and the source's id followed by "-stroke".
//
// A filled source stays without its stroke; an unfilled one (fill "none") is replaced by its
// outline. An empty fill is painted (black in SVG) and counts as filled. Sources with stroke
// "none", without stroke and stroke width, and those whose outline comes out empty are left
// as they are; an outline the engine refuses leaves its source as it is, and execute
// says so.
//
// The outlines are made once; undo takes them out and redo puts the same nodes back, so they
// keep their ordinals.
#include "CommandsDetachedElements.h"
#include "CommandsTreeCommand.h"
#include "ElementAttributes.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class OutlineStrokeCommand : public TreeCommand {
public:
    // The list is copied; nothing changes yet.
    OutlineStrokeCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
    ~OutlineStrokeCommand() override;

    // Unchanged when no element of the list had a stroke to outline; a failure when the engine
    // refused an outline (the others are made all the same).
    Result<Effect> execute() override;
    // Puts the replaced sources back, gives the others their stroke back and takes the
    // outlines out. After execute the remaining sources and the outlines are selected; after
    // undo the elements of the list.
    void undo() override;

private:
    // One outline and the source it was made from.
    struct Outline {
        std::unique_ptr<wxlunasvg::SVGNode> held;  // the outline while it is out of the tree
        wxlunasvg::SVGElement* node = nullptr;     // the outline, in the tree or held
        wxlunasvg::SVGElement* source = nullptr;   // not owned
        bool replacesSource = false;               // the source is taken out, not stripped
        ElementAttributes sourceBefore;            // to give a stripped source its stroke back
    };

    // Makes the outlines and puts them in place; a failure when the engine refused one.
    Result<> makeOutlines();
    // Puts the outline into its source's parent right after the source, then strips or takes
    // out the source.
    void place(Outline& outline);
    void selectListElements();

    std::vector<Outline> m_outlines;
    DetachedElements m_removedSources;
};
