// Values kept in the configuration as text: integer and string lists, dates, and the daily
// update-check test, with a real INI file in the private HOME.
#include <gtest/gtest.h>

#include "Globals.h"
#include "UtilsSettings.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

#include <climits>
#include <memory>
#include <vector>

namespace {

// The INI file's path is already absolute: the toolkit is not to put it under the user's
// configuration folder (which it would ask the application object for, and there is none).
constexpr long kAbsolutePath = wxCONFIG_USE_RELATIVE_PATH;

// Checks the conversions between configuration text and integer lists, string lists and dates,
// then the daily check that rests on a stored date. The list tests work on values in memory. The
// date tests share a fixture that opens an INI file, publishes it through gAppConfig and takes
// both away again. Flush must come before a second object reads the file, because wxFileConfig
// holds changes in memory until then.
std::vector<int> toVector(const wxArrayInt& values)
{
    return std::vector<int>(values.begin(), values.end());
}

wxArrayInt toArray(const std::vector<int>& values)
{
    wxArrayInt array;
    for (int value : values)
        array.push_back(value);
    return array;
}

TEST(IntArrayText, WrittenAsSignedDecimalsAndReadBack)
{
    struct Case {
        std::vector<int> values;
        const char* text;
    };
    const Case cases[] = {
        {{16, 24, 32}, "16;24;32"},
        {{}, ""},
        {{-1}, "-1"},
        {{0, INT_MAX, INT_MIN}, "0;2147483647;-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wxString text = "stale";
        IntArrayToString(toArray(c.values), &text);
        EXPECT_EQ(text, c.text);
        wxArrayInt read;
        // The leftover 99 shows that reading replaces the list instead of appending to it; for the
        // empty text the result must be an empty list.
        read.push_back(99);
        StringToIntArray(text, &read);
        EXPECT_EQ(toVector(read), c.values);
    }
}

TEST(IntArrayText, OldUnsignedFormAndFieldsThatAreNoNumbers)
{
    struct Case {
        const char* text;
        std::vector<int> values;
    };
    // 18446744073709551615 is 2^64 - 1, which is -1 when taken as a signed 64-bit value, and
    // 18446744071562067968 is 2^64 - 2^31, which is INT_MIN. One less than that would be
    // -2147483649, outside the int range, so the field is skipped. A leading blank or plus sign
    // also disqualifies a field, as " 8" and "+4" show.
    const Case cases[] = {
        // Older versions wrote negative values in their sign-widened unsigned form.
        {"18446744073709551615", {-1}},
        {"16;18446744071562067968", {16, INT_MIN}},
        // Fields that are no whole decimal number within the int range are skipped.
        {"16;;32;", {16, 32}},
        {"16;abc;1.5;32px; 8;+4", {16}},
        {"2147483648;-2147483649;18446744071562067967;99999999999999999999", {}},
        {";", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        wxArrayInt read;
        StringToIntArray(c.text, &read);
        EXPECT_EQ(toVector(read), c.values);
    }
}

TEST(IntArrayComparison, SortsAscendingAndDescendingAlsoAtTheExtremes)
{
    wxArrayInt values = toArray({300, INT_MIN, 16, INT_MAX, -1, 48});
    values.Sort(ArrayInt_CMP_Up);
    EXPECT_EQ(toVector(values), (std::vector<int>{INT_MIN, -1, 16, 48, 300, INT_MAX}));
    values.Sort(ArrayInt_CMP_Down);
    EXPECT_EQ(toVector(values), (std::vector<int>{INT_MAX, 300, 48, 16, -1, INT_MIN}));
    // For near values the result is the plain difference, 32 - 24 = 8, and its negation for the
    // descending order. INT_MAX - INT_MIN does not fit an int, yet the sorts above need the right
    // sign there too.
    int a = 32, b = 24;
    EXPECT_EQ(ArrayInt_CMP_Up(&a, &b), 8);
    EXPECT_EQ(ArrayInt_CMP_Down(&a, &b), -8);
}

TEST(StringArrayText, JoinedWithBarsAndSplitAtEveryBar)
{
    wxArrayString values;
    values.push_back("first");
    // The bar inside this item is not escaped, so two items are written and three are read back. A
    // list survives the round trip only if its items hold no bar.
    values.push_back("left|right");
    wxString text;
    StringArrayToString(values, &text);
    EXPECT_EQ(text, "first|left|right");
    wxArrayString read;
    StringToStringArray(text, &read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], "first");
    EXPECT_EQ(read[1], "left");
    EXPECT_EQ(read[2], "right");

    // Both outputs still hold the earlier results, so these calls also show that empty input
    // clears them.
    StringArrayToString(wxArrayString(), &text);
    EXPECT_EQ(text, "");
    StringToStringArray("", &read);
    EXPECT_TRUE(read.empty());
    // Two bars in a row give an empty item, but the bar at the end adds none: the items are a, the
    // empty text and b.
    StringToStringArray("a||b|", &read);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[1], "");
}

// A configuration in an INI file in the private HOME, installed as gAppConfig.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path_ = wxFileName::GetHomeDir() + "/settings-test.ini";
        config_ = std::make_unique<wxFileConfig>("Trellisform", "Quorbel", path_, wxString(),
                                                 wxCONFIG_USE_LOCAL_FILE | kAbsolutePath);
        // The global only borrows the object; config_ owns it.
        gAppConfig = config_.get();
    }
    void TearDown() override
    {
        // The global is cleared first so that it does not point at a destroyed object. The file
        // goes last, because a wxFileConfig writes unsaved changes when it is destroyed and would
        // create the file again.
        gAppConfig = nullptr;
        config_.reset();
        wxRemoveFile(path_);
    }
    wxString path_;
    std::unique_ptr<wxFileConfig> config_;
};

