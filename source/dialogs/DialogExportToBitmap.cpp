/*
 * Runs the dialog that asks for the folder, base name, formats and sizes of an icon's bitmap
 * export. Create builds two columns, loads the stored switches into the boxes and then enables
 * what they allow. The folder tree writes its selection into the folder field; OnOK reads that
 * field, stores the switches, checks them, the folder and the name in turn, and creates a missing
 * folder after asking. Custom sizes and colours are edited directly in the program's globals, so
 * those changes do not wait for OK. runExportToBitmapDialog hands back the folder and name, or
 * nothing on cancel.
 */
#include "DialogExportToBitmap.h"

#include "DialogColorPicker.h"
#include "DialogExportToBitmapChecks.h"
#include "DialogExportToBitmapCustomSize.h"
#include "DialogExportToBitmapNewFolder.h"
#include "DialogExportToBitmapStates.h"
#include "ExportCustomSizes.h"
#include "ExportSettings.h"
#include "ExportSwitches.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "QbMessageBox.h"
#include "Resources.h"
#include "UtilsBitmapBundles.h"
#include "UtilsColorBitmaps.h"
#include "UtilsFiles.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dirctrl.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

// Boxes made in a loop get the first id of their run plus their index, so the runs must not
// overlap: sixteen sizes from 6011 end at 6026, just before idCustom. The event table names the
// six format ids as idFirstFormat to idFirstFormat + 5, and a new format would need an entry there
// too.
enum : int {
    idTree = 6001,
    idFolderField = 6002,
    idNewFolder = 6003,
    idShowHidden = 6004,
    idFirstFormat = 6005,  // to 6010
    idFirstSize = 6011,    // to 6026
    idCustom = 6027,
    idCustomList = 6028,
    idAdd = 6029,
    idRemove = 6030,
    idFirstScale = 6031,   // to 6038
    idFirstColour = 6039,  // to 6041
};

// Kept as untranslated keys: wxTRANSLATE just marks a text for the catalogue, and addFormats looks
// it up with wxGetTranslation when the dialog is built. The order is that of the format switches,
// since box i shows and stores switch i.
const char* const kFormatLabels[] = {
    wxTRANSLATE("&PNG Icons (*.PNG) - 32BPP Alpha Channel Transparency"),
    wxTRANSLATE("Windows &BMP Icons (*.BMP) - 32BPP Alpha Channel Transparency"),
    wxTRANSLATE("Wi&ndows BMP Icons (*.BMP) - 24BPP Flat RGB Transparency"),
    wxTRANSLATE("&JPEG Icons (*.JPG) - 24BPP Flat RGB"),
    wxTRANSLATE("&Windows Icons (*.ICO)"),
    wxTRANSLATE("&Mac OSX Icons (*.ICNS) - Selected sizes, see help"),
};
// Not translated; the short ones are padded so that the boxes line up in their row.
const char* const kScaleLabels[] = {"1x  ", "1.25x", "1.5x", "2x  ", "3x  ", "4x  ", "5x  ", "10x"};
const char* const kSizeLabels[] = {"16x16",   "20x20",   "24x24",     "32x32",    "40x40",   "48x48",
                                   "60x60",   "64x64",   "80x80",     "96x96",    "128x128", "256x256",
                                   "512x512", "768x768", "1024x1024", "2048x2048"};

// Ties one row of the Colors group to the global it edits. The pointer refers to the live colour,
// so the swatch is drawn from its present value and the picker writes the choice straight into it.
struct ColourChoice {
    const char* label;
    wxColour* colour;
    const char* pickerTitle;
};
const ColourChoice kColours[] = {
    {wxTRANSLATE("Flat RGB Background:"), &gExportBackgroundColor, wxTRANSLATE("Background Color for 24BPP Bitmaps")},
    {wxTRANSLATE("Flat RGB Transparency:"), &gBmp24bppTransparencyColor,
     wxTRANSLATE("Transparency Color for Flat 24BPP Bitmaps")},
    {wxTRANSLATE("Flat RGB Transparency Matte:"), &gBmp24bppMatteColor,
     wxTRANSLATE("Matte Transparency Color for Flat 24BPP Bitmaps")},
};

