#pragma once
// Small pictures of a colour value: the swatches of the colour menus and colour buttons, and
// the faces of the style bar's fill and stroke buttons (swatch at the left, drop-down chevron
// at the right). The three colour markers (Globals.h) draw as pictures of their own: "none" as
// a red diagonal, "currentColor" as its icon, the gradient marker (faces only) as the current
// fill or stroke gradient. Any other colour draws as itself, its alpha included, over a
// transparent background. Line widths and offsets inside a picture follow gDisplayScale
// (ScreenScale) and the scale of the screen the picture is made for (`pictureScale`, device
// pixels per logical pixel; a bundle passes each image's factor), not the picture's size: the
// image for a screen of scale 2 shows what the plain one shows, twice as large. A side below 1
// gives the null bitmap; a picture too narrow for its swatch keeps only its chevron.
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>

// A width × height swatch (the menus ask for 25 × 14). The gradient marker is transparent here.
wxBitmap CreateColorBitmap(const wxColour& colour, int width, int height, double pictureScale = 1.0);
// The swatch drawn afresh at each size of the display scales (bundleImageSizes).
wxBitmapBundle CreateColorBitmapBundle(const wxColour& colour, int width, int height);

// The fill button's face (the style bar asks for 30 × 16): a solid swatch as high as the face.
wxBitmap CreateFillColorBitmapDropDown(const wxColour& colour, int width, int height, double pictureScale = 1.0);
wxBitmapBundle CreateFillColorBitmapBundleDropDown(const wxColour& colour, int width, int height);

// The stroke button's face: the colour as a frame five pixels wide, the gradient as a frame
// four pixels wide around a grey middle.
wxBitmap CreateStrokeColorBitmapDropDown(const wxColour& colour, int width, int height, double pictureScale = 1.0);
wxBitmapBundle CreateStrokeColorBitmapBundleDropDown(const wxColour& colour, int width, int height);
