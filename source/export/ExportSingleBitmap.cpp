#include "ExportSingleBitmap.h"

#include "ExportFailures.h"
#include "ExportSettings.h"
#include "ExportTasks.h"
#include "Globals.h"
#include "SvgTextUtils.h"
#include "UtilsBmp.h"
#include "UtilsFlatten.h"
#include "UtilsPng.h"
#include "UtilsPnm.h"
#include "UtilsTiff.h"
#include "UtilsWholeFile.h"

#include "document.h"

#include <wx/confbase.h>
#include <wx/imaggif.h>
#include <wx/imagjpeg.h>
#include <wx/imagpcx.h>
#include <wx/imagtga.h>
#include <wx/imagxpm.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

struct FormatRow {
    const char* shortName;
    const char* wildcard;
    const char* choiceItem;
};

const std::array<FormatRow, kBitmapExportFormatCount> kFormats = {{
    {"PNG", "PNG files (*.png)|*.png", " PNG - 32BPP RGB/Alpha Channel"},
    {"BMP", "BMP files (*.bmp)|*.bmp", " Windows BMP - 32BPP RGB/Alpha Channel"},
    {"BMP", "BMP files (*.bmp)|*.bmp", " Windows BMP - 24BPP Flat RGB Transparency"},
    {"GIF", "GIF files (*.gif)|*.gif", " GIF - 8BPP Flat Indexed Transparency"},
    {"JPEG", "JPEG files (*.jpg)|*.jpg", " JPEG - 24BPP Flat RGB"},
    {"PCX", "PCX files (*.pcx)|*.pcx", " PCX - 24BPP Flat RGB"},
    {"PNM", "PNM files (*.pnm)|*.pnm", " PNM - 24BPP Flat RGB"},
    {"TGA", "TGA files (*.tga)|*.tga", " TGA - 32BPP RGB/Alpha Channel"},
    {"TIFF", "TIFF files (*.tiff)|*.tiff", " TIFF - 32BPP RGB/Alpha Channel"},
    {"XPM", "XPM files (*.xpm)|*.xpm", " XPM - 24BPP Flat RGB"},
}};

const FormatRow* formatRow(int format)
{
    if (format < 0 || format >= kBitmapExportFormatCount)
        return nullptr;
    return &kFormats[size_t(format)];
}

// The alpha below which a GIF pixel is transparent.
constexpr unsigned char kGifAlphaThreshold = 128;
// Colours the quantiser may pick, so that one entry of the 256 stays free for the
// transparent colour.
constexpr int kGifQuantisedColours = 235;

// A handler of the toolkit for `type`, of this call's own: the toolkit's list of handlers is
// shared by the whole program, and exports encode on several threads at once.
std::unique_ptr<wxImageHandler> handlerFor(wxBitmapType type)
{
    switch (type) {
    case wxBITMAP_TYPE_GIF: return std::make_unique<wxGIFHandler>();
    case wxBITMAP_TYPE_JPEG: return std::make_unique<wxJPEGHandler>();
    case wxBITMAP_TYPE_PCX: return std::make_unique<wxPCXHandler>();
    case wxBITMAP_TYPE_TGA: return std::make_unique<wxTGAHandler>();
    case wxBITMAP_TYPE_XPM: return std::make_unique<wxXPMHandler>();
    default: return nullptr;
    }
}

// The toolkit's encoding of `image` as `type`, in memory; false when the handler fails.
bool encodeWithToolkit(const wxImage& image, wxBitmapType type, std::vector<unsigned char>& out)
{
    const std::unique_ptr<wxImageHandler> handler = handlerFor(type);
    if (!handler || !image.IsOk())
        return false;
    // Not verbose: the handler keeps its complaints out of the log (silencing the log instead
    // would switch it off for every thread when the toolkit cannot tell them apart), and the
    // failure itself is reported by the caller.
    wxMemoryOutputStream stream;
    // The handler only reads the image and its options, as the toolkit's own save passes it; a
    // copy would change the count of an image other threads may be reading.
    if (!handler->SaveFile(const_cast<wxImage*>(&image), stream, false) || !stream.IsOk())
        return false;
    out.resize(size_t(stream.GetLength()));
    return stream.CopyTo(out.data(), out.size()) == out.size();
}

// A colour that no entry of `used` has: the transparent entry must never be taken for a
// visible pixel.
uint32_t unusedColour(const std::map<uint32_t, unsigned char>& used)
{
    uint32_t candidate = 0xFF00FE;
    while (used.count(candidate) != 0)
        candidate = (candidate + 1) & 0xFFFFFF;
    return candidate;
}