wxBitmap colourSwatch(const wxColour& colour)
{
    return CreateColorBitmap(colour, ScreenScale(60), ScreenScale(14));
}

// The folder tree's pictures, in the order of the toolkit's table of them, each drawn for the
// display's scale. The table holds single bitmaps of 16 pixels: where the theme has no disk
// (the picture of "/"), its fallback is enlarged and blurred on a screen of scale 2, so the
// disk is the program's own drawing.
wxVector<wxBitmapBundle> folderTreePictures()
{
    const wxSize size(16, 16);
    const auto art = [&size](const wxArtID& id) { return wxArtProvider::GetBitmapBundle(id, wxART_CMN_DIALOG, size); };
    const wxBitmapBundle drive = BitmapBundleFromSvg(resSvgIconDrive, size.x, size.y);
    // Indexed by the wxFileIconsTable ids, of which executable is the last, so one more place than
    // its value is needed.
    wxVector<wxBitmapBundle> pictures(wxFileIconsTable::executable + 1);
    pictures[wxFileIconsTable::folder] = art(wxART_FOLDER);
    pictures[wxFileIconsTable::folder_open] = art(wxART_FOLDER_OPEN);
    pictures[wxFileIconsTable::computer] = drive;
    pictures[wxFileIconsTable::drive] = drive;
    pictures[wxFileIconsTable::cdrom] = art(wxART_CDROM);
    pictures[wxFileIconsTable::floppy] = art(wxART_FLOPPY);
    pictures[wxFileIconsTable::removeable] = art(wxART_REMOVABLE);
    pictures[wxFileIconsTable::file] = art(wxART_NORMAL_FILE);
    pictures[wxFileIconsTable::executable] = art(wxART_EXECUTABLE_FILE);
    return pictures;
}

// GTK draws most controls larger than the sizes given here; those are floors, so that nothing
// is cut.
void sizeAtLeast(wxWindow* window, int width, int height)
{
    // Where ScreenScale leaves the numbers as they are, a button asked for at 80 by 23 whose best
    // size is 70 by 34 gets a minimum of 80 by 34: the larger number wins for width and height
    // separately.
    const wxSize best = window->GetBestSize();
    window->SetMinSize(wxSize(std::max(ScreenScale(width), best.x), std::max(ScreenScale(height), best.y)));
}

// Headers and the explanation are white in the dark interface; the labels take the dialog
// caption colour.
wxColour headerColour()
{
    return isUIDarkMode() ? wxColour(255, 255, 255) : wxColour(20, 20, 20);
}

// Sets the boxes from the switches by index; both arrays must hold at least count entries.
// SetValue sends no checkbox event, so UpdateControlStates has to be run afterwards.
void setChecked(wxCheckBox* const* boxes, const bool* values, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        boxes[i]->SetValue(values[i]);
}

