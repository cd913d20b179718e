// CAreaOprFast on the region kernel: borders and outlines go in with their index as source tag,
// so every border that comes out carries the attach object of the border it lies on.
#include "suite/QzLogicKernel/region_area_opr.h"

#include "arx/db/polyline.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_engine.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"

using namespace qzcad;

namespace {
// Turns borders, entities and polylines into kernel segments or loops, runs the kernel operations
// on them and builds CGeArea objects from the loops that come back. Each segment or vertex carries
// a source key that is an index into a `props` vector, and AreaFromLoop gets that same vector, so
// keys and positions must stay in step whenever inputs are joined. Kernel failures are copied to
// error_ and end the call. Holes are not returned as areas except by GetBoundArea; elsewhere they
// at most raise the result to 2.
std::vector<CGeBorder> Vec(const CGeBorderArray& a) { return std::vector<CGeBorder>(a.begin(), a.end()); }

// Null borders are left out but still use up their index, so a key remains the border's position
// in props. With firstKey 4 and three borders of which the second is null, the keys are 4 and 6.
std::vector<qzgeo::Seg> Segs(const std::vector<CGeBorder>& b, size_t firstKey = 0) {
  std::vector<qzgeo::Seg> s;
  s.reserve(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    if (!b[i].IsNull()) s.push_back(ToSeg(b[i], static_cast<qzgeo::SrcKey>(firstKey + i)));
  return s;
}

// Shifts the loop's keys to where the area's borders begin in the joined props: behind 4 earlier
// borders, key 1 becomes 5. The winding is normalised afterwards, and the shape has no holes.
qzgeo::Shape ShapeOf(const CGeArea& a, size_t firstKey) {
  qzgeo::Loop l = LoopOf(a);
  for (qzgeo::Vtx& v : l) v.src += static_cast<qzgeo::SrcKey>(firstKey);
  qzgeo::MakeCCW(l);
  return qzgeo::Shape{l, {}};
}

// Appends one area per shape from its outer loop. Two vertices are enough, since two arcs can
// enclose a region; shorter loops are dropped along with their holes. hadHoles is only ever set to
// true, so the caller has to start it at false.
void Emit(const std::vector<qzgeo::Shape>& shapes, const std::vector<CGeBorder>& props, CGeAreaArray& out,
          bool& hadHoles) {
  for (const qzgeo::Shape& s : shapes) {
    if (s.outer.size() < 2) continue;
    CGeArea a = AreaFromLoop(s.outer, props);
    out.Add(a);
    if (!s.holes.empty()) hadHoles = true;
  }
}
}  // namespace

int CAreaOprFast::AnalyseAreas(const CGeBorderArray& borders, CGeAreaArray& areas, int mode) {
  error_.Empty();
  areas.RemoveAll();
  std::vector<CGeBorder> props = Vec(borders);
  std::vector<qzgeo::Shape> faces;
  qzgeo::OpStatus st = qzgeo::Faces(Segs(props), faces);
  // The faces are already the answer for other modes; mode 0 merges them so that edges shared by
  // neighbours disappear.
  if (st.ok && mode == 0 && !faces.empty()) {
    std::vector<qzgeo::Shape> united;
    st = qzgeo::Union(faces, united);
    faces.swap(united);
  }
  // One test serves both kernel calls, because the union overwrites the status of the face search.
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return 0;
  }
  bool holes = false;
  Emit(faces, props, areas, holes);
  if (areas.GetSize() == 0) return 0;
  return mode == 0 && holes ? 2 : 1;
}

int CAreaOprFast::AnalyseAreas(const AcDbObjectIdArray& ids, CGeAreaArray& areas, int mode) {
  // Here the borders of all entities go into one pool, so a face may be enclosed by several
  // entities together.
  if (mode != 0) {
    CGeBorderArray borders;
    for (int i = 0; i < ids.length(); ++i) EntityBorders(ids[i], borders);
    return AnalyseAreas(borders, areas, mode);
  }
  // United outlines: an entity with a closed outline gives its region (so a courtyard between
  // slabs stays out of it); one without gives the faces its borders enclose.
  error_.Empty();
  areas.RemoveAll();
  std::vector<CGeBorder> props;
  std::vector<qzgeo::Shape> regions;
  CGeBorderArray loose;
  for (int i = 0; i < ids.length(); ++i) {
    CGeBorderArray outline;
    if (EntityOutline(ids[i], outline)) {
      CGeArea a(outline);
      // The offset is read before this outline's borders are appended, so it is the index of its
      // first border: after a first outline of 4 borders, the second starts at key 4.
      regions.push_back(ShapeOf(a, props.size()));
      for (const CGeBorder& b : outline) props.push_back(b);
    } else {
      EntityBorders(ids[i], loose);
    }
  }
  qzgeo::OpStatus st;
  if (loose.GetSize() > 0) {
    std::vector<CGeBorder> looseProps = Vec(loose);
    std::vector<qzgeo::Shape> faces;
    // The same order matters here: the loose borders are keyed from the current size of props and
    // only then appended at that position.
    st = qzgeo::Faces(Segs(looseProps, props.size()), faces);
    props.insert(props.end(), looseProps.begin(), looseProps.end());
    regions.insert(regions.end(), faces.begin(), faces.end());
  }
  // The areas are the outlines; of the holes only whether there are any.
  std::vector<qzgeo::Shape> united;
  qzgeo::EngineOptions opt;
  opt.firstHoleOnly = true;
  if (st.ok && !regions.empty()) st = qzgeo::Union(regions, united, opt);
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return 0;
  }
  bool holes = false;
  Emit(united, props, areas, holes);
  if (areas.GetSize() == 0) return 0;
  return holes ? 2 : 1;
}

