// The input object's lifetime, the selections several inputs share, the inputs no command calls,
// and the free-drawing jigs of slabs, rafts, excavations and basement ranges.
#include "input/CADInterCmnBan.h"

#include <memory>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntBase/stjsj.h"
#include "logic/CompLogicBan.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/interact_jigs.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

// Collects what the user picks or draws for slabs, rafts, excavations and basement ranges, and
// hands it back through reference parameters with a status. Single picks run through SelectOne,
// which differs per caller only in its prompt and operation list; the free-drawing methods run
// through JigAreaFree, which appends the finished entity to the working database. The pointer
// below holds the one shared object, made on the first Instance call and dropped by
// ReleaseInstance.
CCADInterCmnBan* g_pCADInterCmnBan = nullptr;

CCADInterCmnBan::~CCADInterCmnBan() = default;

CCADInterCmnBan* CCADInterCmnBan::Instance() {
  if (g_pCADInterCmnBan == nullptr) g_pCADInterCmnBan = new CCADInterCmnBan();
  return g_pCADInterCmnBan;
}

void CCADInterCmnBan::ReleaseInstance() {
  delete g_pCADInterCmnBan;
  // Cleared so that a second release deletes null, which does nothing, and a later Instance call
  // builds a new object instead of returning a dangling pointer.
  g_pCADInterCmnBan = nullptr;
}

TKPubCls::GjLayerParam_T CCADInterCmnBan::TempLayer() {
  TKPubCls::GjLayerParam_T record;
  record.layerName = L"tempLayerName";
  record.param.color.setColorIndex(1);
  record.param.lineType = L"CONTINUOUS";
  return record;
}

namespace {

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// The slab operations in the order the slab selections offer them: flat, precast, arched,
// spherical and "LX" slabs.
AcArray<CGjOp*> SlabOps() {
  AcArray<CGjOp*> ops;
  // A key with no registered operation is skipped, so the list can be shorter than five or even
  // empty.
  for (int key : {20, 21, 22, 23, 24})
    if (CGjOp* op = CRegistOpSingle::GetMe(key)) ops.append(op);
  return ops;
}

int SelectOne(AcDbObjectId& id, const CString& prompt, const AcArray<CGjOp*>& ops) {
  CGjSelBase sel;
  sel.SetSelPromp(prompt);
  sel.SetGjOp(ops);
  // Every outcome other than RTNORM becomes RTERROR, so callers cannot tell a cancelled pick from
  // an empty one.
  if (sel.DoUserSingleSel(0) != RTNORM) return RTERROR;
  AcDbObjectIdArray picked;
  sel.GetSelIdArr(picked);
  if (picked.isEmpty()) return RTERROR;
  id = picked.first();
  return RTNORM;
}

// A new area entity of the current component, drawn with the outline jig and appended. The
// entity is the drawing's once appended; on every other path it is deleted here.
template <class T>
int JigAreaFree(AcArray<AcDbObjectId>& ids, const wchar_t* defaultLayer, bool lookUpLayer, bool placeLabel) {
  // No outline drawn, the layer made for the entity goes again.
  TKPubCls::CNewLayerGuard newLayers;
  // Read once, so the component set on the entity, named in the refusal message and used for the
  // layer lookup is the same.
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  auto entity = std::make_unique<T>();
  if (!entity->SetComId(comId)) {
    CCompLogicBan::TellComRefused(comId);
    return 0;
  }
  AcCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  const CString layer = lookUpLayer ? ComAct::GetComLayer(comId, defaultLayer) : CString(defaultLayer);
  QzLayer::SetLayer(entity.get(), layer, byLayer);

  CQzAreaEntJig jig;
  jig.SetEnt(entity.get());
  // On a cancelled jig the unique_ptr still owns the entity and deletes it; nothing has reached
  // the database yet.
  if (jig.doIt() != AcEdJig::kNormal) return 0;
  // Done after the jig, once the outline has been drawn, and before the append, while the entity
  // is still private to this function.
  if (placeLabel) entity->InitTextPosition(100.0);
  AcDbObjectId id;
  if (TKPubFun::AppendToDb(entity.get(), id, WorkingDb()) != 1) return 0;
  // After a successful append the database owns the object, so ownership is given up before
  // closing it; a delete by the unique_ptr would destroy an entity the drawing still refers to.
  entity.release()->close();
  ids.append(id);
  return 1;
}

}  // namespace

