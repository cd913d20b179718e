// The slab-hole component chosen for a hole that a split makes: the current floor's hole
// components, with the suite's component information one click away.
#pragma once

#include "mfc/mfc.h"

class CDlgBDProp : public CAcUiDialog {
 public:
  explicit CDlgBDProp(CWnd* parent = nullptr);

  // The component chosen at OK; 0 until then.
  int GetComId() const { return m_nComId; }
  // Selects the item of the chosen component.
  void SelectCurHoleType();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnBnClickedProperties();
  void FillList();

  DECLARE_MESSAGE_MAP()

 private:
  CComboBox m_comboType;
  int m_nComId = 0;
};
