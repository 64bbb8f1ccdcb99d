#pragma once
// The Icon menu's size and colour commands over the workspace: Resize Icon and Resize Canvas
// with their dialogs (over the canvas), and the eight recolourings of the whole icon.
#include "DialogsRemembered.h"

#include <optional>

class ActionHandlers;
class ElementListPanel;
class SvgCanvas;
class UndoManager;
class wxWindow;

class IconCommands {
public:
    IconCommands(SvgCanvas& canvas, ElementListPanel& list, UndoManager& history)
        : m_canvas(canvas), m_list(list), m_history(history)
    {}

    // Binds the Icon menu's editing commands to the handlers below.
    void bind(ActionHandlers& handlers);

    void resizeIcon();
    void resizeCanvas();
    void brightnessContrast();
    void hueSaturation();
    void levels();
    void desaturate();
    void invert();
    void makeHot();
    void makeDisabled();
    void makeDark();

private:
    // Recolours the whole icon: one step.
    void colorize(int mode, double first, double second);
    // Asks for a colour adjustment's two numbers (the runner starts from `remembered`), then
    // recolours the icon with them.
    void colorizeAfterDialog(std::optional<ColorAdjustArguments> (*run)(wxWindow*, ColorAdjustRemembered&),
                             ColorAdjustRemembered& remembered);

    SvgCanvas& m_canvas;
    ElementListPanel& m_list;
    UndoManager& m_history;
};
