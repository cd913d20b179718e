// How a sloped slab or raft gets its plane: by three points, or by a base line and an angle.
#pragma once

#include "mfc/mfc.h"

class CDlgSetXBan : public CDialog {
 public:
  explicit CDlgSetXBan(CWnd* parent = nullptr);

  // Read after IDOK: exactly one is 1.
  int m_nThreePoint = 1;
  int m_nBaseLine = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
};
