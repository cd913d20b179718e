// The module's exported functions: slabs made for other modules, slab and raft planes, a raft's
// variable sections, the beam-slab flag, and the duplicate checks over the components of one
// operation key.
#include "integration/BanExport.h"

#include <cmath>
#include <map>
#include <set>

#include "arx/db/polyline.h"
#include "arx/ge/plane.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/ent_in_view.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_check_repeat.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/relate_op.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

const CString kSource(L"BanExport");
const CString kRepeated(L"构件重复");

// Outlines overlapping by less than this are neighbours, not duplicates.
constexpr double kOverlapTol = -5.0;
// Elevations (and the inward shrink of an outline) closer than this are the same.
constexpr double kSameBG = 10.0;

void Report(std::vector<TKPubFun::ErrorInfo>& errors, const AcDbObjectId& scanned, const AcDbObjectId& duplicate) {
  AcDbObjectIdArray ids;
  ids.append(scanned);
  ids.append(duplicate);
  errors.push_back(TKPubFun::ErrorInfo(kRepeated, ids));
}

// Reports S with the first of the candidates, in order, that `duplicates` takes for a duplicate.
template <class Duplicates>
void ReportFirst(std::vector<TKPubFun::ErrorInfo>& errors, const AcDbObjectId& s, const AcDbObjectIdArray& candidates,
                 Duplicates duplicates) {
  for (const AcDbObjectId& c : candidates)
    if (duplicates(c)) {
      Report(errors, s, c);
      return;
    }
}

// Each entity S of the overlap map in turn, with the entities that overlap it (S left out).
template <class Check>
void ForEachOverlap(const CIdToIdsMap& overlaps, Check check) {
  for (int e = 0; e < overlaps.GetCount(); ++e) {
    const AcDbObjectId s = overlaps.GetKeyAt(e);
    AcDbObjectIdArray candidates = *overlaps.GetValueAt(e);
    candidates.remove(s);
    check(s, candidates);
  }
}

template <class T>
int PlaneInfo(AcDbObjectId id, AcGeVector3d& normal, int& sloped) {
  AcGePoint3d p1, p2, p3;
  int lean = 0;
  {
    TQzAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    if (guard.OpenObject(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    p1 = ent->GetPtOn1();
    p2 = ent->GetPtOn2();
    p3 = ent->GetPtOn3();
    lean = ent->IsLean() ? 1 : 0;
  }
  sloped = lean;
  normal = lean ? AcGePlane(p1, p2, p3).normal() : AcGeVector3d(0, 0, 1);
  return 1;
}

// The flags that decide which entities are compared at all, read once per entity.
struct Kind {
  int sloped = 0;
  int lx = 0;
};

// The bottom that the arched and spherical check compares.
double YxBottom(int key, const AcDbObjectId& id) {
  CCompLogicBan* logic = CCompLogicBan::Instance();
  double a = 0.0, b = 0.0, c = 0.0;
  if (key == CRegistOpSingle::OP_GBAN) {
    logic->GetGBanBG(id, a, b, c);
    return std::min(a, b);
  }
  if (key == CRegistOpSingle::OP_QBAN) {
    logic->GetQBanBG(id, a, b);
    return a;
  }
  return 0.0;
}

// The entities of the key lying inside S's outline shrunk by 10 that were not scanned yet; false
// when S has no outline to shrink.
bool InnerNeighbours(CGjOp* op, const AcDbObjectId& s, const AcDbObjectIdArray& ids, const AcDbObjectIdArray& done,
                     AcDbObjectIdArray& candidates) {
  AcDbPolyline outline, inner;
  if (!op->GetBoundary(s, outline) || !CQZGeoOpr::Instance()->MoveSimplePoly_Spec(outline, -kSameBG, inner))
    return false;
  AcDbObjectIdArray found;
  QzFun::ent::GetObjInView(inner, found);
  QzFun::ent::GetObjIdSame(found, ids, candidates);
  QzFun::ent::RemoveObjIdArray(candidates, done);
  return true;
}

// The neighbour check of the arched, spherical and stair kinds: C duplicates S when it lies in
// S's shrunk outline and their elevations, as `elevation` reads them, are less than 10 apart.
// An entity whose elevation cannot be read is not compared.
template <class Elevation>
void NeighbourCheck(int key, Elevation elevation, std::vector<TKPubFun::ErrorInfo>& errors) {
  AcDbObjectIdArray ids;
  TKPubFun::GetObjsOfKey(key, ids);
  CGjOp* op = CRegistOpSingle::GetMe(key);
  if (ids.isEmpty() || !op) return;
  AcDbObjectIdArray done;
  for (const AcDbObjectId& s : ids) {
    done.append(s);
    double es = 0.0;
    if (!elevation(s, es)) continue;
    AcDbObjectIdArray candidates;
    if (!InnerNeighbours(op, s, ids, done, candidates)) continue;
    ReportFirst(errors, s, candidates, [&](const AcDbObjectId& c) {
      double ec = 0.0;
      return c != s && elevation(c, ec) && qzcommon::GetAbs(ec - es) < kSameBG;
    });
  }
}

// The first point's height of a flat entity's plane, read into a fresh list each time (the
// operation appends to what it is given); false for a sloped entity or one the operation cannot
// read.
bool FlatElevation(CAreaTypeOpBase* op, const AcDbObjectId& id, double& elevation) {
  int sloped = 0;
  AcGePoint3dArray points;
  if (!op->GetBG(id, sloped, points) || sloped) return false;
  elevation = points.isEmpty() ? 0.0 : points.first().z;
  return true;
}

}  // namespace

CBanExport& CBanExport::operator=(const CBanExport&) { return *this; }

int CBanExport::CreateBan(int comId, AcDbPolyline& outline, AcDbObjectId& id) {
  AcDbObjectId made;
  if (CCompLogicBan::Instance()->CreateBanFromPoly(comId, outline, made) != RTNORM) return 0;
  QzLayer::SetLayer(made, ComAct::GetComLayer(comId, L"QZ_现浇板"));
  id = made;
  return 1;
}

int CBanExport::GetBanInfo(AcDbObjectId id, AcGeVector3d& normal, int& sloped) {
  return PlaneInfo<CQzAcBan>(id, normal, sloped);
}

int CBanExport::GetMTJCInfo(AcDbObjectId id, AcGeVector3d& normal, int& sloped) {
  return PlaneInfo<CQzAcMtjc>(id, normal, sloped);
}

int CBanExport::GetMTJCBJMInfo(AcDbObjectId id, AcDbObjectIdArray& neighbours, AcArray<int>& topReaches,
                               AcArray<int>& bottomReaches, AcArray<double>& angles) {
  AcArray<int> degrees;
  const int read = CCompLogicBan::Instance()->GetMtjcBjmRecord(id, neighbours, topReaches, bottomReaches, degrees);
  constexpr double kPi = 3.141592653589793;
  for (int degree : degrees) angles.append(degree / 180.0 * kPi);
  return read;
}

// Read only: the flag is read, so a slab on a locked layer or held open by a reader still answers.
int CBanExport::IsBanLiangZS(AcDbObjectId id) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
  return ban->IsBanLiangZS();
}

