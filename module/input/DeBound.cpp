// CDeBound: border collection (wall faces and caps, beam lines or outlines with their joints,
// column outlines, plain curves), the region round a point, column-notch straightening and the
// wall half-width offset.
#include "input/DeBound.h"

#include <algorithm>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "arx/db/object.h"
#include "arx/db/polyline.h"
#include "frame/TypedOpenGuard.h"
#include "input/JudgePole.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicKernel/com_act.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/region_move_poly.h"

namespace {

// The drawing rules' tolerance for border collection and joints (mm).
constexpr double kTol = 1.0;
// Parallel borders: 0.087 rad, about 5 degrees.
constexpr double kParallelAngle = 0.087;
// A border shorter than this bounds nothing and only confuses the face search.
constexpr double kNoLength = 1e-6;
// Length of the probe line across a column between parallel borders (mm).
constexpr double kProbeLength = 100.0;

bool HasLength(const CGeBorder& b) { return !b.IsNull() && b.GetLength() > kNoLength; }

// The class of the object behind id, opened for read to see it; null when it cannot be opened.
const AcRxClass* ClassOf(const AcDbObjectId& id) {
  // A null class means "cannot tell", and Is() answers false for it, so callers need no test of
  // their own.
  if (id.isNull()) return nullptr;
  AcDbObject* obj = nullptr;
  if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || obj == nullptr) return nullptr;
  // The class descriptor belongs to the ObjectARX runtime and not to the object, so it stays valid
  // after the close below.
  const AcRxClass* cls = obj->isA();
  obj->close();
  return cls;
}

bool Is(const AcRxClass* cls, const AcRxClass* kind) { return cls != nullptr && cls->isDerivedFrom(kind); }

using QzFun::ent::IsKindOf;
using QzFun::ent::IsObjectValid;

bool IsWallOrBeam(const AcDbObjectId& id) {
  // The class is fetched once and tested for both kinds; an id that is no longer valid counts as
  // neither.
  if (!IsObjectValid(id)) return false;
  const AcRxClass* cls = ClassOf(id);
  return Is(cls, CQzAcWall::desc()) || Is(cls, CQzAcLiang::desc());
}

bool IsColumn(const AcDbObjectId& id) { return IsObjectValid(id) && IsKindOf(id, CQzAcPole::desc()); }

bool IsParallel(const CGeBorder& a, const CGeBorder& b) { return CGeLineOpr::IsParallel(a, b, kParallelAngle, kTol); }

// A face runs along its wall's line: parallel lines, or arcs about one centre. The kernel's
// parallel test wants arcs on one circle, which a face beside a curved wall's centre line never is.
bool FollowsWallLine(const CGeBorder& face, const CGeBorder& line) {
  // Two arcs are compared by centre alone, their radii left out: a face 100 mm outside a curved
  // centre line still follows it.
  if (face.IsArc() && line.IsArc()) return face.GetCenter().distanceTo(line.GetCenter()) <= kTol;
  return IsParallel(face, line);
}

AcGePoint3d Flat(AcGePoint3d p) {
  p.z = 0.0;
  return p;
}

// Rewrites the array in place, nearest to ref first. The sort is stable, so points at equal
// distance keep the order the intersection gave them; callers then take points[0].
void SortByDist(AcGePoint3dArray& points, const AcGePoint3d& ref) {
  std::vector<AcGePoint3d> v;
  for (int i = 0; i < points.length(); ++i) v.push_back(points[i]);
  std::stable_sort(v.begin(), v.end(), [&](const AcGePoint3d& a, const AcGePoint3d& b) {
    return a.distanceTo(ref) < b.distanceTo(ref);
  });
  points.setLogicalLength(0);
  for (const AcGePoint3d& p : v) points.append(p);
}

// For each beam, the beams whose outlines touch or overlap its own.
void TouchingBeams(const AcArray<AcDbObjectId>& beams,
                   std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>>& touching) {
  // outlines runs parallel to beams, index for index, which is what lets the hit indices below be
  // turned back into beam ids.
  std::vector<CGeArea> outlines(static_cast<size_t>(beams.length()));
  for (int i = 0; i < beams.length(); ++i) QzFun::GetArea(beams[i], outlines[static_cast<size_t>(i)]);
  std::vector<std::vector<int>> hits;
  qzcad::OutlinesMeetAll(outlines, outlines, 0.0, true, hits);
  for (int i = 0; i < beams.length(); ++i) {
    AcArray<AcDbObjectId> list;
    for (int j : hits[static_cast<size_t>(i)]) list.append(beams[j]);
    touching.emplace_back(beams[i], list);
  }
}

CGeBorder* Lookup(std::map<AcDbObjectId, CGeBorder*>& beamMap, const AcDbObjectId& id) {
  auto it = beamMap.find(id);
  return it == beamMap.end() ? nullptr : it->second;
}

}  // namespace

