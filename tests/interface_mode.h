#pragma once
// Sets the interface colour mode (1 light, 2 dark) for one test and puts the old one back.
#include "Globals.h"

class InterfaceModeFor {
public:
    explicit InterfaceModeFor(int mode) : previous_(gInterfaceColorMode) { gInterfaceColorMode = mode; }
    ~InterfaceModeFor() { gInterfaceColorMode = previous_; }
    InterfaceModeFor(const InterfaceModeFor&) = delete;
    InterfaceModeFor& operator=(const InterfaceModeFor&) = delete;

private:
    int previous_;
};
