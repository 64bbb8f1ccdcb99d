#include "ExportImageSet.h"

#include "ExportSizes.h"
#include "UtilsPng.h"

#include <new>

ExportImageSet::ExportImageSet(const wxImage& master) : m_master(master)
{
    // The master's own side shares its pixels instead of copying them (16 MB at 2,048 pixels).
    // The share is made here, before any thread runs; the pixels are only read afterwards, and
    // the master itself is never copied again, so the shared count changes on one thread only.
    if (valid() && m_master.GetWidth() == m_master.GetHeight() && m_master.GetWidth() >= kMinExportSize &&
        m_master.GetWidth() <= kMaxExportSize) {
        Side* own = side(m_master.GetWidth());
        std::call_once(own->scaled, [&] {
            own->image = m_master;
            own->ready = true;
        });
    }
}

ExportImageSet::Side* ExportImageSet::side(int side)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::unique_ptr<Side>& slot = m_sides[side];
    if (!slot)
        slot = std::make_unique<Side>();
    return slot.get();
}

const wxImage* ExportImageSet::image(int side)
{
    if (!valid() || side < kMinExportSize || side > kMaxExportSize)
        return nullptr;
    Side* entry = this->side(side);
    std::call_once(entry->scaled, [&] {
        try {
            // The toolkit would hand back the master itself for its own size, sharing it from
            // this thread; that side was made at construction, a copy stands in otherwise.
            entry->image = side == m_master.GetWidth() && side == m_master.GetHeight()
                               ? m_master.Copy()
                               : m_master.Scale(side, side, wxIMAGE_QUALITY_HIGH);
        } catch (const std::bad_alloc&) {
            entry->image = wxImage();
        }
        entry->ready = true;
    });
    return entry->image.IsOk() ? &entry->image : nullptr;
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
    const wxImage* scaled = image(side);
    if (scaled == nullptr)
        return nullptr;
    Side* entry = this->side(side);
    std::call_once(entry->encoded, [&] { entry->pngOk = EncodePng(*scaled, entry->png); });
    return entry->pngOk ? &entry->png : nullptr;
}

PngEncoder ExportImageSet::pngEncoder()
{
    return [this](const wxImage& image, std::vector<unsigned char>& out) {
        // Images handed out share their pixels with the stored ones, so the pixel buffer tells
        // ours from any other image of the same size.
        bool ours = false;
        if (image.GetHeight() == image.GetWidth()) {
            const std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_sides.find(image.GetWidth());
            ours = found != m_sides.end() && found->second->ready && found->second->image.IsOk() &&
                   found->second->image.GetData() == image.GetData();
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
