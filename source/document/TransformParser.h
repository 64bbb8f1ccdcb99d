#pragma once
// Affine matrices of the editing code and the reader of SVG transform lists
// ("translate(10) rotate(45 5 5) matrix(...)"), used by transform baking on import and
// by the gradient model for gradientTransform.
#include <wx/string.h>

#include <string>
#include <vector>

// A point (x, y) maps to (a*x + c*y + e, b*x + d*y + f). Default: the identity.
// The qb prefix is the vendor's (Quorbel's) mark on the program's own names.
struct qbMatrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double e = 0.0;
    double f = 0.0;
};

// M*N: N is applied to points first, as for a transform list read left to right.
qbMatrix multiplyMatrix(const qbMatrix& m, const qbMatrix& n);
void mapPoint(const qbMatrix& m, double x, double y, double& outX, double& outY);

// Resets `matrix` to the identity and multiplies into it every item of the list, left to
// right (names case-insensitive). Items with unknown names, a wrong argument count for
// matrix(), or unreadable arguments (which keep their defaults) change nothing. Returns true.
bool ParseTransform(const wxString& text, qbMatrix& matrix);

// The items of a list separated by runs of white space and commas, as transform arguments,
// points and dash arrays are written; empty items are skipped.
std::vector<std::string> splitNumberList(const std::string& text);