// By default columns take part and beams are collected as outlines, not as centre lines.
CDeBound::CDeBound() : m_ids(0, 8), m_includeColumns(1), m_beamsAsCentreLines(0) {}

CDeBound::~CDeBound() {
  m_ids.setLogicalLength(0);
  m_borders.RemoveAll();
}

// Appends to the ids already held, so a second call adds to the first instead of replacing it.
void CDeBound::SetIds(const AcArray<AcDbObjectId>& ids) { m_ids.append(ids); }

void CDeBound::SetIncludeColumns(int include) { m_includeColumns = include; }

// Fills m_borders from m_ids in two stages. Walls, columns and plain curves go in at once; beams
// are first gathered as centre lines, because JoinBeams may lengthen them, and only then turned
// into borders. Borders from a member carry its id as attached object, which the merging, notch
// and offset steps rely on later.
void CDeBound::CollectBorders() {
  std::map<AcDbObjectId, CGeBorder*> beamMap;
  // The heap borders go on every path out, exceptions included.
  struct MapOwner {
    // Locals are destroyed in reverse order, so owner empties the map while beamMap still exists.
    std::map<AcDbObjectId, CGeBorder*>& map;
    ~MapOwner() { FreeBeamBorderMap(map); }
  } owner{beamMap};
  AcArray<AcDbObjectId> beams(0, 8);
  CGeBorderArray joints;

  for (int i = 0; i < m_ids.length(); ++i) {
    const AcDbObjectId id = m_ids[i];
    const AcRxClass* cls = ClassOf(id);
    if (Is(cls, CQzAcWall::desc())) {
      CollectWall(id);
      continue;
    }
    if (!m_includeColumns && Is(cls, CQzAcPole::desc())) continue;
    if (Is(cls, CQzAcLiang::desc())) {
      std::unique_ptr<CGeBorder> line(CGeLineOpr::CreateBorder(id));
      // A beam listed twice is still one beam.
      if (!line || !HasLength(*line) || beamMap.count(id) != 0) continue;
      // From here the map owns the border; JoinBeams works on borrowed pointers to it.
      beamMap[id] = line.release();
      beams.append(id);
      continue;
    }
    CGeBorderArray list;
    CGeLineOpr::CreateBorder(id, list);
    for (INT_PTR k = 0; k < list.GetSize(); ++k) {
      if (!HasLength(list[k])) continue;
      // The attached id is how later steps tell which member a border came from.
      list[k].SetAttachObj(id);
      m_borders.Add(list[k]);
    }
  }

  // Must come before the loop below: the outlines there are generated from the lines as the joints
  // left them.
  JoinBeams(beams, beamMap, joints);
  for (const auto& [id, line] : beamMap) {
    if (line == nullptr) continue;
    if (m_beamsAsCentreLines) {
      CGeBorder b = *line;
      b.SetAttachObj(id);
      m_borders.Add(b);
      continue;
    }
    double width = 0.0, leftWidth = 0.0;
    ComAct::GetWidth(id, width, leftWidth);
    AcDbPolyline outline;
    // The two long sides lie leftWidth and the rest of the width away from the line: a width of
    // 300 with a leftWidth of 100 gives 100 and 200. A line that yields no outline adds nothing.
    if (!QzPoly::GenByBorderMove(*line, leftWidth, width - leftWidth, outline)) continue;
    CGeBorderArray list;
    AreaOpr::GetBorderFrom(outline, list);
    for (INT_PTR k = 0; k < list.GetSize(); ++k) {
      if (!HasLength(list[k])) continue;
      list[k].SetAttachObj(id);
      m_borders.Add(list[k]);
    }
  }
  m_borders.Append(joints);
}