// The image quantised to at most kGifQuantisedColours colours, with a palette of exactly those
// colours and one more, the mask colour, taken by every pixel whose alpha is below the
// threshold. The palette is read from the quantised pixels rather than taken from the
// quantiser, which leaves the entries of the standard colours undefined on this toolkit and
// does not shift its indices past them. False when quantising fails.
bool quantiseForGif(const wxImage& image, wxImage& indexed)
{
    if (!wxQuantize::Quantize(image, indexed, nullptr, kGifQuantisedColours, nullptr,
                              wxQUANTIZE_FILL_DESTINATION_IMAGE) ||
        !indexed.IsOk() || indexed.GetSize() != image.GetSize())
        return false;
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    const auto rgbAt = [](const unsigned char* rgb, size_t i) {
        return uint32_t(rgb[i * 3]) << 16 | uint32_t(rgb[i * 3 + 1]) << 8 | rgb[i * 3 + 2];
    };
    unsigned char* rgb = indexed.GetData();
    std::map<uint32_t, unsigned char> entries;
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t colour = rgbAt(rgb, i);
        if (entries.count(colour) == 0) {
            if (entries.size() >= 255)
                return false;
            entries.emplace(colour, static_cast<unsigned char>(entries.size()));
        }
    }
    const uint32_t mask = unusedColour(entries);
    entries.emplace(mask, static_cast<unsigned char>(entries.size()));
    std::vector<unsigned char> reds(entries.size()), greens(entries.size()), blues(entries.size());
    for (const auto& [colour, entry] : entries) {
        reds[entry] = static_cast<unsigned char>(colour >> 16);
        greens[entry] = static_cast<unsigned char>(colour >> 8);
        blues[entry] = static_cast<unsigned char>(colour);
    }
    const unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; alpha != nullptr && i < pixels; ++i)
        if (alpha[i] < kGifAlphaThreshold) {
            rgb[i * 3] = static_cast<unsigned char>(mask >> 16);
            rgb[i * 3 + 1] = static_cast<unsigned char>(mask >> 8);
            rgb[i * 3 + 2] = static_cast<unsigned char>(mask);
        }
    indexed.SetPalette(wxPalette(int(entries.size()), reds.data(), greens.data(), blues.data()));
    indexed.SetMaskColour(reds[entries[mask]], greens[entries[mask]], blues[entries[mask]]);
    return true;
}

// The bytes of `format` for the formats the toolkit or our PNM and TIFF writers make (for GIF, `image`
// is the indexed image already); false on failure.
bool encodeFormat(const wxImage& image, int format, std::vector<unsigned char>& out)
{
    // The flat formats take the image over the background, made without touching `image`.
    const auto flat = [&image] { return To24bppImage(image, gExportBackgroundColor); };
    switch (format) {
    case 3: return encodeWithToolkit(image, wxBITMAP_TYPE_GIF, out);
    case 4: {
        wxImage flattened = flat();
        if (!flattened.IsOk())
            return false;
        // The flattening makes a new image, so the option goes on afterwards.
        flattened.SetOption(wxIMAGE_OPTION_QUALITY, gBitmapJpegQuality);
        return encodeWithToolkit(flattened, wxBITMAP_TYPE_JPEG, out);
    }
    case 5: {
        const wxImage flattened = flat();
        return flattened.IsOk() && encodeWithToolkit(flattened, wxBITMAP_TYPE_PCX, out);
    }
    case 6: {
        const wxImage flattened = flat();
        return flattened.IsOk() && EncodePnm(flattened, out);
    }
    case 7: return encodeWithToolkit(image, wxBITMAP_TYPE_TGA, out);
    case 8: return EncodeTiff(image, gDefaultSaveBitmapPPI, out);
    case 9: {
        const wxImage flattened = flat();
        return flattened.IsOk() && encodeWithToolkit(flattened, wxBITMAP_TYPE_XPM, out);
    }
    default: return false;
    }
}

// The file's bytes of one of the formats (for GIF, `image` is the indexed image already); the
// reason as the encoder gives it.
Result<> encodeBitmap(const wxImage& image, int format, std::vector<unsigned char>& out)
{
    switch (format) {
    case 0: return EncodePng(image, out) ? Result<>() : Result<>(ImageTooLargeFailure("PNG"));
    case 1: return EncodeBmp(image, gDefaultSaveBitmapPPI, gBmpSaveHeaderV4, out);
    case 2: {
        PixelFlattening keyed;
        if (!keyed.setKeyed(gBmp24bppTransparencyColor, gBmp24bppMatteColor, gBmp24bppThreshold))
            return fail(_("The image could not be flattened."));
        return EncodeFlatBmp(image, keyed, gDefaultSaveBitmapPPI, out);
    }
    default: break;
    }
    if (!encodeFormat(image, format, out))
        return fail(wxString::Format(_("The image could not be encoded as %s."), BitmapExportShortName(format)));
    return {};
}

}  // namespace

