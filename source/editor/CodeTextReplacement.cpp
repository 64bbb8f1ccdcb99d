#include "CodeTextReplacement.h"

#include <algorithm>

namespace {

// The continuation bytes of a UTF-8 character: a cut before one would split the character.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Whether a cut of `text` before byte `at` would split a character.
bool splitsCharacter(std::string_view text, size_t at)
{
    return at < text.size() && continuesCharacter(text[at]);
}

}  // namespace

CodeTextReplacement codeTextReplacement(std::string_view shown, std::string_view wanted)
{
    const size_t shorter = std::min(shown.size(), wanted.size());
    size_t prefix = size_t(std::mismatch(shown.begin(), shown.begin() + shorter, wanted.begin()).first - shown.begin());
    // The shared start ends where a character starts in both texts.
    while (prefix > 0 && (splitsCharacter(shown, prefix) || splitsCharacter(wanted, prefix)))
        --prefix;

    // The shared end, never reaching into the shared start.
    const size_t room = shorter - prefix;
    size_t suffix =
        size_t(std::mismatch(shown.rbegin(), shown.rbegin() + room, wanted.rbegin()).first - shown.rbegin());
    // It starts where a character starts; its bytes are the same in both texts.
    while (suffix > 0 && continuesCharacter(shown[shown.size() - suffix]))
        --suffix;
    return {prefix, shown.size() - prefix - suffix, wanted.size() - prefix - suffix};
}
