// The duplicate check over plan outlines.
#include "suite/QzLogicKernel/interact_check_repeat.h"

#include <algorithm>
#include <cmath>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Elevations closer than this are the same.
constexpr double kSameBG = 10.0;
// Centre lines within this of each other lie on each other, over a stretch longer than this.
constexpr double kLineTol = 1.0;
constexpr int kBottomHaunchGraph = 41001;
constexpr int kTopHaunchGraph = 41002;

}  // namespace

struct CCheckRepeat::Facts {
  bool ok = false;
  CGeArea area;
  double size = 0.0;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  bool hasBG = false;
  bool lean = false;
  double bottom = 0.0, top = 0.0;
  // A line component's centre line.
  bool line = false;
  AcDbPolyline centre;
};

namespace {

using Facts = CCheckRepeat::Facts;

// A haunch stands at its slab: below the slab's bottom for a bottom-haunch drawing, above its
// top for a top-haunch drawing, as high as the drawing says. Other haunches keep what their own
// elevation data say.
void HaunchElevations(int comId, AcDbDatabase* db, const AcDbHandle& slabHandle, Facts& f) {
  const int graph = CComponentsContainer::GetComParms_VectorID(comId);
  if (graph != kBottomHaunchGraph && graph != kTopHaunchGraph) return;
  AcDbObjectId slab;
  if (!db || !QzFun::cad::Handle2Id(db, slabHandle, slab)) return;
  CParms parms;
  CreateEntityPubFun::GetGraphInfo(comId, parms);
  const double height = parms.GetValueAsDouble(L"H");
  double level = 0.0;
  if (graph == kBottomHaunchGraph) {
    if (!BGOpr::GetDiBG(slab, level, 0)) return;
    f.bottom = level - height;
    f.top = level;
  } else {
    if (!BGOpr::GetDingBG(slab, level, 0)) return;
    f.bottom = level;
    f.top = level + height;
  }
  f.lean = false;
}

// How long a stretch of a's centre line lies within kLineTol of b's, running along it.
double SharedLength(const AcDbPolyline& a, const AcDbPolyline& b) {
  CGeBorderArray as, bs;
  AreaOpr::GetBorderFrom(a, as);
  AreaOpr::GetBorderFrom(b, bs);
  double shared = 0.0;
  for (INT_PTR i = 0; i < as.GetSize(); ++i)
    for (INT_PTR j = 0; j < bs.GetSize(); ++j) {
      const CGeBorder& x = as[i];
      const CGeBorder& y = bs[j];
      if (x.IsArc() != y.IsArc() || !x.IsParallelTo(y, 0.001, kLineTol)) continue;
      // x cut where y's ends fall on it: the pieces whose middles lie on y are shared.
      CGeBorderArray pieces;
      AcGePoint3dArray cuts;
      cuts.append(x.GetClosestPoint(y.GetPointBegin()));
      cuts.append(x.GetClosestPoint(y.GetPointEnd()));
      x.Split(cuts, pieces);
      for (INT_PTR k = 0; k < pieces.GetSize(); ++k)
        if (y.GetClosestDist(pieces[k].GetPointLCent()) <= kLineTol) shared += pieces[k].GetLength();
    }
  return shared;
}

Facts Read(const AcDbObjectId& id) {
  Facts f;
  if (!QzFun::ent::IsObjectValid(id)) return f;
  if (!QzFun::GetArea(id, f.area) || f.area.IsEmpty()) {
    AcDbPolyline pl;
    if (!TKPubFun::GetBound(id, pl) || !f.area.ResignFrom(pl) || f.area.IsEmpty()) return f;
  }
  f.size = f.area.GetArea();
  AcDbPolyline pl;
  if (!f.area.GetPoly(pl)) return f;
  AcDbExtents ext;
  if (pl.getGeomExtents(ext) != Acad::eOk) return f;
  f.minX = ext.minPoint().x;
  f.minY = ext.minPoint().y;
  f.maxX = ext.maxPoint().x;
  f.maxY = ext.maxPoint().y;
  f.ok = true;

  CQzAcEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) == Acad::eOk) {
    const OdBGData* bg = e->GetBGData();
    int mode = 0;
    double bottom = 0.0, top = 0.0;
    if (e->GetComId() >= 0) QzFun::GetBGDefault(e->GetComId(), mode, bottom, top);
    f.bottom = (bg->GetBGMode() & OdBGData::kBGDi) ? bg->GetDiBG() : bottom;
    f.top = (bg->GetBGMode() & OdBGData::kBGDing) ? bg->GetDingBG() : top;
    f.lean = bg->IsLean();
    f.hasBG = true;
    if (const CQzAcLineEnt* line = CQzAcLineEnt::cast(e)) f.line = line->GetPolyCent(f.centre) != 0;
    AcDbHandle slabHandle;
    AcDbDatabase* db = nullptr;
    const CQzAcJiaYe_LB* haunch = CQzAcJiaYe_LB::cast(e);
    if (haunch) {
      slabHandle = haunch->GetBanHandle();
      db = haunch->database();
    }
    const int comId = e->GetComId();
    e->close();
    if (haunch) HaunchElevations(comId, db, slabHandle, f);
  }
  return f;
}

