// The sump-pit slope dialog: the slope of each outline edge (coefficient and angle, and in pit
// mode the outward offset) and the project bottom elevation of the pit, checked against the
// project's elevation limits and the raft's bottom.
#pragma once

#include <memory>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/mfc.h"
#include "suite/QzCommonUi/parms_grid.h"
#include "suite/QzLogicData/dlg_params_table.h"

class CQzAcSTJSJ;

class CDlgJSJPD : public CAcUiDialog {
 public:
  // `mode` 1 edits the pit dug for a sump pit (with the offset row). With `hasEntity` and an
  // entity, the slopes and the bottom of its first single pit are read now; the entity is not kept.
  CDlgJSJPD(int mode, int hasEntity, CQzAcSTJSJ* entity, CWnd* parent = nullptr);
  ~CDlgJSJPD() override;

  // The temporary edge entities, in edge order (before the run).
  void SetEdgeIds(const AcDbObjectIdArray& ids) { m_arrEdgeIds = ids; }
  // A bottom outside the project's elevation limits is told and replaced by -2100.
  void SetProjectDiBG(double bottom);
  // Reads the controls; see IsDiBGNotAboveMtjc.
  int CheckDiBG();
  // 1 when the project bottom elevation is not above the raft bottom.
  int IsDiBGNotAboveMtjc() const;

  // Set by the callers before the run.
  int m_nPitMode = 0;
  double m_dMtjcDiBG = 0.0;  // the raft's bottom, for the warning
  // Read by the callers after OK.
  double m_dProjectDiBG = -2100.0;
  AcArray<double> m_arrPdxs;     // coefficient per edge (tangent of the angle)
  AcArray<double> m_arrAngles;   // degrees
  AcArray<double> m_arrOffsets;  // millimetres, pit mode only
  AcDbObjectIdArray m_arrEdgeIds;

  int m_nHasEntity = 0;
  double m_dDefPdxs = 0.58;
  double m_dDefAngle = 30.0;
  double m_dDefOffset = 600.0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnGridEndEdit(NMHDR* notify, LRESULT* result);
  void OnClickEdgeList(NMHDR* notify, LRESULT* result);
  void OnBnClickedAllSame();
  void OnKillFocusDiBG();

  DECLARE_MESSAGE_MAP()

 private:
  void ReadEntity(CQzAcSTJSJ* entity);
  // One entry per edge in each array: missing ones get the defaults, extra ones are dropped.
  void FitArraysToEdges();
  void ApplyToSelectedEdges();
  CString CellText(int row) const;
  // The edge index of a list item, or -1 when the arrays have no such edge.
  int EdgeOfItem(int item) const;

  CGridCtrl_ParmsValue m_grid;
  std::unique_ptr<CSysComParamsSetTable> m_pDataSet;
  CQzAcSTJSJ* m_pEntity = nullptr;
  CListCtrl m_listEdges;

  // What Cancel gives back.
  struct Preset {
    AcArray<double> pdxs, angles, offsets;
    double bottom = 0.0;
    double defPdxs = 0.0, defAngle = 0.0, defOffset = 0.0;
  } m_preset;
};
