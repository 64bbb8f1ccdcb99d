#pragma once

// Benchmarks of the window side start the toolkit once, on first use; they report an error
// rather than crash when no display is there (run them under tests/with-display.sh).

#include <wx/app.h>
#include <wx/init.h>

inline bool toolkitReady()
{
    static const bool ready = [] {
        wxApp::SetInstance(new wxApp());
        return wxInitialize();
    }();
    return ready;
}
