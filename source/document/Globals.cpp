/*
 * Defines the application-wide settings with the values they hold until something else assigns
 * them. The strings, colours and gradients are built by constructors during static initialisation,
 * whose order across source files is not fixed, so no other file's static initialiser may rely on
 * them.
 */
#include "Globals.h"

#include <wx/language.h>

wxString gsAppName = "Trellisform";
wxString gsVendorName = "Quorbel";
wxString gsFullAppName = "Quorbel Trellisform";

InterfaceColorMode gInterfaceColorMode = InterfaceColorMode::light;
double gDisplayScale = 1.0;
int gToolbarIconNativeSize = 20;

bool gShowCanvasHelpMessage = true;
wxColour gDrawingHelperTooltipsColor(205, 80, 230);

bool gDrawCheckerBoard = true;
bool gDrawGridInBack = false;
bool gShowCursorMessage = true;
wxColour gDrawingHelperSelectColor(205, 80, 230);

int gDecimalPrecision = 2;
int gDecimalPrecisionMinify = 1;

bool gSvgCodeResponsive = true;
bool gSvgCodeIndent = true;
int gSvgCodeIndentSpaces = 2;

// The header's extern declarations give these constants external linkage; without that include
// they would be local to this file. All three have alpha 0, so only the red, green and blue values
// tell them apart.
const wxColour gColorMarkerNone(0, 0, 0, 0);
const wxColour gColorMarkerCurrentColor(1, 0, 1, 0);
const wxColour gColorMarkerGradient(1, 1, 0, 0);

wxColour gGlobalFillColor(255, 255, 255, 255);
wxColour gGlobalStrokeColor(0, 0, 0, 255);
// The default constructor already supplies two stops, black to white.
GradientData gGlobalFillGradient;
GradientData gGlobalStrokeGradient;
double gGlobalStrokeWidth = 1.0;
int gGlobalOpacityValue = 100;
LineCap gGlobalLineCap = LineCap::butt;
LineJoin gGlobalLineJoin = LineJoin::miter;
bool gNewDrawingAsPath = true;

std::vector<wxColour> gRecentColors;
bool gUseQuorbelColorPicker = true;
std::vector<GradientData> gRecentGradients;

wxConfigBase* gAppConfig = nullptr;

int gApplicationLanguage = wxLANGUAGE_ENGLISH;
wxLocale* gLocale = nullptr;
InterfaceColorMode gInterfaceColorModeRequested = InterfaceColorMode::system;
bool gNewDocumentAtStartup = true;
int gAutoSaveIntervalSec = 30;
bool gUpdateAutoApplication = true;
int gDefaultDocWidth = 32;
int gDefaultDocHeight = 32;
bool gFileDimensionsMessageNotAgain = false;
wxString gLastOpenDir;
wxString gLastSaveAsDir;

bool gProxyWithAuthentication = false;
wxString gProxyAuthenticationUsername;
wxString gProxyAuthenticationPassword;