// Adds the wall's two faces and closes its ends, with the wall as attached object. A wall that
// cannot be opened or has no centre line adds nothing.
void CDeBound::CollectWall(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<CQzAcWall> guard;
  CQzAcWall* wall = nullptr;
  if (guard.OpenObject(wall, id, AcDb::kForRead, false, L".\\DeBound.cpp", 50) != Acad::eOk) return;

  const CGeBorder centre = wall->GetLCent();
  if (centre.IsNull()) return;
  const AcGePoint3d pb = centre.GetPointBegin(), pe = centre.GetPointEnd();
  AcGeVector3d db = wall->GetVectorBegin(), de = wall->GetVectorEnd();
  db.normalize();
  de.normalize();
  // The end directions turned a quarter to the left; with half the thickness they give the corners
  // a square-cut wall would have. A wall from (0,0) to (1000,0), 200 thick and directed along +x
  // at both ends, has lb (0,100), rb (0,-100), le (1000,100) and re (1000,-100).
  const AcGeVector3d nb(-db.y, db.x, 0.0), ne(-de.y, de.x, 0.0);
  const double h = wall->GetQH() / 2.0;
  const AcGePoint3d lb = pb + nb * h, rb = pb - nb * h, le = pe + ne * h, re = pe - ne * h;

  auto add = [&](CGeBorder b) {
    if (!HasLength(b)) return;
    b.SetAttachObj(id);
    m_borders.Add(b);
  };
  const CGeBorder left = wall->GetLeftBorder(), right = wall->GetRightBorder();
  add(left);
  add(right);

  // An end without a cap of its own closes each face that still ends at its square corner to the
  // centre-line end; a face the wall does not have closes nothing.
  const CGeBorder beginCap = wall->GetBeginBorder();
  if (!beginCap.IsNull()) {
    add(beginCap);
  } else {
    // With the corner at (0,100), a left face beginning there is closed by a border from (0,100)
    // to (0,0), while one beginning at (50,100) is more than kTol off and gets none.
    if (!left.IsNull() && lb.distanceTo(left.GetPointBegin()) < kTol) add(CGeBorder(left.GetPointBegin(), pb));
    if (!right.IsNull() && rb.distanceTo(right.GetPointBegin()) < kTol) add(CGeBorder(right.GetPointBegin(), pb));
  }
  const CGeBorder endCap = wall->GetEndBorder();
  if (!endCap.IsNull()) {
    add(endCap);
  } else {
    if (!left.IsNull() && le.distanceTo(left.GetPointEnd()) < kTol) add(CGeBorder(left.GetPointEnd(), pe));
    if (!right.IsNull() && re.distanceTo(right.GetPointEnd()) < kTol) add(CGeBorder(right.GetPointEnd(), pe));
  }
}

// Closes the gaps between beams whose outlines touch but whose centre lines do not cross. Parallel
// lines get a separate connector in joints; others are lengthened in place through beamMap, so a
// later pair sees the lines as earlier pairs left them.
void CDeBound::JoinBeams(const AcArray<AcDbObjectId>& beams, std::map<AcDbObjectId, CGeBorder*>& beamMap,
                         CGeBorderArray& joints) {
  std::vector<std::pair<AcDbObjectId, AcArray<AcDbObjectId>>> touching;
  TouchingBeams(beams, touching);
  std::set<std::pair<AcDbObjectId, AcDbObjectId>> handled;
  for (const auto& [idA, list] : touching) {
    CGeBorder* a = Lookup(beamMap, idA);
    if (a == nullptr) continue;
    for (int j = 0; j < list.length(); ++j) {
      const AcDbObjectId idB = list[j];
      // Touching is mutual, so a pair can turn up from both beams; ordering the two ids makes
      // (A,B) and (B,A) one key and the pair is joined once.
      if (!handled.insert(std::minmax(idA, idB)).second) continue;
      CGeBorder* b = Lookup(beamMap, idB);
      // A beam can be listed as touching itself, and then both lookups give the same pointer.
      if (b == nullptr || b == a) continue;
      AcGePoint3dArray crossing;
      if (a->IntersectWith(*b, kTol, crossing) > 0) continue;
      if (IsParallel(*a, *b)) {
        AcGePoint3d p1, p2;
        ConnectParallelBeams(*a, *b, p1, p2);
        CGeBorder connector(p1, p2);
        if (HasLength(connector)) joints.Add(connector);
      } else {
        ExtendBeamsToMeet(*a, *b);
      }
    }
  }
}

// Of the four beam ends, the one nearest to the other beam decides where the connector goes.
// Whichever wins, p1 lies on a and p2 on b. The comparison is strict, so on a tie the earlier end
// in the array is kept.
void CDeBound::ConnectParallelBeams(CGeBorder a, CGeBorder b, AcGePoint3d& p1, AcGePoint3d& p2) {
  const AcGePoint3d ab = a.GetPointBegin(), ae = a.GetPointEnd(), bb = b.GetPointBegin(), be = b.GetPointEnd();
  const AcGePoint3d onBfromAb = b.GetClosestPoint(ab), onBfromAe = b.GetClosestPoint(ae);
  const AcGePoint3d onAfromBb = a.GetClosestPoint(bb), onAfromBe = a.GetClosestPoint(be);
  const double d[4] = {ab.distanceTo(onBfromAb), ae.distanceTo(onBfromAe), bb.distanceTo(onAfromBb),
                       be.distanceTo(onAfromBe)};
  int best = 0;
  for (int k = 1; k < 4; ++k)
    if (d[k] < d[best]) best = k;
  switch (best) {
    case 0: p1 = ab; p2 = onBfromAb; break;
    case 1: p1 = ae; p2 = onBfromAe; break;
    case 2: p1 = onAfromBb; p2 = bb; break;
    default: p1 = onAfromBe; p2 = be; break;
  }
}

