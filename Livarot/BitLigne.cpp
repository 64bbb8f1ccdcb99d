// Bit coverage line: ranges of bits set in one array and cleared in the other.
#include "BitLigne.h"

#include <algorithm>
#include <cmath>

namespace {
// Lines longer than this many bits are refused (kept empty) rather than allocated.
constexpr long long kMaxBits = 1LL << 28;
// Edge positions are clamped to this many columns either way before they become ints.
constexpr float kMaxColumn = 2e9f;
}

BitLigne::BitLigne(int ist, int ien, float iScale)
{
    scale = iScale > 0 && std::isfinite(iScale) ? iScale : 0.25f;
    invScale = 1.0f / scale;
    st = ist;
    en = std::max(ien, ist + 1);
    stBit = static_cast<int>(std::floor(st * invScale));
    enBit = static_cast<int>(std::ceil(en * invScale));
    long long const bits = static_cast<long long>(enBit) - stBit;
    nbInt = bits > 0 && bits <= kMaxBits ? static_cast<int>((bits + 31) / 32 + 1) : 0;
    // Both arrays start cleared: a line read before any AddBord must show no coverage.
    fullB.assign(nbInt, 0);
    partB.assign(nbInt, 0);
    curMin = en;
    curMax = st;
}

BitLigne::~BitLigne() = default;

void BitLigne::Reset()
{
    curMin = en;
    curMax = st + 1;
    std::fill(fullB.begin(), fullB.end(), 0);
    std::fill(partB.begin(), partB.end(), 0);
}

bool BitLigne::bitOf(std::vector<uint32_t> const& a, int b) const
{
    if (b < 0 || b >= 32 * nbInt)
        return false;
    return (a[b >> 5] >> (31 - (b & 31))) & 1u;
}

// Bits [from, to) relative to the first bit: set in one array, cleared in the other.
void BitLigne::setRange(int from, int to, bool inFull)
{
    from = std::max(from, 0);
    to = std::min(to, 32 * nbInt);
    std::vector<uint32_t>& set = inFull ? fullB : partB;
    std::vector<uint32_t>& clear = inFull ? partB : fullB;
    for (int b = from; b < to; ++b) {
        uint32_t const mask = 1u << (31 - (b & 31));
        set[b >> 5] |= mask;
        clear[b >> 5] &= ~mask;
    }
}

int BitLigne::AddBord(float spos, float epos, bool full)
{
    if (!(spos < epos))
        return 0;
    if (!std::isfinite(spos) || !std::isfinite(epos))
        return 0;
    curMin = std::min(curMin, static_cast<int>(std::max(std::floor(spos), -kMaxColumn)));
    curMax = std::max(curMax, static_cast<int>(std::min(std::ceil(epos), kMaxColumn)));

    auto clampBit = [this](double v) {
        return static_cast<int>(std::clamp(v, static_cast<double>(stBit), static_cast<double>(enBit)));
    };
    int const ffBit = clampBit(std::floor(spos * invScale)) - stBit;
    int const lfBit = clampBit(std::ceil(epos * invScale)) - stBit;
    setRange(ffBit, lfBit, false);
    if (full) {
        int const fBit = clampBit(std::ceil(spos * invScale)) - stBit;
        int const lBit = clampBit(std::floor(epos * invScale)) - stBit;
        setRange(fBit, lBit, true);
    }
    return 0;
}
