// Percent-encoded query values and Basic proxy authorisation values.
#include <gtest/gtest.h>

#include "UtilsWebText.h"

namespace {

// Checks two encoders against fixed results. URLEncode turns a blank into a plus and keeps
// characters such as / ? = and &, so it does not protect them inside a single value. Characters
// outside the kept set become one percent group for each UTF-8 byte, which makes three for U+20AC.
TEST(URLEncode, KeepsTheSafeCharactersAndEncodesUtf8Bytes)
{
    const struct {
        const wchar_t* text;
        const char* expected;
    } cases[] = {
        {L"a b", "a+b"},          {L"/path?x=1&y=2", "/path?x=1&y=2"},
        {L"Az09-._", "Az09-._"},  {L"~", "%7E"},
        {L"#%+", "%23%25%2B"},    {L"\u00E9", "%C3%A9"},
        {L"\u20AC", "%E2%82%AC"}, {L"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(URLEncode(c.text), c.expected);
    }
}

TEST(qbGenerateAuthString, BasicSchemeOverLowBytesOfUserColonPassword)
{
    // The colon is encoded even when both parts are empty: its single byte 3A gives "Og==".
    const struct {
        const wchar_t* user;
        const wchar_t* password;
        const char* expected;
    } cases[] = {
        {L"user", L"pass", "Basic dXNlcjpwYXNz"}, {L"user", L"", "Basic dXNlcjo="}, {L"", L"", "Basic Og=="},
        {L"\u00E9", L"x", "Basic 6Tp4"},  // ISO 8859-1 byte E9
        {L"\u20AC", L"", "Basic rDo="},   // only the low byte AC of U+20AC
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(qbGenerateAuthString(c.user, c.password), c.expected);
    }
}

}  // namespace
