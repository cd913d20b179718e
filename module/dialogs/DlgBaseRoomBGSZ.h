// The basement elevation bar: top and bottom elevations, the top either a number or the
// project's outdoor ground, both answered relative to the current floor in millimetres. Reading
// the controls (OK, a new top chosen) refuses a text that is no elevation and keeps the last good
// ones; the bar then stays open.
#pragma once

#include "mfc/mfc.h"

class CDlg_BaseRoomBGSZ : public CDialog {
 public:
  explicit CDlg_BaseRoomBGSZ(CWnd* parent = nullptr);

  // In millimetres, relative to the current floor's level; a top of "室外地坪" is the outdoor ground.
  double GetDingBG() const;
  double GetDiBG() const;

  CString m_strDingBG = L"室外地坪";
  CString m_strDiBG = L"-1000";

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  void OnSelchangeDing();

  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_comboDing;
  CComboBox m_comboDi;
};
