/*
 * Forwards two notices of a scale change, GTK's property signal and the toolkit's DPI event, to
 * one callback. Both registrations hold this object's address, so the destructor removes both. A
 * change reported by both runs the callback twice.
 */
#include "UtilsDeviceScaleWatch.h"

#include <wx/event.h>
#include <wx/window.h>

#include <gtk/gtk.h>

DeviceScaleWatch::DeviceScaleWatch(wxWindow& window, std::function<void()> changed)
    : m_window(window), m_changed(std::move(changed))
{
    if (GtkWidget* widget = window.GetHandle()) {
        m_widget = widget;
        m_handler =
            g_signal_connect(widget, "notify::scale-factor", G_CALLBACK(&DeviceScaleWatch::onScaleFactor), this);
    }
    m_window.Bind(wxEVT_DPI_CHANGED, &DeviceScaleWatch::onDpiChanged, this);
}

DeviceScaleWatch::~DeviceScaleWatch()
{
    m_window.Unbind(wxEVT_DPI_CHANGED, &DeviceScaleWatch::onDpiChanged, this);
    if (m_widget && m_handler)
        g_signal_handler_disconnect(m_widget, m_handler);
}

void DeviceScaleWatch::onScaleFactor(void*, void*, void* watch)
{
    static_cast<DeviceScaleWatch*>(watch)->m_changed();
}

void DeviceScaleWatch::onDpiChanged(wxDPIChangedEvent& event)
{
    // Lets the window's other handlers receive the event too.
    event.Skip();
    m_changed();
}
