// The duplicate check over plan outlines.
#include "suite/QzLogicKernel/interact_check_repeat.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntBase/jiaye.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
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

// What one check asks the project and the slabs again and again; none of it changes while the
// check runs (it erases only the entities it found repeated).
struct Lookups {
  struct Default {
    int mode = 0;
    double bottom = 0.0, top = 0.0;
  };
  const Default& BGDefault(int comId) {
    auto it = defaults.find(comId);
    if (it == defaults.end()) {
      Default d;
      QzFun::GetBGDefault(comId, d.mode, d.bottom, d.top);
      it = defaults.emplace(comId, d).first;
    }
    return it->second;
  }
  int Graph(int comId) {
    auto it = graphs.find(comId);
    if (it == graphs.end()) it = graphs.emplace(comId, CComponentsContainer::GetComParms_VectorID(comId)).first;
    return it->second;
  }
  // A slab's underside (bottom) or top, when it has one.
  const std::pair<bool, double>& Face(const AcDbObjectId& slab, bool bottom) {
    auto& faces = bottom ? bottoms : tops;
    auto it = faces.find(slab);
    if (it == faces.end()) {
      double face = 0.0;
      const bool ok = bottom ? BGOpr::GetDiBG(slab, face, 0) : BGOpr::GetDingBG(slab, face, 0);
      it = faces.emplace(slab, std::make_pair(ok, face)).first;
    }
    return it->second;
  }
  std::unordered_map<int, Default> defaults;
  std::unordered_map<int, int> graphs;
  std::unordered_map<AcDbObjectId, std::pair<bool, double>> bottoms, tops;
};

// A haunch stands at its slab's face: the underside for a bottom-haunch drawing, the top for a
// top-haunch drawing; two of one face beside one beam fill the same corner. Other haunches keep
// what their own elevation data say.
void HaunchElevations(int comId, AcDbDatabase* db, const AcDbHandle& slabHandle, Facts& f, Lookups& look) {
  const int graph = look.Graph(comId);
  if (graph != kBottomHaunchGraph && graph != kTopHaunchGraph) return;
  AcDbObjectId slab;
  if (!db || !QzFun::cad::Handle2Id(db, slabHandle, slab)) return;
  const std::pair<bool, double>& face = look.Face(slab, graph == kBottomHaunchGraph);
  if (!face.first) return;
  f.bottom = f.top = face.second;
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

Facts Read(const AcDbObjectId& id, Lookups& look) {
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
    double bottom = 0.0, top = 0.0;
    if (e->GetComId() >= 0) {
      const Lookups::Default& d = look.BGDefault(e->GetComId());
      bottom = d.bottom;
      top = d.top;
    }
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
    if (haunch) HaunchElevations(comId, db, slabHandle, f, look);
  }
  return f;
}

bool BoxesMeet(const Facts& a, double minX, double minY, double maxX, double maxY) {
  return a.minX <= maxX && minX <= a.maxX && a.minY <= maxY && minY <= a.maxY;
}

// The drawn extents of an entity: a cheap first test before its outline is built.
struct DrawnBox {
  bool known = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

DrawnBox DrawnBoxOf(const AcDbObjectId& id) {
  DrawnBox box;
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return box;
  AcDbExtents ext;
  box.known = e->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty();
  e->close();
  if (box.known) {
    box.minX = ext.minPoint().x;
    box.minY = ext.minPoint().y;
    box.maxX = ext.maxPoint().x;
    box.maxY = ext.maxPoint().y;
  }
  return box;
}

bool MayMeet(const Facts& a, const DrawnBox& box) {
  return !box.known || BoxesMeet(a, box.minX, box.minY, box.maxX, box.maxY);
}

}  // namespace

// An entity's drawn box and facts, each read on first need.
struct CCheckRepeat::Readings {
  struct Of {
    bool boxed = false;
    DrawnBox box;
    std::unique_ptr<Facts> facts;
  };
  Of& operator[](const AcDbObjectId& id) { return byId[id]; }
  const DrawnBox& Box(Of& of, const AcDbObjectId& id) {
    if (!of.boxed) {
      of.box = DrawnBoxOf(id);
      of.boxed = true;
    }
    return of.box;
  }
  const Facts& FactsOf(Of& of, const AcDbObjectId& id) {
    if (!of.facts) of.facts = std::make_unique<Facts>(Read(id, look));
    return *of.facts;
  }
  std::unordered_map<AcDbObjectId, Of> byId;
  Lookups look;
};

