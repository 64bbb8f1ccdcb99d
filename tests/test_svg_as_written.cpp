/*
 * Builds a SanitizedSvg directly from the text; the header's UTF-8 overloads end here.
 */
#include "test_svg_as_written.h"

SanitizedSvg testSvgAsWritten(const wxString& text)
{
    return SanitizedSvg(text);
}
