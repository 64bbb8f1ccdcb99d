/*
 * Exports the open document to one file chosen by the user. Each run checks canExportDocument
 * first, and a cancelled dialog ends it without a message. The bitmap export passes through two
 * dialogs, a render and a write, and keeps its format and percentage in the shared export memory.
 * The two text exports prepare their text and leave the rest to exportText.
 */
#include "DialogsSingleExport.h"

#include "DialogsExportBitmap.h"
#include "EditorHost.h"
#include "ExportBitmapChoices.h"
#include "ExportSettings.h"
#include "ExportSingleBitmap.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "SvgFileChooser.h"
#include "SvgDocument.h"
#include "UtilsSettings.h"
#include "UtilsWholeFile.h"
#include "UtilsWorkArea.h"

#include "document.h"

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>

#include <algorithm>

void showExportSuccess()
{
    // Without an editor host the message is dropped and the export still counts as done.
    if (EditorHost* host = getEditorHost())
        host->showInfoMessage(_("Export Successful"));
}

namespace {

void showBitmapFailure(const wxString& reason)
{
    qbMessageBox(gsFullAppName + _(" was unable to export the requested bitmap file:\n") + reason, wxOK | wxICON_ERROR,
                 _("Unable To Export"), wxEmptyString, nullptr);
}

// Asks for the file, remembers its folder even when the write fails, and writes the text.
void exportText(wxWindow* parent, const wxString& title, const wxString& wildcard, const wxString& text)
{
    wxFileDialog dialog(parent, title, gLastSaveAsDir, wxEmptyString, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    keepInsideWorkArea(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString path = chosenPath(dialog);
    // The folder is stored before the write, so the next save starts there whatever the write
    // returns.
    gLastSaveAsDir = wxPathOnly(path);
    saveFolderLocations();

    if (const Result<> written = WriteUtf8TextFile(path, text); !written) {
        qbMessageBox(written.reason(), wxOK | wxICON_ERROR, _("Writing Error"), wxEmptyString, nullptr);
        return;
    }
    showExportSuccess();
}

}  // namespace

bool canExportDocument(const qbSvgDocument* document)
{
    return document != nullptr && document->isLoaded();
}

void runExportBitmap(wxWindow* parent, qbSvgDocument* document)
{
    if (!canExportDocument(document))
        return;
    const float ownWidth = document->getIntrinsicWidth();
    const float ownHeight = document->getIntrinsicHeight();
    // A percentage of a size that is zero or not a number means nothing.
    if (!isExportableIntrinsicSize(ownWidth, ownHeight)) {
        showBitmapFailure(_("The icon has no width or height to export."));
        return;
    }
    ExportBitmapMemory& memory = exportBitmapMemory();
    const ExportSizeFields proposal = proposedExportFields(ownWidth, ownHeight, memory.percent);

    ExportBitmapDialog dialog(parent);
    dialog.Centre(wxBOTH);
    dialog.ownWidth = ownWidth;
    dialog.ownHeight = ownHeight;
    dialog.widthField->SetValue(proposal.width);
    dialog.heightField->SetValue(proposal.height);
    dialog.percentField->SetValue(proposal.percent);
    // The remembered format is held to the list: with ten formats, a stored 12 selects 9 and a
    // stored -1 selects 0.
    dialog.formatChoice->SetSelection(std::clamp(memory.format, 0, kBitmapExportFormatCount - 1));
    if (dialog.ShowModal() != wxID_OK)
        return;
    // GetSelection returns -1 when nothing is selected, which the clamp turns into the first
    // format.
    memory.format = std::clamp(dialog.formatChoice->GetSelection(), 0, kBitmapExportFormatCount - 1);
    const double width = dialog.widthField->GetValue();
    const double height = dialog.heightField->GetValue();
    // The percentage is taken from the width alone. It is remembered here, together with the
    // format, even when the file dialog below is cancelled.
    memory.percent = exportPercentFor(width, ownWidth);

    wxFileDialog files(parent, exportBitmapFileDialogTitle(BitmapExportShortName(memory.format)), gsExportFolder,
                       exportDefaultFileName(document->getFileName()), BitmapExportWildcard(memory.format),
                       wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    keepInsideWorkArea(files);
    if (files.ShowModal() != wxID_OK)
        return;
    const wxString path = chosenPath(files);
    gsExportFolder = wxPathOnly(path);

    // Rendering comes before the file is opened, so a size or document that cannot be rendered
    // leaves an existing file as it was.
    const Result<wxImage> image =
        RenderBitmapForExport(*document->getLunaDocument(), exportPixelSide(width), exportPixelSide(height));
    if (!image) {
        showBitmapFailure(image.reason());
        return;
    }
    // The JPEG quality is loaded for format index 4 alone, and must be in place before the writer
    // runs.
    if (memory.format == 4)
        LoadBitmapJpegQuality();
    if (const Result<> written = WriteBitmapExportFile(image.value(), memory.format, path); !written) {
        showBitmapFailure(written.reason());
        return;
    }
    showExportSuccess();
}

void runExportMinified(wxWindow* parent, qbSvgDocument* document)
{
    if (!canExportDocument(document))
        return;
    wxString text = document->getMinifiedSVG(nullptr);
    // The pairs go first: "a\r\nb" becomes "ab", whereas removing "\n" first would leave a stray
    // "\r" between the two letters.
    text.Replace("\r\n", "");
    text.Replace("\n", "");
    exportText(parent, _("Export Minified SVG"), "SVG files (*.svg)|*.svg", text);
}

void runExportXaml(wxWindow* parent, qbSvgDocument* document)
{
    if (!canExportDocument(document))
        return;
    exportText(parent, _("Export XAML"), "XAML files (*.xaml)|*.xaml", document->getXAML(nullptr, true));
}
