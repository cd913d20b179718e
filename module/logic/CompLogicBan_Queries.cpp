// The slab queries other parts of the suite ask about one entity: a slab's holes and their areas,
// the holes tied to a slab by their link, the slab-kind code, the outline of an arched or
// spherical slab pushed outward, a stair slab's elevation, the slab of a haunch, and whether a
// slab is sloped. None throws; an entity that cannot be opened gives the failure value.
#include <cmath>

#include "arx/db/polyline.h"
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"
#include "win/wide_crt.h"

// This has to stay a macro: __LINE__ then expands where it is used, so each guard is handed the
// line of its own open call. It fills two arguments of OpenObject.
#define OPEN_HERE CString(__FILE__), __LINE__

namespace {

// A number the component holds as text; `fallback` when it holds none.
double Number(int status, const CString& text, double fallback) { return status ? _wtof(text) : fallback; }

}  // namespace

// The link is kept on the hole as text, the slab's handle, and is looked up in db. The id starts
// out null and comes back null when the hole holds no such record or its text is no handle.
AcDbObjectId GetBanHoleLink(const AcDbObjectId& hole, AcDbDatabase* db) {
  int first = -1, second = -1;
  CString text;
  AcDbHandle handle;
  AcDbObjectId slab;
  // The order matters: text is filled by the first call and parsed by the second. The two integers
  // are fetched along with it and not used.
  if (CQZGeoOpr::Instance()->GetSimpleInfo(hole, APP_NAME::BANHOLE, first, second, text) &&
      QzFun::cad::Str2Handle(text, handle))
    QzFun::cad::Handle2Id(db, handle, slab);
  return slab;
}

void GetBanHoles(const AcDbObjectId& slab, AcDbObjectIdArray& holes) {
  holes.setLogicalLength(0);
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, slab, AcDb::kForRead, false, OPEN_HERE) == Acad::eOk) ban->GetHole(holes);
}

