#pragma once
// How many device pixels a screen has per window (logical) pixel. This toolkit scales screens
// by whole numbers only (GDK_SCALE), so pictures rendered at that many times their size land
// one to one on the screen's pixels instead of being enlarged and blurred.
class wxDC;
class wxWindow;

// The device pixels per logical pixel of what `dc` draws on (a window's screen, or a bitmap
// made for one): 1 on an ordinary screen, 2 at a doubled scale.
int deviceScaleOf(const wxDC& dc);
// The same for the screen `window` shows on.
int deviceScaleOf(const wxWindow& window);
// The same for the display's screens, for pictures made before any window shows them (the
// tools' cursors): the scale the toolkit enlarges them to.
int displayDeviceScale();
