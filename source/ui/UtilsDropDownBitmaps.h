#pragma once
// Faces of drop-down buttons: the icon at the left, a small chevron pointing down at the right
// edge (dropDownChevron in UtilsBitmapSizes.h), dark grey (80, 80, 80) in the light interface
// and light grey (225, 225, 225) in the dark one. The chevron's length and thickness follow
// the scale of the screen the picture is made for (`pictureScale`, device pixels per logical
// pixel: a bundle's image for scale 2 holds a chevron twice as long and thick, so that it looks
// on that screen as the plain picture does on an ordinary one) times the display scale. The
// style bar's line-cap and line-join buttons use width 32 and icon size 18. The SVG text is
// rendered as given; recolour it first (colorizeSvgIconsDarkMode) for the dark interface.
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/string.h>

class wxGraphicsContext;

namespace wxlunasvg {
class Bitmap;
}

// Draws the chevron of a face `width` × `height` pixels into the context, in the colour of the
// current interface (the colour swatch faces draw theirs with it too).
void DrawDropDownChevron(wxGraphicsContext& gc, int width, int height, double pictureScale = 1.0);

// The square icon, already made straight by wxlunasvg::Bitmap::convertToRGBA, placed in a face
// `width` pixels wide (PlaceIconInDropDownImage) with the chevron drawn in. The null bitmap for
// an icon without pixels or a width narrower than the icon. When no graphics context can be
// made, the face comes without its chevron.
wxBitmap ConvertLunaSVGBitmapToWxBitmapDropDown(const wxlunasvg::Bitmap& rgbaIcon, int width,
                                                double pictureScale = 1.0);

// The SVG text rendered as an iconSize × iconSize icon into a face `width` × iconSize pixels.
// The null bitmap for text that is not SVG, a drawing of zero size, a side below 1 and a width
// narrower than the icon.
wxBitmap CreateBitmapFromSvgResourceDropDown(const wxString& svg, int width, int iconSize, double pictureScale = 1.0);

// The face at round(width·k) × round(iconSize·k) for each display scale k, its chevron made for
// a screen of scale k; faces that cannot be made are left out. Empty when none can.
wxBitmapBundle CreateBitmapBundleFromSvgResourceDropDown(const wxString& svg, int width, int iconSize);
