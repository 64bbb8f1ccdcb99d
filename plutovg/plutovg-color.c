/* Colours: initialisers, packing to 32-bit words, and the CSS colour reader. */
#include "plutovg-private.h"

#include <stdlib.h>
#include <string.h>

/* Turns colour values and CSS colour text into a plutovg_color_t of four floats, and packs such
   colours back into 32-bit words. The RGB, byte, packed-word and HSL initialisers all end in
   plutovg_color_init_rgba, which clamps the channels to 0..1. plutovg_color_parse picks a syntax
   from the first characters: hex digits, an rgb or hsl function, or a colour name looked up by
   binary search. The parsing helpers share a cursor, passed by address and bounded by an end
   pointer, so the text needs no terminator. */
void plutovg_color_init_rgb(plutovg_color_t* color, float r, float g, float b)
{
    plutovg_color_init_rgba(color, r, g, b, 1.0f);
}

void plutovg_color_init_rgba(plutovg_color_t* color, float r, float g, float b, float a)
{
    color->r = plutovg_clamp(r, 0.0f, 1.0f);
    color->g = plutovg_clamp(g, 0.0f, 1.0f);
    color->b = plutovg_clamp(b, 0.0f, 1.0f);
    color->a = plutovg_clamp(a, 0.0f, 1.0f);
}

void plutovg_color_init_rgb8(plutovg_color_t* color, int r, int g, int b)
{
    plutovg_color_init_rgba8(color, r, g, b, 255);
}

