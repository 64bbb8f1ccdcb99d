#pragma once
// Bitmap bundles: one picture as images for the display scales 1, 1.25, 1.5, 2 and 3
// (bundleImageSizes in UtilsBitmapSizes.h), from which the toolkit picks the one that fits the
// display. An empty bundle (IsOk() false) means failure; images that cannot be made are left
// out rather than failing the bundle.
#include <wx/bmpbndl.h>
#include <wx/string.h>

#include <functional>

// The SVG text rendered once at three times width × height over a transparent background and
// resampled (high quality) to each scale's size. Empty for text that is not SVG, a drawing of
// zero width or height, and a side below 1.
wxBitmapBundle BitmapBundleFromSvg(const wxString& svg, int width, int height);

// The same packaging for an existing bitmap, resampled to each scale's size as it is (not
// enlarged to the largest size first). Empty for an invalid bitmap or a side below 1.
wxBitmapBundle BitmapBundleFromBitmap(const wxBitmap& bitmap, int width, int height);

// The picture make(w, h, k) drawn afresh at each size w × h of the scales, k being that image's
// factor (bundleScaleFactors): for pictures whose lines and offsets are whole pixels, drawn k
// times as long in the image a screen of that scale shows, rather than enlarged and blurred.
// Pictures that cannot be made are left out; empty when none can, or when a side is below 1.
wxBitmapBundle BitmapBundleFromPictures(int width, int height, const std::function<wxBitmap(int, int, double)>& make);

// A PNG picture scaled to size × size for each scale. Empty when the file is missing or is not
// a readable picture (the toolkit's picture reader logs why).
wxBitmapBundle LoadBitmapBundleFromPNGFile(const wxString& path, int size);
// The same for the PNG picture `name` (".png" added) in the application's resources folder.
wxBitmapBundle LoadBitmapBundleFromPNGResource(const wxString& name, int size);