void CBanExport::SetBanLiangZS(AcDbObjectId id, int flag) {
  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return;
  ban->SetBanLiangZS(flag);
  ban->Invalidate();
}

void CBanExport::GetBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  GetRepeated_Cmn(CRegistOpSingle::OP_PTBAN, errors);
}
void CBanExport::GetLXBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  GetRepeated_Cmn(CRegistOpSingle::OP_LXBAN, errors);
}
void CBanExport::GetMTJCRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  GetRepeated_Cmn(CRegistOpSingle::OP_MTJC, errors);
}
void CBanExport::GetDKWRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  GetRepeated_Cmn(CRegistOpSingle::OP_DKW, errors);
}
void CBanExport::GetGBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  GetRepeated_Cmn_YX(CRegistOpSingle::OP_GBAN, errors);
}
void CBanExport::GetQBanRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  GetRepeated_Cmn_YX(CRegistOpSingle::OP_QBAN, errors);
}

void CBanExport::GetLTRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  auto* op = dynamic_cast<CDotTypeOpBase*>(CRegistOpSingle::GetMe(CRegistOpSingle::OP_LOUTI));
  if (!op) return;
  NeighbourCheck(CRegistOpSingle::OP_LOUTI, [op](const AcDbObjectId& id, double& e) { return op->GetBG(id, e) != 0; },
                 errors);
}

void CBanExport::GetRepeated_Cmn_YX(CRegistOpSingle::EOpSingle_T key, std::vector<TKPubFun::ErrorInfo>& errors) {
  NeighbourCheck(key, [key](const AcDbObjectId& id, double& e) {
    e = YxBottom(key, id);
    return true;
  }, errors);
}

