/* TrueType font faces read with stb_truetype: metrics, advances and glyph outlines. */
#include "plutovg-private.h"

#include "stb_truetype.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Font files larger than this are refused before reading them whole. */
#define MAX_FONT_FILE_SIZE (64 * 1024 * 1024)

/* Loads TrueType faces from memory or a file, shares them by reference count, and answers metric,
   outline and text-extent queries at a pixel size. Loading checks the table directory before
   stb_truetype parses anything, and the face then keeps pointing into the given bytes, so they
   must live until the last reference is dropped. Queries fetch whole font units from stb_truetype,
   multiply them by the scale for the size, and flip y, because fonts grow upwards and drawing
   space downwards. Text extents are built from the single-glyph metrics, one codepoint at a time. */
struct plutovg_font_face {
    int ref_count;
    stbtt_fontinfo info;
    int ascent;
    int descent;
    int line_gap;
    int x1, y1, x2, y2;
    const unsigned char* data;
    plutovg_destroy_func_t destroy_func;
    void* closure;
};

static uint32_t read_u32(const unsigned char* p)
{
    /* TrueType stores numbers big-endian. The casts come before the shifts because a byte promoted
       to int and shifted by 24 could overflow it. */
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | p[3];
}

static uint16_t read_u16(const unsigned char* p)
{
    return (uint16_t)((p[0] << 8) | p[1]);
}

/*
 * stb_truetype trusts the table directory; check that every table lies inside the data so a
 * truncated or damaged file is refused instead of read out of bounds.
 */
static bool table_directory_ok(const unsigned char* data, unsigned int length, int offset)
{
    /* The fixed header takes 12 bytes. Adding in 64 bits keeps a large offset from wrapping round
       and passing. */
    if (offset < 0 || (uint64_t)offset + 12 > length)
        return false;
    /* The table count sits 4 bytes into the header, and each record takes 16 bytes: a font at
       offset 0 with 10 tables needs 12 + 160 = 172 bytes. */
    unsigned int count = read_u16(data + offset + 4);
    if ((uint64_t)offset + 12 + (uint64_t)count * 16 > length)
        return false;
    for (unsigned int i = 0; i < count; ++i) {
        const unsigned char* record = data + offset + 12 + i * 16;
        /* Table positions count from the start of the data, not from this font's offset, so
           nothing is added for a font inside a collection. */
        uint64_t start = read_u32(record + 8);
        uint64_t size = read_u32(record + 12);
        if (start + size > length)
            return false;
    }
    return true;
}

/* Takes charge of the data whatever the outcome: on failure destroy_func runs before returning, on
   success when the last reference goes. The caller must not release the data itself after this
   call. */
plutovg_font_face_t* plutovg_font_face_load_from_data(const void* data, unsigned int length, int ttcindex,
                                                      plutovg_destroy_func_t destroy_func, void* closure)
{
    plutovg_font_face_t* face = NULL;
    const unsigned char* bytes = data;
    /* Stays -1 unless a usable font is found, which sends every refusal to the one cleanup path
       below. */
    int offset = -1;
    if (bytes && length >= 12 && ttcindex >= 0) {
        /* A collection header is checked the same way before it is followed. */
        if (memcmp(bytes, "ttcf", 4) == 0) {
            /* The collection's font count is at bytes 8 to 11, which the 12-byte minimum above
               covers. The offsets follow it, four bytes each, so index 2 needs 12 + 3 * 4 = 24
               bytes. */
            uint32_t count = read_u32(bytes + 8);
            if ((uint32_t)ttcindex < count && 12 + (uint64_t)(ttcindex + 1) * 4 <= length)
                offset = stbtt_GetFontOffsetForIndex(bytes, ttcindex);
        } else if (ttcindex == 0) {
            offset = stbtt_GetFontOffsetForIndex(bytes, 0);
        }
    }
    if (offset >= 0 && table_directory_ok(bytes, length, offset))
        face = calloc(1, sizeof(plutovg_font_face_t));
    /* Also reached with no face at all, when the checks or the allocation failed; free accepts
       that null. */
    if (face == NULL || !stbtt_InitFont(&face->info, bytes, offset)) {
        free(face);
        if (destroy_func)
            destroy_func(closure);
        return NULL;
    }
    face->ref_count = 1;
    face->data = bytes;
    face->destroy_func = destroy_func;
    face->closure = closure;
    /* Kept in unscaled font units, so one face serves every size. */
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->line_gap);
    stbtt_GetFontBoundingBox(&face->info, &face->x1, &face->y1, &face->x2, &face->y2);
    return face;
}

