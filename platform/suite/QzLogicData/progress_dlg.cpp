// The progress bar, recorded on the command line.
#include "suite/QzLogicData/progress_dlg.h"

#include <algorithm>
#include <string>

#include "arx/ed/editor_session.h"

int CProgressDlg_Control::CProgressInfo::GetPercent() const {
  // 64-bit arithmetic keeps pos * 100 from overflowing; the division truncates, so 2 of 3 gives
  // 66.
  const long long range = m_nRange > 0 ? m_nRange : 100;
  const long long pos = std::clamp<long long>(m_nPos, 0, range);
  return static_cast<int>(pos * 100 / range);
}

void CProgressDlg_Control::SetProgressInfo(const CProgressInfo& info) {
  const int percent = info.GetPercent();
  // Without shown_, a first call with empty text and 0 percent would match the initial fields and
  // write nothing.
  if (shown_ && percent == percent_ && info.GetText() == text_) return;
  shown_ = true;
  text_ = info.GetText();
  percent_ = percent;
  AcEdSession::instance().write(L"\n[progress] " + text_.str() + L" " + std::to_wstring(percent) + L"%\n");
}
