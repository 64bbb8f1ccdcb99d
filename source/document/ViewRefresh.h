#pragma once
// What a change of the open document touched, and the one refresh that follows it. A command
// names what its execute or undo changed in its updateUI (`refreshViews(Change::geometry)`);
// the refresh lays the shown document out once and then refreshes the views that show what
// changed, always in the same order:
//   1. the layout of the document, whatever changed;
//   2. canvas size: the view fits the document, repaint, status bar; nothing else;
//      names only: the element list repaints its rows; nothing else;
//   3. the document's element lists (not after colours changed in place) and the rows;
//   4. the selection as the change sets it (SelectAfter), with the canvas repaint in it;
//   5. the style bar, when what it shows of the selection changed;
//   6. the status bar.
// Without an editor host nothing happens, not even the layout: nothing shows the document.
#include <cstdint>
#include <utility>
#include <vector>

class qbSvgDocument;

// What a change touched; values combine with |.
enum class Change : unsigned {
    none = 0,
    // Shapes moved or were reshaped: the selected rows rebuild the selection and the path
    // models from the tree.
    geometry = 1u << 0,
    // Paint, stroke, opacity or visibility of some elements.
    style = 1u << 1,
    // Elements entered, left or moved in the tree; the change says what to select (ViewRefresh).
    structure = 1u << 2,
    // What the style bar shows of the selection (kind, paint, stroke, box): it reads it anew.
    selection = 1u << 3,
    // Colours rewritten in place all over the document: the rows follow, the document's element
    // lists are left as they are.
    colours = 1u << 4,
    // The canvas's size: the view fits the document anew; the lists stay.
    canvas = 1u << 5,
    // Only the names the element list shows.
    names = 1u << 6,
};

constexpr Change operator|(Change a, Change b)
{
    return static_cast<Change>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// Whether `set` holds every flag of `flags`.
constexpr bool has(Change set, Change flags)
{
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flags)) == static_cast<unsigned>(flags);
}

// How the selection follows a change.
enum class SelectAfter {
    // The selection stays; after a geometry change it is rebuilt from the selected rows.
    kept,
    // The rows of the ordinals become the selection (none for an empty list), the list and the
    // canvas show it.
    exactly,
    // The row of the first ordinal becomes the selection; for none, nothing is selected.
    firstPlaced,
    // The rows of all the ordinals and everything inside them; for none, nothing is selected.
    placedWithContents,
    // The rows of the ordinals join the selected rows; after a structure change the row
    // numbers name other elements, so the selected rows are dropped first.
    added,
};

// One refresh: what changed, and how the selection follows.
struct ViewRefresh {
    // Implicit, so that `refreshViews(Change::geometry)` says all there is to say.
    ViewRefresh(Change changed) : changed(changed) {}
    ViewRefresh(Change changed, SelectAfter select, std::vector<uint32_t> ordinals)
        : changed(changed), select(select), ordinals(std::move(ordinals))
    {}

    Change changed = Change::none;
    SelectAfter select = SelectAfter::kept;
    std::vector<uint32_t> ordinals;  // of the elements to select, for every SelectAfter but kept
};

// The document the canvas shows, when one is loaded; null without a host, a canvas or a
// loaded document. For the history's change counter and the refresh; a command is given its
// document when it is made.
qbSvgDocument* getShownDocument();

// Step 3 alone: the shown document rebuilds its element lists (updateElements), then the
// element list rebuilds its rows from the tree. Nothing without a loaded document.
void refreshDocumentElements();

// The one refresh through the registered editor host (EditorHost::refresh); nothing without
// one.
void refreshViews(const ViewRefresh& refresh);
