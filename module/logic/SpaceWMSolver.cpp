// The roof-face solver: a ridge search started from the lowest pair of corner rays, and a second
// strategy that closes faces three at a time; both draw, highlight, print and pause as they go.
#include "logic/SpaceWMSolver.h"

#include <algorithm>
#include <cmath>

#include "arx/ap/documents.h"
#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "arx/ge/line3d.h"
#include "suite/QzCadCore/ge_fun.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzClassCore/points.h"
#include "suite/QzLogicKernel/roof_planes.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

namespace {

// Tolerances the solver works to.
constexpr double kPlaneVector = 0.001, kPlaneDistance = 1.0;  // equal planes
constexpr double kInsideArea = 1e-6;                          // plan segment inside the area
constexpr double kJoined = 1e-6;                              // plan segments joined end to end
constexpr double kCrossing = 1.0;                             // plan segments crossing
constexpr double kOnRidge = 1.0;                              // a point on a ridge
constexpr double kSamePoints = 1.0;                           // output points made equal
constexpr double kAboveBase = 1.0;                            // a candidate stands above the base

AcGePoint3d Flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

void Flush() {
  if (AcApDocument* doc = acDocManager->curDocument()) doc->transactionManager()->flushGraphics();
  acedUpdateDisplay();
}

}  // namespace

// ---- CRidgeWM ----

bool CRidgeWM::IsBetween(const CFaceWM* a, const CFaceWM* b) const {
  return !m_eave && ((m_left == a && m_right == b) || (m_left == b && m_right == a));
}

bool CRidgeWM::IsSameFaces(const CRidgeWM& other) const { return !other.m_eave && IsBetween(other.m_left, other.m_right); }

bool CRidgeWM::IsSharePoint(const CRidgeWM& other) const {
  const AcGePoint3d* mine[] = {m_start, m_end};
  for (const AcGePoint3d* p : mine)
    if (p && (p == other.m_start || p == other.m_end)) return true;
  return false;
}

// ---- CFaceWM ----

AcGePoint3d* CFaceWM::FirstPoint() const {
  if (m_chain.empty() || !m_chain.front().ridge->m_end) return nullptr;
  const WMChainEntry& e = m_chain.front();
  return e.reversed ? e.ridge->m_end : e.ridge->m_start;
}

AcGePoint3d* CFaceWM::LastPoint() const {
  if (m_chain.empty() || !m_chain.back().ridge->m_end) return nullptr;
  const WMChainEntry& e = m_chain.back();
  return e.reversed ? e.ridge->m_start : e.ridge->m_end;
}

bool CFaceWM::IsClosedLoop() const {
  if (m_chain.size() <= 2) return false;
  const CRidgeWM* first = FirstRidge();
  const CRidgeWM* last = LastRidge();
  return first->m_end && last->m_end && first->IsSharePoint(*last);
}

void CFaceWM::GetLoop(AcGePoint3dArray& points) const {
  points.removeAll();
  std::vector<const AcGePoint3d*> seen;
  for (const WMChainEntry& e : m_chain) {
    const AcGePoint3d* walk[] = {e.reversed ? e.ridge->m_end : e.ridge->m_start, e.reversed ? e.ridge->m_start : e.ridge->m_end};
    for (const AcGePoint3d* p : walk) {
      if (!p || std::find(seen.begin(), seen.end(), p) != seen.end()) continue;
      seen.push_back(p);
      points.append(*p);
    }
  }
}

int CFaceWM::TryClose(CRidgeWM** ended) {
  if (ended) *ended = nullptr;
  if (m_chain.empty()) return 0;
  CRidgeWM* first = FirstRidge();
  CRidgeWM* last = LastRidge();
  CRidgeWM* open = nullptr;
  AcGePoint3d* at = nullptr;
  if (first->m_end && !last->m_end) {
    open = last;
    at = FirstPoint();
  } else if (!first->m_end && last->m_end) {
    open = first;
    at = LastPoint();
  }
  if (open && at) {
    AcGeRay3d ray(*open->m_start, open->m_dir);
    if (qzcommon::IsSamePt(ray.closestPointTo(*at), *at, kOnRidge)) {
      open->m_end = at;
      if (ended) *ended = open;
    }
  }
  if (!IsClosedLoop()) return 0;
  m_closed = 1;
  return 1;
}

