// How a raft is laid out: formed automatically, drawn by hand, or as a rectangle.
#pragma once

#include "mfc/mfc.h"

class CDlgDrawMTJC : public CDialog {
 public:
  explicit CDlgDrawMTJC(CWnd* parent = nullptr);

  // Read after IDOK: exactly one is 1.
  int m_nRect = 0;
  int m_nAuto = 1;
  int m_nHand = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnAuto();
  void OnHand();
  void OnRect();
  void Choose(int automatic, int hand, int rect);

  DECLARE_MESSAGE_MAP()
};
