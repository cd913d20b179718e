// The modeless hole-shape bar of the slab-hole command: rectangle, circle or free shape, which
// the hole input reads before each outline.
#pragma once

#include "mfc/mfc.h"
#include "suite/QzLogicKernel/dialog_base.h"

class CDlgHole : public CQzDialogBase {
 public:
  explicit CDlgHole(CWnd* parent = nullptr);

  // Enables or disables the three shape radios (nothing without a window).
  void EnableShapeRadios(int enable);

  // The check states of the shape radios, as of the user's last click.
  int m_nRect = 1;
  int m_nCircle = 0;
  int m_nYx = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnShapeClicked();

  DECLARE_MESSAGE_MAP()
};