plutovg_font_face_t* plutovg_font_face_load_from_file(const char* filename, int ttcindex)
{
    if (filename == NULL)
        return NULL;
    long size = -1;
    unsigned char* data = plutovg_read_file(filename, MAX_FONT_FILE_SIZE, &size);
    if (data == NULL)
        return NULL;
    /* The buffer is both the data and the closure, with free as its destroy function, so it is
       released on failure as well as with the face; freeing it here would do so twice. */
    return plutovg_font_face_load_from_data(data, (unsigned int)size, ttcindex, free, data);
}

plutovg_font_face_t* plutovg_font_face_reference(plutovg_font_face_t* face)
{
    if (face)
        ++face->ref_count;
    return face;
}

void plutovg_font_face_destroy(plutovg_font_face_t* face)
{
    if (face == NULL || --face->ref_count > 0)
        return;
    /* Must run before the face is freed, since the function and its closure are stored in it. */
    if (face->destroy_func)
        face->destroy_func(face->closure);
    free(face);
}

int plutovg_font_face_get_reference_count(const plutovg_font_face_t* face)
{
    return face ? face->ref_count : 0;
}

static float face_scale(const plutovg_font_face_t* face, float size)
{
    /* Written as a negation so that NaN is refused along with zero and negative sizes. The zero
       scale then turns every metric into zero. */
    if (!(size > 0.0f) || !isfinite(size))
        return 0.0f;
    /* The size is the em square in pixels. */
    return stbtt_ScaleForMappingEmToPixels(&face->info, size);
}

void plutovg_font_face_get_metrics(const plutovg_font_face_t* face, float size, float* ascent, float* descent,
                                   float* line_gap, plutovg_rect_t* extents)
{
    float scale = face ? face_scale(face, size) : 0.0f;
    if (ascent)
        *ascent = face ? face->ascent * scale : 0.0f;
    if (descent)
        *descent = face ? face->descent * scale : 0.0f;
    if (line_gap)
        *line_gap = face ? face->line_gap * scale : 0.0f;
    if (extents) {
        if (face) {
            /* Font units grow upwards; this space grows downwards. */
            extents->x = face->x1 * scale;
            /* The top edge is the negated y2, the highest point in font units. With y1 = -200, y2
               = 800 and scale 0.01, y is -8 and the height 10. */
            extents->y = -face->y2 * scale;
            extents->w = (face->x2 - face->x1) * scale;
            extents->h = (face->y2 - face->y1) * scale;
        } else {
            extents->x = extents->y = extents->w = extents->h = 0.0f;
        }
    }
}

void plutovg_font_face_get_glyph_metrics(plutovg_font_face_t* face, float size, plutovg_codepoint_t codepoint,
                                         float* advance_width, float* left_side_bearing, plutovg_rect_t* extents)
{
    float scale = face ? face_scale(face, size) : 0.0f;
    int advance = 0, bearing = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (face) {
        /* A codepoint the font does not map gives glyph 0, the missing-glyph shape, so it still
           has an advance. */
        int glyph = stbtt_FindGlyphIndex(&face->info, (int)codepoint);
        stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
        /* Fails for a glyph without an outline, such as a space, which keeps its advance but gets
           an empty box. */
        if (!stbtt_GetGlyphBox(&face->info, glyph, &x1, &y1, &x2, &y2))
            x1 = y1 = x2 = y2 = 0;
    }
    if (advance_width)
        *advance_width = advance * scale;
    if (left_side_bearing)
        *left_side_bearing = bearing * scale;
    if (extents) {
        extents->x = x1 * scale;
        extents->y = -y2 * scale;
        extents->w = (x2 - x1) * scale;
        extents->h = (y2 - y1) * scale;
    }
}

/* Appends the outline with its origin at (x, y) on the baseline and returns the advance, so a
   caller can step x along a line. A null path just measures. */
