/* Iterating code points of text in several encodings, and Base64 decoding. */
#include "plutovg-private.h"

#include <stdlib.h>

/* Turns encoded text into code points and Base64 text into bytes. The iterator is set up once with
   a length in units of its encoding, then each call to next reads at the shared index and moves it
   past what was consumed, replacing malformed input with U+FFFD instead of stopping. The Base64
   decoder is separate and strict: one bad character discards the whole result. */
#define REPLACEMENT_CHARACTER 0xFFFD

void plutovg_text_iterator_init(plutovg_text_iterator_t* it, const void* text, int length,
                                plutovg_text_encoding_t encoding)
{
    /* A zero length also skips the terminator scan below, which would otherwise read through NULL. */
    if (text == NULL)
        length = 0;
    if (length < 0) {
        length = 0;
        switch (encoding) {
        case PLUTOVG_TEXT_ENCODING_LATIN1:
        case PLUTOVG_TEXT_ENCODING_UTF8:
            while (((const uint8_t*)text)[length])
                ++length;
            break;
        case PLUTOVG_TEXT_ENCODING_UTF16:
            while (((const uint16_t*)text)[length])
                ++length;
            break;
        case PLUTOVG_TEXT_ENCODING_UTF32:
            while (((const uint32_t*)text)[length])
                ++length;
            break;
        }
    }
    it->text = text;
    it->length = length;
    it->encoding = encoding;
    it->index = 0;
}

bool plutovg_text_iterator_has_next(const plutovg_text_iterator_t* it)
{
    return it->index < it->length;
}

/* Needs index < length, which plutovg_text_iterator_next checks, since the lead byte is read
   without a test. Every path stores an index past at least that byte, so iteration advances even
   on bad input. */
static plutovg_codepoint_t next_utf8(plutovg_text_iterator_t* it)
{
    const uint8_t* s = (const uint8_t*)it->text;
    int n = it->length;
    int i = it->index;
    uint8_t c = s[i++];
    if (c < 0x80) {
        it->index = i;
        return c;
    }

    int trailing;
    plutovg_codepoint_t cp;
    plutovg_codepoint_t min;
    /* 0xC0 and 0xC1 are left out because they could only start overlong forms of values below
       0x80. */
    if (c >= 0xC2 && c <= 0xDF) {
        trailing = 1;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        trailing = 2;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        trailing = 3;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        /* A stray continuation byte or a byte that never starts a sequence. */
        it->index = i;
        return REPLACEMENT_CHARACTER;
    }

    for (int k = 0; k < trailing; ++k) {
        if (i >= n || (s[i] & 0xC0) != 0x80) {
            /* Truncated: the bytes read so far form one bad sequence; the next byte starts anew. */
            it->index = i;
            return REPLACEMENT_CHARACTER;
        }
        cp = (cp << 6) | (s[i++] & 0x3F);
    }
    it->index = i;
    /* The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800. The whole sequence
       is already consumed, so it yields one replacement. */
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return REPLACEMENT_CHARACTER;
    return cp;
}

static plutovg_codepoint_t next_utf16(plutovg_text_iterator_t* it)
{
    const uint16_t* s = (const uint16_t*)it->text;
    plutovg_codepoint_t c = s[it->index++];
    if (c >= 0xD800 && c <= 0xDBFF) {
        if (it->index < it->length && s[it->index] >= 0xDC00 && s[it->index] <= 0xDFFF) {
            /* Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
               0x1F600. */
            plutovg_codepoint_t low = s[it->index++];
            return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        }
        /* Only the lone high surrogate is consumed; the unit after it is read afresh by the next
           call. */
        return REPLACEMENT_CHARACTER;
    }
    if (c >= 0xDC00 && c <= 0xDFFF)
        return REPLACEMENT_CHARACTER;
    return c;
}

plutovg_codepoint_t plutovg_text_iterator_next(plutovg_text_iterator_t* it)
{
    /* Zero can also be a real code point in text of explicit length, so use
       plutovg_text_iterator_has_next to detect the end. */
    if (it->index >= it->length)
        return 0;
    switch (it->encoding) {
    case PLUTOVG_TEXT_ENCODING_UTF8: return next_utf8(it);
    case PLUTOVG_TEXT_ENCODING_UTF16: return next_utf16(it);
    case PLUTOVG_TEXT_ENCODING_UTF32: {
        plutovg_codepoint_t c = ((const uint32_t*)it->text)[it->index++];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return REPLACEMENT_CHARACTER;
        return c;
    }
    case PLUTOVG_TEXT_ENCODING_LATIN1:
    default: return ((const uint8_t*)it->text)[it->index++];
    }
}

static int base64_value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    return -1;
}

unsigned char* plutovg_base64_decode(const char* data, int length, int* size)
{
    if (size)
        *size = 0;
    length = plutovg_text_length(data, length);
    /* Room for three bytes per four characters, plus slack for a partial group: 7 characters
       reserve 7 bytes and yield at most 5. The extra 4 also keep the request above zero for empty
       text, which returns a buffer with size 0. */
    unsigned char* output = malloc((size_t)length / 4 * 3 + 4);
    if (output == NULL)
        return NULL;

    int count = 0;
    unsigned int bits = 0;
    int nbits = 0;
    int symbols = 0;
    bool padding = false;
    for (int i = 0; i < length; ++i) {
        char c = data[i];
        if (plutovg_is_space(c))
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int v = base64_value(c);
        if (v < 0 || padding) {
            /* Unknown characters, or data after the padding. */
            free(output);
            return NULL;
        }
        /* The low nbits bits of the accumulator are still to be written; older ones shift out
           harmlessly. For "TWE=", 19 and 22 make 1238, and 1238 >> 4 is 77; adding 4 gives 97 and
           leaves two bits, which are dropped. */
        bits = (bits << 6) | (unsigned int)v;
        nbits += 6;
        ++symbols;
        if (nbits >= 8) {
            nbits -= 8;
            output[count++] = (unsigned char)((bits >> nbits) & 0xff);
        }
    }
    /* A single symbol left over carries fewer than eight bits: the text was cut. */
    if (symbols % 4 == 1) {
        free(output);
        return NULL;
    }
    if (size)
        *size = count;
    return output;
}
