#pragma once
// Collects what commands hand to the document's message handler while it lives, and puts the
// previous handler back when it goes.
#include "SvgDocument.h"

#include <string>
#include <vector>

class MessageCapture {
public:
    struct Message {
        std::string text;
        std::string caption;
        long style = 0;
    };

    MessageCapture()
    {
        m_previous = setDocumentMessageHandler([this](const wxString& text, const wxString& caption, long style) {
            messages.push_back({std::string(text.utf8_str()), std::string(caption.utf8_str()), style});
        });
    }
    ~MessageCapture() { setDocumentMessageHandler(m_previous); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<Message> messages;

private:
    DocumentMessageHandler m_previous;
};