wxString BitmapExportShortName(int format)
{
    const FormatRow* row = formatRow(format);
    return row ? wxString(row->shortName) : wxString();
}

wxString BitmapExportWildcard(int format)
{
    const FormatRow* row = formatRow(format);
    return row ? wxString(row->wildcard) : wxString();
}

wxString BitmapExportChoiceItem(int format)
{
    const FormatRow* row = formatRow(format);
    return row ? wxString(row->choiceItem) : wxString();
}

namespace {

// The rendered bitmap as a straight-alpha image, converted band by band on several threads
// (the memory of a large image is then also first touched on several at once); invalid when it
// cannot be allocated.
wxImage convertInBands(const wxlunasvg::Bitmap& bitmap, unsigned threads)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    const size_t bands = std::min<size_t>(size_t(height), size_t(ExportThreadCount(threads)) * 2);
    if (bands <= 1 || bitmap.data() == nullptr)
        return ConvertLunaSVGARGBBitmapToWxImage(bitmap);
    const size_t pixels = size_t(width) * size_t(height);
    // wxImage takes ownership of buffers from malloc; every byte is written below.
    auto* rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
    auto* alpha = static_cast<unsigned char*>(std::malloc(pixels));
    if (rgb == nullptr || alpha == nullptr) {
        std::free(rgb);
        std::free(alpha);
        return wxImage();
    }
    RunExportTasks(bands,
                   [&](size_t band) {
                       const int top = int(size_t(height) * band / bands);
                       ConvertLunaSVGARGBRows(bitmap, top, int(size_t(height) * (band + 1) / bands) - top, rgb, alpha);
                   },
                   threads, {});
    return wxImage(width, height, rgb, alpha, false);
}

}  // namespace

Result<wxImage> RenderBitmapForExport(const wxlunasvg::Document& document, int width, int height, unsigned threads)
{
    if (width < 1 || height < 1)
        return fail(_("Can't render SVG to bitmap."));
    const wxlunasvg::Bitmap bitmap = document.renderToBitmap(width, height, 0);
    if (bitmap.isNull())
        return fail(_("Can't render SVG to bitmap."));
    wxImage image = threads == 1 ? ConvertLunaSVGARGBBitmapToWxImage(bitmap) : convertInBands(bitmap, threads);
    if (!image.IsOk() || !image.HasAlpha())
        return fail(_("Can't convert rendered bitmap to RGB/A image."));
    return image;
}

void LoadBitmapJpegQuality()
{
    gBitmapJpegQuality = 90;
    long quality = 0;
    if (gAppConfig != nullptr && gAppConfig->Read("Options/Export/BitmapJpegQuality", &quality))
        gBitmapJpegQuality = int(std::clamp(quality, 0L, 100L));
}

namespace {

// EncodeBitmapExportFile before the failure is cleared away.
Result<> encodeKnown(const wxImage& image, int format, std::vector<unsigned char>& out, bool& ownMessage)
{
    if (formatRow(format) == nullptr)
        return fail(_("The bitmap format is not known."));
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return InvalidImageFailure();
    wxImage indexed;
    if (format == 3 && !quantiseForGif(image, indexed)) {
        ownMessage = true;
        return fail(_("Can't Quantize RGB/A image."));
    }
    return encodeBitmap(format == 3 ? indexed : image, format, out);
}

// EncodeBitmapExportFile; `ownMessage` tells a failure that is said without the path.
Result<> encodeChecked(const wxImage& image, int format, std::vector<unsigned char>& out, bool& ownMessage)
{
    // `out` is left to the encoder, which may reuse its bytes; a failure leaves it empty.
    ownMessage = false;
    const Result<> encoded = encodeKnown(image, format, out, ownMessage);
    if (!encoded)
        out.clear();
    return encoded;
}

}  // namespace

Result<> EncodeBitmapExportFile(const wxImage& image, int format, std::vector<unsigned char>& out)
{
    bool ownMessage = false;
    return encodeChecked(image, format, out, ownMessage);
}

Result<> WriteBitmapExportFile(const wxImage& image, int format, const wxString& path)
{
    const wxString intro = _("Can't save bitmap to file") + " " + path;
    std::vector<unsigned char> bytes;
    bool ownMessage = false;
    if (const Result<> encoded = encodeChecked(image, format, bytes, ownMessage); !encoded)
        return ownMessage ? encoded : fail(intro + "\n\n" + encoded.reason());
    if (const Result<> written = WriteWholeFile(path, bytes.data(), bytes.size()); !written)
        return fail(intro + "\n\n" + written.reason());
    return {};
}