// Lengthens the borders to a common point. The end closest to the other border leads: its border
// may grow only at that end, the other at both. With a from (0,0) to (900,0) and b from
// (1000,-500) to (1000,500), a's end leads at distance 100, the meeting is (1000,0), and only a is
// changed since b already holds the point. Returns 0, with both unchanged, when they are parallel
// or do not meet.
int CDeBound::ExtendBeamsToMeet(CGeBorder& a, CGeBorder& b) {
  if (IsParallel(a, b)) return 0;
  const double d[4] = {b.GetClosestDist(a.GetPointBegin(), 0), b.GetClosestDist(a.GetPointEnd(), 0),
                       a.GetClosestDist(b.GetPointBegin(), 0), a.GetClosestDist(b.GetPointEnd(), 0)};
  const double m = *std::min_element(d, d + 4);
  int sideA = CGeBorder::EXTEND_BOTH, sideB = CGeBorder::EXTEND_BOTH;
  AcGePoint3d ref;
  // Comparing for equality is exact here, as m is a copy of one of the four values.
  if (d[0] == m) {
    sideA = CGeBorder::EXTEND_BEGIN;
    ref = a.GetPointBegin();
  } else if (d[1] == m) {
    sideA = CGeBorder::EXTEND_END;
    ref = a.GetPointEnd();
  } else if (d[2] == m) {
    sideB = CGeBorder::EXTEND_BEGIN;
    ref = b.GetPointBegin();
  } else {
    sideB = CGeBorder::EXTEND_END;
    ref = b.GetPointEnd();
  }
  AcGePoint3dArray points;
  if (a.IntersectSides(b, sideA, sideB, points) == 0) return 0;
  // An arc can meet the other border more than once; the meeting nearest the leading end is taken.
  SortByDist(points, ref);
  const AcGePoint3d x = points[0];
  for (CGeBorder* border : {&b, &a}) {
    if (border->IsPtOn(x, kTol)) continue;
    // Extend counts 1 as the beginning and 0 as the end.
    border->Extend(border->GetClosestSide(x) == 1 ? 1 : 0, x);
  }
  return 1;
}

// Deletes the borders and empties the map, so a second call on the same map does no harm.
void CDeBound::FreeBeamBorderMap(std::map<AcDbObjectId, CGeBorder*>& beamMap) {
  for (auto& entry : beamMap) delete entry.second;
  beamMap.clear();
}

// Collects the borders, searches for the region round pt, then merges the pieces of the outer and
// inner loops. On 0 no region was found and the merging is skipped.
int CDeBound::FindBoundArea(AcGePoint3d pt, CGeArea& outer, CArray<CGeArea, CGeArea&>& inner) {
  // Collected afresh, so a second search on one object does not see every border twice.
  m_borders.RemoveAll();
  CollectBorders();
  const int r = GetBoundArea(pt, outer, inner);
  if (r == 0) return 0;
  MergeCollinear(outer);
  for (INT_PTR i = 0; i < inner.GetSize(); ++i) MergeCollinear(inner[i]);
  return r;
}

int CDeBound::GetBoundArea(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea, CGeArea&>& inner) {
  CAreaOprFast analysis;
  return analysis.GetBoundArea(pt, m_borders, outer, inner);
}

// Joins neighbouring borders that come from one member and run in line, so that a face cut into
// pieces becomes one border again. The loop is closed, so the last border is also compared with
// the first.
void CDeBound::MergeCollinear(CGeArea& area) {
  if (area.GetBorderCount() <= 2) return;
  area.Adjust(1);
  CGeBorderArray list;
  area.Get(list);
  INT_PTR i = 0;
  while (i < list.GetSize()) {
    const INT_PTR count = list.GetSize();
    if (count <= 2) return;
    const INT_PTR j = (i + 1) % count;
    CGeBorder b = list[i];
    const CGeBorder& c = list[j];
    // Neighbours of different members stay apart even when they are in line, since each must keep
    // its own attached id.
    if (b.GetAttachObj() == c.GetAttachObj() && IsParallel(b, c)) {
      // A straight border runs on to the far end itself, so the loop stays closed where the two
      // pieces bent by a few degrees.
      if (b.IsArc()) b.Extend(0, c.GetPointEnd());
      else b.SetPointEnd(c.GetPointEnd());
      list[i] = b;
      list.RemoveAt(j);
      // When the last border absorbs the first, the list shifts down by one: with five borders, i
      // = 4 and j = 0, the merged border is now at 3. Without advancing, it is then tried against
      // its new neighbour.
      if (j < i) --i;
      continue;
    }
    ++i;
  }
  area.Set(list);
}

// Copies count borders from start on, running round the closed list. The double modulo takes
// negative starts too: with n = 5, start = -2 and count = 3 the copies are 3, 4 and 0. A count of
// zero or less copies nothing.
void CDeBound::CopyBorderRange(const CGeBorderArray& list, int start, int count, CGeBorderArray& out) {
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return;
  for (int k = 0; k < count; ++k) {
    CGeBorder b = list[((start + k) % n + n) % n];
    out.Add(b);
  }
}

