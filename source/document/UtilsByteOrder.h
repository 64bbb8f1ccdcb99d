#pragma once
// Fixed-width numbers in a given byte order, in memory and through a toolkit file. Swatch files
// store big-endian ("Apple") numbers, sample-icon packages little-endian ones; both are read
// from bytes with these, so that no reader depends on the byte order of the machine.
#include <cstdint>

class wxFile;

uint16_t decodeBigEndian16(const unsigned char* bytes);
uint32_t decodeBigEndian32(const unsigned char* bytes);
uint32_t decodeLittleEndian32(const unsigned char* bytes);
void encodeBigEndian16(uint16_t value, unsigned char* bytes);
void encodeBigEndian32(uint32_t value, unsigned char* bytes);

// A 16-bit (Word) or 32-bit (DWord) big-endian number at the file's position. A read is false,
// with `value` unchanged, when the file ends first or the read fails; a write is false when
// not every byte was written.
bool ReadAppleWord(wxFile& file, uint16_t& value);
bool WriteAppleWord(wxFile& file, uint16_t value);
bool ReadAppleDWord(wxFile& file, uint32_t& value);
bool WriteAppleDWord(wxFile& file, uint32_t value);

// The value unchanged: numbers are decoded from bytes above, never swapped in place, so there
// is nothing left to swap on any machine.
uint32_t SwapByteOrdersIfApple(uint32_t value);
