#include "DialogExportToBitmapRunner.h"

#include "DialogExportToBitmap.h"
#include "DialogsSingleExport.h"
#include "ExportMultipleBitmaps.h"
#include "ExportSettings.h"
#include "ExportSettingsConfig.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "Resources.h"
#include "SvgDocument.h"
#include "UtilsBitmaps.h"
#include "UtilsInterface.h"

#include <wx/busyinfo.h>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

std::function<void()> gWhileExportBusy;
std::function<void()> gWhileExportProgress;

namespace {

// The busy window over the canvas for as long as the export runs, with how much of it is done
// on its second line; closed by leaving the scope on every path.
class ExportBusyWindow {
public:
    explicit ExportBusyWindow(wxWindow* parent)
        : m_info(wxBusyInfoFlags()
                     .Parent(parent)
                     .Icon(CreateIconFromSvgResource(resSvgIconHourglass, ScreenScale(56)))
                     .Text(lines(0))
                     .Foreground(wxColour(255, 255, 255))
                     .Background(wxColour(0, 115, 200))
                     .Transparency(wxALPHA_OPAQUE))
    {}

    // Shows the part done; the window is repainted while the rest of the program takes no input.
    void showProgress(size_t done, size_t total)
    {
        const int percent = total == 0 ? 100 : int(done * 100 / total);
        if (percent == m_percent)
            return;
        m_percent = percent;
        m_info.UpdateLabel(lines(percent));
        wxSafeYield(nullptr, true);
        if (gWhileExportProgress)
            gWhileExportProgress();
    }

private:
    // The second line is shorter than the first, so the window keeps its size as it changes.
    static wxString lines(int percent)
    {
        return _("Exporting to Bitmaps, Please wait...") + "\n" + wxString::Format(_("%d%% done"), percent);
    }

    wxBusyInfo m_info;
    int m_percent = 0;
};

}  // namespace

void runExportMultipleBitmaps(wxWindow* parent, qbSvgDocument* document)
{
    if (!canExportDocument(document))
        return;
    if (gAppConfig != nullptr)
        readMultipleExportSettings(*gAppConfig);
    const std::optional<ExportToBitmapChoice> choice =
        runExportToBitmapDialog(parent, gsExportFolder, wxFileName(document->getFileName()).GetName());
    if (!choice)
        return;
    gsExportFolder = choice->folder;
    gsExportFilename = choice->baseName;
    if (gAppConfig != nullptr) {
        writeMultipleExportSettings(*gAppConfig);
        // The choice is kept even when the program does not get to exit normally.
        gAppConfig->Flush();
    }

    MultipleExportReport report;
    {
        ExportBusyWindow busy(parent);
        if (gWhileExportBusy)
            gWhileExportBusy();
        report = RunMultipleBitmapExport(*document, gsExportFolder, gsExportFilename,
                                         [&busy](size_t done, size_t total) { busy.showProgress(done, total); });
    }
    if (!report.ok()) {
        qbMessageBox(report.message(), wxOK | wxICON_ERROR, _("Unable To Export"), wxEmptyString, nullptr);
        return;
    }
    showExportSuccess();
}
