#pragma once
// A gradient as the user edits it, and its conversion to and from gradient text: the SVG text
// of one linearGradient or radialGradient element with its stop children, the one form in
// which gradients are stored (configuration, documents, clipboard) and exchanged.
// Coordinates are percentages of the painted element's bounding box.
#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

class wxBitmap;

struct GradientStop {
    double offset = 0.0;   // 0 start .. 1 end
    double opacity = 1.0;  // 0 transparent .. 1 opaque
    wxColour color;        // red, green and blue; alpha is not used
};

class GradientData {
public:
    enum {
        Linear = 0,
        Radial = 1
    };

    // A linear gradient from black to white, left to right.
    GradientData();

    // The gradient text. A linear gradient is written from its angle alone (x1..y2 are
    // ignored); a radial one from its centre and radius. Never fails.
    wxString ToSvg() const;

    // Parses gradient text into `result`. On failure returns false and leaves `result`
    // exactly as it was. Needs the coordinates of the kind (x1, y1, x2, y2 or cx, cy, r) and at
    // least two stops whose stop-color has six hexadecimal digits.
    static bool FromSvg(const wxString& text, GradientData& result);

    // The value of the attribute called exactly `name` in the first tag of `text` (quoted
    // with " or '). False when the tag has no such attribute.
    static bool extractAttr(const wxString& text, const wxString& name, wxString& value);

    // The attribute as a percentage: "40%" gives 40, a plain "0.4" (a fraction) gives 40 too.
    // `isPercent` tells which form it had. False, touching nothing, when the attribute is
    // missing or not one finite number.
    static bool attrToDouble(const wxString& text, const wxString& name, double& number, bool* isPercent = nullptr);

    // The end points, in percent of the box, of a linear gradient drawn from `angle` alone:
    // through the centre, on the ellipse inscribed in the box (0 runs from the middle of the
    // left edge to the middle of the right edge, 90 from top to bottom). An angle that is not
    // finite counts as 0.
    static void endPointsFromAngle(double angle, double& x1, double& y1, double& x2, double& y2);

    // A w x h picture of the gradient for swatches, menu items and colour buttons; the invalid
    // bitmap when a side is below 1 or the picture would be absurdly large. It needs the
    // toolkit's bitmaps, so its body is on the window side (the ui layer): only code that
    // links that layer may call it.
    wxBitmap MakePreviewBitmap(int w, int h) const;

    // Whether two gradients paint the same: kind, angle, centre, radius and every stop's
    // offset, colour and opacity. End points as last read and identifiers are not compared.
    bool isSameAs(const GradientData& other) const;

    int type = Linear;
    std::vector<GradientStop> stops;
    double angle = 0.0;  // degrees; 0 left to right, 90 top to bottom
    double cx = 50.0;    // radial centre and radius, percent
    double cy = 50.0;
    double r = 50.0;
    wxString id;
    double x1 = 0.0;  // linear end points as last read, percent
    double y1 = 0.0;
    double x2 = 100.0;
    double y2 = 100.0;
};
