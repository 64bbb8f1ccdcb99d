#pragma once
// The one replacement that turns the text a code page shows into its new text: what both share
// at their start and at their end stays, only the middle is replaced. A change to one element of
// a large document then touches a few bytes of the page, so the page keeps its place, its caret
// and the colours of everything around, and only that middle is laid out and coloured again.
#include <cstddef>
#include <string_view>

// Byte offsets into UTF-8 texts: `removed` bytes of the shown text from `start` give way to
// `inserted` bytes of the new text from the same `start`.
struct CodeTextReplacement {
    size_t start = 0;
    size_t removed = 0;
    size_t inserted = 0;

    bool changesNothing() const { return removed == 0 && inserted == 0; }
    bool operator==(const CodeTextReplacement& other) const
    {
        return start == other.start && removed == other.removed && inserted == other.inserted;
    }
};

// The smallest such replacement between `shown` and `wanted`, both UTF-8. Its ends never fall
// inside a character's bytes, so each side of it stays a whole text of its own.
CodeTextReplacement codeTextReplacement(std::string_view shown, std::string_view wanted);