// The reverse of setChecked, with the same demand on both arrays. A disabled box still reports its
// tick, so choices greyed out for the moment are stored as well.
void readChecked(wxCheckBox* const* boxes, bool* values, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        values[i] = boxes[i]->GetValue();
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(qbDlgExportToBitmap, wxDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(qbDlgExportToBitmap, wxDirDialogBase)
    EVT_CLOSE(qbDlgExportToBitmap::OnCloseWindow)
    EVT_BUTTON(wxID_OK, qbDlgExportToBitmap::OnOK)
    EVT_TEXT_ENTER(idFolderField, qbDlgExportToBitmap::OnOK)
    EVT_BUTTON(idNewFolder, qbDlgExportToBitmap::OnNew)
    EVT_TREE_KEY_DOWN(wxID_ANY, qbDlgExportToBitmap::OnTreeKeyDown)
    EVT_TREE_SEL_CHANGED(wxID_ANY, qbDlgExportToBitmap::OnTreeSelected)
    EVT_CHECKBOX(idShowHidden, qbDlgExportToBitmap::OnShowHidden)
    EVT_CHECKBOX(idFirstFormat, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_CHECKBOX(idFirstFormat + 1, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_CHECKBOX(idFirstFormat + 2, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_CHECKBOX(idFirstFormat + 3, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_CHECKBOX(idFirstFormat + 4, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_CHECKBOX(idFirstFormat + 5, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_CHECKBOX(idCustom, qbDlgExportToBitmap::OnBitmapIcons)
    EVT_BUTTON(idAdd, qbDlgExportToBitmap::OnAdd)
    EVT_BUTTON(idRemove, qbDlgExportToBitmap::OnRemove)
wxEND_EVENT_TABLE()
    // clang-format on

    qbDlgExportToBitmap::qbDlgExportToBitmap(wxWindow* parent, const wxString& title, const wxString& path,
                                             const wxString& filename, long style, const wxPoint& pos,
                                             const wxSize& size, const wxString& name)
{
    Create(parent, title, path, filename, style, pos, size, name);
}

qbDlgExportToBitmap::~qbDlgExportToBitmap() = default;

// Builds the controls in an order the later steps rely on: both columns first, because the colour
// buttons, showSwitches and UpdateControlStates use pointers they set; then the stored switches;
// then the enabling, which depends on the ticks. Returns false with no controls built when the
// base dialog cannot be created.
bool qbDlgExportToBitmap::Create(wxWindow* parent, const wxString& title, const wxString& path,
                                 const wxString& filename, long style, const wxPoint& pos, const wxSize& size,
                                 const wxString& name)
{
    wxBusyCursor busy;
    parent = GetParentForModalDialog(parent, style);
    if (!wxDirDialogBase::Create(parent, title, wxEmptyString, style, pos, size, name))
        return false;
    // "~" is the home folder and a relative path starts at the working folder.
    const Result<wxString> folder = resolveExportFolder(path, wxGetCwd(), wxGetHomeDir());
    // A path that cannot be resolved is kept as given, so the user sees it in the field and OnOK
    // judges it.
    m_path = folder ? folder.value() : path;
    m_filename = filename;

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* main = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    buildFolderColumn(left);
    buildChoiceColumn(right);
    main->Add(left, 1, wxEXPAND);
    main->Add(right, 0);
    top->Add(main, 1, wxEXPAND);

    // The index is captured by value, so button i goes on editing row i of kColours after the loop
    // has ended. These buttons are bound here and have no entry in the event table.
    for (size_t i = 0; i < colourButtons.size(); ++i)
        colourButtons[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { chooseColour(i); });

    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
        top->Add(buttons, 0, wxEXPAND | wxALL, 10);

    showSwitches();

    SetSizer(top);
    top->SetSizeHints(this);
    SetMinSize(GetSize());
    Centre(wxBOTH);

    FillCustomImagesListbox();
    UpdateControlStates();

    // Changing this setting rebuilds the tree, and a selection made on the way can write its
    // folder into the field. The field is therefore filled after it, with the folder that was
    // asked for.
    tree->ShowHidden(gbExportDlgShowHidden);
    folderField->ChangeValue(m_path);
    nameField->ChangeValue(m_filename);
    nameField->SetFocus();
    nameField->SelectAll();
    return true;
}

void qbDlgExportToBitmap::buildFolderColumn(wxSizer* column)
{
    // Created before the folder field; showTreeFolder skips the selection events that arrive until
    // then. With wxDIRCTRL_DIR_ONLY files are not listed, and wxDIRCTRL_EDIT_LABELS is what allows
    // OnNew to open a label for renaming.
    tree = new wxGenericDirCtrl(this, idTree, m_path, wxDefaultPosition, wxDefaultSize,
                                wxDIRCTRL_DIR_ONLY | wxDIRCTRL_EDIT_LABELS | wxBORDER_SIMPLE, wxEmptyString);
    tree->GetTreeCtrl()->SetImages(folderTreePictures());
    tree->SetMinSize(wxSize(ScreenScale(300), ScreenScale(370)));
    column->Add(tree, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 10);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (!HasFlag(wxDD_DIR_MUST_EXIST)) {
        newFolder = new wxButton(this, idNewFolder, QbAddBtnSpaces(_("&New Folder"), 3));
        row->Add(newFolder, 0, wxLEFT, 10);
    }
    row->AddStretchSpacer();
    showHidden = new wxCheckBox(this, idShowHidden, _("Show &Hidden Folders"));
    row->Add(showHidden, 0, wxTOP | wxRIGHT, ScreenScale(5));
    column->Add(row, 0, wxEXPAND | wxTOP, ScreenScale(10));

    folderField = new wxTextCtrl(this, idFolderField, m_path, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    sizeAtLeast(folderField, 100, cpValue(22, 24, 22));
    column->Add(folderField, 0, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 10);

    // The colours under the folders, so that the dialog fits a screen 768 pixels high.
    column->AddSpacer(ScreenScale(15));
    auto* colours = new wxStaticText(this, wxID_ANY, _("Colors"));
    colours->SetFont(gBoldFont.IsOk() ? gBoldFont : GetFont().Bold());
    colours->SetForegroundColour(headerColour());
    column->Add(colours, 0, wxLEFT, 10);
    column->AddSpacer(ScreenScale(10));
    addColours(column);
}

void qbDlgExportToBitmap::buildChoiceColumn(wxSizer* column)
{
    const auto header = [&](const wxString& text, const wxFont& font, int left, int after) {
        auto* label = new wxStaticText(this, wxID_ANY, text);
        label->SetFont(font);
        label->SetForegroundColour(headerColour());
        column->Add(label, 0, wxLEFT, ScreenScale(left));
        column->AddSpacer(ScreenScale(after));
    };
    // The dialog's own font made bold, once for the run.
    static const wxFont bold = GetFont().Bold();

    column->AddSpacer(ScreenScale(13));
    header(_("Filename"), bold, 10, 5);
    auto* explanation = new wxStaticText(this, wxID_ANY,
                                         _("Please enter the base filename for the bitmap files (omit the "
                                           "extension).\nSize suffixes and file extensions will be added "
                                           "automatically:"));
    explanation->SetForegroundColour(headerColour());
    column->Add(explanation, 0, wxLEFT | wxRIGHT, ScreenScale(20));
    column->AddSpacer(ScreenScale(5));
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->AddSpacer(ScreenScale(10));
    auto* nameLabel = new wxStaticText(this, wxID_ANY, _("Base Filename:"));
    nameLabel->SetForegroundColour(dialogLabelColour());
    sizeAtLeast(nameLabel, 90, 16);
    nameRow->Add(nameLabel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, ScreenScale(5));
    nameRow->AddSpacer(ScreenScale(5));
    nameField = new wxTextCtrl(this, wxID_ANY, m_filename);
    sizeAtLeast(nameField, 200, cpValue(22, 24, 22));
    nameRow->Add(nameField, 0, wxALIGN_CENTER_VERTICAL | wxALL, ScreenScale(5));
    column->Add(nameRow, 0, wxEXPAND | wxALL, ScreenScale(5));
    column->AddSpacer(ScreenScale(10));

    header(_("File Formats"), bold, 10, 5);
    addFormats(column);
    column->AddSpacer(ScreenScale(15));

    header(_("Sizes Based on Native Size"), bold, 10, 5);
    addWrappedBoxes(column, kScaleLabels, scales.size(), idFirstScale, scales.data());
    column->AddSpacer(ScreenScale(15));

    header(_("Sizes In Pixels"), bold, 10, 5);
    wxSizer* group = addWrappedBoxes(column, kSizeLabels, sizes.size(), idFirstSize, sizes.data());
    group->AddSpacer(ScreenScale(4));
    addCustomRow(group);
}

void qbDlgExportToBitmap::addFormats(wxSizer* column)
{
    // Two columns, so that the dialog fits a screen 768 pixels high.
    auto* group = new wxFlexGridSizer(2, ScreenScale(5), ScreenScale(15));
    for (size_t i = 0; i < formats.size(); ++i) {
        formats[i] = new wxCheckBox(this, idFirstFormat + int(i), wxGetTranslation(kFormatLabels[i]));
        group->Add(formats[i], 0);
    }
    column->Add(group, 0, wxLEFT | wxRIGHT, ScreenScale(20));
}

// Writes the new boxes into the caller's array, which must have room for count pointers, with the
// ids firstId to firstId + count - 1. The eight scales fill two rows of four and the sixteen pixel
// sizes fill four. The returned sizer already belongs to column, so the caller may add to it, as
// is done for the custom row, but must not delete it.
wxSizer* qbDlgExportToBitmap::addWrappedBoxes(wxSizer* column, const char* const* labels, size_t count, int firstId,
                                              wxCheckBox** boxes)
{
    auto* group = new wxBoxSizer(wxVERTICAL);
    // Full rows of four in columns, so that no box is left alone on a row.
    auto* grid = new wxFlexGridSizer(4, 0, 0);
    for (size_t i = 0; i < count; ++i) {
        boxes[i] = new wxCheckBox(this, firstId + int(i), labels[i]);
        grid->Add(boxes[i], 0, wxALL, ScreenScale(3));
    }
    group->Add(grid, 0, wxLEFT | wxRIGHT, ScreenScale(7));
    column->Add(group, 0, wxLEFT | wxRIGHT, ScreenScale(10));
    return group;
}

void qbDlgExportToBitmap::addCustomRow(wxSizer* group)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(ScreenScale(1), ScreenScale(5));
    custom = new wxCheckBox(this, idCustom, _("Custom:"));
    row->Add(custom, 0, wxLEFT | wxRIGHT, ScreenScale(10));
    row->AddSpacer(ScreenScale(5));

    auto* frame = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    customList =
        new wxListBox(frame, idCustomList, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxBORDER_NONE);
    customList->SetMinSize(wxSize(ScreenScale(150), ScreenScale(50)));
    auto* inside = new wxBoxSizer(wxVERTICAL);
    inside->Add(customList, 1, wxEXPAND | wxALL, ScreenScale(2));
    frame->SetSizer(inside);
    row->Add(frame, 0, wxLEFT | wxRIGHT, ScreenScale(10));

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->AddSpacer(ScreenScale(2));
    add = new wxButton(this, idAdd, QbAddBtnSpaces(_("Add..."), 3));
    remove = new wxButton(this, idRemove, QbAddBtnSpaces(_("Remove"), 3));
    for (wxButton* button : {add, remove}) {
        sizeAtLeast(button, 80, 23);
        buttons->Add(button, 0, wxBOTTOM, ScreenScale(8));
    }
    row->Add(buttons, 0, wxLEFT | wxRIGHT, ScreenScale(10));
    group->Add(row);
}

void qbDlgExportToBitmap::addColours(wxSizer* column)
{
    // The labels share the widest one's width, so that the buttons line up where a label
    // needs more than its given width.
    std::array<wxStaticText*, 3> labels{};
    int width = ScreenScale(165);
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i] = new wxStaticText(this, wxID_ANY, wxGetTranslation(kColours[i].label));
        labels[i]->SetForegroundColour(dialogLabelColour());
        width = std::max(width, labels[i]->GetBestSize().x);
    }
    for (size_t i = 0; i < colourButtons.size(); ++i) {
        if (i > 0)
            column->AddSpacer(ScreenScale(6));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        wxStaticText* label = labels[i];
        sizeAtLeast(label, width, 16);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
        colourButtons[i] = new wxBitmapButton(this, idFirstColour + int(i), colourSwatch(*kColours[i].colour));
        sizeAtLeast(colourButtons[i], 80, 26);
        row->Add(colourButtons[i], 0, wxLEFT, ScreenScale(2));
        row->Add(ScreenScale(5), ScreenScale(5));
        column->Add(row);
    }
    column->AddSpacer(ScreenScale(15));
}

// Loads the stored switches into boxes that must already exist. It changes neither the enabling of
// the controls nor the tree's own hidden-folder setting, both of which Create sets afterwards.
void qbDlgExportToBitmap::showSwitches()
{
    const ExportSwitches switches = ExportSwitchesFromSettings();
    showHidden->SetValue(switches.showHidden);
    setChecked(formats.data(), switches.formats.data(), formats.size());
    setChecked(scales.data(), switches.scales.data(), scales.size());
    setChecked(sizes.data(), switches.sizes.data(), sizes.size());
    custom->SetValue(switches.custom);
}

// Called from OnOK and not on cancel, so ticks changed before a Cancel are dropped unless an
// earlier OK, even a refused one, has stored them.
void qbDlgExportToBitmap::storeSwitches()
{
    ExportSwitches switches;
    switches.showHidden = showHidden->GetValue();
    readChecked(formats.data(), switches.formats.data(), formats.size());
    readChecked(scales.data(), switches.scales.data(), scales.size());
    readChecked(sizes.data(), switches.sizes.data(), sizes.size());
    switches.custom = custom->GetValue();
    storeExportSwitches(switches);
}

int qbDlgExportToBitmap::ShowModal()
{
    return wxDirDialogBase::ShowModal();
}

// OnOK sets m_path before it ends the dialog, so the working directory becomes the accepted
// folder; a cancel leaves it alone. The change also needs wxDD_CHANGE_DIR in the style.
void qbDlgExportToBitmap::EndModal(int retCode)
{
    if (retCode == wxID_OK && HasFlag(wxDD_CHANGE_DIR))
        wxSetWorkingDirectory(m_path);
    wxDirDialogBase::EndModal(retCode);
}

void qbDlgExportToBitmap::SetPath(const wxString& path)
{
    if (tree != nullptr)
        tree->SetPath(path);
    m_path = path;
}

// Answers with the last path resolved or set, not with the text in the field: a choice in the tree
// or a typed folder reaches m_path when OnOK has resolved it.
wxString qbDlgExportToBitmap::GetPath() const
{
    return m_path;
}

// Rebuilds the whole list from giaCustomSizes in the same order. OnRemove relies on this, using
// the selected row as an index into the sizes, so the list must stay unsorted. Clearing also drops
// the selection.
void qbDlgExportToBitmap::FillCustomImagesListbox()
{
    customList->Clear();
    for (int size : giaCustomSizes)
        customList->Append(customSizeRowText(size));
}

// Recomputes the enabling from the ticks and from whether there are custom sizes. Call it after a
// change to either, as OnBitmapIcons, OnAdd and OnRemove do. The Add button follows the list,
// while Remove has a state of its own.
void qbDlgExportToBitmap::UpdateControlStates()
{
    // readChecked writes formats.size() values here, so this six must stay equal to the number of
    // format boxes.
    std::array<bool, 6> ticked{};
    readChecked(formats.data(), ticked.data(), formats.size());
    const ExportDialogControlStates states =
        exportDialogControlStates(ticked, custom->GetValue(), giaCustomSizes.empty());
    for (wxCheckBox* box : scales)
        box->Enable(states.sizes);
    for (wxCheckBox* box : sizes)
        box->Enable(states.sizes);
    custom->Enable(states.sizes);
    customList->Enable(states.customList);
    add->Enable(states.customList);
    remove->Enable(states.remove);
}

// Returns an empty string when nothing is selected or the item carries no directory data. Callers
// depend on that: OnOK falls back to the home folder, showTreeFolder leaves the field as it is,
// and OnNew picks a milder icon for its refusal.
wxString qbDlgExportToBitmap::selectedTreeFolder() const
{
    const wxTreeCtrl* treeCtrl = tree->GetTreeCtrl();
    const wxTreeItemId item = treeCtrl->GetSelection();
    if (!item.IsOk())
        return wxEmptyString;
    const auto* data = dynamic_cast<const wxDirItemData*>(treeCtrl->GetItemData(item));
    return data != nullptr ? data->m_path : wxString();
}

void qbDlgExportToBitmap::refuse(const wxString& reason, wxTextCtrl* field)
{
    qbMessageBox(reason, wxOK | wxICON_WARNING, GetTitle(), wxEmptyString, this);
    field->SetFocus();
    field->SelectAll();
}

void qbDlgExportToBitmap::OnCloseWindow(wxCloseEvent&)
{
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

// Answers the OK button and Enter in the folder field. The switches are stored before anything is
// checked, so the ticks survive a refusal. A failed check returns with the dialog still open and
// the focus on the control to correct.
void qbDlgExportToBitmap::OnOK(wxCommandEvent&)
{
    storeSwitches();
    const ExportSwitches switches = ExportSwitchesFromSettings();
    if (const Result<> chosen = checkExportSwitchesChooseFiles(switches, giaCustomSizes); !chosen) {
        qbMessageBox(chosen.reason(), wxOK | wxICON_WARNING, chosen.failure().caption, wxEmptyString, this);
        // The focus goes to what is lacking: the first format if none is ticked, otherwise the
        // first scale.
        const bool anyFormat =
            std::find(switches.formats.begin(), switches.formats.end(), true) != switches.formats.end();
        (anyFormat ? scales[0] : formats[0])->SetFocus();
        return;
    }
    // A relative folder is meant from the folder chosen in the tree, never from wherever the
    // program happens to run.
    const wxString treeFolder = selectedTreeFolder();
    const Result<wxString> folder =
        resolveExportFolder(folderField->GetValue(), treeFolder.empty() ? wxGetHomeDir() : treeFolder, wxGetHomeDir());
    if (!folder) {
        refuse(folder.reason(), folderField);
        return;
    }
    m_path = folder.value();
    folderField->ChangeValue(m_path);
    m_filename = nameField->GetValue();
    if (const Result<> name = checkExportBaseName(m_filename); !name) {
        refuse(name.reason(), nameField);
        return;
    }
    if (QbFolderExists(m_path)) {
        EndModal(wxID_OK);
        return;
    }
    const int answer = qbMessageBox(wxString::Format(_("Would you like to create directory \"%s\" now?"), m_path),
                                    wxYES_NO | wxICON_QUESTION, _("Create Directory?"), wxEmptyString, this);
    if (answer != wxYES)
        return;
    bool created = false;
    {
        // Holds back wxWidgets' own log messages during the attempt. The inner block ends this
        // before the error is shown, so logging is back by then.
        wxLogNull quiet;
        created = QbEnsureFolderExists(m_path);
    }
    if (created) {
        EndModal(wxID_OK);
        return;
    }
    qbMessageBox(
        wxString::Format(_("Failed to create directory \"%s\"\n(Do you have the required permissions?)"), m_path),
        wxOK | wxICON_ERROR, _("Create Directory"), wxEmptyString, this);
}

// Makes the folder on disk first, under a proposed name, then adds it to the tree and opens its
// label. Abandoning the label edit therefore leaves a real folder with the proposed name.
void qbDlgExportToBitmap::OnNew(wxCommandEvent&)
{
    wxTreeCtrl* treeCtrl = tree->GetTreeCtrl();
    const wxTreeItemId parent = treeCtrl->GetSelection();
    const wxString parentFolder = selectedTreeFolder();
    const Result<wxString> path = newExportFolderPath(parentFolder, _("NewName"), [](const wxString& candidate) {
        // Any entry takes the name, a file or a dangling link as much as a folder.
        return wxFileName::Exists(candidate, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW);
    });
    if (!path) {
        qbMessageBox(path.reason(), wxOK | (parentFolder.empty() ? wxICON_INFORMATION : wxICON_ERROR),
                     _("Create Directory"), wxEmptyString, this);
        return;
    }
    // The tree lists the folder's children before the new one exists, so it is not listed twice.
    treeCtrl->Expand(parent);
    bool created = false;
    {
        wxLogNull quiet;
        created = QbEnsureFolderExists(path.value());
    }
    if (!created) {
        qbMessageBox(_("Operation not permitted."), wxOK | wxICON_ERROR, _("Create Directory"), wxEmptyString, this);
        return;
    }
    const wxString name = wxFileName(path.value()).GetFullName();
    // The item needs wxDirItemData with the full path, because selectedTreeFolder and the
    // directory control read the path from it. Image 0 is the folder picture of wxFileIconsTable,
    // and the last argument marks a directory.
    const wxTreeItemId item = treeCtrl->AppendItem(parent, name, 0, 0, new wxDirItemData(path.value(), name, true));
    treeCtrl->EnsureVisible(item);
    treeCtrl->EditLabel(item);
}

void qbDlgExportToBitmap::showTreeFolder()
{
    // The tree selects its first folder while it is being built, before the field exists.
    if (folderField == nullptr)
        return;
    if (const wxString folder = selectedTreeFolder(); !folder.empty())
        folderField->ChangeValue(folder);
}

// The key has not acted yet, so this shows the folder selected so far; OnTreeSelected follows if
// the key moves the selection. Skip lets the tree go on to handle the key itself.
void qbDlgExportToBitmap::OnTreeKeyDown(wxTreeEvent& event)
{
    showTreeFolder();
    event.Skip();
}

void qbDlgExportToBitmap::OnTreeSelected(wxTreeEvent& event)
{
    showTreeFolder();
    event.Skip();
}

void qbDlgExportToBitmap::OnShowHidden(wxCommandEvent&)
{
    tree->ShowHidden(showHidden->GetValue());
}

// Shared by the format boxes and the Custom box, since a tick in one of them can change what is
// enabled.
void qbDlgExportToBitmap::OnBitmapIcons(wxCommandEvent&)
{
    UpdateControlStates();
}

void qbDlgExportToBitmap::OnAdd(wxCommandEvent&)
{
    CustomImageSizeDialog entry(this, readEnteredCustomSize(gAppConfig));
    entry.CentreOnParent(wxBOTH);
    if (entry.ShowModal() != wxID_OK)
        return;
    const int size = static_cast<int>(entry.size->GetValue());
    // Stored before the list judges it, so a size that is refused is remembered too; the next
    // OnAdd reads it back for the entry dialog.
    storeEnteredCustomSize(gAppConfig, size);
    if (const Result<> added = addCustomSize(giaCustomSizes, size); !added) {
        // A standard size already has a box of its own, so entering it counts as an error; other
        // refusals are shown as information.
        qbMessageBox(added.reason(), wxOK | (isStandardExportSize(size) ? wxICON_ERROR : wxICON_INFORMATION),
                     _("Custom Size"), wxEmptyString, this);
        return;
    }
    FillCustomImagesListbox();
    UpdateControlStates();
}

void qbDlgExportToBitmap::OnRemove(wxCommandEvent&)
{
    // With no row selected GetSelection gives wxNOT_FOUND, which is -1. When nothing was removed
    // the list is left untouched.
    const CustomSizeRemoval removal = removeCustomSizeAt(giaCustomSizes, customList->GetSelection());
    if (!removal.removed)
        return;
    FillCustomImagesListbox();
    UpdateControlStates();
    // Set after the refill, which cleared the selection. A negative row means that no row is to be
    // selected.
    if (removal.selectRow >= 0)
        customList->SetSelection(removal.selectRow);
}

// The index is a row of kColours and also the button's place in colourButtons. A cancelled picker
// leaves the colour and the swatch alone; an accepted one has already changed the global, and
// cancelling the export dialog does not bring the old colour back.
void qbDlgExportToBitmap::chooseColour(size_t index)
{
    const ColourChoice& choice = kColours[index];
    if (!colorPickerDialog(*choice.colour, wxGetTranslation(choice.pickerTitle), this))
        return;
    colourButtons[index]->SetBitmap(colourSwatch(*choice.colour));
    colourButtons[index]->Refresh();
    colourButtons[index]->Update();
}

std::optional<ExportToBitmapChoice> runExportToBitmapDialog(wxWindow* parent, const wxString& folder,
                                                            const wxString& baseName)
{
    qbDlgExportToBitmap dialog(parent, _("Export Icon to Multiple Bitmaps"), folder, baseName);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    // Held in local strings because Trim works in place. Trim(true) cuts white space at the right
    // end, so a name typed as "icon" with two spaces after it becomes "icon", while leading spaces
    // stay.
    wxString chosenFolder = dialog.GetPath();
    wxString chosenName = dialog.GetFilename();
    return ExportToBitmapChoice{chosenFolder.Trim(true), chosenName.Trim(true)};
}
