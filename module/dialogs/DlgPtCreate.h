// The modeless settings bar of slab forming by a picked point (which member lines bound the slab,
// and whether plain CAD lines count as boundaries), and the global functions over its one instance.
#pragma once

#include "mfc/mfc.h"
#include "suite/QzLogicKernel/dialog_base.h"

class CDlgPtCreate : public CQzDialogBase {
 public:
  explicit CDlgPtCreate(CWnd* parent = nullptr);

  // The bar's window from its template; FALSE when it cannot be made.
  BOOL Create(CWnd* parent);

  // Each reads the controls first.
  int GetAllBoundVisible();
  int GetIncludeCadLine();
  // The generation mode: 0 wall and beam centre lines, 1 their inner edges (0 with no choice).
  int GetGenMode() const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnBnClickedCadLine();

  DECLARE_MESSAGE_MAP()

 private:
  CStatic m_staticMode;
  CComboBox m_comboMode;
  int m_nAllBoundVisible = 1;
  int m_nIncludeCadLine = 0;
};

// Shows (1) or hides the bar, creating it first when there is none. 1, or 0 when it cannot be made.
int CreatePtCreateDlg(int show);
// Destroys the bar and deletes it. 1, or 0 on an exception.
int DestroyPtCreateDlg();
// Shows (1) or hides the bar. 0 when there is none or on an exception, else 1.
int ShowPtCreateDlg(int show);
// The bar's choices; 0 when there is no bar.
int PtCreateDlgIncludeCadLine();
int PtCreateDlgAllBoundVisible();
int PtCreateDlgGenMode();
// Shows or hides the generation-mode label and box.
void ShowPtCreateDlgGenMode(int show);