void plutovg_color_init_rgba8(plutovg_color_t* color, int r, int g, int b, int a)
{
    plutovg_color_init_rgba(color, r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

void plutovg_color_init_rgba32(plutovg_color_t* color, unsigned int value)
{
    plutovg_color_init_rgba8(color, (value >> 24) & 0xff, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

/* Alpha sits in the top byte here, unlike the rgba32 form: 0x80ff0000 gives red 1, green 0, blue 0
   and alpha 128/255. */
void plutovg_color_init_argb32(plutovg_color_t* color, unsigned int value)
{
    plutovg_color_init_rgba8(color, (value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff, (value >> 24) & 0xff);
}

/* Evaluates one channel of the HSL hue curve: a rise from p to q over the first sixth, flat at q
   until one half, a fall back to p by two thirds, then flat at p. A single wrap is enough because
   the caller passes a hue in 0..1 shifted by at most a third. */
static float hue_to_rgb(float p, float q, float t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void plutovg_color_init_hsl(plutovg_color_t* color, float h, float s, float l)
{
    plutovg_color_init_hsla(color, h, s, l, 1.0f);
}

void plutovg_color_init_hsla(plutovg_color_t* color, float h, float s, float l, float a)
{
    /* fmodf of an infinity is NaN, which would spread into all three channels, so a non-finite hue
       becomes 0. */
    if (!isfinite(h))
        h = 0;
    h = fmodf(h, 360.0f);
    /* fmodf keeps the sign of its first argument, so -120 stays -120 and needs a full turn added
       to become 240. */
    if (h < 0)
        h += 360.0f;
    h /= 360.0f;
    s = plutovg_clamp(s, 0.0f, 1.0f);
    l = plutovg_clamp(l, 0.0f, 1.0f);
    /* For hue 120, s = 1 and l = 0.5, q is 1 and p is 0; green is sampled at 1/3 and gets q, while
       red at 2/3 and blue at 0 get p, giving pure green. */
    float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    float p = 2 * l - q;
    plutovg_color_init_rgba(color, hue_to_rgb(p, q, h + 1.0f / 3.0f), hue_to_rgb(p, q, h),
                            hue_to_rgb(p, q, h - 1.0f / 3.0f), a);
}

/* Rounds to nearest, so 0.5 becomes 127.5 and then 128. Clamping first keeps the result within
   255, so the shifts in the packing functions can't spill into a neighbouring channel. */
static unsigned int to_byte(float v)
{
    return (unsigned int)lroundf(plutovg_clamp(v, 0.0f, 1.0f) * 255.0f);
}

unsigned int plutovg_color_to_rgba32(const plutovg_color_t* color)
{
    return (to_byte(color->r) << 24) | (to_byte(color->g) << 16) | (to_byte(color->b) << 8) | to_byte(color->a);
}

unsigned int plutovg_color_to_argb32(const plutovg_color_t* color)
{
    return (to_byte(color->a) << 24) | (to_byte(color->r) << 16) | (to_byte(color->g) << 8) | to_byte(color->b);
}

typedef struct {
    const char* name;
    /* Red is read from bits 16-23, green from bits 8-15 and blue from bits 0-7; higher bits are
       ignored. */
    unsigned int value;
} named_color_t;

static const named_color_t named_colors[] = {
#include "plutovg-color-names.inc"
};

static int lower(int c)
{
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

/* Orders a terminated table name against length characters of text. Only the text is lowercased,
   so table names must be lowercase to match. A name that is a proper prefix of the text sorts
   before it, and a longer name sorts after it. */
static int compare_name(const char* name, const char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        int a = (unsigned char)name[i];
        int b = lower((unsigned char)text[i]);
        if (a == 0)
            return -1;
        if (a != b)
            return a < b ? -1 : 1;
    }
    return name[length] == 0 ? 0 : 1;
}

/* The halving search needs named_colors sorted in ascending byte order; an entry out of order
   could become unreachable. */
static const named_color_t* find_named_color(const char* text, int length)
{
    int lo = 0;
    int hi = (int)(sizeof(named_colors) / sizeof(named_colors[0])) - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int cmp = compare_name(named_colors[mid].name, text, length);
        if (cmp == 0)
            return &named_colors[mid];
        if (cmp < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return NULL;
}

static int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* Advances the cursor only on a full match, so a caller can try another word from the same place.
   The word itself must be given in lowercase. */
static bool skip_word_nocase(const char** it, const char* end, const char* word)
{
    const char* p = *it;
    while (*word) {
        if (p >= end || lower((unsigned char)*p) != *word)
            return false;
        ++p;
        ++word;
    }
    *it = p;
    return true;
}

/* A component: a number, or a percentage of `percent_scale` when followed by '%'. */
static bool parse_component(const char** it, const char* end, float scale, float percent_scale, float* value)
{
    float v;
    plutovg_skip_ws(it, end);
    if (!plutovg_parse_number(it, end, &v))
        return false;
    if (*it < end && **it == '%') {
        ++*it;
        v = v / 100.0f * percent_scale;
    } else {
        /* With a scale of 255, "51" yields 0.2, the same as "20%" with a percent scale of 1. */
        v = v / scale;
    }
    *value = v;
    return true;
}

/* Separator between arguments: a comma with optional white space, or white space alone. */
static bool parse_separator(const char** it, const char* end, char alternative)
{
    const char* start = *it;
    plutovg_skip_ws(it, end);
    if (*it < end && (**it == ',' || (alternative && **it == alternative))) {
        ++*it;
        plutovg_skip_ws(it, end);
        return true;
    }
    /* With no comma found, the separator counts only if some white space was skipped. */
    return *it > start;
}

static bool parse_functional(const char** it, const char* end, bool hsl, plutovg_color_t* color)
{
    /* Alpha starts at 1, so leaving out the fourth argument gives an opaque colour. */
    float c[4] = {0, 0, 0, 1};
    if (!plutovg_skip_delim(it, end, '('))
        return false;
    if (hsl) {
        /* Hue in degrees (an optional "deg" unit), saturation and lightness as percentages. */
        plutovg_skip_ws(it, end);
        if (!plutovg_parse_number(it, end, &c[0]))
            return false;
        /* The result is ignored because the unit is optional; without it the cursor stays put. */
        skip_word_nocase(it, end, "deg");
        if (!parse_separator(it, end, 0) || !parse_component(it, end, 100.0f, 1.0f, &c[1]))
            return false;
        if (!parse_separator(it, end, 0) || !parse_component(it, end, 100.0f, 1.0f, &c[2]))
            return false;
    } else {
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && !parse_separator(it, end, 0))
                return false;
            if (!parse_component(it, end, 255.0f, 1.0f, &c[i]))
                return false;
        }
    }
    const char* p = *it;
    plutovg_skip_ws(&p, end);
    /* Alpha must be introduced by a comma or a slash; white space alone leads on to the closing
       parenthesis check. */
    if (p < end && (*p == ',' || *p == '/')) {
        ++p;
        if (!parse_component(&p, end, 1.0f, 1.0f, &c[3]))
            return false;
    }
    if (!plutovg_skip_delim(&p, end, ')'))
        return false;
    *it = p;
    if (hsl)
        plutovg_color_init_hsla(color, c[0], c[1], c[2], c[3]);
    else
        plutovg_color_init_rgba(color, c[0], c[1], c[2], c[3]);
    return true;
}

/* Returns the number of characters consumed, including white space on both sides, or 0 on failure,
   in which case color is left unwritten. Text after the colour is left to the caller: " red ;"
   returns 5. */
int plutovg_color_parse(plutovg_color_t* color, const char* data, int length)
{
    length = plutovg_text_length(data, length);
    const char* it = data;
    const char* end = data + length;
    plutovg_skip_ws(&it, end);
    if (it >= end)
        return 0;

    if (*it == '#') {
        ++it;
        const char* begin = it;
        unsigned int value = 0;
        /* Eight digits fill the 32-bit value; the check after the loop rejects a ninth rather than
           leaving it unread. */
        while (it < end && hex_value(*it) >= 0 && it - begin < 8)
            value = (value << 4) | (unsigned int)hex_value(*it++);
        int count = (int)(it - begin);
        if (it < end && hex_value(*it) >= 0)
            return 0;
        int r, g, b, a = 255;
        switch (count) {
        case 3:
        case 4:
            if (count == 4) {
                a = (int)(value & 0xf) * 0x11;
                /* Dropping the alpha digit leaves the three-digit layout, so both lengths share
                   the code below. */
                value >>= 4;
            }
            /* Multiplying by 0x11 repeats the digit: "#f80" gives 0xff, 0x88 and 0x00. */
            r = (int)((value >> 8) & 0xf) * 0x11;
            g = (int)((value >> 4) & 0xf) * 0x11;
            b = (int)(value & 0xf) * 0x11;
            break;
        case 6:
        case 8:
            if (count == 8) {
                a = (int)(value & 0xff);
                value >>= 8;
            }
            r = (int)((value >> 16) & 0xff);
            g = (int)((value >> 8) & 0xff);
            b = (int)(value & 0xff);
            break;
        default: return 0;
        }
        plutovg_color_init_rgba8(color, r, g, b, a);
    } else if (skip_word_nocase(&it, end, "rgba") || skip_word_nocase(&it, end, "rgb")) {
        if (!parse_functional(&it, end, false, color))
            return 0;
    } else if (skip_word_nocase(&it, end, "hsla") || skip_word_nocase(&it, end, "hsl")) {
        if (!parse_functional(&it, end, true, color))
            return 0;
    } else {
        const char* begin = it;
        while (it < end && plutovg_is_alpha(*it))
            ++it;
        int count = (int)(it - begin);
        if (count == 0)
            return 0;
        /* Handled apart from the table because table colours are always given alpha 255. */
        if (count == 11 && compare_name("transparent", begin, count) == 0) {
            plutovg_color_init_rgba(color, 0, 0, 0, 0);
        } else {
            const named_color_t* named = find_named_color(begin, count);
            if (named == NULL)
                return 0;
            plutovg_color_init_rgba8(color, (named->value >> 16) & 0xff, (named->value >> 8) & 0xff,
                                     named->value & 0xff, 255);
        }
    }

    plutovg_skip_ws(&it, end);
    return (int)(it - data);
}