// ---- CSpaceWMSolver: ownership and set-up ----

CSpaceWMSolver::CSpaceWMSolver() = default;
CSpaceWMSolver::~CSpaceWMSolver() = default;

void CSpaceWMSolver::SetOutline(AcDbPolyline& outline) {
  QzPoly::AssignPoly(outline, m_outline);
  m_area.ResignFrom(m_outline);
}

void CSpaceWMSolver::Reset() {
  m_cancelled = false;
  m_faces.removeAll();
  m_eavePts.removeAll();
  m_cornerRays.removeAll();
  m_ridges.removeAll();
  m_ownPoints.clear();
  m_ownRidges.clear();
  m_ownFaces.clear();
}

AcGePoint3d* CSpaceWMSolver::NewPoint(const AcGePoint3d& p) {
  m_ownPoints.push_back(std::make_unique<AcGePoint3d>(p));
  return m_ownPoints.back().get();
}

CRidgeWM* CSpaceWMSolver::NewRidge(AcGePoint3d* start, const AcGeVector3d& dir, CFaceWM* left, CFaceWM* right) {
  m_ownRidges.push_back(std::make_unique<CRidgeWM>());
  CRidgeWM* r = m_ownRidges.back().get();
  r->m_start = start;
  r->m_dir = dir;
  r->m_left = left;
  r->m_right = right;
  return r;
}

void CSpaceWMSolver::DeleteRidge(CRidgeWM* ridge) {
  EraseLine(ridge);
  auto it = std::find_if(m_ownRidges.begin(), m_ownRidges.end(), [&](const auto& p) { return p.get() == ridge; });
  if (it != m_ownRidges.end()) m_ownRidges.erase(it);
}

CFaceWM* CSpaceWMSolver::NewFace() {
  m_ownFaces.push_back(std::make_unique<CFaceWM>());
  return m_ownFaces.back().get();
}

int CSpaceWMSolver::Wrap(int i) const {
  const int n = m_faces.length();
  return n == 0 ? 0 : ((i % n) + n) % n;
}

int CSpaceWMSolver::BuildFaces(CArray<CPlaneWM*>& planes) {
  Reset();
  const int n = static_cast<int>(planes.GetSize());
  if (n == 0) return 0;
  for (int i = 0; i < n; ++i)
    if (!planes[i]) return 0;
  m_eavePts.append(NewPoint(planes[0]->GetPoint(0)));
  for (int i = 0; i + 1 < n; ++i) m_eavePts.append(NewPoint(planes[i]->GetPoint(1)));
  // Candidates must stand above the lowest eave, wherever the eaves are.
  m_base = m_eavePts[0]->z;
  for (const AcGePoint3d* p : m_eavePts) m_base = std::min(m_base, p->z);

  for (int i = 0; i < n; ++i) {
    CFaceWM* face = NewFace();
    AcGePoint3d* a = m_eavePts[i];
    AcGePoint3d* b = m_eavePts[(i + 1) % n];
    face->m_eave = CGeBorder(*a, *b, 0.0);
    face->m_index = i;
    // Upward normals, so that the ridge directions between faces come out the same way round.
    AcGePlane plane = planes[i]->GetPlane();
    face->m_plane = plane.normal().z < 0 ? AcGePlane(plane.pointOnPlane(), -plane.normal()) : plane;
    CRidgeWM* eave = NewRidge(a, *b - *a, face, nullptr);
    eave->m_eave = 1;
    eave->m_end = b;
    face->m_chain.push_back({eave, 0});
    m_ridges.append(eave);
    m_faces.append(face);
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(a->x, a->y));
    pl->addVertexAt(1, AcGePoint2d(b->x, b->y));
    pl->setLayer(L"0");
    if (TKPubFun::AppendToDb(pl, face->m_polyId))
      pl->close();
    else
      delete pl;
  }
  for (int i = 0; i < n; ++i) {
    const AcArray<AcGeLine3d>& lines = planes[i]->GetIntersectLines();
    if (lines.length() != 3) return 0;
    AcGeVector3d up = lines[1].direction();
    if (up.z < 0) up = -up;
    CFaceWM* left = m_faces[(i + n - 1) % n];
    CFaceWM* right = m_faces[i];
    CRidgeWM* ray = NewRidge(m_eavePts[i], up, left, right);
    m_ridges.append(ray);
    m_cornerRays.append(ray);
    left->m_chain.push_back({ray, 0});
    right->m_chain.insert(right->m_chain.begin(), {ray, 1});
  }
  return 1;
}