float plutovg_font_face_get_glyph_path(plutovg_font_face_t* face, float size, float x, float y,
                                       plutovg_codepoint_t codepoint, plutovg_path_t* path)
{
    if (face == NULL)
        return 0.0f;
    float scale = face_scale(face, size);
    if (scale == 0.0f)
        return 0.0f;
    int glyph = stbtt_FindGlyphIndex(&face->info, (int)codepoint);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, glyph, &advance, &bearing);
    if (path) {
        stbtt_vertex* vertices = NULL;
        int count = stbtt_GetGlyphShape(&face->info, glyph, &vertices);
        /* True once a contour has begun, so that no close is issued before the first move or for
           an empty glyph. */
        bool open = false;
        for (int i = 0; i < count; ++i) {
            const stbtt_vertex* v = &vertices[i];
            float px = x + v->x * scale;
            float py = y - v->y * scale;
            switch (v->type) {
            case STBTT_vmove:
                /* TrueType contours are closed shapes. */
                if (open)
                    plutovg_path_close(path);
                plutovg_path_move_to(path, px, py);
                open = true;
                break;
            case STBTT_vline: plutovg_path_line_to(path, px, py); break;
            case STBTT_vcurve: plutovg_path_quad_to(path, x + v->cx * scale, y - v->cy * scale, px, py); break;
            /* Cubic segments come from fonts with CFF outlines; glyf outlines use quadratic ones. */
            case STBTT_vcubic:
                plutovg_path_cubic_to(path, x + v->cx * scale, y - v->cy * scale, x + v->cx1 * scale,
                                      y - v->cy1 * scale, px, py);
                break;
            }
        }
        /* Contours are closed when the next one starts, and the last has no successor. */
        if (open)
            plutovg_path_close(path);
        stbtt_FreeShape(&face->info, vertices);
    }
    return advance * scale;
}

/* Moves a pen along the text and joins the glyph boxes, with the origin at the start of the
   baseline. Advances are simply summed, without kerning. */
float plutovg_font_face_text_extents(plutovg_font_face_t* face, float size, const void* text, int length,
                                     plutovg_text_encoding_t encoding, plutovg_rect_t* extents)
{
    float advance = 0.0f;
    float l = 0, t = 0, r = 0, b = 0;
    /* Without this flag the starting zeros would join the union and stretch the box to the origin. */
    bool any = false;
    plutovg_text_iterator_t it;
    plutovg_text_iterator_init(&it, text, length, encoding);
    while (face && plutovg_text_iterator_has_next(&it)) {
        plutovg_codepoint_t codepoint = plutovg_text_iterator_next(&it);
        float glyph_advance;
        plutovg_rect_t box;
        plutovg_font_face_get_glyph_metrics(face, size, codepoint, &glyph_advance, NULL, &box);
        /* Blank glyphs move the pen but leave the box alone. */
        if (box.w > 0 && box.h > 0) {
            /* Glyph boxes are relative to the pen: at advance 10, a box with x = 1 and w = 5 spans
               11 to 16. */
            float gl = advance + box.x, gt = box.y, gr = advance + box.x + box.w, gb = box.y + box.h;
            if (!any) {
                l = gl;
                t = gt;
                r = gr;
                b = gb;
                any = true;
            } else {
                l = plutovg_min(l, gl);
                t = plutovg_min(t, gt);
                r = plutovg_max(r, gr);
                b = plutovg_max(b, gb);
            }
        }
        /* Added only after the box is placed, which needs the pen position before this glyph. */
        advance += glyph_advance;
    }
    if (extents) {
        extents->x = l;
        extents->y = t;
        extents->w = r - l;
        extents->h = b - t;
    }
    return advance;
}

/* Each family comes as regular, bold, italic and bold italic; the first flag marks bold, the
   second italic. */
static const plutovg_font_file_t default_font_files[] = {
    {"/Library/Fonts/Arial.ttf", false, false},
    {"/Library/Fonts/Arial Bold.ttf", true, false},
    {"/Library/Fonts/Arial Italic.ttf", false, true},
    {"/Library/Fonts/Arial Bold Italic.ttf", true, true},
    {"/System/Library/Fonts/Supplemental/Arial.ttf", false, false},
    {"/System/Library/Fonts/Supplemental/Arial Bold.ttf", true, false},
    {"/System/Library/Fonts/Supplemental/Arial Italic.ttf", false, true},
    {"/System/Library/Fonts/Supplemental/Arial Bold Italic.ttf", true, true},
    {"/usr/share/fonts/truetype/croscore/Arimo-Regular.ttf", false, false},
    {"/usr/share/fonts/truetype/croscore/Arimo-Bold.ttf", true, false},
    {"/usr/share/fonts/truetype/croscore/Arimo-Italic.ttf", false, true},
    {"/usr/share/fonts/truetype/croscore/Arimo-BoldItalic.ttf", true, true},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", false, false},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf", true, false},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf", false, true},
    {"/usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf", true, true},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", false, false},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", true, false},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf", false, true},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf", true, true},
};

/* Hands out the static table itself, which the caller must not free. A null argument just asks for
   the count. */
int plutovg_get_default_font_files(const plutovg_font_file_t** files)
{
    if (files)
        *files = default_font_files;
    return (int)(sizeof(default_font_files) / sizeof(default_font_files[0]));
}
