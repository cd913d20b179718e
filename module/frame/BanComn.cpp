// Id-list removal, the module-resource and component-layer scopes, the rectangle outline input,
// the pick-point check, the wall selection and the area outlines.
#include "frame/BanComn.h"

#include <unordered_set>

#include "arx/ap/documents.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/ModuleState.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

void RemoveIds(AcDbObjectIdArray& ids, const AcDbObjectIdArray& unwanted) {
  if (ids.isEmpty() || unwanted.isEmpty()) return;
  // A set, so that a list removed again and again as it grows stays linear.
  const std::unordered_set<AcDbObjectId> drop(unwanted.begin(), unwanted.end());
  int kept = 0;
  for (int i = 0; i < ids.length(); ++i)
    if (!drop.count(ids[i])) ids[kept++] = ids[i];
  ids.setLogicalLength(kept);
}

void PopModuleResource() { acDocManager->popResourceHandle(); }

CModuleResourceScope::CModuleResourceScope() { acDocManager->pushResourceHandle(BanModule::ResourceHandle()); }

CModuleResourceScope::~CModuleResourceScope() { PopModuleResource(); }

namespace {

TKPubCls::GjLayerParam_T CurComLayer() {
  TKPubCls::GjLayerParam_T record;
  CComsService::Instance()->GetCurGjLayerParam(record, -1000);
  return record;
}

}  // namespace

CComLayerScope::CComLayerScope() : CComLayerScope(CurComLayer()) {}

CComLayerScope::CComLayerScope(const TKPubCls::GjLayerParam_T& record) : record_(record), scope_(record_) {}

CComLayerScope CComLayerScope::OfType(int comType) {
  TKPubCls::GjLayerParam_T record;
  CComsService::Instance()->GetGjLayerParamByComType(comType, record, -1000);
  return CComLayerScope(record);
}

CComLayerScope CComLayerScope::OfComponent(int comId) {
  TKPubCls::GjLayerParam_T record;
  CComsService::Instance()->GetGjLayerParamByComId(comId, record, -1000);
  return CComLayerScope(record);
}

int InputRectOutline(AcGePoint3d& p1, AcDbObjectId& id) {
  AcGePoint3d first, second;
  int status = QzFun::cad::QzAcedGetPoint(nullptr, L"\n请输入第一点:", first);
  if (status != RTNORM) return status;
  if ((status = QzFun::cad::QzAcedGetCorner(first, L"\n请输入第二点:", second)) != RTNORM) return status;
  auto* pl = new AcDbPolyline();
  pl->addVertexAt(0, AcGePoint2d(first.x, first.y));
  pl->addVertexAt(1, AcGePoint2d(second.x, first.y));
  pl->addVertexAt(2, AcGePoint2d(second.x, second.y));
  pl->addVertexAt(3, AcGePoint2d(first.x, second.y));
  pl->setClosed(true);
  if (!TKPubFun::AppendToDb(pl, id)) {
    delete pl;
    return RTERROR;
  }
  pl->close();
  p1 = first;
  return RTNORM;
}

bool IsPtInPointComponent(const AcGePoint3d& pt, const AcArray<AcDbObjectId>& candidates) {
  AcArray<AcDbObjectId> points;
  TKPubFun::GetObjsSuitGjOp(CRegistOpSingle::OP_POINT_COMPONENT, candidates, points);
  if (!TKPubFun::IsPtInBound(pt, points)) return false;
  acutPrintf(L"请点在点构件外(如:如柱承台等)");
  return true;
}

int SelectWalls(AcArray<AcDbObjectId>& walls) {
  CGjSelBase sel;
  sel.SetSelPromp(L"\n请选择墙:");
  sel.SetGjOp({CRegistOpSingle::GetMe(CRegistOpSingle::OP_WALL)});
  const int status = sel.DoUserMultiSel();
  if (status == RTNORM) sel.GetSelIdArr(walls);
  return status;
}

void AppendAreaOutlines(const CGeAreaArray& areas, AcArray<AcDbObjectId>& ids) {
  for (int i = 0; i < static_cast<int>(areas.GetSize()); ++i) {
    auto* pl = new AcDbPolyline();
    areas[i].GetPoly(*pl);
    AcDbObjectId id;
    if (!TKPubFun::AppendToDb(pl, id)) {
      delete pl;
      continue;
    }
    pl->close();
    ids.append(id);
  }
}
