#pragma once
// The elements of an Apple icon file (ICNS) made from images: which kinds each size gives,
// their payloads and their order in the file.
#include "UtilsPng.h"

#include <wx/image.h>

#include <array>
#include <vector>

// Makes one complete PNG stream of an image, as EncodePng does; a caller may hand another.
using IcnsPngEncoder = PngEncoder;

struct IcnsElement {
    std::array<char, 4> type{};          // the four-character type code
    std::vector<unsigned char> payload;  // everything after the element's 8-byte header
};

// True for the sides the format has elements for: 16, 32, 48, 64, 128, 256, 512 and 1024.
bool IsIcnsSide(int side);

// The elements of `images` in file order (by type code; equal codes in the images' order):
// - 16: icp4 (PNG), is32 (24-bit), s8mk (8-bit mask);
// - 32: icp5 (PNG), il32, l8mk, and ic11 (PNG) of the next image when that is 32 as well
//   (it is then used up);
// - 48: ih32, h8mk; 64: icp6 (PNG); 128: ic07 (PNG), it32, t8mk;
// - 256: ic08 and ic13, 512: ic09 and ic14 (each pair one PNG, encoded once); 1024: ic10.
// A 24-bit payload is the red, green and blue planes, each AppleRleCompress'ed on its own
// (it32's after four zero bytes); a mask is the alpha plane as it is. An image without alpha
// counts as opaque. Images that are not square or of another side give nothing. False, with
// `elements` empty, for an invalid image or when a PNG or an encoding cannot be made.
bool MakeIcnsElements(const std::vector<wxImage>& images, const IcnsPngEncoder& encodePng,
                      std::vector<IcnsElement>& elements);
