// Saving from the window side: a never-saved document asks for a path, a saved one does not.
#include <gtest/gtest.h>

#include "DocumentSaving.h"
#include "SvgDocument.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cstdlib>

namespace {

wxString folder()
{
    const char* home = std::getenv("HOME");
    return wxString(home ? home : "/tmp");
}

TEST(DocumentSaving, AsksForAPathOnlyWhileTheDocumentHasNone)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.New("Icon", 16, 16));
    int asked = 0;
    wxString offeredName;
    const wxString target = folder() + "/saved.svg";
    const SavePathChooser choose = [&](const wxString& name) {
        ++asked;
        offeredName = name;
        return target;
    };
    ASSERT_TRUE(saveDocument(doc, choose));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offeredName, "Icon");
    EXPECT_TRUE(wxFileExists(target));
    EXPECT_EQ(doc.getFilePath(), target);

    doc.addChanges(1);
    ASSERT_TRUE(saveDocument(doc, choose));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(doc.isModified());
}

TEST(DocumentSaving, CancelledChoiceSavesNothing)
{
    qbSvgDocument doc;
    ASSERT_TRUE(doc.New("Icon", 16, 16));
    doc.addChanges(1);
    EXPECT_FALSE(saveDocument(doc, [](const wxString&) { return wxString(); }));
    EXPECT_TRUE(doc.getFilePath().empty());
    EXPECT_TRUE(doc.isModified());
    // The document alone never asks: without a path it refuses.
    EXPECT_FALSE(doc.Save());
}

}  // namespace
