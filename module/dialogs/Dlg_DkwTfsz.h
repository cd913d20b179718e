// The slope set of excavation edges: one, two or three tiers chosen on a tab, their depths, slope
// coefficients, walkways and supports typed into the fields of the tier's drawing.
#pragma once

#include "arx/db/objectid.h"
#include "mfc/mfc.h"
#include "suite/QzCommonUi/vector_view_parms.h"
#include "suite/QzEntData/edge_records.h"

class NDataModelDataSet;

class CDlg_DkwTfsz : public CDialog {
  DECLARE_DYNAMIC(CDlg_DkwTfsz)

 public:
  // Support types: 0 none, 1 to 4 the supports.
  static constexpr int kSupportTypes = 5;

  explicit CDlg_DkwTfsz(CWnd* parent = nullptr);

  void SetDkwEdgeInfo(const CDkwEdgeInfo& info) { m_edgeInfo = info; }
  // The excavation's depth (top less bottom) and its component's slope coefficient "FPXS".
  void InitDepthAndFpxs(AcDbObjectId dkw);
  // The record as OK left it.
  CDkwEdgeInfo GetDkwEdgeInfo() const { return m_edgeInfo; }
  int GetGraphId() const { return m_nGraphId; }
  void SetGraphId(int graphId) { m_nGraphId = graphId; }

  // "无支护", "支护1" to "支护4"; an empty text for any other index.
  static CString ZhlxIndexToText(int index);
  // "支护1" to "支护4" (any letter case) give 1 to 4, every other text 0.
  static int ZhlxTextToIndex(const CString& text);
  // The tab a record of this type opens on: its own, or the nearest one for a type the three
  // tabs do not have.
  static int TierTabOfType(int type);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnTcnSelchangeTierTab(NMHDR* notify, LRESULT* result);
  void OnBnClickedOk();
  void OnBnClickedCancel();
  void OnVectorViewParmClick(NMHDR* notify, LRESULT* result);

  void SelectTier(int tab);
  void LoadVectorGraph();
  // The record's value of the field into row `row`, where the record's tiers have that field.
  void SetRowFromEdgeInfo(const CString& name, NDataModelDataSet* data, int row);
  void SetEdgeInfoFromRow(const CString& name, const CString& value);

  DECLARE_MESSAGE_MAP()

 private:
  CVectorViewParm_TKParms m_vectorView;
  CTabCtrl m_tabTier;
  int m_nGraphId = 120669;
  double m_dTotalDepth = 2550.0;
  double m_dFpxs = 0.0;
  int m_nCurTier = 0;
  CDkwEdgeInfo m_edgeInfo;
};
