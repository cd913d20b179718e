// The entity factories: one new entity of a component from given geometry,
// appended to the working database, closed and refreshed. An entity that does
// not reach the drawing (refused geometry or component, failed append) is
// deleted here, and only an appended entity is refreshed.
#include <memory>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr int kRtNorm = 5100;
constexpr int kRtError = -5001;

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// Appends a new entity: on success the drawing owns it and it is closed; on failure `failure` is
// told and the entity is deleted with the pointer. True on success, with id set (untouched else).
template <class T>
bool AppendNew(std::unique_ptr<T>& entity, AcDbObjectId& id, const wchar_t* failure) {
  AcDbObjectId added;
  if (!TKPubFun::AppendToDb(entity.get(), added, WorkingDb())) {
    acutPrintf(failure);
    return false;
  }
  entity.release()->close();
  id = added;
  return true;
}

// A point, or an outline that encloses no area (a rectangle of no width): these factories clean
// no outline, so nothing else would keep it from becoming an entity of no size.
bool EnclosesNothing(const AcDbPolyline& outline) {
  if (QzPoly::IsPointPoly(outline, 1.0)) return true;
  AcDbPolyline closed(outline);
  closed.setClosed(true);
  CGeArea area;
  return !area.ResignFrom(closed) || area.IsEmpty() || area.GetArea() < 1.0;
}

}  // namespace

void CCompLogicBan::TellComRefused(int comId) {
  CString name;
  if (!CTKComponentManager::Instance()->GetComName(comId, name)) name.Format(L"%d", comId);
  acutPrintf(L"\n构件 %s 不是此类构件,不能创建！", name.GetString());
}

int CCompLogicBan::CreateBanFromPoly(int comId, AcDbPolyline& outline, AcDbObjectId& id) {
  if (QzPoly::IsPointPoly(outline, 1.0)) return kRtError;
  QzPoly::RemoveVertexNotNeed(outline, 1.0, 3);
  CGeLineOpr::Instance()->DealWithSelfIntersect(outline);
  AcGePoint3dArray vertices;
  AcGeDoubleArray bulges;
  QzPoly::GetPlPtAndBugle(&outline, vertices, bulges);
  outline.setClosed(true);
  auto ban = std::make_unique<CQzAcBan>();
  // An outline the cleaning reduced to nothing is refused like a point outline.
  if (!ban->Create(vertices, bulges)) return kRtError;
  if (!ban->SetComId(comId)) {
    TellComRefused(comId);
    return kRtError;
  }
  if (!AppendNew(ban, id, L"\n创建板失败！")) return kRtError;
  UpdateBanFromCom(id);
  return kRtNorm;
}

int CCompLogicBan::CreateBanFromEnt(int comId, const AcDbObjectId& curve, AcDbObjectId& id) {
  AcDbPolyline outline;
  if (!QzPoly::AssignPoly(curve, outline)) return kRtError;
  return CreateBanFromPoly(comId, outline, id);
}

int CCompLogicBan::CreateBanFromPts(int comId, const AcGePoint3dArray& vertices, const AcGeDoubleArray& bulges,
                                    AcDbObjectId& id) {
  if (vertices.length() != bulges.length()) return kRtError;
  AcDbPolyline outline;
  QzPoly::ResetPlPtAndBugle(&outline, vertices, bulges);
  outline.setClosed(true);
  return CreateBanFromPoly(comId, outline, id);
}

int CCompLogicBan::CreateBanFromArea(int comId, const CGeArea& area, AcDbObjectId& id) {
  AcDbPolyline outline;
  if (!area.GetPoly(outline)) return kRtError;
  return CreateBanFromPoly(comId, outline, id);
}

int CCompLogicBan::CreateGBan(int comId, AcGePoint3d begin, AcGePoint3d end, AcDbObjectId& id) {
  auto ban = std::make_unique<CQzAcGBan>(begin, end);
  if (!ban->SetComId(comId)) {
    TellComRefused(comId);
    return kRtError;
  }
  if (!AppendNew(ban, id, L"\n创建拱板失败！")) return kRtError;
  UpdateBanFromCom(id);
  return kRtNorm;
}

int CCompLogicBan::CreateYzBan(int comId, AcGePoint3d position, AcGeVector3d step, AcDbObjectId& id) {
  auto plank = std::make_unique<CQzAcYzBan>(position, step);
  if (!plank->SetComId(comId)) {
    TellComRefused(comId);
    return kRtError;
  }
  plank->UpdateFromDb(1);
  if (!AppendNew(plank, id, L"\n创建预制板失败！")) return kRtError;
  UpdateBanFromCom(id);
  return kRtNorm;
}

int CCompLogicBan::CreateBanHole(int comId, const AcDbPolyline& outline, AcDbObjectId& id) {
  if (EnclosesNothing(outline)) return 0;
  auto hole = std::make_unique<CQzAcBanHole>();
  if (!hole->SetBound(outline)) return 0;
  hole->InitTextPosition(100.0);
  if (!hole->SetComId(comId)) {
    TellComRefused(comId);
    return 0;
  }
  if (!AppendNew(hole, id, L"\n创建板洞失败！")) return 0;
  UpdateBanHoleFromCom(id);
  return 1;
}

int CCompLogicBan::CreateMtjc(int comId, const AcDbPolyline& outline, AcDbObjectId& id) {
  if (QzPoly::IsPointPoly(outline, 1.0)) return kRtError;
  AcDbPolyline copy;
  QzPoly::AssignPoly(outline, copy);
  QzPoly::RemoveVertexNotNeed(copy, 1.0, 1);
  CGeLineOpr::Instance()->DealWithSelfIntersect(copy);
  auto raft = std::make_unique<CQzAcMtjc>(copy);
  if (raft->numVerts() == 0) return kRtError;
  if (!raft->SetComId(comId)) {
    TellComRefused(comId);
    return kRtError;
  }
  if (!AppendNew(raft, id, L"\n创建板失败！")) return kRtError;
  UpdateMtjcFromCom(id);
  return kRtNorm;
}

int CCompLogicBan::CreateDkw(int comId, const AcDbPolyline& outline, AcDbObjectId& id) {
  if (EnclosesNothing(outline)) return kRtError;
  const CString layer = ComAct::GetComLayer(comId, L"QZ_大开挖土方");
  auto dkw = std::make_unique<CQzAcDkw>();
  if (!dkw->SetComId(comId)) {
    TellComRefused(comId);
    return kRtError;
  }
  dkw->setLayer(layer, true, false);
  if (!dkw->SetBound(outline)) return kRtError;
  dkw->InitTextPosition(100.0);
  dkw->UpdateFromDb(1);
  if (!AppendNew(dkw, id, L"\n创建大开挖失败！")) return kRtError;
  UpdateDkwFromCom(id);
  return kRtNorm;
}

int CCompLogicBan::AppendWjx(int comId, CQzAcWjx* ridge, AcDbObjectId& id) {
  if (ridge == nullptr) return kRtError;
  const CString layer = ComAct::GetComLayer(comId, L"QZ_屋脊线");
  if (!ridge->SetComId(comId)) {
    TellComRefused(comId);
    return kRtError;
  }
  ridge->setLayer(layer, true, false);
  ridge->UpdateFromDb(1);
  AcGePoint3d first;
  if (ridge->GetVertex(0, first)) ridge->SetInsertPt(first);
  ridge->InitTextPosition(100.0);
  AcDbObjectId added;
  if (!TKPubFun::AppendToDb(ridge, added, WorkingDb())) return kRtError;
  ridge->close();
  id = added;
  return kRtNorm;
}
