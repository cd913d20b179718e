// The roof-edge slope dialog: a slope (coefficient and angle) for every edge of a roof outline
// and one eave height for the whole roof.
#pragma once

#include <memory>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "logic/PDInfo.h"
#include "mfc/mfc.h"
#include "suite/QzCommonUi/parms_grid.h"
#include "suite/QzLogicData/dlg_params_table.h"

class CDlgMultiPD : public CAcUiDialog {
 public:
  explicit CDlgMultiPD(CWnd* parent = nullptr);
  ~CDlgMultiPD() override;

  // The temporary edge entities, in edge order (before the run).
  void SetEdgeIds(const AcArray<AcDbObjectId>& ids) { m_arrEdgeIds = ids; }
  // After OK: one record per edge, in edge order, each angle in radians and each height the
  // dialog's height.
  void GetPDInfos(CArray<PDInfo, PDInfo&>& out) const;
  // "随墙高" for -999999 and below, else the height with up to 3 decimals.
  static CString FormatHeight(double height);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnGridEndEdit(NMHDR* notify, LRESULT* result);
  void OnClickEdgeList(NMHDR* notify, LRESULT* result);
  void OnItemChangedEdgeList(NMHDR* notify, LRESULT* result);
  void OnBnClickedAllSame();

  DECLARE_MESSAGE_MAP()

 private:
  void ApplyToSelectedEdges();
  CString CellText(int row) const;

  CGridCtrl_ParmsValue m_grid;
  std::unique_ptr<CSysComParamsSetTable> m_pDataSet;
  CArray<PDInfo, PDInfo&> m_arrPDInfo;
  AcArray<AcDbObjectId> m_arrEdgeIds;
  CListCtrl m_listEdges;
  double m_dHeight = 3000.0;
};
