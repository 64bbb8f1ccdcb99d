#include "ExportImageSet.h"

#include "MainFrameExportSizes.h"
#include "UtilsPng.h"

#include <new>

ExportImageSet::ExportImageSet(const wxImage& master) : m_master(master) {}

const wxImage* ExportImageSet::image(int side)
{
    if (!valid() || side < kMinExportSize || side > kMaxExportSize)
        return nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (const auto found = m_scaled.find(side); found != m_scaled.end())
            return &found->second;
    }
    wxImage scaled;
    try {
        // The toolkit hands back the image itself for its own size, which would share the
        // master's pixels between threads; a copy keeps each image to itself.
        scaled = side == m_master.GetWidth() && side == m_master.GetHeight()
                     ? m_master.Copy()
                     : m_master.Scale(side, side, wxIMAGE_QUALITY_HIGH);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!scaled.IsOk())
        return nullptr;
    const std::lock_guard<std::mutex> lock(m_mutex);
    // Another thread may have made the same side meanwhile: the same pixels, the first one stays.
    return &m_scaled.emplace(side, std::move(scaled)).first->second;
}

bool ExportImageSet::images(const std::vector<int>& sides, std::vector<wxImage>& images)
{
    images.clear();
    for (const int side : sides) {
        const wxImage* scaled = image(side);
        if (scaled == nullptr) {
            images.clear();
            return false;
        }
        images.push_back(*scaled);
    }
    return true;
}

const std::vector<unsigned char>* ExportImageSet::png(int side)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (const auto found = m_png.find(side); found != m_png.end())
            return &found->second;
    }
    const wxImage* scaled = image(side);
    std::vector<unsigned char> bytes;
    if (scaled == nullptr || !EncodePng(*scaled, bytes))
        return nullptr;
    const std::lock_guard<std::mutex> lock(m_mutex);
    return &m_png.emplace(side, std::move(bytes)).first->second;
}

PngEncoder ExportImageSet::pngEncoder()
{
    return [this](const wxImage& image, std::vector<unsigned char>& out) {
        // Images handed out share their pixels with the stored ones, so the pixel buffer tells
        // ours from any other image of the same size.
        bool ours = false;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_scaled.find(image.GetWidth());
            ours = found != m_scaled.end() && image.GetHeight() == image.GetWidth() &&
                   found->second.GetData() == image.GetData();
        }
        if (ours) {
            if (const std::vector<unsigned char>* bytes = png(image.GetWidth())) {
                out = *bytes;
                return true;
            }
            out.clear();
            return false;
        }
        return EncodePng(image, out);
    };
}
