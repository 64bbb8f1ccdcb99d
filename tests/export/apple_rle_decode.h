#pragma once
// The reader's side of the icon elements' run-length encoding, written from the format's rule
// and independent of our encoder.
#include <cstddef>
#include <vector>

namespace exporttest {

// c < 128 is c + 1 literal bytes, 128 <= c <= 253 is c - 125 copies of the next byte. False for
// anything else or a packet cut short. Stops once `limit` bytes are out (0: no limit) and
// tells in `used` how many packed bytes that took, as a reader of one plane among three does.
inline bool decodeAppleRle(const unsigned char* packed, size_t size, std::vector<unsigned char>& out, size_t limit = 0,
                           size_t* used = nullptr)
{
    out.clear();
    size_t at = 0;
    while (at < size && (limit == 0 || out.size() < limit)) {
        const unsigned control = packed[at++];
        if (control < 128) {
            if (size - at < control + 1)
                return false;
            out.insert(out.end(), packed + at, packed + at + control + 1);
            at += control + 1;
        } else if (control <= 253) {
            if (at == size)
                return false;
            out.insert(out.end(), control - 125, packed[at++]);
        } else {
            return false;
        }
    }
    if (used)
        *used = at;
    return true;
}

inline bool decodeAppleRle(const std::vector<unsigned char>& packed, std::vector<unsigned char>& out)
{
    return decodeAppleRle(packed.data(), packed.size(), out);
}

}  // namespace exporttest
