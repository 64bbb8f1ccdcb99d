/*
 * Asks wxGetKeyState afresh on each call, so nothing is cached.
 */
#include "UtilsKeyState.h"

#include <wx/utils.h>

bool IsCtrlDown()
{
    return wxGetKeyState(WXK_CONTROL);
}

bool IsShiftDown()
{
    return wxGetKeyState(WXK_SHIFT);
}

bool IsAltDown()
{
    return wxGetKeyState(WXK_ALT);
}
