#pragma once
// The canvas's wheel arithmetic, without a window. Touchpads report rotations much smaller
// than one wheel delta, so rotations are gathered until they make whole steps: a plain
// division per event would never scroll, and acting on the sign alone would zoom a full step
// for every small movement.

// Gathers wheel rotations into whole steps of one delta each.
class WheelSteps {
public:
    // Adds one event's rotation and returns the whole steps it completes (positive for
    // positive rotation); the rest waits for the next event. Turning the wheel the other way
    // drops the rest gathered in the old direction. An event without a positive delta makes
    // no step and leaves the rest alone.
    int add(int rotation, int delta);
    void reset() { m_rest = 0; }

private:
    int m_rest = 0;
};

// The horizontal view start, in scroll units, after `steps` wheel steps from `viewStart`:
// one unit per step, toward the start for positive steps, held between 0 and the last unit
// at which the client area still lies within the scrollable area (0 when the unit size is 0
// or less).
int horizontalWheelTarget(int viewStart, int steps, int scrollableWidth, int clientWidth, int pixelsPerUnit);