bool BoxesMeet(const Facts& a, double minX, double minY, double maxX, double maxY) {
  return a.minX <= maxX && minX <= a.maxX && a.minY <= maxY && minY <= a.maxY;
}

// The drawn extents of an entity: a cheap first test before its outline is built.
bool MayMeet(const Facts& a, const AcDbObjectId& other) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, other, AcDb::kForRead) != Acad::eOk) return false;
  AcDbExtents ext;
  const bool known = e->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty();
  e->close();
  return !known || BoxesMeet(a, ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y);
}

}  // namespace

bool CCheckRepeat::Duplicates(const Facts& a, const AcDbObjectId& other, int sameBg, bool lines) const {
  if (!a.ok || !MayMeet(a, other)) return false;
  const Facts b = Read(other);
  if (!b.ok || !BoxesMeet(a, b.minX, b.minY, b.maxX, b.maxY)) return false;
  if ((sameBg || bgStyle_) && a.hasBG && b.hasBG) {
    // A sloped entity is given by its plane; two of them only duplicate in plan and slope alike.
    if (a.lean != b.lean) return false;
    if (!a.lean && (std::fabs(a.bottom - b.bottom) >= kSameBG || std::fabs(a.top - b.top) >= kSameBG)) return false;
  }
  if (lines && a.line && b.line && SharedLength(a.centre, b.centre) <= kLineTol) return false;
  if (boundStyle_ == 1) return a.area.IsCover(b.area, 1.0) && b.area.IsCover(a.area, 1.0);
  CAreaOprFast opr;
  CGeAreaArray pieces;
  double overlap = 0.0;
  if (opr.IntersectArea(a.area, b.area, pieces) > 0)
    for (int i = 0; i < pieces.GetSize(); ++i) overlap += pieces[i].GetArea();
  const double limit = tolStyle_ == 1 ? tol_ * std::min(a.size, b.size) : tol_;
  return overlap > limit;
}

bool CCheckRepeat::CheckAreaRepeat(const AcDbObjectId& id, const AcDbObjectId& other, int sameBg) {
  if (id == other) return false;
  const Facts a = Read(id);
  return Duplicates(a, other, sameBg);
}

int CCheckRepeat::Check(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, int sameBg, int eraseStyle,
                        bool lines) {
  int found = 0;
  for (const AcDbObjectId& id : ids) {
    if (!QzFun::ent::IsObjectValid(id)) continue;
    const Facts a = Read(id);
    for (const AcDbObjectId& other : others) {
      if (other == id || !QzFun::ent::IsObjectValid(other)) continue;
      if (!Duplicates(a, other, sameBg, lines)) continue;
      repeated_.emplace_back(id, other);
      ++found;
      if (eraseStyle == 1) QzFun::ent::Erase(id, true);
      break;
    }
  }
  return found;
}

int CCheckRepeat::CheckAreaRepeat(int key, const AcDbObjectId& id, int sameBg, int eraseStyle) {
  return CheckAreaRepeat(key, AcDbObjectIdArray{id}, sameBg, eraseStyle);
}

int CCheckRepeat::CheckAreaRepeat(int key, const AcDbObjectIdArray& ids, int sameBg, int eraseStyle) {
  AcDbObjectIdArray others;
  TKPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), key, others);
  return Check(ids, others, sameBg, eraseStyle);
}

int CCheckRepeat::CheckAreaRepeat(const AcDbObjectId& id, const AcDbObjectIdArray& others, int sameBg,
                                  int eraseStyle) {
  return Check(AcDbObjectIdArray{id}, others, sameBg, eraseStyle);
}

int CCheckRepeat::CheckMLineRepeat(int key, const AcDbObjectIdArray& ids, int sameBg, int eraseStyle) {
  AcDbObjectIdArray others;
  TKPubFun::GetObjsOfKey(acdbHostApplicationServices()->workingDatabase(), key, others);
  return Check(ids, others, sameBg, eraseStyle, true);
}
