// One scan line of bit coverage: a bit per column group (of `scale` columns), one array of
// fully covered bits and one of partly covered bits. The highest-order bit of a 32-bit word
// is its first column.
#ifndef LIVAROT_BITLIGNE_H
#define LIVAROT_BITLIGNE_H

#include <cstdint>
#include <vector>

class BitLigne {
public:
    // Columns st..en (en is raised to st + 1 at least); one bit per `scale` columns.
    BitLigne(int st, int en, float scale);
    virtual ~BitLigne();
    BitLigne(BitLigne const&) = delete;
    BitLigne& operator=(BitLigne const&) = delete;

    int st, en;                   // first and last column
    int stBit, enBit;             // first and last bit
    int nbInt;                    // 32-bit words per array
    std::vector<uint32_t> fullB;  // fully covered bits (zeroed at construction)
    std::vector<uint32_t> partB;  // partly covered bits
    int curMin, curMax;           // smallest and largest column touched
    float scale, invScale;

    void Reset();
    // Marks the columns touched by [spos, epos] as partly covered and, with `full`, the bits
    // lying wholly inside it as fully covered. Returns 0.
    int AddBord(float spos, float epos, bool full);

    // Whether relative bit `b` is set in an array (false outside the line).
    bool fullBit(int b) const { return bitOf(fullB, b); }
    bool partialBit(int b) const { return bitOf(partB, b); }

private:
    bool bitOf(std::vector<uint32_t> const& a, int b) const;
    void setRange(int from, int to, bool inFull);
};

#endif
