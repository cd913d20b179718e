// CProgressDlg_Control: the suite's progress bar for long operations. RECORDING: a headless host
// has no bar to draw, so each text and its advance goes to the transcript, through the command
// line's print path, as "[progress] TEXT N%", and only when the text or the whole percent changes.
#pragma once

#include "mfc/cstring.h"

class CProgressDlg_Control {
 public:
  // What the bar shows: a text, and the advance as a position within a range.
  class CProgressInfo {
   public:
    void SetText(const CString& text) { m_strText = text; }
    const CString& GetText() const { return m_strText; }
    // pos of range done; a range of 0 or less reads as 100.
    void SetPos(int pos, int range = 100) {
      m_nPos = pos;
      m_nRange = range;
    }
    // The whole percent done, 0 to 100.
    int GetPercent() const;

   private:
    CString m_strText;
    int m_nPos = 0;
    int m_nRange = 100;
  };

  CProgressDlg_Control() = default;
  CProgressDlg_Control(const CProgressDlg_Control&) = delete;
  CProgressDlg_Control& operator=(const CProgressDlg_Control&) = delete;

  // Shows the info; a line is written when its text or whole percent differs from the last shown.
  void SetProgressInfo(const CProgressInfo& info);

 private:
  bool shown_ = false;
  CString text_;
  int percent_ = 0;
};
