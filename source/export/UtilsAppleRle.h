#pragma once
// The run-length encoding of Apple's 24-bit icon elements (is32, il32, ih32, it32), applied to
// one colour channel at a time. A reader decodes a control byte c below 128 as c + 1 literal
// bytes that follow, and c from 128 to 253 as c - 125 copies (3 to 128) of the one byte that
// follows.
#include <cstddef>
#include <vector>

// The most bytes AppleRleCompress makes of `length` input bytes: one control byte per 128
// input bytes (rounded up) on top of the input. 0 when that does not fit a size_t.
size_t AppleRleBound(size_t length);

// `data` encoded into `out` (replacing what it held). Packets are chosen scanning from the last
// byte back: equal bytes of a run of 3 or more go into repeat packets of up to 128 cut from
// the run's end (a rest of 1 or 2 bytes at its start becomes a literal packet of its own),
// other bytes gather into literal packets of up to 128, closed from the end. So a literal
// stretch longer than 128 has its short packet first, and so has a long run. False, with
// `out` empty, when memory runs out.
bool AppleRleCompress(const unsigned char* data, size_t length, std::vector<unsigned char>& out);
