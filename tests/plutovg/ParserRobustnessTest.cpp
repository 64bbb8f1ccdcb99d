// Random text through every reader of this layer, in buffers without a terminating NUL, so that
// a reader looking past the given length shows up under the address sanitizer.
#include "PathTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

namespace {

// The length is drawn from 0 to maxLength inclusive, so empty texts occur too. The alphabet must
// not be empty, because size() - 1 would wrap around. A letter listed several times in the
// alphabet is picked more often.
std::string randomText(std::mt19937& rng, const std::string& alphabet, size_t maxLength)
{
    std::uniform_int_distribution<size_t> length(0, maxLength);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string s(length(rng), ' ');
    for (char& c : s)
        c = alphabet[pick(rng)];
    return s;
}

// A heap copy exactly as long as the text: one byte further is outside the allocation.
std::unique_ptr<char[]> exactCopy(const std::string& s)
{
    std::unique_ptr<char[]> p(new char[s.size() ? s.size() : 1]);
    std::copy(s.begin(), s.end(), p.get());
    return p;
}

TEST(PlutovgReaders, RandomTextNeverReadsPastTheLength)
{
    const std::string pathAlphabet = "MmLlHhVvCcSsQqTtAaZz0123456789.-+eE ,\t";
    const std::string cssAlphabet = "#0123456789abcdefABCDEFrgbahslt(),.% /-+eEdgnpr";
    const std::string transformAlphabet = "matrixtranslatescalerotateskewXY(),. -+e0123456789";
    // Built by appending, since the set includes the NUL byte, which would end a string made from
    // a plain C literal.
    const std::string anyByte = [] {
        std::string s;
        for (int i = 0; i < 256; ++i)
            s += char(i);
        return s;
    }();
    // The fixed seed makes a failing round repeatable with the same standard library.
    std::mt19937 rng(20261214);
    for (int round = 0; round < 3000; ++round) {
        std::string text = randomText(rng, pathAlphabet, 40);
        auto buffer = exactCopy(text);
        auto path = makePath();
        // The result is ignored because random text may rightly be refused. Whatever segments were
        // read before the stop are then measured, which exercises the extents code on odd paths.
        plutovg_path_parse(path.get(), buffer.get(), (int)text.size());
        plutovg_rect_t box;
        plutovg_path_extents(path.get(), &box, true);

        text = randomText(rng, cssAlphabet, 24);
        buffer = exactCopy(text);
        plutovg_color_t color;
        int read = plutovg_color_parse(&color, buffer.get(), (int)text.size());
        EXPECT_LE(read, (int)text.size());
        // The colour is only looked at when characters were consumed; otherwise it may never have
        // been set.
        if (read > 0) {
            EXPECT_GE(color.a, 0.0f);
            EXPECT_LE(color.a, 1.0f);
        }

        text = randomText(rng, transformAlphabet, 40);
        buffer = exactCopy(text);
        plutovg_matrix_t m;
        plutovg_matrix_parse(&m, buffer.get(), (int)text.size());

        text = randomText(rng, anyByte, 24);
        buffer = exactCopy(text);
        int size = 0;
        // The decoded buffer belongs to the caller and is released with free, which also accepts
        // null.
        std::free(plutovg_base64_decode(buffer.get(), (int)text.size(), &size));
        plutovg_text_iterator_t it;
        plutovg_text_iterator_init(&it, buffer.get(), (int)text.size(), PLUTOVG_TEXT_ENCODING_UTF8);
        int count = 0;
        while (plutovg_text_iterator_has_next(&it)) {
            plutovg_codepoint_t cp = plutovg_text_iterator_next(&it);
            EXPECT_LE(cp, 0x10FFFFu);
            ++count;
        }
        // Each step must use up at least one byte, so there can never be more code points than
        // bytes.
        EXPECT_LE(count, (int)text.size());
    }
}

}  // namespace
