#pragma once
// What the modifier keys of a press or a click mean to the path-edition tool, apart from any
// window: which of them remove a node or a segment, turn an anchor, or keep a press on a
// selected outline for the click's removal, and which cursor shows it beforehand.
//
// Alt-click removes, as it always has where the desktop passes Alt+click on to the program.
// Most Linux window managers (openbox, Xfce, KDE and others) take Alt+click to move the window,
// so Shift+Ctrl-click removes too: no window manager binds it, and Linux editors remove a path's
// node or segment with it for that reason. Shift alone keeps its meanings (toggling the selection,
// the 45-degree constraint) and Ctrl alone its own (turning an anchor, a handle whose twin stays).

// The modifier keys of one mouse or key event.
struct ClickKeys {
    bool alt = false;
    bool control = false;  // the Command key
    bool shift = false;
};

// Whether a click with these keys removes the node or the segment under the pointer.
bool removesNodeOrSegment(ClickKeys keys);

// What a press on a node of a selected path does.
enum class NodePress {
    remove,  // the node goes (an anchor with its handles)
    turn,    // the anchor turns smooth or corner
    press,   // the node is pressed: selected (Shift toggles it) and dragged
};
NodePress nodePressFor(ClickKeys keys, bool anchor);

// Whether a press with these keys on the outline of a selected path, away from its nodes, waits
// for its release to remove the segment there rather than Shift taking the element out of the
// selection.
bool pressWaitsForSegmentRemoval(ClickKeys keys);

// The cursor over a selected path, announcing what a click there does.
enum class PathCursor {
    remove,  // the node or the segment goes
    smooth,  // the corner anchor turns smooth
    angle,   // the smooth anchor turns into a corner
    point,   // the node is pressed
    add,     // an anchor is added on the outline
};
// Over a node; `angle` tells whether the anchor is a corner now (PathNode::isAngle).
PathCursor cursorOverNode(ClickKeys keys, bool anchor, bool angle);
// Over the outline, away from its nodes.
PathCursor cursorOverOutline(ClickKeys keys);
