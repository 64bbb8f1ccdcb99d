#pragma once
// The program's web addresses set for one test's run and put back after it, whatever the build
// names: a test of a build with addresses and one of a build without run in the same binary.
#include "WebAddresses.h"

class WebAddressesFor {
public:
    explicit WebAddressesFor(const WebAddresses& addresses) : m_saved(webAddresses()) { webAddresses() = addresses; }
    ~WebAddressesFor() { webAddresses() = m_saved; }
    WebAddressesFor(const WebAddressesFor&) = delete;
    WebAddressesFor& operator=(const WebAddressesFor&) = delete;

private:
    WebAddresses m_saved;
};

// A build with every address, all of them reserved example names that lead nowhere.
inline WebAddresses exampleWebAddresses()
{
    return {"www.example.com", "icons.example.com", "shop.example.org/icons", "updates.example.com"};
}