// The loop is built by hand and not through ShapeOf, which would normalise the winding; Repair
// needs the outline's own sense to tell which parts to keep.
int CAreaOprFast::AnalyseAreas(const AcDbPolyline& outline, CGeAreaArray& areas, int) {
  error_.Empty();
  areas.RemoveAll();
  CGeBorderArray borders;
  AreaOpr::GetBorderFrom(outline, borders);
  std::vector<CGeBorder> props = Vec(borders);
  qzgeo::Loop l;
  for (size_t i = 0; i < props.size(); ++i) {
    AcGePoint3d p = props[i].GetPointBegin();
    // A vertex holds the start point of its border and the bulge of the segment leaving it, 0 for
    // a straight one.
    l.push_back(qzgeo::Vtx{p.x, p.y, props[i].IsArc() ? props[i].GetBulge() : 0.0, static_cast<qzgeo::SrcKey>(i)});
  }
  if (l.size() < 2) return 0;
  std::vector<qzgeo::Shape> parts;
  qzgeo::OpStatus st = qzgeo::Repair(l, parts);
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return 0;
  }
  bool holes = false;
  Emit(parts, props, areas, holes);
  if (areas.GetSize() == 0) return 0;
  return holes ? 2 : 1;
}

int CAreaOprFast::AnalyseAreas_Large(const AcDbObjectIdArray& ids, CGeAreaArray& areas, int mode) {
  return AnalyseAreas(ids, areas, mode);
}

// The default mode is 0 here but 1 in the AnalyseAreas overload for borders, so leaving the
// argument out gives united outlines instead of single faces.
int CAreaOprFast::AnalyseAreas_Large(const CGeBorderArray& borders, CGeAreaArray& areas, int mode) {
  return AnalyseAreas(borders, areas, mode);
}

int CAreaOprFast::SplitArea(const CGeArea& area, const CGeBorderArray& cuts, CGeAreaArray& pieces) {
  error_.Empty();
  pieces.RemoveAll();
  std::vector<CGeBorder> props;
  for (int i = 0; i < area.GetBorderCount(); ++i) props.push_back(area.GetBorder(i));
  size_t nArea = props.size();
  for (const CGeBorder& c : cuts) props.push_back(c);
  qzgeo::Shape shape = ShapeOf(area, 0);
  // Tested after ShapeOf has normalised the winding, so a clockwise outline is not refused for a
  // negative area.
  if (shape.outer.size() < 2 || qzgeo::Area(shape) <= 0) {
    error_ = L"the outline encloses no area";
    return 0;
  }
  // Cuts are keyed behind the area's own borders: with 4 of those, the first cut has key 4, and a
  // piece's new edges find the cut they lie on.
  std::vector<qzgeo::Seg> cutSegs(Segs(std::vector<CGeBorder>(props.begin() + static_cast<long>(nArea), props.end()), nArea));
  std::vector<qzgeo::Shape> out;
  qzgeo::OpStatus st = qzgeo::Split({shape}, cutSegs, out);
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return 0;
  }
  bool holes = false;
  Emit(out, props, pieces, holes);
  if (pieces.GetSize() == 0) return 0;
  return holes ? 2 : 1;
}

int CAreaOprFast::SplitArea(const AcDbObjectId& entity, const AcDbObjectIdArray& cuts, CGeAreaArray& pieces) {
  CGeArea area;
  if (!QzFun::GetArea(entity, area)) {
    pieces.RemoveAll();
    error_ = L"the entity has no outline";
    return 0;
  }
  CGeBorderArray cutBorders;
  for (int i = 0; i < cuts.length(); ++i) EntityBorders(cuts[i], cutBorders);
  return SplitArea(area, cutBorders, pieces);
}

