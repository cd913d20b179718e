// The earthwork-slope dialog of a raft's edges: working width and slope coefficient in a
// parameter grid, or both following the component's attributes.
#pragma once

#include <memory>

#include "mfc/mfc.h"
#include "suite/QzAxisGrid/grid.h"
#include "suite/QzLogicData/dlg_params_table.h"

class CDlgTFFP : public CAcUiDialog {
 public:
  explicit CDlgTFFP(CWnd* parent = nullptr);
  ~CDlgTFFP() override;

  void SetWorkWidth(const CString& width) { m_strWorkWidth = width; }
  CString GetWorkWidth() const { return m_strWorkWidth; }
  void SetFpxs(const CString& coefficient) { m_strFpxs = coefficient; }
  CString GetFpxs() const { return m_strFpxs; }
  void SetFpWithAttr(int follow) { m_nFpWithAttr = follow; }
  int GetFpWithAttr() const { return m_nFpWithAttr; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnBnClickedFpWithAttr();

  DECLARE_MESSAGE_MAP()

 private:
  CGridCtrlForDataSet m_grid;
  int m_nFpWithAttr = 0;
  CString m_strWorkWidth = L"300";
  CString m_strFpxs = L"0";
  std::unique_ptr<CSysComParamsSetTable> m_pDataSet;
  int m_nPresetFpWithAttr = 0;  // what Cancel gives back
};
