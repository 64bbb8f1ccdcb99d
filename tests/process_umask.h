// The process's umask as a test sets it and reads it: set for the scope of a test (on the test's
// own thread, before it starts any other) and given back after, and read from the kernel's
// status of the process, which changes nothing (asking umask() for it would set it).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <fstream>
#include <optional>
#include <string>

// The umask as the kernel shows it in /proc/self/status; nothing when it cannot be read.
inline std::optional<mode_t> currentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return mode_t(std::stoul(line.substr(6), nullptr, 8));
    return std::nullopt;
}

class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_previous); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_previous;
};