// The last argument is ignored, and null entries among the cuts are skipped.
int CAreaOprFast::SplitArea(const AcDbPolyline& outline, const AcArray<AcDbPolyline*>& cuts, CGeAreaArray& pieces, int) {
  CGeArea area;
  if (!area.ResignFrom(outline)) {
    pieces.RemoveAll();
    error_ = L"the outline has no segments";
    return 0;
  }
  CGeBorderArray cutBorders;
  for (int i = 0; i < cuts.length(); ++i)
    if (cuts[i]) AreaOpr::GetBorderFrom(*cuts[i], cutBorders);
  return SplitArea(area, cutBorders, pieces);
}

// An area that fails does not stop the others. SplitArea resets error_ on each call, so the first
// message is saved and put back at the end; a result of 1 can thus come with a non-empty
// LastError. Pieces covering an inner loop are not reported separately.
int CAreaOprFast::SplitAreas(const CGeAreaArray& areas, const CGeBorderArray& lines, CGeAreaArray& pieces) {
  pieces.RemoveAll();
  CString firstError;
  for (const CGeArea& a : areas) {
    CGeAreaArray got;
    if (!SplitArea(a, lines, got) && firstError.IsEmpty()) firstError = error_;
    pieces.Append(got);
  }
  error_ = firstError;
  return pieces.GetSize() > 0 ? 1 : 0;
}

// Entities without an outline are passed over silently, so the pieces cannot be matched to `areas`
// by position.
int CAreaOprFast::SplitAreas(const AcDbObjectIdArray& areas, const AcDbObjectIdArray& lines, CGeAreaArray& pieces) {
  CGeAreaArray list;
  for (int i = 0; i < areas.length(); ++i) {
    CGeArea a;
    if (QzFun::GetArea(areas[i], a)) list.Add(a);
  }
  CGeBorderArray cuts;
  for (int i = 0; i < lines.length(); ++i) EntityBorders(lines[i], cuts);
  return SplitAreas(list, cuts, pieces);
}

int CAreaOprFast::IntersectArea(const CGeArea& a, const CGeArea& b, CGeAreaArray& pieces) {
  error_.Empty();
  pieces.RemoveAll();
  std::vector<CGeBorder> props;
  for (int i = 0; i < a.GetBorderCount(); ++i) props.push_back(a.GetBorder(i));
  size_t na = props.size();
  for (int i = 0; i < b.GetBorderCount(); ++i) props.push_back(b.GetBorder(i));
  std::vector<qzgeo::Shape> out;
  qzgeo::OpStatus st = qzgeo::Intersection({ShapeOf(a, 0)}, {ShapeOf(b, na)}, out);
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return 0;
  }
  bool holes = false;
  Emit(out, props, pieces, holes);
  // The result is a count, so 2 means two pieces here and says nothing of holes, unlike in the
  // split methods.
  return static_cast<int>(pieces.GetSize());
}

int CAreaOprFast::GetAreaRelation(const CGeArea& a, const CGeArea& b, double tol) {
  error_.Empty();
  int code = -1;
  // Both key ranges may start at 0, because only a code comes back and no border is looked up by
  // key.
  qzgeo::OpStatus st = qzgeo::Relation(ShapeOf(a, 0), ShapeOf(b, 0), tol, code);
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return -1;
  }
  return code;
}

int CAreaOprFast::GetAreaRelation(const AcDbObjectId& a, const AcDbObjectId& b, double tol) {
  CGeArea aa, bb;
  if (!QzFun::GetArea(a, aa) || !QzFun::GetArea(b, bb)) {
    error_ = L"an entity has no outline";
    return -1;
  }
  return GetAreaRelation(aa, bb, tol);
}

int CAreaOprFast::GetBoundArea(const AcGePoint3d& pt, const CGeBorderArray& borders, CGeArea& outer, CGeAreaArray& inner) {
  error_.Empty();
  std::vector<CGeBorder> props = Vec(borders);
  qzgeo::Shape face;
  bool found = false;
  qzgeo::OpStatus st = qzgeo::FaceAt(Segs(props), P(pt), face, found);
  if (!st.ok) {
    error_ = CString(st.error.c_str());
    return 0;
  }
  if (!found) return 0;
  outer = AreaFromLoop(face.outer, props);
  inner.RemoveAll();
  for (const qzgeo::Loop& h : face.holes) {
    // A hole's loop is reversed so that it becomes an area with the winding of an outer loop.
    CGeArea a = AreaFromLoop(qzgeo::ReversedLoop(h), props);
    inner.Add(a);
  }
  return 1;
}
