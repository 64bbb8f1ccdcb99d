/*
 * Turns a list of images into the elements of an icon file. One function walks the images, adds
 * alpha and pairs up neighbouring 32-pixel ones; another runs down kKinds and builds an element
 * for each row whose side fits. The row index travels with the element and becomes the sort key,
 * so the table decides both what is made and where it lands. A failure at any image abandons the
 * whole set.
 */
#include "UtilsIcnsElements.h"

#include "UtilsAppleRle.h"
#include "UtilsImageAlpha.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

enum class Payload {
    Png,       // the image as PNG
    NextPng,   // the next image as PNG
    Channels,  // the run-length-encoded colour planes
    Mask,      // the alpha plane
};

// `type` needs at least four characters: makeElements copies exactly four, without the terminator.
struct Kind {
    const char* type;
    int side;
    Payload payload;
    size_t leadingZeros;  // it32's payload begins with four zero bytes that readers skip
};

// Every kind made here, in the order the format's own tools put them in a file.
const Kind kKinds[] = {
    {"h8mk", 48, Payload::Mask, 0},     {"icp4", 16, Payload::Png, 0},      {"icp5", 32, Payload::Png, 0},
    {"icp6", 64, Payload::Png, 0},      {"ic07", 128, Payload::Png, 0},     {"ic08", 256, Payload::Png, 0},
    {"ic09", 512, Payload::Png, 0},     {"ic10", 1024, Payload::Png, 0},    {"ic11", 32, Payload::NextPng, 0},
    {"ic13", 256, Payload::Png, 0},     {"ic14", 512, Payload::Png, 0},     {"ih32", 48, Payload::Channels, 0},
    {"il32", 32, Payload::Channels, 0}, {"is32", 16, Payload::Channels, 0}, {"it32", 128, Payload::Channels, 4},
    {"l8mk", 32, Payload::Mask, 0},     {"s8mk", 16, Payload::Mask, 0},     {"t8mk", 128, Payload::Mask, 0},
};

const int kRetinaPairSide = 32;

bool isSquare(const wxImage& image, int side)
{
    return image.GetWidth() == side && image.GetHeight() == side;
}

size_t pixelCount(const wxImage& image)
{
    return size_t(image.GetWidth()) * size_t(image.GetHeight());
}

// Appends behind what `payload` already holds, so it32's four zeros stay in front. The toolkit
// interleaves its colours, hence the step of three: green of pixel 2 is rgb[7].
bool appendChannels(const wxImage& image, std::vector<unsigned char>& payload)
{
    const size_t pixels = pixelCount(image);
    const unsigned char* rgb = image.GetData();
    std::vector<unsigned char> plane(pixels);
    std::vector<unsigned char> packed;
    for (size_t channel = 0; channel < 3; ++channel) {
        for (size_t i = 0; i < pixels; ++i)
            plane[i] = rgb[i * 3 + channel];
        if (!AppleRleCompress(plane.data(), pixels, packed))
            return false;
        payload.insert(payload.end(), packed.begin(), packed.end());
    }
    return true;
}

// The elements of one image (and of the next for ic11), with the index of their kind.
using Made = std::vector<std::pair<size_t, IcnsElement>>;

bool makeElements(const wxImage& image, const wxImage& next, const IcnsPngEncoder& encodePng, Made& made)
{
    std::vector<unsigned char> png;  // shared by ic08/ic13 and ic09/ic14
    for (size_t k = 0; k < std::size(kKinds); ++k) {
        const Kind& kind = kKinds[k];
        // An image of 32 without a partner still gives icp5, il32 and l8mk; just ic11 is left out.
        if (!isSquare(image, kind.side) || (kind.payload == Payload::NextPng && !next.IsOk()))
            continue;
        IcnsElement element;
        std::memcpy(element.type.data(), kind.type, element.type.size());
        std::vector<unsigned char>& payload = element.payload;
        payload.assign(kind.leadingZeros, 0);
        switch (kind.payload) {
        case Payload::Png:
            // A 256-pixel image is encoded at ic08 and found ready at ic13.
            if (png.empty() && !encodePng(image, png))
                return false;
            payload = png;
            break;
        case Payload::NextPng:
            if (!encodePng(next, payload))
                return false;
            break;
        case Payload::Channels:
            if (!appendChannels(image, payload))
                return false;
            break;
        // Needs a non-null alpha plane, which makeAll ensures through WithAlphaChannel.
        case Payload::Mask: payload.assign(image.GetAlpha(), image.GetAlpha() + pixelCount(image)); break;
        }
        // An encoder that says it succeeded with nothing would leave an element no reader takes.
        if (payload.empty())
            return false;
        made.emplace_back(k, std::move(element));
    }
    return true;
}

bool makeAll(const std::vector<wxImage>& images, const IcnsPngEncoder& encodePng, std::vector<IcnsElement>& elements)
{
    Made made;
    for (size_t i = 0; i < images.size(); ++i) {
        if (!images[i].IsOk())
            return false;
        const wxImage image = WithAlphaChannel(images[i]);
        wxImage next;
        // Advancing `i` uses the partner up, so it gives no elements of its own. Of three 32-pixel
        // images in a row the first takes the second for ic11, and the third stands alone.
        if (isSquare(image, kRetinaPairSide) && i + 1 < images.size() && images[i + 1].IsOk() &&
            isSquare(images[i + 1], kRetinaPairSide))
            next = WithAlphaChannel(images[++i]);
        if (!makeElements(image, next, encodePng, made))
            return false;
    }
    // Images of 16 and then 48 arrive as rows 1, 13, 16, 0, 11 and leave as 0, 1, 11, 13, 16. The
    // sort must be stable to keep equal kinds in the images' order.
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : made)
        elements.push_back(std::move(entry.second));
    return true;
}

}  // namespace

bool IsIcnsSide(int side)
{
    return std::any_of(std::begin(kKinds), std::end(kKinds), [side](const Kind& kind) { return kind.side == side; });
}

bool MakeIcnsElements(const std::vector<wxImage>& images, const IcnsPngEncoder& encodePng,
                      std::vector<IcnsElement>& elements)
{
    elements.clear();
    bool ok = false;
    try {
        // An empty std::function would throw when called, so it is turned into a plain failure
        // here. No images, or none of a fitting size, count as success with no elements.
        ok = encodePng && makeAll(images, encodePng, elements);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // Memory can run out while makeAll is moving elements over, which would leave a partial list.
    if (!ok)
        elements.clear();
    return ok;
}
