/*
 * Runs the export of the open document to several bitmaps. The stored settings are read, the
 * dialog asks for folder and base name, the choice is written back, and the export runs under a
 * busy window. The outcome is reported once that window has closed.
 */
#include "MainFrameMultipleExport.h"

#include "DialogExportToBitmap.h"
#include "ExportMultipleBitmaps.h"
#include "ExportSettings.h"
#include "ExportSettingsConfig.h"
#include "Globals.h"
#include "MainFrameSingleExport.h"
#include "QbMessageBox.h"
#include "Resources.h"
#include "SvgDocument.h"
#include "UtilsBitmaps.h"
#include "UtilsInterface.h"

#include <wx/busyinfo.h>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/intl.h>

// Called, when set, while the busy window is up and before the first bitmap is made; empty by
// default.
std::function<void()> gWhileExportBusy;

namespace {

// The busy window over the canvas for as long as the export runs; closed by leaving the scope
// on every path.
class ExportBusyWindow {
public:
    explicit ExportBusyWindow(wxWindow* parent)
        : m_info(wxBusyInfoFlags()
                     .Parent(parent)
                     .Icon(CreateIconFromSvgResource(resSvgIconHourglass, ScreenScale(56)))
                     .Text(_("Exporting to Bitmaps, Please wait..."))
                     .Foreground(wxColour(255, 255, 255))
                     .Background(wxColour(0, 115, 200))
                     .Transparency(wxALPHA_OPAQUE))
    {}

private:
    wxBusyInfo m_info;
};

}  // namespace

void runExportMultipleBitmaps(wxWindow* parent, qbSvgDocument* document)
{
    if (!canExportDocument(document))
        return;
    if (gAppConfig != nullptr)
        readMultipleExportSettings(*gAppConfig);
    // The proposed base name is the document's file name without folder and extension:
    // "/tmp/logo.svg" proposes "logo".
    const std::optional<ExportToBitmapChoice> choice =
        runExportToBitmapDialog(parent, gsExportFolder, wxFileName(document->getFileName()).GetName());
    if (!choice)
        return;
    // The globals must be set before the settings are written, since writeMultipleExportSettings
    // is handed the configuration but not the choice.
    gsExportFolder = choice->folder;
    gsExportFilename = choice->baseName;
    if (gAppConfig != nullptr) {
        writeMultipleExportSettings(*gAppConfig);
        // The choice is kept even when the program does not get to exit normally.
        gAppConfig->Flush();
    }

    // Declared outside the block so that it outlives the busy window, which must be gone before a
    // message box opens.
    MultipleExportReport report;
    {
        ExportBusyWindow busy(parent);
        if (gWhileExportBusy)
            gWhileExportBusy();
        report = RunMultipleBitmapExport(*document, gsExportFolder, gsExportFilename);
    }
    if (!report.ok()) {
        qbMessageBox(report.message(), wxOK | wxICON_ERROR, _("Unable To Export"), wxEmptyString, nullptr);
        return;
    }
    showExportSuccess();
}
