#pragma once
// Writes the transformations of a freshly loaded document into the shapes' own path data, so
// that the editing code can treat path coordinates as coordinates of the root's user space.
namespace wxlunasvg {
class Document;
}

// Bakes every transform that can be baked without changing the drawing, and removes each
// transform once it is baked:
// - a shape's own transform and the transforms of the groups above it (up to the root or the
//   nearest nested svg) go into its path data; a shape that is not a path becomes a path with
//   every attribute but its geometry and transform, in the same place among its siblings;
// - a group's transform is taken off only when everything below it could absorb it (groups
//   and shapes only, no paint servers, clip paths, masks or filters, whose coordinates would
//   no longer match); otherwise the group keeps it and only deeper transforms are baked;
// - strokes are widened by the square root of the matrix's area factor (exact for uniform
//   scales);
// - the root's viewBox mapping stays (it defines the document's own units), and a nested svg
//   keeps its viewport mapping and clip; its content is flattened in its own user space.
// Definitions (defs, clip paths, masks, markers, patterns, symbols) are not touched. Path data
// that does not parse, and numbers that would not be finite, leave the shape as it was.
void flattenTransforms(wxlunasvg::Document& document);
