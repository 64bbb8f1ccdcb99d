/*
 * Defines the process-wide variables that the bitmap writers and the exports share. They are plain
 * globals without locking, and the encoders read them while several threads may be running, so
 * they have to be set before encoding starts.
 */
#include "ExportSettings.h"

int gDefaultSaveBitmapPPI = 96;
bool gBmpSaveHeaderV4 = false;

wxColour gBmp24bppTransparencyColor(255, 0, 255);
wxColour gBmp24bppMatteColor(225, 225, 225);
int gBmp24bppThreshold = 64;

wxColour gExportBackgroundColor(255, 255, 255, 255);
int gBitmapJpegQuality = 0;

wxString gsExportFolder;
wxString gsExportFilename;

bool gbExportDlgShowHidden = false;
// Each switch from here down to gbBitmapCustom is reached by index elsewhere, so a new one also
// needs entries in the pointer and key tables.
bool gbBitmapPngIcons = false, gbBitmapBmpIcons = false, gbBitmapBmp24Icons = false, gbBitmapJpgIcons = false;
bool gbBitmapIcoIcons = false, gbBitmapIcnsIcons = false;
bool gbBitmap100 = false, gbBitmap125 = false, gbBitmap150 = false, gbBitmap200 = false;
bool gbBitmap300 = false, gbBitmap400 = false, gbBitmap500 = false, gbBitmap1000 = false;
bool gbBitmap16x16 = false, gbBitmap20x20 = false, gbBitmap24x24 = false, gbBitmap32x32 = false;
bool gbBitmap40x40 = false, gbBitmap48x48 = false, gbBitmap60x60 = false, gbBitmap64x64 = false;
bool gbBitmap80x80 = false, gbBitmap96x96 = false, gbBitmap128x128 = false, gbBitmap256x256 = false;
bool gbBitmap512x512 = false, gbBitmap768x768 = false, gbBitmap1024x1024 = false, gbBitmap2048x2048 = false;
bool gbBitmapCustom = false;
std::vector<int> giaCustomSizes;
