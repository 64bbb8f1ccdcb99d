#pragma once
// Transform baking on import: pushing the transforms of `svg` and `g` elements down to their
// children and baking a transform into the geometry of one element of the raw XML tree.
// Rectangles (rounded ones keep their corners), circles and ellipses become paths; lines and
// poly-lines get mapped coordinates; paths get mapped path data. A stroked element that is
// scaled gets its stroke width, dashes and dash offset scaled by the square root of the
// matrix's area factor. Every other element simply loses its transform.
#include <wx/string.h>

#include "TransformParser.h"

class wxXmlNode;

// Replaces the value of the attribute of exactly this name, or appends a new attribute.
// Nothing for a null node or an empty name.
void SetXmlNodeAttribute(wxXmlNode* node, const wxString& name, const wxString& value);

// Recursive push-down of the transforms of `svg` and `g` elements onto their element
// children (combined with the child's own); the group's transform is removed.
void PropagateTransformToChildren(wxXmlNode* node);
// Bakes or drops the element's own transform (not recursive).
void ApplyAndRemoveTransform(wxXmlNode* node);

// Closed outline of a rectangle; with positive corner radii (clamped to half the sides) the
// corners are cubic quarter arcs. Numbers with two decimals.
wxString RectToPath(double x, double y, double width, double height, double rx = 0.0, double ry = 0.0);
// Four cubic quarter arcs from the leftmost point through the top.
wxString EllipseToPathBezier(double cx, double cy, double rx, double ry);
// Renames the element to `path`, drops the geometry attributes of basic shapes and the
// transform, and sets `d` last.
void ConvertNodeToPath(wxXmlNode* node, const wxString& pathData);

void ApplyTransformToLine(wxXmlNode* node, const qbMatrix& matrix);
// An odd count of numbers leaves the attribute as it is.
void ApplyTransformToPoints(wxXmlNode* node, const wxString& attribute, const qbMatrix& matrix);
// Path data through the object model's path reader: the result has absolute M, L, C and z only.
void ApplyTransformToPath(wxXmlNode* node, const qbMatrix& matrix);