// The areas come in the reverse of GetHole's order and with gaps closed, so an index into areas is
// no index into the holes: of h0, h1, h2 with h1 a sub-entity, the result is h2, h0.
void GetBanHoleAreas(const AcDbObjectId& slab, CArray<CGeArea, CGeArea&>& areas) {
  areas.RemoveAll();
  AcDbObjectIdArray holes;
  GetBanHoles(slab, holes);
  for (int i = holes.length() - 1; i >= 0; --i) {
    const AcDbObjectId& id = holes[i];
    if (!QzFun::ent::IsKindOf(id, CQzAcBanHole::desc())) continue;
    int subEnt = 0;
    {
      // The inner block ends the guard before GetArea is given the same id.
      TQzAcDbOpenAcTion<CQzAcBanHole> guard;
      CQzAcBanHole* hole = nullptr;
      if (guard.OpenObject(hole, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) continue;
      subEnt = hole->IsSubEnt();
    }
    if (subEnt) continue;
    CGeArea area;
    QzFun::GetArea(id, &area);
    areas.Add(area);
  }
}

// Unlike GetBanHoles, which asks the slab, this starts from the candidates and keeps those whose
// own link resolves to the slab.
void GetLinkedBanHoles(const AcDbObjectId& slab, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& holes) {
  holes.setLogicalLength(0);
  QzFun::ent::GetObjsOfKind(candidates, CQzAcBanHole::desc(), holes);
  AcDbDatabase* db = QzFun::ent::GetDbFromId(slab);
  // The index moves on only when a hole is kept, since removeAt shifts the next one into place:
  // with B removed from A, B, C at 1, C is tested at 1.
  for (int i = 0; i < holes.length();) {
    int subEnt = 0;
    {
      TQzAcDbOpenAcTion<CQzAcBanHole> guard;
      CQzAcBanHole* hole = nullptr;
      // A hole that fails to open counts here as no sub-entity and its link alone decides, whereas
      // GetBanHoleAreas skips it.
      if (guard.OpenObject(hole, holes[i], AcDb::kForRead, false, OPEN_HERE) == Acad::eOk) subEnt = hole->IsSubEnt();
    }
    if (subEnt || GetBanHoleLink(holes[i], db) != slab) holes.removeAt(i);
    else ++i;
  }
}

// One distance is worked out from the slab's shape, then applied only to those edges of outline
// that relate to the slab's own boundary. For a slab neither arched nor spherical the distance is
// 0, yet expanded is still built through the same move.
int GetBanOutlineExpanded(const AcDbObjectId& slab, const AcDbPolyline& outline, AcDbPolyline& expanded) {
  bool arched = false, spherical = false;
  int comId = -1;
  double radius = 0.0;
  {
    // What is needed from the entity is copied out here, so the guard is gone before later calls
    // take the slab by its id.
    TQzAcDbOpenAcTion<AcDbEntity> guard;
    AcDbEntity* ent = nullptr;
    if (guard.OpenObject(ent, slab, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    arched = ent->isKindOf(CQzAcGBan::desc());
    spherical = ent->isKindOf(CQzAcQBan::desc());
    if (const CQzAcEntity* com = CQzAcEntity::cast(ent)) comId = com->GetComId();
    if (const CQzAcQBan* dome = CQzAcQBan::cast(ent)) radius = dome->GetRadius();
  }

  double d = 0.0;
  double width = 100.0;
  if (arched || spherical) {
    CString text;
    width = Number(CComponentsContainer::GetComAttribute(comId, L"Width", text), text, width);
  }
  if (arched) {
    double start = 0.0, end = 0.0, rise = 0.0;
    CCompLogicBan::Instance()->GetGBanBG(slab, start, end, rise);
    CParms graph;
    CreateEntityPubFun::GetGraphInfo(comId, graph);
    const double g = _wtof(graph.GetValue(L"gc"));
    const double b = rise - width / 2;
    const double r = (g * g + b * b) / (2 * b);
    d = (width / 2) / ((g / 2) / r) + 10;
  } else if (spherical) {
    CString text;
    CAccessProject_ComponentsTable::GetVectorParmValue(comId, L"zj", text);
    const double z = _wtof(text);
    // With width 100, zj 6000 and radius 5000, the ratio is 3000 / 5000 = 0.6, so d = 50 / 0.6 +
    // 10, about 93.3.
    d = (width / 2) / ((z / 2) / radius) + 10;
  }
  // A component without its chord, mouth or a rise that bends the slab gives no distance: the
  // outline is not pushed to infinity.
  if (!std::isfinite(d)) d = 0.0;

  AcDbPolyline own;
  TKPubFun::GetBound(slab, own);
  CGeArea area;
  area.ResignFrom(own);
  CGeBorderArray edges;
  AreaOpr::GetBorderFrom(outline, edges);
  AcGeDoubleArray distances;
  // Every edge needs an entry, since distances are matched to edges by position; an unrelated edge
  // gets 0.0 instead of being skipped. If only edges 0 and 2 of four relate, the list is d, 0, d,
  // 0.
  for (INT_PTR i = 0; i < edges.GetSize(); ++i)
    distances.append(area.GetBorderRelation(edges[i], 10.0) == 1 ? d : 0.0);
  return CQZGeoOpr::Instance()->MovePoly_Spec(outline, distances, expanded) ? 1 : 0;
}

// The codes are 0 plain, 1 IsXBan, 2 arched, 3 spherical and 4 a raft with IsXMTJC; -1 means not
// opened or none of these classes.
int GetBanKind(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<AcDbEntity> guard;
  AcDbEntity* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return -1;
  if (ent->isKindOf(CQzAcGBan::desc())) return 2;
  if (ent->isKindOf(CQzAcQBan::desc())) return 3;
  if (const CQzAcMtjc* raft = CQzAcMtjc::cast(ent)) return raft->IsXMTJC() ? 4 : 0;
  // This general test must stay last, because a class derived from CQzAcBan and tested after it
  // would get 0 or 1 instead of its own code.
  if (const CQzAcBan* ban = CQzAcBan::cast(ent)) return ban->IsXBan() ? 1 : 0;
  return -1;
}

// On 0 the caller's elevation is left untouched.
int GetTiBanBG(const AcDbObjectId& stairSlab, double& elevation) {
  TQzAcDbOpenAcTion<CQzAcTiBan> guard;
  CQzAcTiBan* slab = nullptr;
  if (guard.OpenObject(slab, stairSlab, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
  const OdBGData* data = slab->GetBGData();
  // While the data is flagged as default, its stored number is passed over and the component's
  // default elevation is given.
  elevation = data->IsDefault() ? QzFun::GetBGDefault(slab->GetComId()) : data->GetBG();
  return 1;
}

int SetTiBanBG(const AcDbObjectId& stairSlab, double elevation) {
  TQzAcDbOpenAcTion<CQzAcTiBan> guard;
  CQzAcTiBan* slab = nullptr;
  // Opening for write can fail where GetTiBanBG still succeeds, for example while the slab is open
  // for reading elsewhere.
  if (guard.OpenObject(slab, stairSlab, AcDb::kForWrite, false, OPEN_HERE) != Acad::eOk) return 0;
  OdBGData* data = slab->GetBGData();
  data->SetBGMode(slab->GetBGModeProject());
  data->SetBG(elevation);
  return 1;
}

int GetJiaYeBan(const AcDbObjectId& haunch, AcDbObjectId& slab) {
  AcDbHandle handle;
  AcDbDatabase* db = nullptr;
  {
    TQzAcDbOpenAcTion<CQzAcJiaYe_LB> guard;
    CQzAcJiaYe_LB* jiaye = nullptr;
    if (guard.OpenObject(jiaye, haunch, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    handle = jiaye->GetBanHandle();
    // A handle is unique only within one database, so the slab is looked up in the haunch's own,
    // not in the working one.
    db = jiaye->database();
  }
  return QzFun::cad::Handle2Id(db, handle, slab) ? 1 : 0;
}

// A result of 1 does not prove a slope: entities that are no slab give 1 too, so callers that need
// the difference must check the kind first.
int IsBanLean(const AcDbObjectId& id) {
  if (!QzFun::ent::IsKindOf(id, CQzAcBan::desc())) return 1;
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  // A slab that cannot be read gets no haunch either.
  if (guard.OpenObject(ban, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 1;
  return ban->IsLean() ? 1 : 0;
}
