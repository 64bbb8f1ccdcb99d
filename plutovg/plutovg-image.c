/* Reading images into surfaces and writing surfaces as PNG, through stb. */
#include "plutovg-private.h"

#include "stb_image.h"
#include "stb_image_write.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Image files larger than this are refused before reading them whole. */
#define MAX_IMAGE_FILE_SIZE (256 * 1024 * 1024)

/* Decodes images from memory, files or base64 text into surfaces, and encodes surfaces or raw
   pixels as PNG. The file and base64 loaders only obtain bytes and pass them to the memory loader,
   which owns the decoding and the size checks. Writing a surface first unpacks it into tight RGBA
   rows, then runs stb's encoder, whose output reaches the caller's function through a small
   adapter. Writing to a file is the same stream with a writer that remembers failures. */
plutovg_surface_t* plutovg_surface_load_from_image_data(const void* data, int length)
{
    if (data == NULL || length <= 0)
        return NULL;
    int width, height, channels;
    /* Check the declared size first: a small file may claim a huge picture. */
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return NULL;
    if (!plutovg_surface_size_ok(width, height))
        return NULL;
    /* The final 4 asks for RGBA whatever the file holds; channels still reports the file's own
       count, so it must not be used to step through pixels. */
    unsigned char* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (pixels == NULL)
        return NULL;
    plutovg_surface_t* surface = plutovg_surface_create(width, height);
    if (surface) {
        /* stb's rows are packed RGBA: convert row by row into the surface's premultiplied words. */
        for (int y = 0; y < height; ++y)
            plutovg_convert_rgba_to_argb(surface->data + (size_t)y * surface->stride, pixels + (size_t)y * width * 4,
                                         width, 1, width * 4);
        plutovg_surface_begin_cairo(surface);
    }
    stbi_image_free(pixels);
    return surface;
}

plutovg_surface_t* plutovg_surface_load_from_image_file(const char* filename)
{
    if (filename == NULL)
        return NULL;
    /* Only regular files: a FIFO or a device named by a document would block or never end. */
    long size = -1;
    unsigned char* buffer = plutovg_read_file(filename, MAX_IMAGE_FILE_SIZE, &size);
    /* The limit of 256 MiB fits an int, so the cast loses nothing. */
    plutovg_surface_t* surface = buffer ? plutovg_surface_load_from_image_data(buffer, (int)size) : NULL;
    /* The surface has its own pixels by now, so the encoded bytes can go. A failed read leaves
       null here, which free accepts. */
    free(buffer);
    return surface;
}

plutovg_surface_t* plutovg_surface_load_from_image_base64(const char* data, int length)
{
    int size = 0;
    unsigned char* decoded = plutovg_base64_decode(data, length, &size);
    if (decoded == NULL)
        return NULL;
    plutovg_surface_t* surface = plutovg_surface_load_from_image_data(decoded, size);
    free(decoded);
    return surface;
}

/* Carries the caller's function and closure through the single context pointer stb offers. */
typedef struct {
    plutovg_write_func_t func;
    void* closure;
} write_context_t;

static void write_to_func(void* context, void* data, int size)
{
    write_context_t* c = context;
    c->func(c->closure, data, size);
}

/* True means the encoding succeeded. The write function returns nothing, so a writer that can fail
   must note it in its closure. */
bool plutovg_write_png_stream(const unsigned char* pixels, int width, int height, int channels, int stride,
                              plutovg_write_func_t write_func, void* closure)
{
    if (pixels == NULL || write_func == NULL || width < 1 || height < 1 || (channels != 3 && channels != 4))
        return false;
    /* stb filters every row (one filter byte each) into one buffer sized with int arithmetic. */
    if (width > (INT_MAX - 1) / channels || (long long)(width * channels + 1) * height > INT_MAX / 2)
        return false;
    /* A larger stride is fine, its padding being skipped; a smaller one would make rows overlap. */
    if (stride < width * channels)
        return false;
    /* Can live on the stack because stb makes its callbacks before the call returns. */
    write_context_t context = {write_func, closure};
    return stbi_write_png_to_func(write_to_func, &context, width, height, channels, pixels, stride) != 0;
}

bool plutovg_surface_write_to_png_stream(const plutovg_surface_t* surface, plutovg_write_func_t write_func,
                                         void* closure)
{
    if (surface == NULL || write_func == NULL)
        return false;
    int width = surface->width;
    int height = surface->height;
    /* The cast comes first so that the whole product is computed in size_t rather than int. */
    unsigned char* rgba = malloc((size_t)width * height * 4);
    if (rgba == NULL)
        return false;
    const unsigned char* src = plutovg_surface_get_data(surface);
    for (int y = 0; y < height; ++y)
        plutovg_convert_argb_to_rgba(rgba + (size_t)y * width * 4, src + (size_t)y * surface->stride, width, 1,
                                     width * 4);
    /* The stride is that of the packed copy, not the surface's, which may include padding. */
    bool ok = plutovg_write_png_stream(rgba, width, height, 4, width * 4, write_func, closure);
    free(rgba);
    return ok;
}

typedef struct {
    FILE* fp;
    bool failed;
} file_context_t;

static void write_to_file(void* closure, void* data, int size)
{
    file_context_t* c = closure;
    /* Once a write falls short, later chunks are dropped, since the file is already incomplete. */
    if (!c->failed && fwrite(data, 1, (size_t)size, c->fp) != (size_t)size)
        c->failed = true;
}

bool plutovg_surface_write_to_png(const plutovg_surface_t* surface, const char* filename)
{
    if (surface == NULL || filename == NULL)
        return false;
    FILE* fp = fopen(filename, "wb");
    if (fp == NULL)
        return false;
    file_context_t context = {fp, false};
    bool ok = plutovg_surface_write_to_png_stream(surface, write_to_file, &context);
    /* Closing flushes what stdio still buffers, so a full disk may show up only here; the result
       has to count before success is reported. */
    if (fclose(fp) != 0)
        context.failed = true;
    if (!ok || context.failed) {
        /* Leaves no partial PNG behind. An earlier file of that name is gone too, as opening with
           "wb" emptied it. */
        remove(filename);
        return false;
    }
    return true;
}
