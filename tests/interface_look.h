#pragma once
// Sets the interface colour mode (light or dark) with its colours and asks the toolkit for the
// same variant of its theme for one test, as the program does at start; the old mode, colours
// and variant are put back afterwards.
#include "InterfaceColors.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"

class InterfaceLookFor {
public:
    explicit InterfaceLookFor(InterfaceColorMode mode)
        : m_was(gInterfaceColorMode), m_mode(mode), m_wasDark(qbApplicationAppearanceIsDark())
    {
        setInterfaceColors(mode);
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
    }
    ~InterfaceLookFor()
    {
        setInterfaceColors(m_was);
        qbSetApplicationAppearance(m_wasDark);
    }
    InterfaceLookFor(const InterfaceLookFor&) = delete;
    InterfaceLookFor& operator=(const InterfaceLookFor&) = delete;

private:
    InterfaceColorMode m_was;
    InterfaceModeFor m_mode;
    bool m_wasDark;
};
