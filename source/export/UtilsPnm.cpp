/*
 * Builds a binary PPM in memory: a text header, then the toolkit's pixel buffer copied unchanged,
 * as it already holds packed RGB rows.
 */
#include "UtilsPnm.h"

#include <new>
#include <string>

bool EncodePnm(const wxImage& image, std::vector<unsigned char>& out)
{
    out.clear();
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return false;
    // A carriage return ends the maximum value: readers take any one white-space byte there.
    const std::string header =
        "P6\n" + std::to_string(image.GetWidth()) + " " + std::to_string(image.GetHeight()) + "\n255\r";
    const size_t data = size_t(image.GetWidth()) * size_t(image.GetHeight()) * 3;
    try {
        // Room for both parts at once: a 2 x 2 image takes 11 + 12 = 23 bytes.
        out.reserve(header.size() + data);
        out.assign(header.begin(), header.end());
        out.insert(out.end(), image.GetData(), image.GetData() + data);
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
    return true;
}