// ---- Geometry ----

bool CSpaceWMSolver::IsSamePlane(const CFaceWM* a, const CFaceWM* b) const {
  return QzGeFun::IsSamePlane(a->m_plane, b->m_plane, kPlaneVector, kPlaneDistance);
}

bool CSpaceWMSolver::IsValidPoint(const AcGePoint3d& p) const {
  return p.z > m_base + kAboveBase && QzPoly::IsPtIn(Flat(p), m_outline);
}

bool CSpaceWMSolver::IsSegmentFree(const AcGePoint3d& from, const AcGePoint3d& to, const AcArray<CRidgeWM*>& ridges) const {
  const AcGePoint3d a = Flat(from), b = Flat(to);
  if (a.distanceTo(b) <= kJoined) return QzPoly::IsPtIn(a, m_outline) != 0;
  CGeBorder seg(a, b, 0.0);
  if (!m_area.IsBorderIn(seg, kInsideArea)) return false;
  for (const CRidgeWM* r : ridges) {
    if (!r->m_end) continue;
    const AcGePoint3d ra = Flat(*r->m_start), rb = Flat(*r->m_end);
    if (ra.distanceTo(rb) <= kJoined) continue;
    CGeBorder other(ra, rb, 0.0);
    if (seg.IsJoinWith(other, kJoined)) continue;
    int count = 0;
    AcGePoint3dArray pts;
    if (seg.IntersectWith(other, count, pts, kCrossing) > 0) return false;
  }
  return true;
}

bool CSpaceWMSolver::IntersectPlane(const AcGePlane& plane, const CRidgeWM& ridge, AcGePoint3d& p) const {
  if (ridge.m_dir.isZeroLength()) return false;
  if (ridge.m_end) return plane.intersectWith(AcGeLineSeg3d(*ridge.m_start, *ridge.m_end), p, AcGeContext::gTol);
  return plane.intersectWith(AcGeRay3d(*ridge.m_start, ridge.m_dir), p, AcGeContext::gTol);
}

AcGeVector3d CSpaceWMSolver::Direction(const CFaceWM* a, const CFaceWM* b) {
  return a->m_plane.normal().crossProduct(b->m_plane.normal());
}

// ---- Ridge search ----

int CSpaceWMSolver::GetSpaceWM(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces) {
  if (!BuildFaces(planes) || m_faces.length() < 3) return 0;
  const int n = m_faces.length();
  int start = -1;
  double lowest = 0.0;
  for (int i = 0; i < n; ++i) {
    const CRidgeWM* a = m_cornerRays[i];
    const CRidgeWM* b = m_cornerRays[(i + 1) % n];
    AcGePoint3d p;
    if (!AcGeLine3d(*a->m_start, a->m_dir).intersectWith(AcGeLine3d(*b->m_start, b->m_dir), p, AcGeContext::gTol)) continue;
    if (p.z <= m_base) continue;
    if (start < 0 || p.z < lowest) {
      start = i;
      lowest = p.z;
    }
  }
  if (start < 0) return 0;
  const CRidgeWM* corner = m_cornerRays[start];
  CRidgeWM* s = NewRidge(corner->m_start, corner->m_dir, corner->m_left, corner->m_right);
  AcArray<CRidgeWM*> made;
  made.append(s);
  if (!SearchRidge(s, Wrap(start + 1), Wrap(start - 2), 1, made)) return 0;

  for (CFaceWM* f : m_faces) Highlight(f, 0);
  for (CFaceWM* f : m_faces) {
    while (f->m_chain.size() > 1 && !f->m_chain.front().ridge->m_eave) f->m_chain.erase(f->m_chain.begin());
    while (f->m_chain.size() > 1 && !f->m_chain.back().ridge->m_eave) f->m_chain.pop_back();
    AssembleFace(f, made);
    if (m_cancelled) return 0;
  }
  MergeOpenFaces();
  faces.RemoveAll();
  for (CFaceWM* f : m_faces) {
    if (!f->m_closed) continue;
    AcGePoint3dArray loop;
    f->GetLoop(loop);
    QzGeFun::MoveSamePoints(loop, kSamePoints);
    faces.Add(loop);
  }
  return 1;
}

