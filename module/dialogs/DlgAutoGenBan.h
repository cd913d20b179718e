// The options of automatic slab forming: which members bound the slabs (walls, beams or both)
// and which of their lines, as one mode code (wall line in the low bits, beam line as a flag).
#pragma once

#include "mfc/mfc.h"

class CDlgAutoGenBan : public CDialog {
 public:
  explicit CDlgAutoGenBan(CWnd* parent = nullptr);

  // The mode code chosen at OK (0 before).
  int GetGenMode() const { return m_nGenMode; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnSelchangeGenKind();

  DECLARE_MESSAGE_MAP()

 private:
  CStatic m_staticWall;
  CStatic m_staticBeam;
  CListBox m_listKind;
  CComboBox m_comboWall;
  CComboBox m_comboBeam;
  int m_nGenMode = 0;
};
