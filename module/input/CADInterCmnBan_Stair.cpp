// Stairs and stair slabs placed with the insertion-point jig, and placed at a picked point and
// turned about it.
#include <memory>

#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_drag.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/stair.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/interact_jigs.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// The jig places copies of a template of the current component, X direction (1, 0, 0); the
// template itself never reaches the drawing. `layer` puts it on the component's layer (or the
// default given); without it the entity takes the current layer.
template <class T>
int JigPlaced(const wchar_t* layer, AcDbObjectId& id, AcGePoint3d& insertPt) {
  // Nothing placed, the layer made for the template goes again.
  TKPubCls::CNewLayerGuard newLayers;
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  auto tmpl = std::make_unique<T>();
  // A stair that belongs to no component is not placed.
  if (!tmpl->SetComId(comId)) {
    CCompLogicBan::TellComRefused(comId);
    return 0;
  }
  tmpl->SetVctX(AcGeVector3d(1, 0, 0));
  if (layer) {
    AcCmColor byLayer;
    byLayer.setColorMethod(AcCmEntityColor::kByLayer);
    QzLayer::SetLayer(tmpl.get(), ComAct::GetComLayer(comId, layer), byLayer);
  }
  CQzDotEntJigBase jig;
  jig.SetEnt(tmpl.get());
  if (jig.doItOne() != AcEdJig::kNormal) return 0;
  insertPt = jig.GetInsertPt();
  AcDbObjectIdArray placed;
  jig.GetIds(placed);
  if (placed.isEmpty()) return 0;
  id = placed.first();
  return 1;
}

// Made at the picked point by `create`, then turned; the label is placed once it stands.
template <class T, class Create>
int InsertRotated(Create create) {
  AcGePoint3d pt;
  int status = QzFun::cad::QzAcedGetPoint(L"\n插入点:", pt);
  if (status != RTNORM) return status;
  AcDbObjectId id;
  if (!create(CTKComponentManager::Instance()->GetCurComID(), pt, id)) return RTERROR;
  AcDbObjectIdArray ids;
  ids.append(id);
  {
    CHighLightManager highlight(ids);
    if ((status = CQzDrag::DbObjDragGen_Rotate(ids, pt)) != RTNORM) return status;
  }
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return RTERROR;
  ent->InitTextPosition(100.0);
  ent->Invalidate();
  return RTNORM;
}

}  // namespace

int CCADInterCmnBan::JigLouTi(AcDbObjectId& id, AcGePoint3d& insertPt) {
  return JigPlaced<CQzAcLouTi>(nullptr, id, insertPt);
}

int CCADInterCmnBan::JigTiBan(AcDbObjectId& id, AcGePoint3d& insertPt) {
  return JigPlaced<CQzAcTiBan>(L"QZ_梯板", id, insertPt);
}

int CCADInterCmnBan::InsertLouTiRotate() {
  return InsertRotated<CQzAcLouTi>(
      [](int comId, AcGePoint3d pt, AcDbObjectId& id) { return CCompLogicBan::Instance()->CreateLouTi(comId, pt, id); });
}

int CCADInterCmnBan::InsertTiBanRotate() {
  return InsertRotated<CQzAcTiBan>(
      [](int comId, AcGePoint3d pt, AcDbObjectId& id) { return CCompLogicBan::Instance()->CreateTiBan(comId, pt, id); });
}
