#pragma once
// The style bar's changes of paint and stroke on the selected elements: fill, stroke, stroke
// width, line cap, line join and opacity. The callers add the children of selected groups to
// the list first; `g` elements in the list are never written. Each command takes one snapshot
// per element (taken before the change) and its undo writes the snapshot's texts of the
// attributes it changed back, byte for byte (an empty text stands for an absent attribute).
// Element and snapshot lists of different lengths make execute and undo do nothing.
#include "Command.h"
#include "DefinitionMoves.h"
#include "ElementAttributes.h"
#include "Utils.h"

#include "document.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <string>
#include <vector>

// What the six commands share: the lists, the skipping of groups and the refresh.
class StyleCommand : public Command {
public:
    // Refreshes the document's element lists, the rows, the canvas, the style bar and the
    // status bar.
    void updateUI() override;

protected:
    StyleCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots);

    // The lists have the same length (and, with `needsElements`, are not empty).
    bool fits(bool needsElements = true) const;
    // What every run returns: lists of different lengths change nothing (an empty list may
    // still drop definitions).
    Effect effect() const { return fits(false) ? Effect::changed : Effect::unchanged; }
    // Writes `value` into `name` of every element that is not a group.
    void writeAll(const char* name, const std::string& value);
    // Writes each snapshot's text of these attributes back into its element (groups skipped).
    void restoreAll(std::initializer_list<std::pair<const char*, std::string ElementAttributes::*>> attributes);

    std::vector<wxlunasvg::Element> m_elements;
    std::vector<ElementAttributes> m_snapshots;
};

// Writes the colour's paint text into "fill" ("none", "currentColor" or "#RRGGBB[AA]") and then
// drops the gradient definitions that no element uses any more; undo puts the definitions
// back as they were before the first run, the same nodes. With empty lists it still drops the unused
// definitions.
class SetFillColorCommand : public StyleCommand {
public:
    SetFillColorCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                        std::vector<ElementAttributes> snapshots, const wxColour& colour);
    Result<Effect> execute() override;
    void undo() override;

private:
    wxlunasvg::Document& m_document;     // not owned
    DefinitionsBefore m_savedGradients;  // the definitions before the first run
    bool m_saved = false;
    DefinitionMoves m_moves;
    wxColour m_colour;
};

// The none marker empties "stroke" and "stroke-width"; any other colour writes its paint text
// into "stroke". Gradient definitions are left alone.
class SetStrokeColorCommand : public StyleCommand {
public:
    SetStrokeColorCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                          const wxColour& colour);
    Result<Effect> execute() override;
    void undo() override;

private:
    wxColour m_colour;
};

// Width 0 empties "stroke" and "stroke-width". Any other width writes "stroke-width" (through
// floatToStringClean) and gives an element without stroke (or with "none") a black one. A
// width that is negative or not finite changes nothing.
class SetStrokeWidthCommand : public StyleCommand {
public:
    SetStrokeWidthCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                          float width);
    Result<Effect> execute() override;
    void undo() override;

private:
    float m_width;
};

// "stroke-linecap": "round" or "square", empty for butt.
class SetLineCapCommand : public StyleCommand {
public:
    SetLineCapCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots, LineCap cap);
    // The cap as the style bar's event numbers it (0 butt, 1 round, 2 square); any other
    // number is butt.
    SetLineCapCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots, int cap);
    Result<Effect> execute() override;
    void undo() override;

private:
    LineCap m_cap;
};

// "stroke-linejoin": "round" or "bevel", empty for miter.
class SetLineJoinCommand : public StyleCommand {
public:
    SetLineJoinCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                       LineJoin join);
    // The join as the style bar's event numbers it (0 miter, 1 round, 2 bevel); any other
    // number is miter.
    SetLineJoinCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots, int join);
    Result<Effect> execute() override;
    void undo() override;

private:
    LineJoin m_join;
};

// "opacity" from the percentage through intToOpacity: empty at 100 and above, 0 for negative
// values, otherwise the fraction (50 gives ".5").
class SetOpacityCommand : public StyleCommand {
public:
    SetOpacityCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots, int percent);
    Result<Effect> execute() override;
    void undo() override;

private:
    int m_percent;
};