void CDeBound::RemoveBorderRange(CGeBorderArray& list, int start, int count) {
  const int n = static_cast<int>(list.GetSize());
  if (n == 0 || count <= 0) return;
  if (count >= n) {
    list.RemoveAll();
    return;
  }
  // The range may run over the end of the list, so the borders are marked first and the rest
  // copied; removing them one by one would shift the indices still to come. With n = 6, start = 4
  // and count = 3, borders 4, 5 and 0 go.
  std::vector<bool> drop(static_cast<size_t>(n), false);
  for (int k = 0; k < count; ++k) drop[static_cast<size_t>(((start + k) % n + n) % n)] = true;
  CGeBorderArray kept;
  for (int i = 0; i < n; ++i)
    if (!drop[static_cast<size_t>(i)]) kept.Add(list[i]);
  list = kept;
}

// An index outside the list is brought to its nearest end: 9 in a list of four appends, -1 inserts
// in front.
int CDeBound::InsertBorders(const CGeBorderArray& source, int index, CGeBorderArray& target) {
  const int size = static_cast<int>(target.GetSize());
  if (size == 0) index = 0;
  index = std::clamp(index, 0, size);
  target.InsertAt(index, &source);
  return 1;
}

// Replaces each stretch of column borders between two wall or beam borders by a direct joint where
// JoinAcrossColumn allows it, and rebuilds the loop from the results. The area takes the new
// borders only if they form a legal outline; on 0 it has been through Reverse(1) at most.
int CDeBound::StraightenColumnNotches(CGeArea& area) {
  area.Reverse(1);
  CGeBorderArray list;
  area.Get(list);
  const int n = static_cast<int>(list.GetSize());
  if (n == 0) return 0;
  // Starting at a wall or beam border keeps a column run from being split between the end and the
  // beginning of the walk.
  int start = -1;
  for (int i = 0; i < n && start < 0; ++i)
    if (IsWallOrBeam(list[i].GetAttachObj())) start = i;
  if (start < 0) return 0;

  std::vector<char> column(static_cast<size_t>(n)), wallOrBeam(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    column[static_cast<size_t>(i)] = IsColumn(list[i].GetAttachObj());
    wallOrBeam[static_cast<size_t>(i)] = IsWallOrBeam(list[i].GetAttachObj());
  }
  CArray<SRange, SRange> runs;
  bool open = false;
  SRange run{0, 0};
  // i is not wrapped, so a run's first never exceeds its last; the modulo is taken only on access.
  // With n = 6, start = 2 and columns at 0 and 1, the run is {6,7}.
  for (int i = start; i < start + n; ++i) {
    const bool isColumn = column[static_cast<size_t>(i % n)] != 0;
    if (isColumn) {
      if (!open) run.first = i;
      open = true;
      run.last = i;
    }
    // A run still open at the last border has to be closed here, since no further border follows
    // to end it.
    if (open && (!isColumn || i == start + n - 1)) {
      // Runs without a wall or beam border on both sides are not recorded, and so are copied
      // unchanged with the borders around them.
      if (wallOrBeam[static_cast<size_t>((run.first + n - 1) % n)] && wallOrBeam[static_cast<size_t>((run.last + 1) % n)])
        runs.Add(run);
      open = false;
    }
  }

  CGeBorderArray rebuilt;
  int cursor = start;
  const int end = start + n;
  for (INT_PTR r = 0; r < runs.GetSize(); ++r) {
    const SRange range = runs[r];
    CopyBorderRange(list, cursor, range.first - cursor, rebuilt);
    // References into list on purpose: a wall border between two columns is next for one run and
    // prev for the following one, and must keep both changes.
    CGeBorder& prev = list[(range.first + n - 1) % n];
    CGeBorder& next = list[(range.last + 1) % n];
    int count = range.last + 1 - range.first;
    if (count < 0) count += n;
    CGeBorderArray columnBorders;
    CopyBorderRange(list, range.first, count, columnBorders);
    cursor = range.last + 1;
    if (JoinAcrossColumn(prev, columnBorders, next)) {
      // prev was copied into rebuilt before the join altered it, so that copy is replaced. next is
      // normally copied later, with its change already in list.
      rebuilt[rebuilt.GetSize() - 1] = prev;
      rebuilt.Append(columnBorders);
      // The run reached the end of the walk, so next is the very first border, copied long ago.
      // For the run {6,7} above, cursor is 8, equal to end, and next is list[2], held in
      // rebuilt[0].
      if (cursor >= end) {
        rebuilt[0] = next;
        break;
      }
    } else {
      rebuilt.Append(columnBorders);
    }
  }
  if (cursor < end) CopyBorderRange(list, cursor, end - cursor, rebuilt);

  CGeArea straightened;
  straightened.Set(rebuilt);
  straightened.Adjust(1);
  if (!straightened.CheckLegal(kTol)) return 0;
  area = straightened;
  return 1;
}

