// The entry points that read hexadecimal colour text share one reader but not one form: the
// colour picker's field, the typed check, colours in attributes and palettes, and the style
// bar's HTML entry each take what their own callers expect. One table pins every entry on the
// same texts, so that no entry drifts towards another's form.
#include <gtest/gtest.h>

#include "ColorPickerConversions.h"
#include "ControlBarHtmlColor.h"
#include "SvgTextUtils.h"
#include "Utils.h"

#include <cstdint>
#include <optional>

namespace {

std::optional<uint32_t> asRgba(bool read, const wxColour& colour)
{
    return read ? std::optional<uint32_t>(wxColorToUint32(colour)) : std::nullopt;
}

TEST(HexColorEntries, EachEntryKeepsItsOwnForm)
{
    const std::optional<uint32_t> no;
    const struct {
        const char* name;
        wxString text;
        bool pickerField;                   // isHtmlColor, and HtmlColorToRGB gives `entry`'s colour
        bool typed;                         // ValidateHtmlColor
        std::optional<uint32_t> withAlpha;  // colorFromHexString
        std::optional<uint32_t> entry;      // colorFromHtmlEntry
    } cases[] = {
        {"hash and three digits", "#abc", true, true, 0xAABBCCFF, 0xAABBCCFF},
        {"three digits alone", "fed", true, false, 0xFFEEDDFF, 0xFFEEDDFF},
        {"six digits, mixed case", "#A0b1C2", true, true, 0xA0B1C2FF, 0xA0B1C2FF},
        {"white space around", " \t#000\n", true, false, 0x000000FF, 0x000000FF},
        {"vertical tab and form feed", "\v#123\f", true, false, 0x112233FF, 0x112233FF},
        {"four digits", "#abcd", false, false, 0xAABBCCDD, no},
        {"eight digits", "#12345678", false, false, 0x12345678, no},
        {"five digits", "#12345", false, false, no, no},
        {"seven digits", "1234567", false, false, no, no},
        {"two hashes", "##abc", false, false, no, no},
        {"hash alone", "#", false, false, no, no},
        {"empty", "", false, false, no, no},
        {"a space inside", "#ab c", false, false, no, no},
        {"a colour name", "red", false, false, no, no},
        {"full-width digits", wxString::FromUTF8("#\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93"), false, false, no, no},
        {"superscript two, below 256",
         wxString::FromUTF8("#\xC2\xB2"
                            "bc"),
         false, false, no, no},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isHtmlColor(c.text), c.pickerField);
        EXPECT_EQ(ValidateHtmlColor(c.text), c.typed);
        const wxColour picked = detail::HtmlColorToRGB(c.text);
        EXPECT_EQ(asRgba(picked.IsOk(), picked), c.pickerField ? c.entry : no);
        EXPECT_EQ(detail::NormalizeHtmlColor(c.text).empty(), !c.pickerField);

        wxColour attribute(9, 9, 9);
        EXPECT_EQ(asRgba(colorFromHexString(c.text, attribute), attribute), c.withAlpha);
        wxColour entry(9, 9, 9);
        EXPECT_EQ(asRgba(colorFromHtmlEntry(c.text, entry), entry), c.entry);
    }
}

}  // namespace
