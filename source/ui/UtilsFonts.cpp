#include "UtilsFonts.h"

#include "UtilsInterface.h"

#include <wx/fontenum.h>
#include <wx/window.h>

wxFont gBoldFont;
wxFont gNormalFont;

namespace {

// Exact names only: the toolkit would hand out some other font for a missing face.
bool isFaceInstalled(const wxArrayString& faces, const wxString& face)
{
    return faces.Index(face, true) != wxNOT_FOUND;
}

}  // namespace

// The toolkit refuses a face it does not know and leaves a refused font invalid, so the face
// is tried on a copy; on refusal the original changes only its family.
void QbSetFontFaceOrFamily(wxFont& font, const wxString& face, wxFontFamily fallback)
{
    if (!font.IsOk())
        return;
    wxFont trial(font);
    if (trial.SetFaceName(face) && trial.IsOk()) {
        font = trial;
        return;
    }
    font.SetFamily(fallback);
}

void QbSetFontFaceName(wxFont& font)
{
    QbSetFontFaceOrFamily(font, "Helvetica", wxFONTFAMILY_DEFAULT);
}

const wxFont& QbLightTitleFont(const wxFont& base)
{
    static wxFont titleFont;
    if (!titleFont.IsOk()) {
        titleFont = base;
        QbSetFontFaceName(titleFont);
        titleFont.SetPixelSize(wxSize(0, ScreenScale(24)));
        titleFont.SetNumericWeight(300);
    }
    return titleFont;
}

void QbSetFontFaceNameMono(wxFont& font)
{
    QbSetFontFaceOrFamily(font, "Courier", wxFONTFAMILY_TELETYPE);
}

wxFont CreateFixedFont(int size)
{
    if (size < 1)
        return wxFont();
    const wxArrayString faces = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    for (const char* face : {"Consolas", "Menlo"}) {
        if (isFaceInstalled(faces, face))
            return wxFont(size, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
    }
    return wxFont(size, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false);
}

int QbGetTranslatedTextWidth(const wxString& text, const wxWindow* window, const wxFont& font)
{
    if (window == nullptr)
        return 0;
    int width = 0;
    int height = 0;
    window->GetTextExtent(QbGetTranslatedString(text), &width, &height, nullptr, nullptr,
                          font.IsOk() ? &font : nullptr);
    return width;
}