int CSpaceWMSolver::SearchRidge(CRidgeWM* r, int a, int b, int c, AcArray<CRidgeWM*>& made) {
  CFaceWM* L = r->m_left;
  CFaceWM* R = r->m_right;
  acutPrintf(L"\n 面%d面%d交线正在区间[%d-%d:%d] 寻找相交平面", L->m_index, R->m_index, a, b, c);
  const int n = m_faces.length();
  const int span = c > 0 ? b - a : a - b;
  const int count = span >= 0 ? span + 1 : span + 1 + n;
  for (int step = 0; step < count; ++step) {
    const int k = Wrap(a + c * step);
    CFaceWM* F = m_faces[k];
    if (F == L || F == R) continue;
    const bool continuesL = IsSamePlane(F, L), continuesR = IsSamePlane(F, R);
    AcGePoint3d p;
    if (continuesL || continuesR) {
      p = *r->m_start;
    } else if (!IntersectPlane(F->m_plane, *r, p) || !IsValidPoint(p) || !IsSegmentFree(*r->m_start, p, made)) {
      continue;
    }
    AcGePoint3d* end = NewPoint(p);
    SetEnd(r, end);
    Highlight(F, 2);
    if (!Pause()) return 0;

    // The child towards the range start, unless F only continues the face on that side.
    if (!(c > 0 ? continuesR : continuesL)) {
      CRidgeWM* child = c > 0 ? NewRidge(end, Direction(F, R), F, R) : NewRidge(end, Direction(L, F), L, F);
      r->m_child1 = child;
      made.append(child);
      bool ok;
      if (k == a) {
        CRidgeWM* corner = m_cornerRays[c > 0 ? k : Wrap(k + 1)];
        ok = child->IsSameFaces(*corner) && IsSegmentFree(*end, *corner->m_start, made);
        if (ok) SetEnd(child, corner->m_start);
      } else {
        ok = SearchRidge(child, Wrap(k - c), a, -c, made) != 0;
      }
      if (m_cancelled) return 0;
      if (!ok) {
        Undo(r, made);
        continue;
      }
    }
    bool ok = c > 0 ? continuesL : continuesR;
    if (!ok) {
      // The child towards the range end.
      CRidgeWM* child = c > 0 ? NewRidge(end, Direction(L, F), L, F) : NewRidge(end, Direction(F, R), F, R);
      r->m_child2 = child;
      made.append(child);
      if (k == b) {
        CRidgeWM* corner = m_cornerRays[c > 0 ? Wrap(k + 1) : k];
        ok = child->IsSameFaces(*corner) && IsSegmentFree(*end, *corner->m_start, made);
        if (ok) SetEnd(child, corner->m_start);
      } else {
        ok = SearchRidge(child, Wrap(k + c), b, c, made) != 0;
      }
      if (m_cancelled) return 0;
      if (!ok) {
        Undo(r, made);
        continue;
      }
    }
    Highlight(F, 0);
    acutPrintf(L"\n 退出面%d面%d交线的搜索成功", L->m_index, R->m_index);
    return 1;
  }
  acutPrintf(L"\n 退出面%d面%d交线的搜索失败", L->m_index, R->m_index);
  return 0;
}

