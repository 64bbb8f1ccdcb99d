#pragma once
// Learning that a window's screen scale changed. wxGTK 3.2 sends no wxEVT_DPI_CHANGED (only
// later versions do); GTK itself notifies a widget's "scale-factor" property when its window
// moves to a screen of another scale, or when the desktop changes the scale of the display
// (Wayland monitors, or the X settings' window scaling factor; a GDK_SCALE fixed at start-up
// never changes). This watches both, so it keeps working on a toolkit that sends the event.
#include <functional>

class wxWindow;
class wxDPIChangedEvent;

class DeviceScaleWatch {
public:
    // Calls `changed` after each change of the scale of `window`'s screen. Disconnects when
    // destroyed: keep it no longer than the window (a member of the window is right).
    DeviceScaleWatch(wxWindow& window, std::function<void()> changed);
    ~DeviceScaleWatch();
    DeviceScaleWatch(const DeviceScaleWatch&) = delete;
    DeviceScaleWatch& operator=(const DeviceScaleWatch&) = delete;

private:
    static void onScaleFactor(void* widget, void* property, void* watch);
    void onDpiChanged(wxDPIChangedEvent& event);

    wxWindow& m_window;
    std::function<void()> m_changed;
    void* m_widget = nullptr;
    unsigned long m_handler = 0;
};
