// Path data from any writer brought into the document's own form at the Decimals setting:
// what is written is decided by the written numbers, so no point repeats and no segment is
// written without length.
#include <gtest/gtest.h>

#include "Globals.h"
#include "PathDataWriting.h"
#include "PathEditor.h"

#include <string>

namespace {

class DecimalsSetting {
public:
    explicit DecimalsSetting(int decimals) : m_saved(gDecimalPrecision) { gDecimalPrecision = decimals; }
    ~DecimalsSetting() { gDecimalPrecision = m_saved; }
    DecimalsSetting(const DecimalsSetting&) = delete;
    DecimalsSetting& operator=(const DecimalsSetting&) = delete;

private:
    int m_saved;
};

TEST(PathDataInDocumentForm, WritesWhatTheWrittenNumbersDraw)
{
    const struct {
        const char* name;
        int decimals;
        const char* data;
        const char* expected;
    } cases[] = {
        {"engine text with blanks", 2, "M 8.967 2 L 8.933 2.002 L 8.9 2.1 z", "M8.97,2L8.93,2L8.9,2.1z"},
        {"the same at four decimals", 4, "M 8.967 2 L 8.933 2.002 L 8.9 2.1 z", "M8.967,2L8.933,2.002L8.9,2.1z"},
        {"a tiny number", 2, "M0,0L10,0.00013L10,10z", "M0,0L10,0L10,10z"},
        {"a tiny number at four decimals", 4, "M0,0L10,0.00013L10,10z", "M0,0L10,.0001L10,10z"},
        {"repeated points", 2, "M0,0L-.99,6.34L-.99,6.34L-.99,6.34L5,5z", "M0,0L-.99,6.34L5,5z"},
        {"a point that rounds onto the one before", 2, "M0,0L10,0L10.001,0.004L10,10L0,10L0,0z",
         "M0,0L10,0L10,10L0,10z"},
        {"the line back to the start is the z's", 2, "M0,0L10,0L10,10L0,0Z", "M0,0L10,0L10,10z"},
        {"a curve with its handles on its ends", 2, "M0,0C0.001,0,10,0.002,10,0L10,10z", "M0,0L10,0L10,10z"},
        {"a curve without length", 2, "M0,0L10,0C10,0,10,0,10,0L10,10z", "M0,0L10,0L10,10z"},
        {"a closed loop of one curve", 2, "M0,0C10,0,10,10,0,0z", "M0,0C10,0,10,10,0,0z"},
        {"a sub-path shrunk to a point", 2, "M0,0L10,0L10,10zM20,20L20.001,20z", "M0,0L10,0L10,10z"},
        {"nothing with length", 2, "M1,1L1.001,1zM5,5", ""},
        {"an open path stays open", 2, "M0,0L10,0C15,0,15,10,10,10", "M0,0L10,0C15,0,15,10,10,10"},
        {"relative, horizontal and vertical", 2, "m1 1h10v10h-10z", "M1,1L11,1L11,11L1,11z"},
        {"a quadratic as its cubic", 2, "M0,0Q3,6,6,0z", "M0,0C2,4,4,4,6,0z"},
        {"drawing on after a close", 2, "M0,0L10,0L10,10zL0,10L-5,5z", "M0,0L10,0L10,10zM0,0L0,10L-5,5z"},
        {"a negative zero", 2, "M-0.001,0L10,-0.004L10,10z", "M0,0L10,0L10,10z"},
        {"empty data", 2, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecimalsSetting decimals(c.decimals);
        const std::string written = pathDataInDocumentForm(c.data);
        EXPECT_EQ(written, c.expected);
        // Written once more, it stays as it is.
        EXPECT_EQ(pathDataInDocumentForm(written), written);
    }
}

// The document brings every single sub-path through the editable path when it rebuilds its
// lists: what this writes must come out of that unchanged.
TEST(PathDataInDocumentForm, ReadsBackIntoTheSameTextThroughTheEditablePath)
{
    const DecimalsSetting decimals(2);
    for (const char* data : {"M 8.967 2 L 8.933 2.002 C 9 3 10.004 4 11.75 0.001343 L 8.9 2.1 z",
                             "M0,0C0.001,0,10,0.002,10,0L10,10L0,0z", "M0,0L10,0C15,0,15,10,10,10"}) {
        SCOPED_TRACE(data);
        const std::string written = pathDataInDocumentForm(data);
        EditableSVGPath model;
        model.parseSVGPathData(wxString::FromAscii(written.c_str()), floatPoint{0, 0});
        model.initializePoints(0);
        EXPECT_EQ(model.toSVGPathText(), written);
    }
}

// Data that cannot be read as a whole is not cut down to the part before the fault.
TEST(PathDataInDocumentForm, LeavesUnreadableDataAsItIs)
{
    EXPECT_EQ(pathDataInDocumentForm("M0,0L10,0L10"), "M0,0L10,0L10");
    EXPECT_EQ(pathDataInDocumentForm("M0,0Lx"), "M0,0Lx");
}

}  // namespace
