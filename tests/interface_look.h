#pragma once
// Sets the interface colour mode (light or dark) and asks the toolkit for the same variant
// of its theme for one test, as the program does at start; the old mode and variant are put
// back afterwards.
#include "UtilsAppearance.h"
#include "interface_mode.h"

class InterfaceLookFor {
public:
    explicit InterfaceLookFor(InterfaceColorMode mode) : m_mode(mode), m_wasDark(qbApplicationAppearanceIsDark())
    {
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
    }
    ~InterfaceLookFor() { qbSetApplicationAppearance(m_wasDark); }
    InterfaceLookFor(const InterfaceLookFor&) = delete;
    InterfaceLookFor& operator=(const InterfaceLookFor&) = delete;

private:
    InterfaceModeFor m_mode;
    bool m_wasDark;
};
