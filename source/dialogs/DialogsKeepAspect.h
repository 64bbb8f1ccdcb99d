#pragma once
// A width and a height field tied by a "Keep Aspect Ratio" check box: while the box is
// ticked, a change the user makes to one field sets the other (without a change event, so the
// two never answer each other): each keystroke that leaves a number the field takes, a step
// of its arrows or keys. Values set by the program never start it.
#include "DialogsAspectRatio.h"

class wxCheckBox;
class wxCommandEvent;
class wxSpinCtrlDouble;
class wxSpinDoubleEvent;

class KeepAspectPair {
public:
    KeepAspectPair(wxSpinCtrlDouble* width, wxSpinCtrlDouble* height, wxCheckBox* keep, AspectPairMode mode);
    ~KeepAspectPair();
    KeepAspectPair(const KeepAspectPair&) = delete;
    KeepAspectPair& operator=(const KeepAspectPair&) = delete;

    // Takes the ratio of the two fields as they are now (done when the dialog opens and when
    // the box is ticked).
    void takeRatio();

private:
    void onWidthChanged(wxSpinDoubleEvent& event);
    void onHeightChanged(wxSpinDoubleEvent& event);
    void onWidthTyped(wxCommandEvent& event);
    void onHeightTyped(wxCommandEvent& event);
    void onKeepTicked(wxCommandEvent& event);
    double widthOverHeight() const;
    // Sets `other` for the number `changed` now holds.
    void follow(double changed, wxSpinCtrlDouble* other, double otherOverChanged);

    wxSpinCtrlDouble* m_width;
    wxSpinCtrlDouble* m_height;
    wxCheckBox* m_keep;
    AspectPairMode m_mode;
    double m_heightOverWidth = 0.0;  // 0 while the fields gave no usable ratio
    bool m_following = false;
};
