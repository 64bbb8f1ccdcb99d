#pragma once
// Settings of the bitmap writers and of the exports, with their start-up values. The
// configuration loader fills the bitmap writer options from "Options/Image/" at start-up and
// writes them back at exit; the multiple-bitmap export reads and writes its switches under
// "Options/Export/" around its dialog. Tests may set them freely.
#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

// Pixels per inch written into BMP files when a writer is given resolution 0 (96).
extern int gDefaultSaveBitmapPPI;
// 32-bit BMP files get the 108-byte header with bit-field masks instead of the 40-byte one (off).
extern bool gBmpSaveHeaderV4;

// 24-bit flat BMP files: pixels whose alpha is at or below the threshold become the
// transparency colour (255, 0, 255; threshold 64); the others are blended over the matte
// colour (225, 225, 225).
extern wxColour gBmp24bppTransparencyColor;
extern wxColour gBmp24bppMatteColor;
extern int gBmp24bppThreshold;

// The background, with alpha, onto which formats without alpha are flattened (opaque white).
extern wxColour gExportBackgroundColor;
// JPEG quality of the exports: 0 at start-up; the exports load it (90 when the key is absent).
extern int gBitmapJpegQuality;

// The export folder shared by the single and the multiple export, and the base file name of
// the last multiple export (empty at start-up; the name is never stored).
extern wxString gsExportFolder;
extern wxString gsExportFilename;

// Switches of the multiple-bitmap export, all off at start-up: show hidden folders in its
// dialog, the six formats, the eight scales of the native size, the sixteen standard sizes and
// the custom sizes.
extern bool gbExportDlgShowHidden;
extern bool gbBitmapPngIcons, gbBitmapBmpIcons, gbBitmapBmp24Icons, gbBitmapJpgIcons;
extern bool gbBitmapIcoIcons, gbBitmapIcnsIcons;
extern bool gbBitmap100, gbBitmap125, gbBitmap150, gbBitmap200;
extern bool gbBitmap300, gbBitmap400, gbBitmap500, gbBitmap1000;
extern bool gbBitmap16x16, gbBitmap20x20, gbBitmap24x24, gbBitmap32x32;
extern bool gbBitmap40x40, gbBitmap48x48, gbBitmap60x60, gbBitmap64x64;
extern bool gbBitmap80x80, gbBitmap96x96, gbBitmap128x128, gbBitmap256x256;
extern bool gbBitmap512x512, gbBitmap768x768, gbBitmap1024x1024, gbBitmap2048x2048;
extern bool gbBitmapCustom;
// The custom export sizes in pixels, ascending (empty at start-up).
extern std::vector<int> giaCustomSizes;