void CSpaceWMSolver::Undo(CRidgeWM* r, AcArray<CRidgeWM*>& made) {
  std::vector<CRidgeWM*> gone;
  std::vector<CRidgeWM*> todo{r->m_child1, r->m_child2};
  while (!todo.empty()) {
    CRidgeWM* x = todo.back();
    todo.pop_back();
    if (!x) continue;
    gone.push_back(x);
    todo.push_back(x->m_child1);
    todo.push_back(x->m_child2);
  }
  for (CRidgeWM* x : gone) {
    made.remove(x);
    DeleteRidge(x);
  }
  r->m_child1 = r->m_child2 = nullptr;
  Reopen(r);
}

void CSpaceWMSolver::AssembleFace(CFaceWM* face, const AcArray<CRidgeWM*>& made) {
  std::vector<CRidgeWM*> mine;
  for (CRidgeWM* r : made)
    if (r->m_left == face || r->m_right == face) mine.push_back(r);
  auto take = [&](AcGePoint3d* at, bool front) {
    while (at) {
      auto it = std::find_if(mine.begin(), mine.end(), [&](CRidgeWM* r) { return r->m_start == at || r->m_end == at; });
      if (it == mine.end()) return;
      CRidgeWM* r = *it;
      mine.erase(it);
      const bool starts = r->m_start == at;
      if (front)
        face->m_chain.insert(face->m_chain.begin(), {r, starts ? 1 : 0});
      else
        face->m_chain.push_back({r, starts ? 0 : 1});
      at = starts ? r->m_end : r->m_start;
    }
  };
  take(face->LastPoint(), false);
  if (!face->IsClosedLoop()) take(face->FirstPoint(), true);
  if (!face->IsClosedLoop()) return;
  face->m_closed = 1;
  Highlight(face, 4);
  Pause();
}

bool CSpaceWMSolver::JoinFaceChains(CFaceWM* p, CFaceWM* q) {
  AcGePoint3d* pFirst = p->FirstPoint();
  AcGePoint3d* pLast = p->LastPoint();
  AcGePoint3d* qFirst = q->FirstPoint();
  AcGePoint3d* qLast = q->LastPoint();
  std::vector<WMChainEntry> backwards(q->m_chain.rbegin(), q->m_chain.rend());
  for (WMChainEntry& e : backwards) e.reversed = !e.reversed;
  if (pLast && pLast == qFirst)
    p->m_chain.insert(p->m_chain.end(), q->m_chain.begin(), q->m_chain.end());
  else if (pLast && pLast == qLast)
    p->m_chain.insert(p->m_chain.end(), backwards.begin(), backwards.end());
  else if (pFirst && pFirst == qLast)
    p->m_chain.insert(p->m_chain.begin(), q->m_chain.begin(), q->m_chain.end());
  else if (pFirst && pFirst == qFirst)
    p->m_chain.insert(p->m_chain.begin(), backwards.begin(), backwards.end());
  else
    return false;
  return true;
}

void CSpaceWMSolver::MergeOpenFaces() {
  for (int i = 0; i < m_faces.length(); ++i) {
    CFaceWM* p = m_faces[i];
    if (p->m_closed) continue;
    for (int j = i + 1; j < m_faces.length();) {
      CFaceWM* q = m_faces[j];
      if (q->m_closed || !JoinFaceChains(p, q)) {
        ++j;
        continue;
      }
      m_faces.removeAt(j);
      if (p->IsClosedLoop()) {
        p->m_closed = 1;
        break;
      }
    }
  }
}

// ---- Closing faces three at a time ----

int CSpaceWMSolver::GetSpaceWMStep(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces, AcArray<CRidgeWM*>& ridges) {
  if (!BuildFaces(planes) || m_faces.length() < 3) return 0;
  if (!CloseFrom(m_faces[0]) || m_cancelled) return 0;
  AcArray<CFaceWM*> collected;
  if (!CollectFaces(m_faces, collected, nullptr)) return 0;
  faces.RemoveAll();
  for (CFaceWM* f : collected) {
    AcGePoint3dArray loop;
    f->GetLoop(loop);
    faces.Add(loop);
  }
  ridges = m_ridges;
  return 1;
}

