#pragma once
// The interface's appearance. The numbers are the ones the configuration stores; the requested
// mode may follow the system, which start-up resolves to light or dark.
enum class InterfaceColorMode : int {
    system = 0,
    light = 1,
    dark = 2
};
