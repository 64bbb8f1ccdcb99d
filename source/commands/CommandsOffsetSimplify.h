#pragma once
// Path > Offset Path and Path > Simplify Path: each path element of the selection gets new
// path data computed by the geometry engine from the data its snapshot holds (the caller
// takes the snapshots just before), so that redo starts from the same data as the first run.
// Each path is worked on its own, and its result is written in the document's own form
// (pathDataInDocumentForm). Elements that are not paths stay as they are. A path whose data
// the engine cannot use, or whose result is empty, keeps its data, and execute says how many
// did, once for all of them; the other paths take their results all the same.
// An unusable value (not finite; a tolerance not above 0) changes nothing.
#include "Command.h"
#include "ElementAttributes.h"
#include "VectorHelpersLivarot.h"

#include "document.h"

#include <optional>
#include <string>
#include <vector>

class PathDataRewriteCommand : public Command {
public:
    // Nothing when the lists are empty or differ in length, or the value is unusable. When some
    // path kept its data, the message says how many of the paths tried did and why (an error
    // when the engine could not use some data, a warning when results were only empty): a
    // notice on the change when other paths took their results, a failure when none did.
    Result<Effect> execute() override;
    // Every path element gets back the "d" of its snapshot, byte for byte.
    void undo() override;
    // The selection stays as it was.
    void updateUI() override;

protected:
    PathDataRewriteCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                           float value);

    float value() const { return m_value; }

private:
    bool listsFit() const;
    virtual bool usableValue() const = 0;
    // What of the document around a path element, besides its snapshot, its new data depends
    // on (0 when nothing does).
    virtual double measureOf(const wxlunasvg::Element& element) const;
    // The new data of a path element from its snapshot and its measure; a refused result leaves
    // the path unchanged.
    virtual Result<std::string> rewrite(const ElementAttributes& snapshot, double measure) const = 0;
    // The caption of the message about paths left unchanged, and its text for `count` of the
    // `total` paths tried whose results came out empty.
    virtual wxString caption() const = 0;
    virtual wxString emptyResultMessage(int count, int total) const;

    std::vector<wxlunasvg::Element> m_elements;
    std::vector<ElementAttributes> m_snapshots;
    float m_value;
    // Each path's result with the measure it was computed for: a redo, or a drag's preview run
    // again, starts from the same snapshot and takes it instead of computing the same result
    // anew (an offset of a large icon takes seconds).
    struct Rewritten {
        double measure;
        Result<std::string> data;
    };
    std::vector<std::optional<Rewritten>> m_rewritten;
};

// Grows (positive distance) or shrinks (negative) each path's filled area, under the path's
// own fill rule, with mitred corners, as finely as the icon needs (a path smaller than the icon
// is measured against the icon's side in its own units).
class OffsetPathCommand : public PathDataRewriteCommand {
public:
    OffsetPathCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                      float distance);

private:
    bool usableValue() const override;
    double measureOf(const wxlunasvg::Element& element) const override;
    Result<std::string> rewrite(const ElementAttributes& snapshot, double side) const override;
    wxString caption() const override;
    wxString emptyResultMessage(int count, int total) const override;
};

// Refits each path with cubic curves within the tolerance (a positive distance).
class SimplifyPathCommand : public PathDataRewriteCommand {
public:
    SimplifyPathCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                        float tolerance);

private:
    bool usableValue() const override;
    Result<std::string> rewrite(const ElementAttributes& snapshot, double measure) const override;
    wxString caption() const override;
};