TEST_F(ConfigurationTest, DateTimeRoundTripsToTheSecond)
{
    const wxDateTime now = wxDateTime::Now();
    ASSERT_TRUE(WriteDateTime(config_.get(), "Persistent_Options/Stamp", now));
    ASSERT_TRUE(config_->Flush());

    // Read back from the file by a fresh configuration object.
    wxFileConfig reopened("Trellisform", "Quorbel", path_, wxString(), wxCONFIG_USE_LOCAL_FILE | kAbsolutePath);
    wxString text;
    ASSERT_TRUE(reopened.Read("Persistent_Options/Stamp", &text));
    // Pins the stored form: a T between date and time, whole seconds and no time zone.
    EXPECT_EQ(text, now.Format("%Y-%m-%dT%H:%M:%S"));
    wxDateTime read;
    ASSERT_TRUE(ReadDateTime(&reopened, "Persistent_Options/Stamp", &read));
    EXPECT_EQ(read.GetTicks(), now.GetTicks());
}

TEST_F(ConfigurationTest, DateTimeThatIsMissingOrNoDateLeavesTheValue)
{
    // 1 February 2020, 03:04:05, a valid date that no case spells, so a failed read that still
    // touches the output is noticed.
    const wxDateTime before(1, wxDateTime::Feb, 2020, 3, 4, 5);
    struct Case {
        const char* name;
        const char* text;  // null: the key is missing
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"no date", "yesterday"},
        {"date alone", "2024-05-17"},
        {"blank separator", "2024-05-17 09:41:07"},
        {"trailing text", "2024-05-17T09:41:07Z"},
        {"no such month", "2024-13-17T09:41:07"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case wrote, so that a null text really means a missing key.
        config_->DeleteEntry("Persistent_Options/Stamp");
        if (c.text != nullptr)
            config_->Write("Persistent_Options/Stamp", wxString(c.text));
        wxDateTime value = before;
        EXPECT_FALSE(ReadDateTime(config_.get(), "Persistent_Options/Stamp", &value));
        EXPECT_EQ(value, before);
    }
    wxDateTime value = before;
    EXPECT_FALSE(ReadDateTime(nullptr, "Persistent_Options/Stamp", &value));
    EXPECT_FALSE(WriteDateTime(nullptr, "Persistent_Options/Stamp", wxDateTime::Now()));
    // A default-constructed wxDateTime is invalid, and writing it is refused.
    EXPECT_FALSE(WriteDateTime(config_.get(), "Persistent_Options/Stamp", wxDateTime()));
}

TEST_F(ConfigurationTest, UpdateCheckIsDueAfterADay)
{
    const wxDateTime now = wxDateTime::Now();
    struct Case {
        const char* name;
        wxDateTime stored;
        bool due;
    };
    // The function under test takes the time itself, slightly later than now. Cases an hour to
    // either side of the limit keep that delay from changing the result. A stamp in the future
    // counts as recent.
    const Case cases[] = {
        {"23 hours ago", now - wxTimeSpan::Hours(23), false},
        {"25 hours ago", now - wxTimeSpan::Hours(25), true},
        {"tomorrow", now + wxTimeSpan::Day(), false},
        {"just now", now, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteDateTime(gAppConfig, kLastUpdateCheckKey, c.stored));
        ASSERT_TRUE(config_->Flush());
        EXPECT_EQ(LastUpdateCheckMoreThan24h(), c.due);
    }

    // Text that is no date, a missing key and no configuration at all each make the check due, so
    // an unusable stamp cannot put it off for ever.
    config_->Write(kLastUpdateCheckKey, wxString("not a date"));
    EXPECT_TRUE(LastUpdateCheckMoreThan24h());
    config_->DeleteEntry(kLastUpdateCheckKey);
    EXPECT_TRUE(LastUpdateCheckMoreThan24h());
    gAppConfig = nullptr;
    EXPECT_TRUE(LastUpdateCheckMoreThan24h());
}

}  // namespace