int CCADInterCmnBan::SelectOneBan(AcDbObjectId& id, const CString& prompt) { return SelectOne(id, prompt, SlabOps()); }

int CCADInterCmnBan::SelectOneMtjc(AcDbObjectId& id, const CString& prompt) {
  AcArray<CGjOp*> ops;
  if (CGjOp* op = CRegistOpSingle::GetMe(CRegistOpSingle::OP_MTJC)) ops.append(op);
  return SelectOne(id, prompt, ops);
}

int CCADInterCmnBan::HasSTJSJIn(AcDbObjectId id) {
  AcDbObjectIdArray pits, inside;
  TKPubFun::GetObjsOfKey(WorkingDb(), CQzAcSTJSJ::desc(), pits);
  // The count is reduced to a flag: three pits inside give 1, just as one does.
  return TKPubFun::GetObjIn(id, pits, inside) > 0 ? 1 : 0;
}

int CCADInterCmnBan::NoInput() { return RTNORM; }

int CCADInterCmnBan::DrawPolyOutline(AcDbPolyline& outline) {
  CDrawLX draw;
  // The polyline is requested only after a completed draw, because the second test is skipped when
  // the first fails.
  if (!draw.DoLxDraw() || !draw.GetAsPoly(outline)) return RTERROR;
  return RTNORM;
}

// When the second pick fails, `first` has already been overwritten, so callers must check the
// status before using either id.
int CCADInterCmnBan::SelectTwoBans(AcDbObjectId& first, AcDbObjectId& second) {
  int status = SelectOneBan(first, L"\n选择板1:");
  if (status != RTNORM) return status;
  CHighLightManager highlight;
  highlight.Append(first);
  return SelectOneBan(second, L"\n选择板2:");
}

int CCADInterCmnBan::PickBan(AcDbObjectId& id) { return SelectOneBan(id, L"\n选择板:"); }

int CCADInterCmnBan::GetInsertPt(AcGePoint3d& pt) {
  // Picked into a local so that `pt` keeps its old value when the prompt is cancelled.
  AcGePoint3d picked;
  const int status = QzFun::cad::QzAcedGetPoint(L"\n选择插入点:", picked);
  if (status == RTNORM) pt = picked;
  return status;
}

int CCADInterCmnBan::SelectBans(AcArray<AcDbObjectId>& ids, const CString& prompt) {
  CGjSelBase sel;
  sel.SetSelPromp(prompt);
  sel.SetGjOp(SlabOps());
  if (sel.DoUserMultiSel() != RTNORM) return RTERROR;
  sel.GetSelIdArr(ids);
  return RTNORM;
}

int CCADInterCmnBan::JigBanFree(AcArray<AcDbObjectId>& ids) { return JigAreaFree<CQzAcBan>(ids, L"QZ_板", true, false); }

int CCADInterCmnBan::JigMtjcFree(AcArray<AcDbObjectId>& ids) {
  return JigAreaFree<CQzAcMtjc>(ids, L"QZ_满堂基础", true, false);
}

int CCADInterCmnBan::JigDkwFree(AcArray<AcDbObjectId>& ids) { return JigAreaFree<CQzAcDkw>(ids, L"QZ_大开挖", true, true); }

// Unlike the other three jigs, this one uses the given layer name directly, whatever layer the
// current component has.
int CCADInterCmnBan::JigBaseRoomFree(AcArray<AcDbObjectId>& ids) {
  return JigAreaFree<CQzAcBaseRoom>(ids, L"QZ_地下室范围", false, true);
}