CFaceWM* CSpaceWMSolver::NextOpen(CFaceWM* f) const {
  const int n = m_faces.length();
  const int at = m_faces.find(f);
  for (int step = 1; at >= 0 && step < n; ++step) {
    CFaceWM* g = m_faces[(at + step) % n];
    if (!g->m_closed) return g;
  }
  return nullptr;
}

int CSpaceWMSolver::OpenCount() const {
  int open = 0;
  for (const CFaceWM* f : m_faces) open += f->m_closed ? 0 : 1;
  return open;
}

AcArray<CRidgeWM*> CSpaceWMSolver::EndedRidges() const {
  AcArray<CRidgeWM*> out;
  for (const CFaceWM* f : m_faces)
    for (const WMChainEntry& e : f->m_chain)
      if (e.ridge->m_end && out.find(e.ridge) < 0) out.append(e.ridge);
  return out;
}

bool CSpaceWMSolver::CloseFrom(CFaceWM* f) {
  if (TrialCollect()) return true;
  const int passes = OpenCount();
  CFaceWM* first = f;
  for (int pass = 0; pass < passes && f; ++pass) {
    if (pass > 0 && f == first) break;
    // G follows F and H follows G where each shares its first ridge with the one before.
    CFaceWM* g = NextOpen(f);
    if (g && (f->LastRidge() != g->FirstRidge() || f->m_plane.isParallelTo(g->m_plane))) g = nullptr;
    CFaceWM* h = g ? NextOpen(g) : nullptr;
    if (h && (g->LastRidge() != h->FirstRidge() || g->m_plane.isParallelTo(h->m_plane))) h = nullptr;
    if (g && h && !h->m_closed) {
      const bool fh = IsSamePlane(f, h), gh = IsSamePlane(g, h), fg = IsSamePlane(f, g);
      bool closed = false;
      if (fh && !gh) {
        if (f->LastRidge()->m_eave || g->FirstRidge()->m_eave) {
          if (!h->FirstRidge()->m_eave) closed = CloseKind2(f, g, h);
        } else {
          closed = CloseKind1(f, g);
        }
      } else if (!(gh && !fg)) {
        closed = CloseKind0(f, g, h);
      }
      if (closed) return true;
      if (m_cancelled) return false;
    }
    f = NextOpen(f);
  }
  return false;
}

bool CSpaceWMSolver::CloseKind0(CFaceWM* f, CFaceWM* g, CFaceWM* h) {
  CRidgeWM* g1 = g->FirstRidge();
  CRidgeWM* g2 = g->LastRidge();
  if (g1->m_eave || g2->m_eave) return false;
  AcGePoint3d x;
  if (!AcGeLine3d(*g1->m_start, g1->m_dir).intersectWith(AcGeLine3d(*g2->m_start, g2->m_dir), x, AcGeContext::gTol)) return false;
  if (!IsValidPoint(x)) return false;
  // Each ridge ended at the point must cross no ended ridge of any face.
  const AcArray<CRidgeWM*> ended = EndedRidges();
  std::vector<CRidgeWM*> tested{g1, g2};
  if (h->LastRidge() == f->FirstRidge() && !h->LastRidge()->m_eave) tested.push_back(h->LastRidge());
  for (CRidgeWM* r : tested)
    if (!IsSegmentFree(*r->m_start, x, ended)) return false;

  Highlight(f, 1);
  Highlight(g, 2);
  Highlight(h, 3);
  if (!Pause()) return false;
  AcGePoint3d* at = NewPoint(x);
  SetEnd(g1, at);
  SetEnd(g2, at);
  g->m_closed = 1;
  CRidgeWM* ray = nullptr;
  CRidgeWM* fFirst = f->FirstRidge();
  bool fhClosed = false;
  if (!f->m_plane.isParallelTo(h->m_plane)) {
    if (fFirst->IsBetween(f, h)) {
      SetEnd(fFirst, at);
      f->m_closed = h->m_closed = 1;
      fhClosed = true;
    } else {
      ray = NewRidge(at, Direction(f, h), f, h);
      m_ridges.append(ray);
      f->m_chain.push_back({ray, 0});
      h->m_chain.insert(h->m_chain.begin(), {ray, 1});
    }
  }
  Redraw(f);
  Redraw(g);
  Redraw(h);
  if (TrialCollect() || (m_faces.find(g) >= 0 && CloseFrom(f))) return true;
  if (m_cancelled) return false;

  // Undo the step.
  if (ray) {
    if (!f->m_chain.empty() && f->m_chain.back().ridge == ray) f->m_chain.pop_back();
    if (!h->m_chain.empty() && h->m_chain.front().ridge == ray) h->m_chain.erase(h->m_chain.begin());
    m_ridges.remove(ray);
    DeleteRidge(ray);
  }
  if (fhClosed) {
    Reopen(fFirst);
    f->m_closed = h->m_closed = 0;
  }
  Reopen(g1);
  Reopen(g2);
  g->m_closed = 0;
  Redraw(f);
  Redraw(g);
  Redraw(h);
  return false;
}