void CCheckRepeat::KeepReadings() {
  if (!kept_) kept_ = std::make_shared<Readings>();
}

bool CCheckRepeat::Duplicates(const Facts& a, const Facts& b, int sameBg, bool lines) const {
  if (!a.ok || !b.ok || !BoxesMeet(a, b.minX, b.minY, b.maxX, b.maxY)) return false;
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
  const double limit = tolStyle_ == 1 ? tol_ * a.size : tol_;
  return overlap > limit;
}

bool CCheckRepeat::CheckAreaRepeat(const AcDbObjectId& id, const AcDbObjectId& other, int sameBg) {
  if (id == other) return false;
  Lookups look;
  const Facts a = Read(id, look);
  if (!a.ok || !MayMeet(a, DrawnBoxOf(other))) return false;
  return Duplicates(a, Read(other, look), sameBg, false);
}

int CCheckRepeat::Check(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, int sameBg, int eraseStyle,
                        bool lines) {
  // Each other entity's box and outline are read once for the whole check (or, kept, for all
  // checks): a new entity meets few of them, and most pairs are told apart by their boxes alone.
  // A new entity is often among the others too (the new ones checked against each other): it
  // is read once for both.
  Readings fresh;
  Readings& read = kept_ ? *kept_ : fresh;
  std::vector<Readings::Of*> at;
  at.reserve(static_cast<size_t>(others.length()));
  for (const AcDbObjectId& other : others) {
    Readings::Of& of = read[other];
    read.Box(of, other);
    at.push_back(&of);
  }
  int found = 0;
  for (const AcDbObjectId& id : ids) {
    if (!QzFun::ent::IsObjectValid(id)) continue;
    const Facts& a = read.FactsOf(read[id], id);
    if (!a.ok) continue;
    for (int j = 0; j < others.length(); ++j) {
      const AcDbObjectId& other = others[j];
      Readings::Of& of = *at[static_cast<size_t>(j)];
      if (other == id || !MayMeet(a, of.box) || !QzFun::ent::IsObjectValid(other)) continue;
      if (!Duplicates(a, read.FactsOf(of, other), sameBg, lines)) continue;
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
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectIdArray others;
  // A few new outlines can repeat only what their boxes meet: the key's entities are looked for
  // near them (the plan index holds every entity's extents), in model-space order as a scan of
  // the whole drawing would list them. Many are checked against the whole drawing.
  constexpr int kNearFew = 64;
  Lookups look;
  bool any = false;
  AcDbPlanBox near{};
  for (int i = 0; db && i < ids.length() && ids.length() <= kNearFew; ++i) {
    const Facts f = Read(ids[i], look);
    if (!f.ok) continue;
    near = any ? AcDbPlanBox{std::min(near.minX, f.minX), std::min(near.minY, f.minY), std::max(near.maxX, f.maxX),
                             std::max(near.maxY, f.maxY)}
               : AcDbPlanBox{f.minX, f.minY, f.maxX, f.maxY};
    any = true;
  }
  if (db && ids.length() <= kNearFew) {
    // Nothing readable among them: no pair to find, whatever the drawing holds.
    if (!any) return 0;
    CGjOp* op = CRegistOpSingle::GetMe(key);
    if (!op) return Check(ids, others, sameBg, eraseStyle);
    AcDbObjectIdArray meeting;
    db->modelSpaceIdsMeeting(near, meeting);
    for (const AcDbObjectId& id : meeting)
      if (op->IsMyEntity(id)) others.append(id);
    return Check(ids, others, sameBg, eraseStyle);
  }
  TKPubFun::GetObjsOfKey(db, key, others);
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

int CCheckRepeat::CheckMLineRepeat(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, int sameBg,
                                   int eraseStyle) {
  return Check(ids, others, sameBg, eraseStyle, true);
}
