#pragma once
// The Element menu's commands over the workspace: Move, Scale, Rotate, Reflect and Matrix with
// their dialogs (over the canvas), the two Center commands, the four stacking commands, Group
// and Ungroup.
class ActionHandlers;
class ElementListPanel;
class SvgCanvas;
class UndoManager;

class ElementCommands {
public:
    ElementCommands(SvgCanvas& canvas, ElementListPanel& list, UndoManager& history)
        : m_canvas(canvas), m_list(list), m_history(history)
    {}

    // Binds the Element menu commands to the handlers below.
    void bind(ActionHandlers& handlers);

    void move();
    void scale();
    void rotate();
    void reflect();
    void matrix();
    // Centres the selection along one axis of the icon: one step when it moves.
    void center(bool horizontally);
    // Moves the selection in the stacking order (ArrangeCommand's modes 1 to 4).
    void arrange(int mode);
    void group();
    void ungroup();

private:
    SvgCanvas& m_canvas;
    ElementListPanel& m_list;
    UndoManager& m_history;
};