bool CSpaceWMSolver::CloseKind1(CFaceWM* f, CFaceWM* g) {
  CRidgeWM* shared = f->LastRidge();
  if (shared->m_eave || f->m_chain.size() < 2 || g->m_chain.size() < 2) return false;
  AcGePoint3d* at = shared->m_start;
  f->m_chain.pop_back();
  g->m_chain.erase(g->m_chain.begin());
  CRidgeWM* ends[] = {g->FirstRidge(), g->LastRidge(), f->LastRidge()};
  for (CRidgeWM* r : ends)
    if (!r->m_eave) SetEnd(r, at);
  g->m_closed = 1;
  Redraw(f);
  Redraw(g);
  if (CloseFrom(g)) return true;
  if (m_cancelled) return false;
  for (CRidgeWM* r : ends)
    if (!r->m_eave) Reopen(r);
  g->m_closed = 0;
  CRidgeWM* ray = NewRidge(at, Direction(f, g), f, g);
  m_ridges.append(ray);
  f->m_chain.push_back({ray, 0});
  g->m_chain.insert(g->m_chain.begin(), {ray, 1});
  Redraw(f);
  Redraw(g);
  return false;
}

bool CSpaceWMSolver::CloseKind2(CFaceWM* f, CFaceWM* g, CFaceWM* h) {
  if (h->m_chain.size() < 2) return false;
  AcGePoint3d* at = h->FirstRidge()->m_start;
  h->m_chain.erase(h->m_chain.begin());
  CRidgeWM* ends[] = {h->FirstRidge(), g->FirstRidge(), g->LastRidge()};
  for (CRidgeWM* r : ends)
    if (!r->m_eave) SetEnd(r, at);
  g->m_closed = 1;
  Redraw(g);
  Redraw(h);
  if (CloseFrom(g)) return true;
  if (m_cancelled) return false;
  CRidgeWM* reopen[] = {g->FirstRidge(), g->LastRidge(), f->LastRidge()};
  for (CRidgeWM* r : reopen)
    if (!r->m_eave) Reopen(r);
  g->m_closed = 0;
  CRidgeWM* ray = NewRidge(at, Direction(h, g), h, g);
  m_ridges.append(ray);
  h->m_chain.insert(h->m_chain.begin(), {ray, 1});
  g->m_chain.push_back({ray, 0});
  Redraw(g);
  Redraw(h);
  return false;
}

bool CSpaceWMSolver::TrialCollect() {
  // On copies of the faces sharing the ridges; whatever the trial ends on a ridge it takes back.
  std::vector<std::unique_ptr<CFaceWM>> copies;
  AcArray<CFaceWM*> list, result;
  for (const CFaceWM* f : m_faces) {
    copies.push_back(std::make_unique<CFaceWM>(*f));
    list.append(copies.back().get());
  }
  std::vector<CRidgeWM*> ended;
  const bool ok = CollectFaces(list, result, &ended);
  for (CRidgeWM* r : ended) r->m_end = nullptr;
  return ok;
}

