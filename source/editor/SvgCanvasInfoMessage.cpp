#include "SvgCanvasInfoMessage.h"

#include <chrono>

int64_t monotonicWholeSecondsMs()
{
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return int64_t(std::chrono::duration_cast<std::chrono::seconds>(since).count()) * 1000;
}

bool InfoMessageTimeline::set(const wxString& text, int64_t nowMs)
{
    if (text == m_text)
        return false;
    m_text = text;
    m_setAtMs = nowMs;
    return true;
}

InfoMessageTimeline::PopupAction InfoMessageTimeline::update(int64_t nowMs, bool popupShown)
{
    // Compared as a difference so that a time near the ends of the range cannot overflow.
    if (m_setAtMs != kNeverSet && nowMs >= m_setAtMs && nowMs - m_setAtMs >= kInfoMessageDurationMs)
        m_text.clear();
    if (m_text.empty())
        return popupShown ? PopupAction::hide : PopupAction::none;
    return popupShown ? PopupAction::none : PopupAction::show;
}
