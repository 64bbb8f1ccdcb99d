#pragma once
// The dialogs that introduce the two badge overlay actions, the cutout and the shadow, and ask
// for their one size, with the runners the Icon menu's handlers call. Both show the same
// picture, a heading, what the action does in three steps, and one field in px; they differ
// only in their texts.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>
#include <vector>

class wxStaticText;

// The texts of one action, untranslated.
struct BadgeActionTexts {
    const char* title;  // also the heading
    const char* introduction;
    const char* steps[3];
    const char* request;
    const char* caption;  // of the field
    const char* nothingSelected;
    const char* messageCaption;
};

class BadgeActionDialog : public ParameterDialog {
public:
    wxSpinCtrlDouble* spinSize = nullptr;

    // A step as shown: its number in a column of its own (null when the step has no number)
    // and its text, which wraps under its own first word.
    struct StepLabels {
        wxStaticText* number = nullptr;
        wxStaticText* text = nullptr;
    };
    const std::vector<StepLabels>& stepLabels() const { return m_steps; }

protected:
    BadgeActionDialog(wxWindow* parent, const BadgeActionTexts& texts);

private:
    std::vector<StepLabels> m_steps;
};

class ActionCutoutDialog : public BadgeActionDialog {
public:
    explicit ActionCutoutDialog(wxWindow* parent);
    static const BadgeActionTexts texts;
};

class ActionShadowDialog : public BadgeActionDialog {
public:
    explicit ActionShadowDialog(wxWindow* parent);
    static const BadgeActionTexts texts;
};

// Before the dialog opens a remembered size of 0 becomes the default for the document's size
// (prepareBadgeOffset); the dialog is shown over `parent` preset with it. After OK with
// something selected the size is remembered and returned (as typed, negative ones included).
// After OK with nothing selected the action's message is shown, nothing is returned and the
// remembered size stays; nothing after Cancel, Escape or the close box either.
std::optional<double> runActionCutoutDialog(wxWindow* parent, BadgeActionRemembered& remembered, double docWidth,
                                            double docHeight);
std::optional<double> runActionShadowDialog(wxWindow* parent, BadgeActionRemembered& remembered, double docWidth,
                                            double docHeight);
