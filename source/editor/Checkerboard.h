#pragma once
// The checkerboard that stands for transparency behind a drawing: squares of two close greys,
// light or dark with the interface. Any colour differs from at least one of the two, so a
// drawing of any colour shows on it.
#include <wx/colour.h>
#include <wx/image.h>

struct CheckerboardColours {
    wxColour base;    // the board
    wxColour square;  // every other square, the one at the corner first
};

CheckerboardColours checkerboardColours(bool dark);

// A width × height RGB picture of the board, squares of `cell` pixels from its corner. An
// invalid image for a size or a cell below 1.
wxImage checkerboardImage(int width, int height, int cell, bool dark);

// `picture` (RGB with alpha, or plain RGB) laid over the board: an opaque RGB picture of the
// same size. An invalid image for an invalid picture or a cell below 1.
wxImage overCheckerboard(const wxImage& picture, int cell, bool dark);
