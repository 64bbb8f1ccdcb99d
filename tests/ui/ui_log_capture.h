#pragma once
// Counts what is written to the toolkit's log while it lives, so that a test can show that a
// failure stayed quiet (or was reported); the previous log target comes back afterwards.
#include <wx/log.h>
#include <wx/string.h>

#include <vector>

class LogCapture : public wxLog {
public:
    LogCapture() : previous_(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<wxString>& messages() const { return messages_; }

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages_.push_back(message);
    }

private:
    wxLog* previous_;
    std::vector<wxString> messages_;
};
