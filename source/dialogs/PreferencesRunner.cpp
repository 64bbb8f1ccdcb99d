/*
 * Runs the modal sheet and turns an accepted one into stored configuration. The sheet copies its
 * controls into the option globals on acceptance, and the key writer reads those globals rather
 * than the sheet, so it must run after the modal loop has ended with acceptance. The sheet object
 * stays alive past that point because its two change flags decide which restart notices follow.
 */
#include "PreferencesRunner.h"

#include "ConfigValues.h"
#include "Globals.h"
#include "PathEditorDrawing.h"
#include "QbMessageBox.h"

#include <wx/confbase.h>

void writePreferenceKeys(const std::function<void()>& keepProxyPassword)
{
    wxConfigBase* config = gAppConfig;
    // Returning here also skips the password callback, so without a configuration no password is
    // kept either.
    if (config == nullptr)
        return;
    config->Write("Options/UpdateAutoApplication", gUpdateAutoApplication);
    config->Write("Options/ShowCursorMessage", gShowCursorMessage);
    config->Write("Options/ShowCanvasHelpMessage", gShowCanvasHelpMessage);
    config->Write("Options/NewDrawingAsPath", gNewDrawingAsPath);
    config->Write("Options/DrawGridInBack", gDrawGridInBack);
    config->Write("Options/DrawCheckerBoard", gDrawCheckerBoard);
    // The casts to long pick the integer overload of Write, whatever type the global has.
    config->Write(kOptions.decimals.key, long(gDecimalPrecision));
    config->Write(kOptions.minifiedDecimals.key, long(gDecimalPrecisionMinify));
    config->Write("Options/SvgCodeResponsive", gSvgCodeResponsive);
    config->Write("Options/DrawingHelperTooltipsColor", ColorToRgbValue(gDrawingHelperTooltipsColor));
    config->Write("Options/DrawingHelperSelectColor", ColorToRgbValue(gDrawingHelperSelectColor));
    config->Write("Options/DrawingHelperDirectSelectColor", ColorToRgbValue(gDrawingHelperDirectSelectColor));
    config->Write("Options/ProxyWithAuthentication", gProxyWithAuthentication);
    config->Write("Options/ProxyAuthenticationUsername", gProxyAuthenticationUsername);
    // An empty std::function throws std::bad_function_call when called, hence the test.
    if (keepProxyPassword)
        keepProxyPassword();
    config->Write(kOptions.colorMode.key, long(gInterfaceColorModeRequested));
    config->Write("Options/ApplicationLanguage", long(gApplicationLanguage));
    config->Write("Options/NewDocumentAtStartup", gNewDocumentAtStartup);
    config->Write("Options/UseQuorbelColorPicker", gUseQuorbelColorPicker);
}

bool runPreferences(wxWindow* parent, const PreferencesSetup& setup)
{
    PreferencesPropertySheet sheet(parent, setup.languages);
    // Cancelling yields wxID_CANCEL, so the function leaves before any key is written.
    if (sheet.ShowModal() != kPreferencesAccepted)
        return false;
    writePreferenceKeys(setup.keepProxyPassword);
    // A notice with a title, so that the window is not an untitled box on the desktop.
    if (sheet.m_languageChanged)
        qbMessageBox(_("Please restart the application to apply the language settings."), wxOK | wxICON_INFORMATION,
                     _("Restart Required"), wxEmptyString, nullptr);
    // Independent of the language test: when both settings changed, two notices appear, language
    // first.
    if (sheet.m_interfaceChanged)
        qbMessageBox(_("Please restart the application to apply the interface settings."), wxOK | wxICON_INFORMATION,
                     _("Restart Required"), wxEmptyString, nullptr);
    return true;
}
