// The command-methods object: one method per command, each running its command
// from input to built entity. Stateless; one instance while the module is loaded.
#pragma once

#include "arx/acarray.h"
#include "arx/db/database.h"
#include "arx/db/handle.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "mfc/collections.h"

class CCADInterCmnBan;
class CCmdsBanCommands;
class CCompLogicBan;
// Module-global pointer behind Instance; null until the first command reaches its method.
extern CCmdsBanCommands* g_pCmdsBanCommands;

class CCmdsBanCommands {
 public:
  virtual ~CCmdsBanCommands();

  static CCmdsBanCommands* Instance();
  static void ReleaseInstance();

  // 1 when the project has a current component, else 0.
  static int HasCurComponent();

  int TestBan();
  void DrawBanAuto();
  void DrawBanFree();
  void BanDrawPt();
  void DrawBanArea();
  void DrawBanRect();
  void DrawBanCircle();
  void DrawYzBan();
  void DrawYzBan2Pt();
  void JoinBan();
  // type: 0 along beams, 1 along walls, 3 along a line the user draws.
  void SplitBan(int type);
  void DrawBanHole();
  void DrawBanHoleDirectRect();
  void DrawBanHoleRotateRect();
  void DrawBanHoleCircle();
  void DrawBanHoleYx();
  void SetXBan();
  void DrawGBan();
  void DrawQBan();
  void DrawStair();
  void BanDrawTiBan();
  void PBan2GBan();
  void MtjcDrawFree();
  void MtjcDrawRect();
  void MtjcDrawPt();
  void MtjcGenAuto();
  void LeanMtjc();
  void MtjcJoin();
  void MtjcSplitByLine();
  void DrawWmEdgeAuto();
  int DrawWmEdgeFree();
  void DrawWmSingleSlope();
  void DrawWmTwoSlope();
  void DrawWmMultiSlope();
  int MtjcBjsz();
  void JcTfpp();
  void MtjcQj();
  void BanSetMtjcBjm();
  void DrawStjsjFree();
  void GenerateStjsj();
  void SplitStjsj();
  void MergeStjsj();
  void SetStjsj();
  void CorrectMtjcBjm();
  void DkwDrawFree();
  void DkwDrawRect();
  void DkwGenMtjc();
  void DkwGenDljc();
  void DkwGenTxjc();
  void DkwGenJiChuLiang();
  void DkwSetFp();
  void BaseRoomDrawFree();
  void BaseRoomGenAuto();
  void WjxGenAuto();
  void WjxGenByBanEdge();
  int DrawWmEdgeRect();
  void DrawBanJiaYeFree();
  void DrawBanJiaYeAuto();

  // ---- The raft layout by its mode dialog, which no command opens (CmdsBanMtjcDlg.cpp). After OK
  // it runs the raft command of the chosen mode: QZ_MTJC_GEN_AUTO, QZ_MTJC_DRAW_RECT, else
  // QZ_MTJC_DRAW_FREE for the manual mode; Cancel does nothing. ----
  void MtjcDrawByDlg();

  // ---- Boundary candidates of the pick-point commands (CmdsBanSlabSel.cpp). Every removal
  // scans the list from its last entry to its first. ----
  // Appends the walls, columns, beams and plain curves seen in the current view.
  void SelBoundEntsInView(AcArray<AcDbObjectId>& ids);
  // The same, of those whose plan box meets `near` (and those without a box) only.
  void SelBoundEntsInViewNear(const AcDbPlanBox& near, AcArray<AcDbObjectId>& ids);
  // Appends the lines, arcs, circles and polylines seen; with flag set, leaves out those on the
  // axis-grid layers and "AmLayer".
  void SelCurvesInView(AcArray<AcDbObjectId>& ids, int flag);
  void RemoveEntsOnHiddenLayers(AcArray<AcDbObjectId>& ids);
  void RemoveEntsNotOnSuiteLayers(AcArray<AcDbObjectId>& ids);
  // Takes out those on one of the layers (names in any letter case).
  void RemoveEntsOnLayers(AcArray<AcDbObjectId>& ids, const CStringArray& layers);
  // keep 0 empties the list first.
  void GetWallLayers(CStringArray& layers, int keep);
  void GetColumnLayers(CStringArray& layers, int keep);

  // ---- Rafts, and the drawing loops that slabs, rafts and excavations share (CmdsBanMtjc.cpp). ----
  // The jig is called again while it appended an entity; the rectangle corners are asked again
  // while they came; what each pass made is aligned to the axes, also when it made nothing.
  void DrawFreeLoop(int (CCADInterCmnBan::*jig)(AcArray<AcDbObjectId>&));
  void DrawRectLoop(void (CCompLogicBan::*build)(const AcGePoint3dArray&, AcArray<AcDbObjectId>&));
  // The repair of a raft's variable-section record: entries whose neighbour is gone from the
  // working drawing, and later entries of a neighbour listed before, are removed from the four
  // arrays; then every array is cut to the shortest. 1 when any array changed, else 0.
  int CorrectBjmData(AcArray<AcDbHandle>& handles, AcArray<int>& topReaches, AcArray<int>& bottomReaches,
                     AcArray<int>& angles);

  // ---- Component checks of the excavation and basement commands (CmdsBanDkw.cpp). 1 when a
  // component of the kind (1301, 1302) is current or the suite made one of the floor's current;
  // else " 请先添加构件！" and 0, and the command ends. ----
  int CheckCurComDkw();
  int CheckCurComBaseRoom();

  // ---- Sump pits (CmdsBanStjsj.cpp). ----
  // 1 for a sloped raft; 0 for a flat one and for what cannot be opened as a raft.
  int IsXMtjc(AcDbObjectId raft);
};
