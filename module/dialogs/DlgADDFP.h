// The name entry of a raft boundary form, for adding or renaming one.
#pragma once

#include "mfc/mfc.h"

class CDlgADDFP : public CDialog {
 public:
  explicit CDlgADDFP(CWnd* parent = nullptr);

  // The name entered, as typed; read after OK.
  CString m_strName;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
};
