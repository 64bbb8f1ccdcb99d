#include "AutoSaveChoices.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <chrono>

const char* const kRecoveryOfferCaption = "Recover Unsaved Work";

int64_t steadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void AutoSaveCadence::setClock(SteadyClockMs clock)
{
    m_clock = std::move(clock);
    m_last = m_clock();
}

bool AutoSaveCadence::due(int intervalSeconds)
{
    const int64_t now = m_clock();
    if ((now - m_last) / 1000 < intervalSeconds)
        return false;
    m_last = now;
    return true;
}

RecoveredIdentity recoveredIdentity(const wxString& headerPath, const std::function<bool(const wxString&)>& fileExists,
                                    int& nameNumber)
{
    // Only an absolute path names a file: a bare name ("Icon 2") must not find one in the
    // folder the program happens to run in.
    if (wxFileName(headerPath).IsAbsolute() && fileExists(headerPath))
        return {headerPath, wxFileName(headerPath).GetFullName()};
    return {wxString(), wxString::Format("%s %d", _("Icon"), nameNumber++)};
}

wxString recoveryOfferMessage(const wxString& fullAppName)
{
    return fullAppName + _(" quit unexpectedly. Would you like to recover your unsaved work?");
}
