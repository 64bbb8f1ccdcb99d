#pragma once
// The dialog of the multiple-bitmap export. In one window the user picks the export folder in a
// folder tree (and may create one there), types the base file name, and chooses the formats,
// the multiples of the native size, the standard and custom pixel sizes and the three colours
// of flattened images.
//
// It works on the export settings directly: it shows them when it opens and stores its check
// boxes into them when the user confirms (even when the dialog then stays open); the custom
// sizes and the colours change at once, and the size last entered reaches the configuration at
// once. OK is refused with the reason while the check boxes name no file (no format, or no
// size). The caller reads the folder and the base name back with GetPath and GetFilename.
#include <wx/dirdlg.h>

#include <array>
#include <optional>

class wxBitmapButton;
class wxButton;
class wxCheckBox;
class wxGenericDirCtrl;
class wxListBox;
class wxTextCtrl;
class wxTreeEvent;

class qbDlgExportToBitmap : public wxDirDialogBase {
public:
    // For creation by name; Create builds the window.
    qbDlgExportToBitmap() = default;
    // `path` may start with "~" (the home folder) or be relative to the working folder.
    qbDlgExportToBitmap(wxWindow* parent, const wxString& title, const wxString& path, const wxString& filename,
                        long style = wxDEFAULT_DIALOG_STYLE, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, const wxString& name = wxASCII_STR(wxDirDialogNameStr));
    ~qbDlgExportToBitmap() override;

    // False when the toolkit cannot create the window.
    bool Create(wxWindow* parent, const wxString& title, const wxString& path, const wxString& filename,
                long style = wxDEFAULT_DIALOG_STYLE, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, const wxString& name = wxASCII_STR(wxDirDialogNameStr));

    int ShowModal() override;
    // With wxID_OK and the style flag wxDD_CHANGE_DIR, the folder becomes the working folder.
    void EndModal(int retCode) override;
    // Moves the tree to the folder and keeps it as the path.
    void SetPath(const wxString& path) override;
    // The folder: after OK the absolute folder the user confirmed, which exists.
    wxString GetPath() const override;

    // The base name: after OK what the base-name field held.
    wxString GetFilename() const { return m_filename; }
    void SetFilename(const wxString& filename) { m_filename = filename; }

    // One row per custom size, in list order ("100x100").
    void FillCustomImagesListbox();
    // Enables the size choices, the custom list and its buttons after the check boxes.
    void UpdateControlStates();

    // The controls, in the order the dialog shows them; for the tests that drive it.
    wxGenericDirCtrl* tree = nullptr;
    wxTextCtrl* folderField = nullptr;
    wxButton* newFolder = nullptr;  // null with wxDD_DIR_MUST_EXIST
    wxCheckBox* showHidden = nullptr;
    wxTextCtrl* nameField = nullptr;
    std::array<wxCheckBox*, 6> formats{};  // PNG, 32-bit BMP, 24-bit BMP, JPEG, ICO, ICNS
    std::array<wxCheckBox*, 8> scales{};   // 1x … 10x
    std::array<wxCheckBox*, 16> sizes{};   // 16x16 … 2048x2048
    wxCheckBox* custom = nullptr;
    wxListBox* customList = nullptr;
    wxButton* add = nullptr;
    wxButton* remove = nullptr;
    // Flat background, flat transparency, matte.
    std::array<wxBitmapButton*, 3> colourButtons{};

private:
    void buildFolderColumn(wxSizer* column);
    void buildChoiceColumn(wxSizer* column);
    void addFormats(wxSizer* column);
    wxSizer* addWrappedBoxes(wxSizer* column, const char* const* labels, size_t count, int firstId, wxCheckBox** boxes);
    void addCustomRow(wxSizer* group);
    void addColours(wxSizer* column);
    // The check boxes as the settings hold them, and back.
    void showSwitches();
    void storeSwitches();
    // The path of the tree item selected now; empty for none and for items without a folder.
    wxString selectedTreeFolder() const;
    // Puts the folder selected in the tree into the folder field.
    void showTreeFolder();
    void chooseColour(size_t index);
    // Shows a refusal of OK and hands `field` the focus with its text selected.
    void refuse(const wxString& reason, wxTextCtrl* field);

    void OnCloseWindow(wxCloseEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnNew(wxCommandEvent& event);
    void OnTreeKeyDown(wxTreeEvent& event);
    void OnTreeSelected(wxTreeEvent& event);
    void OnShowHidden(wxCommandEvent& event);
    void OnBitmapIcons(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    wxString m_filename;

    wxDECLARE_DYNAMIC_CLASS(qbDlgExportToBitmap);
    wxDECLARE_EVENT_TABLE();
};

// What the user confirmed: the existing folder to write into and the base name, each without
// trailing white space.
struct ExportToBitmapChoice {
    wxString folder;
    wxString baseName;
};

// Shows the dialog titled "Export Icon to Multiple Bitmaps" over `parent`, opened at `folder`
// with `baseName`; nothing after Cancel or the close box.
std::optional<ExportToBitmapChoice> runExportToBitmapDialog(wxWindow* parent, const wxString& folder,
                                                            const wxString& baseName);
