#pragma once
// The style bar's change events. Each is a wxCommandEvent whose id is the bar's window id and
// whose client data points to its payload:
//   EVT_FILL_COLOR_CHANGED, EVT_STROKE_COLOR_CHANGED   one wxColour (markers included)
//   EVT_STROKE_WIDTH_CHANGED                           one double
//   EVT_OPACITY_CHANGED                                one int, percent
//   EVT_LINE_CAP_CHANGED                               one int: 0 butt, 1 round, 2 square
//   EVT_LINE_JOIN_CHANGED                              one int: 0 miter, 1 round, 2 bevel
//   EVT_POS_AND_SIZE_CHANGED                           one floatBox: x, y, x + width, y + height
// The payload lives only while the event is dispatched: a receiver reads it inside its handler
// and keeps no pointer to it.
#include <wx/colour.h>
#include <wx/event.h>

#include <memory>

#include "Utils.h"

wxDECLARE_EVENT(EVT_FILL_COLOR_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_STROKE_COLOR_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_STROKE_WIDTH_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_OPACITY_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_LINE_CAP_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_LINE_JOIN_CHANGED, wxCommandEvent);
wxDECLARE_EVENT(EVT_POS_AND_SIZE_CHANGED, wxCommandEvent);

// Builds the event with a fresh copy of `value` as its payload, has `handler` process it at
// once and releases the payload when processing ends, however it ends (a handler that throws
// included). What the handler returned.
template <class T>
bool sendPayloadEvent(wxEvtHandler& handler, wxEventType type, int id, const T& value)
{
    auto payload = std::make_unique<T>(value);
    wxCommandEvent event(type, id);
    event.SetClientData(payload.get());
    event.SetEventObject(&handler);
    const bool handled = handler.ProcessEvent(event);
    return handled;
}

// The payload of an event of the bar, or null when the event carries none.
template <class T>
const T* payloadOf(const wxCommandEvent& event)
{
    return static_cast<const T*>(event.GetClientData());
}
