#pragma once
// Lets the toolkit handle its pending events (painting, timers, simulated input) for a while.
#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

inline void pumpEventsFor(int ms)
{
    wxStopWatch watch;
    do {
        wxYield();
        wxMilliSleep(5);
    } while (watch.Time() < ms);
}