bool CSpaceWMSolver::CollectFaces(AcArray<CFaceWM*>& list, AcArray<CFaceWM*>& result, std::vector<CRidgeWM*>* ended) {
  result.removeAll();
  // Open neighbours in one plane become one face.
  for (int i = 0; i < list.length();) {
    CFaceWM* p = list[i];
    int j = i + 1;
    while (j < list.length() && list[j]->m_closed) ++j;
    if (p->m_closed || j >= list.length() || !IsSamePlane(p, list[j]) || !JoinFaceChains(p, list[j])) {
      ++i;
      continue;
    }
    list.removeAt(j);
  }
  for (CFaceWM* f : list) {
    if (f->m_closed) {
      result.append(f);
      continue;
    }
    CRidgeWM* closedBy = nullptr;
    if (!f->IsClosedLoop() && !f->TryClose(&closedBy)) return false;
    if (closedBy) {
      if (ended)
        ended->push_back(closedBy);
      else
        SetEnd(closedBy, closedBy->m_end);
    }
    f->m_closed = 1;
    result.append(f);
  }
  return true;
}

// ---- Display ----

void CSpaceWMSolver::SetEnd(CRidgeWM* ridge, AcGePoint3d* end) {
  ridge->m_end = end;
  if (!end) return EraseLine(ridge);
  AcDbLine* line = nullptr;
  if (!ridge->m_lineId.isNull()) {
    if (acdbOpenObject(line, ridge->m_lineId, AcDb::kForWrite) != Acad::eOk) return;
    line->setStartPoint(*ridge->m_start);
    line->setEndPoint(*end);
    line->close();
    return;
  }
  line = new AcDbLine(*ridge->m_start, *end);
  line->setDatabaseDefaults(acdbHostApplicationServices()->workingDatabase());
  line->setColorIndex(1);
  AcDbObjectId id;
  if (!TKPubFun::AppendToDb(line, id)) {
    delete line;
    return;
  }
  line->close();
  ridge->m_lineId = id;
}

void CSpaceWMSolver::Reopen(CRidgeWM* ridge) {
  ridge->m_end = nullptr;
  EraseLine(ridge);
}

void CSpaceWMSolver::EraseLine(CRidgeWM* ridge) {
  if (ridge->m_lineId.isNull()) return;
  AcDbEntity* line = nullptr;
  if (acdbOpenObject(line, ridge->m_lineId, AcDb::kForWrite) == Acad::eOk) {
    line->erase();
    line->close();
  }
  ridge->m_lineId = AcDbObjectId();
}

void CSpaceWMSolver::Highlight(CFaceWM* face, int color) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, face->m_polyId, AcDb::kForRead) != Acad::eOk) return;
  if (color > 0)
    e->highlight();
  else
    e->unhighlight();
  e->close();
  if (color > 0)
    TKPubFun::SetEntColor(face->m_polyId, color);
  else
    TKPubFun::SetDefaultColor(face->m_polyId);
}

void CSpaceWMSolver::Redraw(CFaceWM* face) {
  AcDbPolyline* pl = nullptr;
  if (acdbOpenObject(pl, face->m_polyId, AcDb::kForWrite) != Acad::eOk) return;
  AcGePoint3dArray loop;
  face->GetLoop(loop);
  pl->reset(false, 0);
  for (int i = 0; i < loop.length(); ++i) pl->addVertexAt(i, AcGePoint2d(loop[i].x, loop[i].y));
  pl->close();
}

bool CSpaceWMSolver::Pause() {
  Flush();
  ads_point pick;
  // A pick (or Enter) goes on; Esc ends the solve, whose steps can run into the thousands.
  if (acedGetPoint(nullptr, L"\n 是否继续，是的话随便点击一个点:", pick) == RTCAN) m_cancelled = true;
  return !m_cancelled;
}
