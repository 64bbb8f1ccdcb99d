// Edit > Preferences (F2): the sheet with the installed interface languages; its proxy
// password goes to the secret store. Whatever the answer, the canvas is repainted and the
// source-code window refilled, since accepted options change how both draw.
#include "MainFrame.h"

#include "AppConfig.h"
#include "PreferencesRunner.h"
#include "SvgCanvas.h"
#include "UtilsLanguages.h"

void MainFrame::OnEditPreferences()
{
    PreferencesSetup setup;
    GetInstalledLanguages(setup.languages.names, setup.languages.ids);
    setup.keepProxyPassword = KeepProxyPassword;
    runPreferences(this, setup);
    if (m_svgCanvas != nullptr)
        m_svgCanvas->Refresh();
    updateSvgCodeInDialog();
}
