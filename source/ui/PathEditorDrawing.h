#pragma once
// Drawing an editable path's anchors, control points and handle lines over the canvas.
#include <wx/colour.h>

class EditableSVGPath;
class wxGraphicsContext;

// Colour of the anchors and handles drawn over a path being edited (and of the other
// direct-selection helpers); the application sets it from the configuration.
extern wxColour gDrawingHelperDirectSelectColor;

// Draws the handle lines (with the pen the caller has set), control points and anchors of
// `path`, positions times `scale`; the sub-path index forms the node numbers by which
// selected anchors are recognised. Nothing without a context or nodes.
void drawControlPoints(wxGraphicsContext* gc, const EditableSVGPath& path, float scale, bool showHandles,
                       int subPathIndex);
