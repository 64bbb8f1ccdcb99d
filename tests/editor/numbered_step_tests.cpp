// Numbered steps of an explanation taken apart into the number and the text that wraps under
// its own first word.
#include <gtest/gtest.h>

#include "NumberedStep.h"

TEST(NumberedStep, NumberAndTextApart)
{
    // A number is digits closed by a dot or bracket, then white space, then some text. If any part
    // is missing, the number is empty and the whole step comes back untouched, even the trailing
    // spaces of "2.   ". "1.5 px" fails because a digit follows the dot.
    const struct {
        const char* step;
        const char* number;
        const char* text;
    } cases[] = {
        {"1.  A copy of the selected elements is merged to form a mask.", "1.",
         "A copy of the selected elements is merged to form a mask."},
        {"12) Twelfth", "12)", "Twelfth"},
        {"3.\tTabbed", "3.", "Tabbed"},
        {"No number here", "", "No number here"},
        {"1.5 px is a value", "", "1.5 px is a value"},
        {"2.", "", "2."},
        {"2.   ", "", "2.   "},
        {"7x. odd", "", "7x. odd"},
        {". nothing before", "", ". nothing before"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        const NumberedStep step = splitNumberedStep(wxString::FromUTF8(c.step));
        EXPECT_EQ(step.number, wxString::FromUTF8(c.number));
        EXPECT_EQ(step.text, wxString::FromUTF8(c.text));
    }
    // Text beyond ASCII must survive the split whole, with both spaces after the number removed.
    const NumberedStep translated = splitNumberedStep(wxString::FromUTF8("2.  Затем маска расширяется."));
    EXPECT_EQ(translated.number, "2.");
    EXPECT_EQ(translated.text, wxString::FromUTF8("Затем маска расширяется."));
}
