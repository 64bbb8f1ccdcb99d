#pragma once
// The master image of a multiple-bitmap export scaled to each side it asks for, once per side,
// and the PNG stream of each scaled image, once per side: the series, the ICO file and the
// ICNS file all take their images (and the ICNS file its PNG elements) from here, so one
// export scales and encodes every size a single time. image() and png() may be called from
// several threads at once; the images they hand out are only read there (copying one changes
// its shared count, which is for one thread at a time).
#include "UtilsPng.h"

#include <wx/image.h>

#include <map>
#include <mutex>
#include <vector>

class ExportImageSet {
public:
    // `master`: the document rendered once, large, with alpha.
    explicit ExportImageSet(const wxImage& master);

    bool valid() const { return m_master.IsOk(); }

    // The master scaled to side x side with high-quality resampling, from the master itself;
    // null for a side outside kMinExportSize..kMaxExportSize, an invalid master, or when the
    // scale fails (no memory).
    const wxImage* image(int side);
    // image(side) for every side in order; false, with `images` empty, when one is null. Copies
    // the images: for one thread at a time.
    bool images(const std::vector<int>& sides, std::vector<wxImage>& images);

    // The PNG stream of image(side) (EncodePng); null when there is no image or encoding fails.
    const std::vector<unsigned char>* png(int side);
    // An encoder for the ICO and ICNS writers: the stored stream for an image this set handed out,
    // EncodePng for any other.
    PngEncoder pngEncoder();

private:
    wxImage m_master;
    std::map<int, wxImage> m_scaled;
    std::map<int, std::vector<unsigned char>> m_png;
    // Guards the two maps; the scaling and encoding run outside it. Entries are never removed,
    // so a pointer handed out stays valid.
    mutable std::mutex m_mutex;
};
