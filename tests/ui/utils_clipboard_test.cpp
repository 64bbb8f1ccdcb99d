// The system clipboard as text, on the virtual display.
#include <gtest/gtest.h>

#include "UtilsClipboard.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>

namespace {

TEST(Clipboard, NonAsciiTextRoundTrip)
{
    const wxString text = wxString::FromUTF8("<svg>Grüße \xE2\x9C\x93 \xE5\x9B\xBE\xE6\xA0\x87</svg>\n");
    ASSERT_TRUE(copyToClipboard(text));
    EXPECT_TRUE(hasClipboardText());
    EXPECT_EQ(getClipboardText(), text);
}

TEST(Clipboard, ABitmapIsNoText)
{
    // The toolkit offers bitmaps on the clipboard as PNG.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    ASSERT_TRUE(copyToClipboard("something before"));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxBitmap picture(16, 16);
    ASSERT_TRUE(wxTheClipboard->SetData(new wxBitmapDataObject(picture)));
    wxTheClipboard->Close();

    EXPECT_FALSE(hasClipboardText());
    EXPECT_EQ(getClipboardText(), wxString());
}

}  // namespace
