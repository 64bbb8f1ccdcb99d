#pragma once
// The frame shared by the small modal dialogs that collect the parameters of one operation.
// A dialog derives from ParameterDialog, builds its rows with the helpers below (caption,
// number field and unit; check boxes; OK and Cancel), keeps pointers to the controls its
// caller presets and reads back after OK, and calls finishLayout last.
//
// The frame handles the keys and the close box: Return and numpad Enter confirm, Escape and
// the close box cancel, each through a step queued on the dialog. Before OK is confirmed
// (by those keys or by a press of the OK button) the texts typed into the number fields are
// checked; one that is empty, not a number or out of range is named in a message and the
// dialog stays open with that field focused.
#include "DialogsAspectRatio.h"
#include "DialogsNumberFieldCheck.h"

#include <wx/dialog.h>

#include <memory>
#include <vector>

class KeepAspectPair;
class wxBoxSizer;
class wxCheckBox;
class wxCloseEvent;
class wxKeyEvent;
class wxSizer;
class wxSizerItem;
class wxSpinCtrlDouble;
class wxStaticText;

// One row of caption, number field and unit label. Texts are untranslated; sizes are logical
// pixels (scaled by the frame).
struct NumberRow {
    wxString caption;  // ends in a colon
    int captionWidth = 100;
    double min = 0.0;
    double max = 100.0;
    double initial = 0.0;
    double increment = 1.0;
    unsigned digits = 0;
    int fieldWidth = 80;
    wxString unit;  // may be empty; the label keeps its width so that rows line up
    int unitWidth = 30;
    int leadingSpace = 0;                // before the caption
    int borderSides = wxLEFT | wxRIGHT;  // sides of the row's border in the top sizer
    bool translateUnit = true;
    bool labelColour = true;  // false: the caption keeps the toolkit's text colour
};

class ParameterDialog : public wxDialog {
public:
    // The dialog window with its title (translated here); no rows yet.
    ParameterDialog(wxWindow* parent, const wxString& title);
    ~ParameterDialog() override;

    // Takes the ratio of every keep-aspect pair from the values the caller preset and selects
    // the whole text of the field that has the focus, then runs the dialog.
    int ShowModal() override;
    // Centres the dialog on its parent and runs it; true when it ended with OK.
    bool runCentredOnParent();

protected:
    // The vertical sizer that holds the rows; it starts with a spacer.
    wxBoxSizer* topSizer() const { return m_top; }

    // A caption/field/unit row added to the top sizer; the field is watched (see
    // watchNumberField) under the caption's name.
    wxSpinCtrlDouble* addNumberRow(const NumberRow& row);
    // An empty horizontal row for check boxes, added to the top sizer. Its first check box
    // starts level with the captions of the number rows (finishLayout sets the room before it).
    wxBoxSizer* addCheckBoxRow();
    // A check box with its initial state, added to `row`.
    wxCheckBox* addCheckBox(wxSizer* row, const wxString& label, bool ticked);
    // OK and Cancel in the desktop's order, right-aligned, as the last row.
    void addButtonRow();

    // Pieces for rows of another shape.
    // A caption in the label colour, or with `labelColour` false in the toolkit's own.
    wxStaticText* makeCaption(const wxString& text, int width, bool labelColour = true);
    wxStaticText* makeUnitLabel(const wxString& text, int width, bool translate = true);
    wxSpinCtrlDouble* makeNumberField(const NumberRow& row);
    // Gives a field created with the default size `width` logical pixels and the frame's field
    // height, or the field's native size where the platform needs more.
    static void sizeField(wxWindow* field, int width);
    // Makes the label at least as large as its text (its given size is a floor).
    static void keepWholeText(wxStaticText* label);
    // OK and Cancel added to `row` in the desktop's order, with `border` around the pair.
    void addOkCancel(wxSizer* row, int border);
    // The field's typed text is checked before OK; messages name it `name` (a caption; its
    // mnemonic and trailing colon are dropped).
    void watchNumberField(wxSpinCtrlDouble* field, const wxString& name);

    // A caption of a number row built by hand: check box rows start level with it, as with the
    // captions of addNumberRow, and lineUpNumberRowCaptions counts it.
    void addRowCaption(wxStaticText* caption) { m_rowCaptions.push_back(caption); }

    // Gives the captions of the rows added by addNumberRow the width of the widest, so that
    // their fields line up when a translation or the platform's font widened one of them.
    void lineUpNumberRowCaptions();

    // Ties a width and a height field to a "Keep Aspect Ratio" box.
    void keepAspect(wxSpinCtrlDouble* width, wxSpinCtrlDouble* height, wxCheckBox* keep, AspectPairMode mode);

    // Sets the top sizer, fits the dialog to it, and gives the keyboard focus, with the whole
    // text selected, to `focus` or else to the first number field.
    void finishLayout(wxWindow* focus = nullptr);

private:
    static void selectWholeText(wxWindow* window);
    void lineUpCheckBoxRows();
    void OnKeyDown(wxKeyEvent& event);
    void OnCloseWindow(wxCloseEvent& event);
    // The deferred steps: focus the button and end the dialog with its id.
    void confirmOk();
    void confirmCancel();

    wxBoxSizer* m_top = nullptr;
    wxWindow* m_firstFocus = nullptr;
    NumberFieldCheck m_numbers{this};
    std::vector<wxStaticText*> m_rowCaptions;
    struct CheckBoxRow {
        wxBoxSizer* line;
        wxSizerItem* lead;  // the room before the first check box
    };
    std::vector<CheckBoxRow> m_checkBoxRows;
    std::vector<std::unique_ptr<KeepAspectPair>> m_pairs;
};