void CBanExport::GetRepeated_Cmn(CRegistOpSingle::EOpSingle_T key, std::vector<TKPubFun::ErrorInfo>& errors) {
  AcDbObjectIdArray ids;
  TKPubFun::GetObjsOfKey(key, ids);
  if (key == CRegistOpSingle::OP_PTBAN) TKPubFun::GetObjsOfKey(CRegistOpSingle::OP_YZBAN, ids);
  if (ids.isEmpty()) return;
  for (const AcDbObjectId& id : ids) CGeLineOpr::RemoveVertexNotNeed(id, 1.0, 3);
  CIdToIdsMap overlaps;
  TKPubFun::GetObjIn(ids, overlaps, kOverlapTol);

  CCompLogicBan* logic = CCompLogicBan::Instance();
  std::map<AcDbObjectId, Kind> kinds;
  auto kindOf = [&](const AcDbObjectId& id) {
    auto it = kinds.find(id);
    if (it == kinds.end()) it = kinds.emplace(id, Kind{logic->IsXEnt(id), logic->IsLxEnt(id)}).first;
    return it->second;
  };
  std::set<AcDbObjectId> done;
  ForEachOverlap(overlaps, [&](const AcDbObjectId& s, const AcDbObjectIdArray& candidates) {
    done.insert(s);
    const Kind ks = kindOf(s);
    double s1 = 0.0, s2 = 0.0;
    logic->GetBG(s, s1, s2);
    AcDbObjectIdArray compared;
    for (const AcDbObjectId& c : candidates) {
      if (c == s || done.count(c)) continue;
      const Kind kc = kindOf(c);
      if (kc.sloped != ks.sloped || kc.lx != ks.lx) continue;
      compared.append(c);
    }
    if (compared.isEmpty()) return;
    if (ks.lx) {
      ReportFirst(errors, s, compared, [&](const AcDbObjectId& c) {
        double c1 = 0.0, c2 = 0.0;
        logic->GetBG(c, c1, c2);
        return CGeLineOpr::Instance()->IsRangeInsect(c1, c2, s1, s2, 0, kSameBG);
      });
      return;
    }
    // One check over the candidates in order stops at the first duplicate, reading S once.
    CCheckRepeat check;
    check.SetAreaBoundStyle(1);
    check.SetAreaBgStyle(1);
    if (check.CheckAreaRepeat(s, compared, 1, 0) && !check.GetRepeated().empty())
      Report(errors, s, check.GetRepeated().front().second);
  });
}

void CBanExport::GetRepeated_Cmn88(CRegistOpSingle::EOpSingle_T key, std::vector<TKPubFun::ErrorInfo>& errors) {
  AcDbObjectIdArray ids;
  CRelateOp::Instance()->ReGet(CRegistOpSingle::OP_PTBAN, ids);
  auto* op = dynamic_cast<CAreaTypeOpBase*>(CRegistOpSingle::GetMe(key));
  if (ids.isEmpty() || !op) return;
  CIdToIdsMap overlaps;
  TKPubFun::GetObjIn(ids, ids, overlaps, kOverlapTol);
  ForEachOverlap(overlaps, [&](const AcDbObjectId& s, const AcDbObjectIdArray& candidates) {
    double es = 0.0;
    if (candidates.isEmpty() || !FlatElevation(op, s, es)) return;
    ReportFirst(errors, s, candidates, [&](const AcDbObjectId& c) {
      double ec = 0.0;
      return FlatElevation(op, c, ec) && qzcommon::GetAbs(ec - es) < kSameBG;
    });
  });
}

// A pit without readable areas is not compared: an empty list is covered by any other, which
// would make it the duplicate of the first pit met.
void CBanExport::GetSTJSJRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  AcDbObjectIdArray ids;
  TKPubFun::GetObjsOfKey(CRegistOpSingle::OP_STJSJ, ids);
  if (ids.isEmpty()) return;
  std::vector<CArray<CGeArea, CGeArea&>> areas(static_cast<size_t>(ids.length()));
  for (int i = 0; i < ids.length(); ++i) {
    TQzAcDbOpenAcTion<CQzAcSTJSJ> guard;
    CQzAcSTJSJ* pit = nullptr;
    if (guard.OpenObject(pit, ids[i], AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
      pit->GetBoundAll(areas[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < ids.length(); ++i) {
    const auto& a = areas[static_cast<size_t>(i)];
    if (a.GetSize() == 0) continue;
    for (int j = i + 1; j < ids.length(); ++j) {
      const auto& b = areas[static_cast<size_t>(j)];
      if (b.GetSize() == 0) continue;
      if (IsAreaCover(a, b) || IsAreaCover(b, a)) {
        Report(errors, ids[i], ids[j]);
        break;
      }
    }
  }
}

void CBanExport::GetJKRepeated(std::vector<TKPubFun::ErrorInfo>& errors) {
  AcDbObjectIdArray ids;
  TKPubFun::GetObjsOfKey(CRegistOpSingle::OP_PIT_OF_WELL, ids);
  if (ids.isEmpty()) return;
  CIdToIdsMap overlaps;
  TKPubFun::GetObjIn(ids, overlaps, kOverlapTol);
  std::set<AcDbObjectId> done;
  ForEachOverlap(overlaps, [&](const AcDbObjectId& s, const AcDbObjectIdArray& candidates) {
    done.insert(s);
    ReportFirst(errors, s, candidates, [&](const AcDbObjectId& c) { return c != s && !done.count(c); });
  });
}

int CBanExport::IsAreaCover(const CArray<CGeArea, CGeArea&>& a, const CArray<CGeArea, CGeArea&>& b) {
  for (int j = 0; j < b.GetSize(); ++j) {
    bool covered = false;
    for (int i = 0; i < a.GetSize() && !covered; ++i) covered = a[i].IsCover(b[j], 1) != 0;
    if (!covered) return 0;
  }
  return 1;
}