int CDeBound::StraightenColumnNotchesAll(CArray<CGeArea, CGeArea&>& areas) {
  int straightened = 0;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) straightened += StraightenColumnNotches(areas[i]);
  return straightened;
}

// Tries to carry prev and next across the column that run[0] belongs to. On 1 both borders are
// changed and run holds what is left between them: nothing, or one connector. On 0 all three are
// unchanged. Columns judged irregular are left alone.
int CDeBound::JoinAcrossColumn(CGeBorder& prev, CGeBorderArray& run, CGeBorder& next) {
  if (run.GetSize() == 0) return 0;
  CGeArea outline;
  if (!QzFun::GetArea(run[0].GetAttachObj(), outline)) return 0;
  outline.Reverse(1);
  if (CJudgePole().Judge(outline) == CJudgePole::kIrregular) return 0;
  if (IsParallel(prev, next)) return JoinParallelAcrossColumn(outline, prev, next, run, 10.0);

  AcGePoint3dArray points;
  if (prev.IntersectSides(next, CGeBorder::EXTEND_END, CGeBorder::EXTEND_BEGIN, points) == 0) return 0;
  const AcGePoint3d x = Flat(points[0]);
  // The stretch prev would gain, from its present end to the meeting point. With prev ending at
  // (0,0) along x and next rising from (400,400), the meeting is (400,0) and the gains are
  // (0,0)-(400,0) and (400,0)-(400,400).
  CGeBorder prevGain = prev;
  prevGain.Extend(0, x);
  prevGain.ResignInTrack(prev.GetPointEnd(), x);
  CGeBorder nextGain = next;
  nextGain.Extend(1, x);
  nextGain.ResignInTrack(x, next.GetPointBegin());
  // One gain within the column's outline is enough; the joint is refused when both leave it.
  if (!outline.IsBorderIn(prevGain, 1e-6) && !outline.IsBorderIn(nextGain, 1e-6)) return 0;
  prev.Extend(0, x);
  next.Extend(1, x);
  run.RemoveAll();
  return 1;
}

int CDeBound::JoinParallelAcrossColumn(CGeArea& outline, CGeBorder& prev, CGeBorder& next, CGeBorderArray& run,
                                       double tol) {
  // Worked on copies: a probe that lengthens a border but then fails leaves the outline as it was.
  CGeBorder p = prev, q = next, connector;
  int made = 0;
  // The border to be lengthened depends on the sides. Let prev run along x and end at (0,0), and
  // next begin at (400,50) in the same direction: prev lies right of next, so next is drawn back
  // to (0,50) and the connector is (0,0)-(0,50). With next beginning at (400,-50), prev lies left,
  // runs on to (400,0), and the connector is (400,0)-(400,-50).
  if (IsOnOrLeftOf(next, prev, tol)) made = ProbeConnector(q, q.GetPointBegin(), 2, p, connector);
  else made = ProbeConnector(p, p.GetPointEnd(), 1, q, connector);
  if (!made) return 0;
  if (!connector.IsNull() && !outline.IsBorderIn(connector, tol)) return 0;
  prev = p;
  next = q;
  run.RemoveAll();
  if (!connector.IsNull()) run.Add(connector);
  return 1;
}

// Drops a perpendicular to base at p, lengthens other to where it hits, and gives the connector
// between. side says which end of other grows: 2 its end, 1 its beginning. This numbering is not
// that of Extend, where the end is 0.
int CDeBound::ProbeConnector(const CGeBorder& base, const AcGePoint3d& p, int side, CGeBorder& other,
                             CGeBorder& connector) {
  if (!base.IsPtOn(p, kTol)) return 0;
  AcGeVector3d t = base.GetTanVct(p);
  t.normalize();
  const AcGeVector3d normal(-t.y, t.x, 0.0);
  if (normal.length() == 0.0) return 0;
  const CGeBorder probe(p, p + normal * kProbeLength);
  AcGePoint3dArray hits;
  // The probe counts as endless both ways, so its length fixes a direction, not a reach.
  probe.IntersectSides(other, CGeBorder::EXTEND_BOTH, side, hits);
  AcGePoint3d hit;
  if (hits.length() == 1) hit = hits[0];
  else if (hits.length() == 2) hit = hits[0].distanceTo(p) <= hits[1].distanceTo(p) ? hits[0] : hits[1];
  else return 0;
  hit = Flat(hit);
  if (side == 2) {
    other.Extend(0, hit);
    // The connector runs in the loop's direction, from the end of prev to the beginning of next.
    connector = CGeBorder(hit, p);
  } else {
    other.Extend(1, hit);
    connector = CGeBorder(p, hit);
  }
  // Borders that already meet need no connector.
  if (!HasLength(connector)) connector = CGeBorder();
  return 1;
}

