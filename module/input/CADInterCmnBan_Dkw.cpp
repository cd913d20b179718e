// Excavation and basement input: the foundations an excavation is made round, the basement
// ranges formed from the outer-wall outlines, and the slope sets of picked excavation edges.
#include <memory>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "dialogs/Dlg_DkwTfsz.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Supplies the picks and prompts that the excavation commands work from, and turns closed areas
// into basement ranges. The foundation picks differ in the operations and component types they
// filter by, and end in one shared selection. Automatic forming has the outer-wall outlines on the
// shown levels analysed into areas and passes each area's polyline to CreateBaseRoomFromPoly,
// which adds the range to the working database. The slope input gets edge indices from PickEdges,
// lets the dialog edit one record and writes it back to every picked edge.
AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The pick shared by the four foundation selections: 5100 with the picked ids, 5000 otherwise.
int SelectFoundations(CGjSelBase& sel, const CString& prompt, AcArray<AcDbObjectId>& ids) {
  // Emptied before the prompt, so a cancelled pick leaves no ids of an earlier selection with the
  // caller.
  ids.setLogicalLength(0);
  sel.SetSelPromp(prompt);
  if (sel.DoUserMultiSel() != RTNORM) return RTNONE;
  sel.GetSelIdArr(ids);
  return RTNORM;
}

int SelectByKey(int key, const CString& prompt, AcArray<AcDbObjectId>& ids, const AcArray<int>& comTypes = {}) {
  CGjSelBase sel;
  sel.SetGjOp({CRegistOpSingle::GetMe(key)});
  // With no types given the filter stays unset, and the operation alone limits the pick.
  if (!comTypes.isEmpty()) sel.SetFilterComTypeArr(comTypes);
  return SelectFoundations(sel, prompt, ids);
}

}  // namespace

int CCADInterCmnBan::SelectMtjcForDkw(AcArray<AcDbObjectId>& ids) {
  return SelectByKey(CRegistOpSingle::OP_MTJC, L"\n 请选择满堂基础:", ids);
}

int CCADInterCmnBan::SelectDljcForDkw(AcArray<AcDbObjectId>& ids) {
  return SelectByKey(CRegistOpSingle::OP_DLJC, L"\n 请选择独立基础、承台:", ids, AcArray<int>{503, 504, 509});
}

int CCADInterCmnBan::SelectTxjcForDkw(AcArray<AcDbObjectId>& ids) {
  return SelectByKey(CRegistOpSingle::OP_TXJC, L"\n 请选择条形基础:", ids);
}

int CCADInterCmnBan::SelectJiChuLiangForDkw(AcArray<AcDbObjectId>& ids) {
  CGjSelBase sel;
  sel.SetGjOp(AcArray<int>{104, 107, 113});
  return SelectFoundations(sel, L"\n 请选择基础梁:", ids);
}

// Returns 1 even when nothing was formed, so the caller has to look at ids, to which only the
// ranges actually created are appended.
int CCADInterCmnBan::GenBaseRoomAuto(AcArray<AcDbObjectId>& ids) {
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  AcArray<AcDbObjectId> outlines;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcWQWBX::desc(), outlines);
  // Filtering comes before the empty test, so the message also appears when outlines exist but
  // none lies on a shown level.
  TKPubFun::RemoveEntNotLevelShowed(outlines);
  if (outlines.isEmpty()) UIFunction::QZMessageBox(L"请先形成外墙外边线!", L"", 0);
  CGeAreaArray areas;
  if (!outlines.isEmpty()) CAreaOprFast().AnalyseAreas(outlines, areas, 0);
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
    AcDbPolyline outline;
    if (!areas[i].GetPoly(outline)) continue;
    AcDbObjectId id;
    if (CreateBaseRoomFromPoly(comId, outline, id) != RTNORM) continue;
    ids.append(id);
    TQzAcDbOpenAcTion<CQzAcBaseRoom> guard;
    CQzAcBaseRoom* range = nullptr;
    if (guard.OpenObject(range, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) == Acad::eOk)
      range->SetFreedomDraw(0);
  }
  return 1;
}

int CCADInterCmnBan::CreateBaseRoomFromPoly(int comId, const AcDbPolyline& outline, AcDbObjectId& id) {
  // Each early return up to the append leaves id untouched, and the unique_ptr deletes a range
  // that never reached the database.
  if (QzPoly::IsPointPoly(outline, 1.0)) return RTERROR;
  auto range = std::make_unique<CQzAcBaseRoom>();
  if (!range->SetComId(comId)) {
    CCompLogicBan::TellComRefused(comId);
    return RTERROR;
  }
  // On the basement ranges' own layer, as those drawn freely.
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  QzLayer::SetLayer(range.get(), L"QZ_地下室范围", byLayer);
  range->SetBound(outline);
  range->InitTextPosition(100.0);
  range->UpdateFromDb(1);
  AcDbObjectId added;
  if (TKPubFun::AppendToDb(range.get(), added, WorkingDb()) != 1) {
    acutPrintf(L"\n创建地下室失败！");
    return RTERROR;
  }
  // Once appended, the database owns the range: the pointer must let go of it without deleting,
  // and the close lets GenBaseRoomAuto open it again for write.
  range.release()->close();
  id = added;
  return RTNORM;
}

// PickEdges appends to indices, so the list should come in empty. The result is 1 only for Enter
// at the pick; a stored edit and a cancel both give 0.
int CCADInterCmnBan::InputDkwFp(AcDbObjectId dkw, const AcArray<AcDbObjectId>& edges, AcArray<int>& indices) {
  CHighLightManager highlight;
  const int status = PickEdges(edges, indices, highlight);
  if (status == RTCAN) return 0;
  if (status == RTNONE) return 1;
  if (status != RTNORM || indices.isEmpty()) return 0;

  // The record of the first picked edge, or of the edge with the most tiers when they differ.
  CDkwEdgeInfo chosen;
  bool mixed = false;
  {
    // The block closes the entity before the dialog runs and before it is opened for write below,
    // which an open reader would block.
    TQzAcDbOpenAcTion<CQzAcDkw> guard;
    CQzAcDkw* ent = nullptr;
    if (guard.OpenObject(ent, dkw, AcDb::kForRead, false, CString(__FILE__), __LINE__) == Acad::eOk) {
      for (int i = 0; i < indices.length(); ++i) {
        CDkwEdgeInfo record;
        ent->GetDKW(indices[i], record);
        if (i == 0) {
          chosen = record;
        } else if (record.GetType() != chosen.GetType()) {
          mixed = true;
          // Types 1, 3, 2 in pick order: 3 replaces 1 and sets mixed, then 2 differs from 3 but is
          // lower, so the record of type 3 stays.
          if (record.GetType() > chosen.GetType()) chosen = record;
        }
      }
    }
  }
  if (mixed && UIFunction::QZMessageBox(L"所选边线阶数不一致，是否继续？", L"", 68) == IDNO) return 0;

  CModuleResourceScope resources;
  CDlg_DkwTfsz dlg(nullptr);
  dlg.SetDkwEdgeInfo(chosen);
  dlg.InitDepthAndFpxs(dkw);
  if (dlg.DoModal() != IDOK) return 0;
  const CDkwEdgeInfo edited = dlg.GetDkwEdgeInfo();
  TQzAcDbOpenAcTion<CQzAcDkw> guard;
  CQzAcDkw* ent = nullptr;
  if (guard.OpenObject(ent, dkw, AcDb::kForWrite, false, CString(__FILE__), __LINE__) == Acad::eOk)
    for (int i = 0; i < indices.length(); ++i) ent->AddDKW(indices[i], edited);
  return 0;
}
