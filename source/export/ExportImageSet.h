#pragma once
// The master image of a multiple-bitmap export scaled to each side it asks for, once per side,
// and the PNG stream of each scaled image, once per side: the series, the ICO file and the
// ICNS file all take their images (and the ICNS file its PNG elements) from here, so one
// export scales and encodes every size a single time. image() and png() may be called from
// several threads at once; a caller asking for a side another thread is making waits for it
// rather than making it again. The images handed out are only read there (copying one changes
// its shared count, which is for one thread at a time).
#include "UtilsPng.h"

#include <wx/image.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class ExportImageSet {
public:
    // `master`: the document rendered once, large, with alpha. Its own side is handed out as
    // it is, without a copy.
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
    // One side: its image and its PNG stream, each made by the first caller while later ones wait.
    struct Side {
        std::once_flag scaled;
        wxImage image;
        std::atomic<bool> ready{false};  // `image` is made (and may be read without waiting)
        std::once_flag encoded;
        std::vector<unsigned char> png;
        bool pngOk = false;
    };

    wxImage m_master;
    // Sides are never removed, so a pointer handed out stays valid; the mutex guards only the
    // map, the scaling and encoding run outside it.
    std::map<int, std::unique_ptr<Side>> m_sides;
    mutable std::mutex m_mutex;

    Side* side(int side);
};
