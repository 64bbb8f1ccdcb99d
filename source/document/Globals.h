#pragma once
// Application-wide names and options that the non-window code reads. The main window
// and the configuration loader fill them at start-up; tests may set them freely.
#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

#include "GradientData.h"
#include "InterfaceColorMode.h"
#include "Utils.h"

class wxConfigBase;

extern wxString gsAppName;      // product name shown to the user
extern wxString gsVendorName;   // maker's name
extern wxString gsFullAppName;  // vendor, a blank and the product name

// Effective appearance of the interface: light or dark.
extern InterfaceColorMode gInterfaceColorMode;
// Interface scale factor; sizes pass through it only when it exceeds 1.
extern double gDisplayScale;
// The side of the tool bar's and the style bar's view-tool icons, in logical pixels; never
// changed.
extern int gToolbarIconNativeSize;  // 20

// The canvas's help popup (the current tool's hints) on or off, and the colour its box is
// made from.
extern bool gShowCanvasHelpMessage;           // true
extern wxColour gDrawingHelperTooltipsColor;  // (205, 80, 230)

// What the canvas draws over and around the document.
extern bool gDrawCheckerBoard;              // true: checkerboard behind the artwork, else plain
extern bool gDrawGridInBack;                // false: the grid also over the artwork
extern bool gShowCursorMessage;             // true: the tools' messages beside the pointer
extern wxColour gDrawingHelperSelectColor;  // (205, 80, 230): outlines and selection frame

// Decimals of numbers written into attributes, and of minified SVG and XAML output.
extern int gDecimalPrecision;
extern int gDecimalPrecisionMinify;

// How SVG text is written: only a viewBox (no width/height), and indentation of saved files.
extern bool gSvgCodeResponsive;
extern bool gSvgCodeIndent;
extern int gSvgCodeIndentSpaces;

// Colour markers carried in colour values: fully transparent black means "none",
// (1,0,1,0) "currentColor" and (1,1,0,0) "use the current gradient".
extern const wxColour gColorMarkerNone;
extern const wxColour gColorMarkerCurrentColor;
extern const wxColour gColorMarkerGradient;

// Defaults for new shapes.
extern wxColour gGlobalFillColor;    // white, or one of the markers
extern wxColour gGlobalStrokeColor;  // black, or one of the markers
extern GradientData gGlobalFillGradient;
extern GradientData gGlobalStrokeGradient;
extern double gGlobalStrokeWidth;  // 1.0
extern int gGlobalOpacityValue;    // percent, 100
extern LineCap gGlobalLineCap;     // butt
extern LineJoin gGlobalLineJoin;   // miter
// Drawn rectangles, ellipses and lines enter the document as paths.
extern bool gNewDrawingAsPath;  // true

// Recently used colours and gradients, newest first.
extern std::vector<wxColour> gRecentColors;

// Colours are chosen in the program's own picker (true) or in the toolkit's colour dialog.
extern bool gUseQuorbelColorPicker;  // true
extern std::vector<GradientData> gRecentGradients;

// The application's configuration; null until the application opens its file (until then no
// setting can be read or written through it).
extern wxConfigBase* gAppConfig;

// Options that the configuration loads at start-up (see MyApp::LoadAppConfig).
class wxLocale;
// The interface language as the toolkit's language identifier; English (wxLANGUAGE_ENGLISH) is
// built in and needs no catalogue.
extern int gApplicationLanguage;
// The interface locale: created at start-up, deleted at exit; null before and after.
extern wxLocale* gLocale;
// Requested appearance: follow the system, light or dark.
extern InterfaceColorMode gInterfaceColorModeRequested;
// A new document is created at start-up when no other file is to be opened.
extern bool gNewDocumentAtStartup;  // true
// Seconds between two writes of the recovery file while the document has unsaved changes.
extern int gAutoSaveIntervalSec;  // 30
// The update check runs by itself once a day.
extern bool gUpdateAutoApplication;  // true
// Size of a new document in user units.
extern int gDefaultDocWidth;   // 32
extern int gDefaultDocHeight;  // 32
// The user asked not to be warned again before opening a file with large dimensions.
extern bool gFileDimensionsMessageNotAgain;  // false
// The folders the file dialogs last used; empty means the documents folder.
extern wxString gLastOpenDir;
extern wxString gLastSaveAsDir;
// Proxy options ("Options/ProxyWithAuthentication" and the credentials the user entered):
// with authentication on, the credentials go to the proxy that the environment names, and
// only to it. Read whenever a web request is made.
extern bool gProxyWithAuthentication;  // false
extern wxString gProxyAuthenticationUsername;
extern wxString gProxyAuthenticationPassword;