// Both ends of b must lie left of ref or within tol of it, ref taken as endless. Arcs and null
// borders give 0.
int CDeBound::IsOnOrLeftOf(const CGeBorder& ref, const CGeBorder& b, double tol) {
  if (b.IsNull() || b.IsArc() || ref.IsNull()) return 0;
  for (const AcGePoint3d& p : {b.GetPointBegin(), b.GetPointEnd()})
    if (!(ref.GetClosestDist(p, CGeBorder::EXTEND_BOTH) <= tol || ref.IsLeft(p))) return 0;
  return 1;
}

// Any side other than 1 is the plain negation, so a border with one end on each side counts there,
// and so does an arc.
int CDeBound::IsOnSide(const CGeBorder& ref, const CGeBorder& b, double tol, int side) {
  const int onOrLeft = IsOnOrLeftOf(ref, b, tol);
  return side == 1 ? onOrLeft : !onOrLeft;
}

// Moves the borders that run along a wall's line by half that wall's width, outward or inward, and
// leaves the rest in place. The move can split the outline: the largest area becomes result, the
// others are added to pieces.
int CDeBound::OffsetByWallHalfWidth(CGeArea area, int outward, CGeArea& result, CArray<CGeArea, CGeArea&>& pieces) {
  // Done before both the polyline and the border list are taken, as offsets are matched to the
  // outline's edges by position.
  area.Adjust(1);
  AcDbPolyline outline;
  if (!area.GetPoly(outline)) return 0;
  CGeBorderArray borders;
  area.Get(borders);

  AcGeDoubleArray offsets;
  for (INT_PTR i = 0; i < borders.GetSize(); ++i) {
    double offset = 0.0;
    const AcDbObjectId id = borders[i].GetAttachObj();
    if (IsObjectValid(id) && IsKindOf(id, CQzAcWall::desc())) {
      std::unique_ptr<CGeBorder> line(CGeLineOpr::CreateBorder(id));
      if (line && FollowsWallLine(borders[i], *line)) {
        double width = 0.0, leftWidth = 0.0;
        ComAct::GetWidth(id, width, leftWidth);
        // For a wall 200 wide this is 100 outward and -100 inward; a cap across the wall's end
        // does not follow its line and keeps 0.
        offset = outward ? width / 2.0 : -width / 2.0;
      }
    }
    offsets.append(offset);
  }

  AcDbPolyline moved;
  // If the move fails, the unmoved outline goes through the same analysis.
  if (!CMovePoly::MovePolyClosed(outline, offsets, moved, 1, kParallelAngle, kTol)) QzPoly::AssignPoly(outline, moved);
  CGeLineOpr::DealSharpCorner(moved);
  CGeAreaArray areas;
  CAreaOprFast analysis;
  const int r = analysis.AnalyseAreas(moved, areas, 0);
  if (r == 0 || areas.GetSize() == 0) return 0;

  // pieces may already hold areas from the caller, so the largest is removed relative to base:
  // with two held before and largest = 1, index 3 goes.
  const INT_PTR base = pieces.GetSize();
  pieces.Append(areas);
  INT_PTR largest = 0;
  double maximum = 0.0;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
    const double a = areas[i].GetArea();
    if (i == 0 || qzcommon::CompareDbl(a, maximum) > 0) {
      maximum = a;
      largest = i;
    }
  }
  result = areas[largest];
  pieces.RemoveAt(base + largest);
  return r;
}

// Keeps only the largest area after the move; the smaller pieces are dropped. On 0 the area is
// unchanged.
int CDeBound::OffsetAreaByWallHalfWidth(CGeArea& area, int outward) {
  CGeArea result;
  CGeAreaArray pieces;
  const int r = OffsetByWallHalfWidth(area, outward, result, pieces);
  if (r) area = result;
  return r;
}

int CDeBound::OffsetAreasByWallHalfWidth(CArray<CGeArea, CGeArea&>& areas, int outward) {
  int moved = 0;
  for (INT_PTR i = 0; i < areas.GetSize(); ++i)
    if (OffsetAreaByWallHalfWidth(areas[i], outward)) ++moved;
  return moved;
}

// Lengthens or shortens border along the chain and removes the chain borders this makes
// superfluous, from the front on. The first chain border is dropped without a look, so at least
// two are needed. The result 1 means the walk was made, even if nothing more was removed.
int CDeBound::TrimChainByBorder(CGeArea& outline, CGeBorder& border, CGeBorderArray& chain, int side) {
  if (border.IsNull() || chain.GetSize() < 2) return 0;
  chain.RemoveAt(0);
  // Every step that trims also cuts the chain shorter, so the walk ends.
  INT_PTR i = 0;
  while (i < chain.GetSize()) {
    CGeBorder& b = chain[i];
    if (b.IsNull()) {
      ++i;
      continue;
    }
    if (IsParallel(b, border)) {
      if (ExtendParallelToProjection(b, border)) {
        // Everything up to and including i goes, also null or parallel borders passed over before;
        // i = 2 removes three. b refers into the chain and must not be used after this.
        chain.RemoveAt(0, i + 1);
        i = 0;
      } else {
        ++i;
      }
      continue;
    }
    // 0 ends the walk: b stays, perhaps shortened, and becomes part of the remaining chain.
    if (!TrimAgainstBorder(outline, b, border, 10.0, side)) break;
    chain.RemoveAt(0, i + 1);
    i = 0;
  }
  CGeBorderArray kept;
  for (INT_PTR k = 0; k < chain.GetSize(); ++k)
    if (!chain[k].IsNull()) kept.Add(chain[k]);
  chain = kept;
  return 1;
}

