#pragma once
// The theme of one test: the interface mode with its colours and the system appearance; all
// three are put back afterwards.
#include "InterfaceColors.h"
#include "UtilsAppearance.h"
#include "interface_mode.h"

#include <optional>

class ThemeFor {
public:
    ThemeFor(InterfaceColorMode mode, bool systemDark) : m_mode(mode)
    {
        setInterfaceColors(mode);
        qbSetSystemDarkThemeOverride(systemDark);
    }
    ~ThemeFor()
    {
        setInterfaceColors(InterfaceColorMode::light);
        qbSetSystemDarkThemeOverride(std::nullopt);
    }
    ThemeFor(const ThemeFor&) = delete;
    ThemeFor& operator=(const ThemeFor&) = delete;

private:
    InterfaceModeFor m_mode;
};
