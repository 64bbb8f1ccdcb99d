#pragma once
// The messages the registered RecordingHost is shown from the capture's construction on: the
// commands' reports of what they refused or could not do.
#include "recording_host.h"

#include <stdexcept>
#include <vector>

class MessageCapture {
public:
    MessageCapture() : messages(registeredHost().messages) { messages.clear(); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<RecordingHost::Message>& messages;

private:
    static RecordingHost& registeredHost()
    {
        auto* host = dynamic_cast<RecordingHost*>(getEditorHost());
        if (host == nullptr)
            throw std::logic_error("a MessageCapture needs a registered RecordingHost");
        return *host;
    }
};