// Does the same from the chain's far end: with the border and the chain both reversed, the
// border's beginning acts as its end. The chain is turned back afterwards; the change to the
// border stays in the local copy.
int CDeBound::TrimChainByBorderReversed(CGeArea& outline, const CGeBorder& border, CGeBorderArray& chain) {
  CGeBorder reversedBorder = border;
  reversedBorder.Reverse();
  CGeBorderArray reversed;
  for (INT_PTR i = chain.GetSize() - 1; i >= 0; --i) {
    CGeBorder b = chain[i];
    b.Reverse();
    reversed.Add(b);
  }
  if (TrimChainByBorder(outline, reversedBorder, reversed, 1) != 1) return 0;
  chain.RemoveAll();
  for (INT_PTR i = reversed.GetSize() - 1; i >= 0; --i) {
    CGeBorder b = reversed[i];
    b.Reverse();
    chain.Add(b);
  }
  return 1;
}

// Moves b's end forward to the farther projection of border's ends. For b from (0,0) to (100,0)
// and border from (50,20) to (250,20), d1 is -50 and d2 is 150, so b ends at (250,0). 0 means
// there was nothing ahead of b's end, or b is an arc or has no length.
int CDeBound::ExtendParallelToProjection(CGeBorder& b, const CGeBorder& border) {
  if (!IsParallel(b, border)) return 1;
  if (b.IsArc()) return 0;
  AcGeVector3d dir = b.GetPointEnd() - b.GetPointBegin();
  if (dir.length() <= kNoLength) return 0;
  dir.normalize();
  const AcGePoint3d end = b.GetPointEnd();
  const double d1 = (border.GetPointBegin() - end).dotProduct(dir);
  const double d2 = (border.GetPointEnd() - end).dotProduct(dir);
  if (d1 <= 0.0 && d2 <= 0.0) return 0;
  b.SetPointEnd(end + dir * (d1 >= d2 ? d1 : d2));
  return 1;
}

// Brings border's end to where it meets b. 1 tells the caller that b is used up, 0 that the walk
// stops here.
int CDeBound::TrimAgainstBorder(CGeArea& outline, CGeBorder& b, CGeBorder& border, double tol, int side) {
  if (b.IsNull() || border.IsNull()) return 0;
  AcGePoint3dArray points;
  const bool meets = border.IntersectSides(b, CGeBorder::EXTEND_END, CGeBorder::EXTEND_NONE, points) > 0;
  if (!meets) {
    // b is not reached but already lies on the wanted side, so it stays as it is.
    if (IsOnSide(border, b, tol, side)) return 0;
    if (border.IntersectSides(b, CGeBorder::EXTEND_END, CGeBorder::EXTEND_BOTH, points) == 0) return 0;
  }
  const AcGePoint3d oldEnd = border.GetPointEnd();
  SortByDist(points, oldEnd);
  const AcGePoint3d x = Flat(points[0]);

  // The stretch the border gains (or gives up, when the meeting lies on it).
  CGeBorder piece = border;
  if (border.IsPtOn(x, kNoLength)) piece.ResignInTrack(x, oldEnd);
  else piece.ResignInTrack(oldEnd, x);
  // Up to here neither border has been altered, so a refusal leaves both as they were.
  if (HasLength(piece) && !outline.IsBorderIn(piece, tol)) return 0;
  border.Extend(0, x);

  if (!meets) {
    b.Extend(b.GetClosestSide(x) == 1 ? 1 : 0, x);
    return 1;
  }
  CGeBorder head = b, tail = b;
  head.ResignInTrack(b.GetPointBegin(), x);
  tail.ResignInTrack(x, b.GetPointEnd());
  // The half of b on the wanted side survives. With border from (0,0) to (100,0), b from (150,-50)
  // to (150,80) and side 1, x is (150,0); the head lies 50 to the right and fails, the tail up to
  // (150,80) is kept.
  if (HasLength(head) && IsOnSide(border, head, tol, side)) {
    b = head;
    return 0;
  }
  if (HasLength(tail) && IsOnSide(border, tail, tol, side)) {
    b = tail;
    return 0;
  }
  // Neither half lies on the wanted side, so nothing of b remains.
  b = CGeBorder();
  return 1;
}
