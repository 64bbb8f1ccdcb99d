#pragma once
// Texts that go into web requests: percent-encoded query values and the value of a Basic
// proxy authorisation header.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/string.h>

// Letters and digits of ASCII and & - . / = ? _ stay; a space becomes "+"; every other
// character becomes its UTF-8 bytes, each as "%" and two upper-case hexadecimal digits
// ("é" gives "%C3%A9", "~" gives "%7E").
wxString URLEncode(const wxString& text);

// "Basic " and the padded standard Base64 of "user:password", each character giving its low
// eight bits as one byte: characters up to U+00FF come out as ISO 8859-1, higher ones lose
// their upper bits. The transport never sends this value itself (it hands proxy credentials
// to the library as proxy credentials, in UTF-8).
wxString qbGenerateAuthString(const wxString& user, const wxString& password);
