// The German locale (decimal comma) as the process's number locale for the length of a scope,
// so that a test can show that numbers are read and written the same under it. The build
// compiles it into the build folder and points LOCPATH there.
#pragma once

#include <clocale>
#include <string>

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : m_previous(std::setlocale(LC_NUMERIC, nullptr))
    {
        m_active = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }

    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // False when the locale is not available; the caller skips its checks.
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
