/*
 * Cuts a leading number from its text by scanning digits, one mark and blanks in turn.
 */
#include "NumberedStep.h"

#include <wx/crt.h>

NumberedStep splitNumberedStep(const wxString& step)
{
    size_t at = 0;
    while (at < step.length() && step[at] >= '0' && step[at] <= '9')
        ++at;
    if (at == 0 || at >= step.length() || (step[at] != '.' && step[at] != ')'))
        return {wxString(), step};
    const size_t numberEnd = at + 1;
    size_t textStart = numberEnd;
    while (textStart < step.length() && wxIsspace(step[textStart]))
        ++textStart;
    // "1.  Copy" gives numberEnd 2 and textStart 4; equal values mean no blank followed.
    if (textStart == numberEnd || textStart >= step.length())
        return {wxString(), step};
    return {step.Left(numberEnd), step.Mid(textStart)};
}
