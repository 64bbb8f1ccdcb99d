#pragma once
// Sets the interface colour mode (light or dark) for one test and puts the old one back.
#include "Globals.h"

#include <ostream>

class InterfaceModeFor {
public:
    explicit InterfaceModeFor(InterfaceColorMode mode) : previous_(gInterfaceColorMode) { gInterfaceColorMode = mode; }
    ~InterfaceModeFor() { gInterfaceColorMode = previous_; }
    InterfaceModeFor(const InterfaceModeFor&) = delete;
    InterfaceModeFor& operator=(const InterfaceModeFor&) = delete;

private:
    InterfaceColorMode previous_;
};

// A failed comparison names the mode ("dark"), or gives the number of one outside the three.
inline void PrintTo(InterfaceColorMode mode, std::ostream* out)
{
    switch (mode) {
    case InterfaceColorMode::system: *out << "system"; return;
    case InterfaceColorMode::light: *out << "light"; return;
    case InterfaceColorMode::dark: *out << "dark"; return;
    }
    *out << "InterfaceColorMode(" << int(mode) << ")";
}
