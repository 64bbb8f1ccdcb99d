// The run-length encoding of the 24-bit icon elements: the packets it chooses at the lengths
// where such encoders go wrong, and that a reader gets every input back within the bound.
#include "apple_rle_decode.h"

#include "UtilsAppleRle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

using Bytes = std::vector<unsigned char>;

// Checks the run-length encoder from two sides: packets written out by hand at the lengths where a
// packet fills up, and round trips of pseudo-random input through the independent decoder. The
// small builders make the inputs, and encode() stands between them and the packet comparisons. It
// hands the encoder a buffer that already holds a byte, so old content that survives shows up as a
// wrong result.
Bytes repeated(size_t count, unsigned char value)
{
    return Bytes(count, value);
}

// Values wrap to 0 after 255, so neighbours still differ at any count and no run can form.
Bytes counting(size_t count)
{
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    return bytes;
}

Bytes encode(const Bytes& input)
{
    Bytes out = {0xEE};  // whatever `out` held goes
    // ASSERT_TRUE needs a function returning void, so a failure is recorded here and the caller
    // still compares what came out.
    EXPECT_TRUE(AppleRleCompress(input.data(), input.size(), out));
    return out;
}

TEST(AppleRleTest, PacketsAtTheBoundaries)
{
    // One packet holds at most 128 literals, so 130 need two: 0x01 carries the first 2, and 0x7F
    // (127 + 1) the other 128. The short packet comes first.
    Bytes literal130Expected = {0x01, 0x00, 0x01, 0x7F};
    for (unsigned i = 2; i < 130; ++i)
        literal130Expected.push_back(static_cast<unsigned char>(i));
    struct Case {
        const char* name;
        Bytes input;
        Bytes expected;
    };
    // The longest run is 0xFD: 253 - 125 = 128 copies. What is left over goes in front of it, as
    // literals for one or two bytes (129, 130) and as a run from three on (131 starts with 0x80,
    // three copies).
    const Case cases[] = {
        {"empty", {}, {}},
        {"literal, run, literal", {1, 1, 2, 2, 2, 2, 3}, {0x01, 1, 1, 0x81, 2, 0x00, 3}},
        {"three equal bytes", repeated(3, 4), {0x80, 4}},
        {"two equal bytes", repeated(2, 4), {0x01, 4, 4}},
        {"a run of 128", repeated(128, 6), {0xFD, 6}},
        {"a run of 129", repeated(129, 7), {0x00, 7, 0xFD, 7}},
        {"a run of 130", repeated(130, 5), {0x01, 5, 5, 0xFD, 5}},
        {"a run of 131", repeated(131, 7), {0x80, 7, 0xFD, 7}},
        {"a run of 256", repeated(256, 9), {0xFD, 9, 0xFD, 9}},
        {"130 different bytes", counting(130), literal130Expected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode(c.input), c.expected);
    }
}

TEST(AppleRleTest, ReadersGetEveryInputBackWithinTheBound)
{
    // A fixed seed, so that a failing input comes back on the next run.
    std::mt19937 random(45);
    std::vector<size_t> lengths = {0, 1, 2, 3, 127, 128, 129, 130, 256, 257, 1000, 4096};
    for (int i = 0; i < 40; ++i)
        lengths.push_back(std::uniform_int_distribution<size_t>(0, 3000)(random));
    for (const unsigned alphabet : {1u, 2u, 3u, 256u}) {
        for (const size_t length : lengths) {
            // Small alphabets, and a leaning to repeat the last byte, make runs of every length.
            for (const double repeatChance : {0.0, 0.75, 0.99}) {
                SCOPED_TRACE("alphabet " + std::to_string(alphabet) + ", length " + std::to_string(length) +
                             ", repeat chance " + std::to_string(repeatChance));
                Bytes input(length);
                std::uniform_int_distribution<unsigned> symbol(0, alphabet - 1);
                std::bernoulli_distribution repeat(repeatChance);
                for (size_t j = 0; j < length; ++j)
                    input[j] = j > 0 && repeat(random) ? input[j - 1] : static_cast<unsigned char>(symbol(random));
                const Bytes packed = encode(input);
                EXPECT_LE(packed.size(), AppleRleBound(length));
                Bytes decoded;
                ASSERT_TRUE(exporttest::decodeAppleRle(packed, decoded));
                ASSERT_EQ(decoded, input);
            }
        }
    }
}

TEST(AppleRleTest, TheBound)
{
    // One control byte for every 128 bytes begun: 129 needs two, giving 131. For SIZE_MAX the sum
    // does not fit size_t, and 0 reports that.
    const std::pair<size_t, size_t> cases[] = {{0, 0}, {1, 2}, {128, 129}, {129, 131}, {256, 258}, {SIZE_MAX, 0}};
    for (const auto& [length, bound] : cases) {
        SCOPED_TRACE(length);
        EXPECT_EQ(AppleRleBound(length), bound);
    }
}

}  // namespace
