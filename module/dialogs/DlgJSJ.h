// The drawing-mode dialog of the free sump-pit command: the outline is drawn as a rectangle,
// a circle or an irregular polyline.
#pragma once

#include "mfc/mfc.h"

class CDlgJSJ : public CDialog {
 public:
  explicit CDlgJSJ(CWnd* parent = nullptr);

  // Exactly one is 1 after OK; the command reads them in this order of precedence:
  // irregular, circle, rectangle.
  int m_nRect = 1;
  int m_nCircle = 0;
  int m_nYx = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnBnClickedRect();
  void OnBnClickedCircle();
  void OnBnClickedYx();
  void OnCancel() override;
  void Choose(int rect, int circle, int yx);

  DECLARE_MESSAGE_MAP()

 private:
  int m_nPreset[3] = {1, 0, 0};  // what Cancel gives back
};
