/*
 * Paints a two-grey board pixel by pixel and blends a picture over it by its alpha. Both image
 * functions answer unusable input with an invalid image.
 */
#include "Checkerboard.h"

CheckerboardColours checkerboardColours(bool dark)
{
    if (dark)
        return {wxColour(30, 30, 30), wxColour(50, 50, 50)};
    return {wxColour(190, 190, 190), wxColour(175, 175, 175)};
}

wxImage checkerboardImage(int width, int height, int cell, bool dark)
{
    if (width < 1 || height < 1 || cell < 1)
        return wxImage();
    const CheckerboardColours colours = checkerboardColours(dark);
    // The pixels are left uncleared because the loop below writes every one.
    wxImage image(width, height, false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With a cell of 8, pixel (8, 0) sums to 1 and gets the base, while (8, 8) sums to 2
            // and gets the square.
            const wxColour& colour = (x / cell + y / cell) % 2 == 0 ? colours.square : colours.base;
            *rgb++ = colour.Red();
            *rgb++ = colour.Green();
            *rgb++ = colour.Blue();
        }
    return image;
}

wxImage overCheckerboard(const wxImage& picture, int cell, bool dark)
{
    if (!picture.IsOk())
        return wxImage();
    wxImage board = checkerboardImage(picture.GetWidth(), picture.GetHeight(), cell, dark);
    if (!board.IsOk())
        return wxImage();
    // Tested after the board is made, so a bad cell is refused for opaque pictures too.
    if (!picture.HasAlpha())
        return picture.Copy();
    const unsigned char* from = picture.GetData();
    const unsigned char* alpha = picture.GetAlpha();
    unsigned char* to = board.GetData();
    const long pixels = long(picture.GetWidth()) * picture.GetHeight();
    // Adding 127 rounds to nearest: 200 at alpha 128 over 50 gives 32077 / 255, so 125.
    for (long i = 0; i < pixels; ++i, ++alpha)
        for (int channel = 0; channel < 3; ++channel, ++from, ++to)
            *to = static_cast<unsigned char>((*from * *alpha + *to * (255 - *alpha) + 127) / 255);
    return board;
}
