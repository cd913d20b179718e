// The modeless slab property bar: left width and bottom elevation as typed or chosen.
#pragma once

#include "mfc/mfc.h"
#include "suite/QzLogicKernel/dialog_base.h"

class CDlgBanProp : public CQzDialogBase {
 public:
  explicit CDlgBanProp(CWnd* parent = nullptr);

  // Both read the controls first. GetDiBG is 0.0 for a text that is not a number.
  int IsDiBGNumeric();
  double GetDiBG();

  CString m_strLeftWidth;
  CString m_strDiBG;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};
