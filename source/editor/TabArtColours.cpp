/*
 * Picks one of two fixed sets of greys, ordered border, normal, active.
 */
#include "TabArtColours.h"

TabArtColours tabArtColours(bool dark)
{
    if (dark)
        return {wxColour(100, 100, 100), wxColour(40, 40, 40), wxColour(30, 30, 30)};
    return {wxColour(160, 160, 160), wxColour(230, 230, 230), wxColour(250, 250, 250)};
}
