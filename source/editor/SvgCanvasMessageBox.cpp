#include "SvgCanvasMessageBox.h"

#include "UtilsInterface.h"

MessageBoxGeometry messageBoxGeometry(wxPoint anchor, int textWidth, int textHeight)
{
    const int padX = ScreenScale(5);
    const int padY = ScreenScale(2);
    const int width = textWidth + 2 * padX;
    const int height = textHeight + 2 * padY + ScreenScale(1);
    MessageBoxGeometry geometry;
    geometry.box = wxRect(anchor.x - width / 2, anchor.y, width, height);
    geometry.radius = ScreenScale(4);
    geometry.text = wxPoint(geometry.box.x + padX, anchor.y + padY + ScreenScale(cpValue(0, 1, 0)));
    return geometry;
}
