#include "DialogExportToBitmapRunner.h"

#include "DialogExportToBitmap.h"
#include "DialogsSingleExport.h"
#include "ExportMultipleBitmaps.h"
#include "MultipleExportJob.h"
#include "ExportSettings.h"
#include "ExportSettingsConfig.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "Resources.h"
#include "SvgDocument.h"
#include "UtilsBitmaps.h"
#include "UtilsInterface.h"

#include <wx/busyinfo.h>
#include <wx/evtloop.h>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <chrono>

std::function<void()> gWhileExportBusy;
std::function<void()> gWhileExportProgress;

namespace {

// The longest the busy window goes without a repaint while the export runs.
constexpr std::chrono::milliseconds kProgressPause(40);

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

    // Shows the part done. Only the toolkit's drawing is let through: the keys and clicks that
    // come meanwhile wait for the end of the export and are then handled in their order, and
    // no window is disabled (which would throw them away and redraw every window each time).
    void showProgress(size_t done, size_t total)
    {
        const int percent = total == 0 ? 0 : int(done * 100 / total);
        if (percent != m_percent) {
            m_percent = percent;
            m_info.UpdateLabel(lines(percent));
        }
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop != nullptr && !loop->IsYielding())
            loop->YieldFor(wxEVT_CATEGORY_UI);
        if (gWhileExportProgress && percent != m_shownPercent) {
            m_shownPercent = percent;
            gWhileExportProgress();
        }
    }

private:
    // The second line is shorter than the first, so the window keeps its size as it changes.
    static wxString lines(int percent)
    {
        return _("Exporting to Bitmaps, Please wait...") + "\n" + wxString::Format(_("%d%% done"), percent);
    }

    wxBusyInfo m_info;
    int m_percent = 0;
    int m_shownPercent = -1;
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
        busy.showProgress(0, 0);
        // The document is rendered here, the files are made on threads of their own while this
        // one shows how far they got; the command returns when every file has its name.
        MultipleExportJob job(*document, gsExportFolder, gsExportFilename);
        while (!job.waitFor(kProgressPause))
            busy.showProgress(job.done(), job.total());
        busy.showProgress(job.done(), job.total());
        report = job.finish();
    }
    if (!report.ok()) {
        qbMessageBox(report.message(), wxOK | wxICON_ERROR, _("Unable To Export"), wxEmptyString, nullptr);
        return;
    }
    showExportSuccess();
}
