#pragma once
// Recolouring the whole icon in one step (the Icon menu's colour operations): every "fill",
// "stroke" and "stop-color" of every element, the root, groups, hidden elements, defs,
// gradients and their stops included, goes through one rule of ColorAdjustment.h. Make
// Disabled also sets "opacity" to 0.5 on every element that carries a colour attribute and has
// no opacity of its own (or "1", "1.0"). Every text changed is kept, so undo puts it back byte
// for byte; redo rebuilds the same list.
#include "Command.h"

#include "document.h"

#include <cstdint>
#include <string>
#include <vector>

class ColorizeIconCommand : public Command {
public:
    // `mode` and the parameters as in ColorAdjustment.h; the document is not owned.
    ColorizeIconCommand(wxlunasvg::Document& document, int mode, double p1, double p2);

    Result<Effect> execute() override;
    void undo() override;
    // Rebuilds the rows, repaints, refreshes the style bar and the status bar.
    void updateUI() override;

    // One attribute the last execute changed.
    struct SavedAttribute {
        // Which element: every later step gives back the very nodes it took out or moved (the
        // gradient definitions included), so the ordinal finds it again.
        uint32_t ordinal = 0;
        std::string name;
        std::string previous;   // the text before the change
        bool hadValue = false;  // false: it was empty or absent
    };
    const std::vector<SavedAttribute>& saved() const { return m_saved; }

private:
    wxlunasvg::Document& m_document;  // not owned
    int m_mode;
    double m_p1;
    double m_p2;
    std::vector<SavedAttribute> m_saved;
};
