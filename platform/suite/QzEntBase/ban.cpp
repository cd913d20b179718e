// The slab family: holes, slope and form flags, planks, arches, domes, slab holes; filing.
#include "suite/QzEntBase/ban.h"

#include <cmath>
#include <cwchar>

#include "arx/db/database.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/geom_bridge.h"
#include "suite/QzCadCore/geom_engine.h"
#include "suite/QzEntBase/ent_geometry.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {
// Builds the slab entities on the outline entity. A general slab holds the ids of its holes;
// planks, arched slabs and domes work out their outline from a few sizes, unless an outline was
// given. Those sizes come from constructors, setters and the component's attributes, which
// SetComId or UpdateFromDb fetch through ComAttr after the base class has agreed. A hole is an
// entity of its own that names its slabs by handle in its extended data, separately from the
// slab's id list. Each class files a versioned section after its base's and takes the values over
// once all of them are read.
constexpr int kProxy = AcDb::kAllAllowedBits;
constexpr int kVersion = 1;
constexpr double kPi = 3.14159265358979323846;
// A hole within this of the slab's outline lies wholly on it.
constexpr double kOnSlabTol = 1e-6;

// A positive number from the component's attribute; 0 when it has none.
double ComAttr(int comId, const ACHAR* name) {
  CString text;
  if (!CTKComponentManager::Instance()->GetComAttribute(comId, name, text)) return 0.0;
  wchar_t* end = nullptr;
  const double v = std::wcstod(text.GetString(), &end);
  // Text after the number is ignored, so "120mm" gives 120, while "abc", "-5", "0" and "inf" all
  // give 0. Callers take 0 as "keep the present value".
  return (end != text.GetString() && std::isfinite(v) && v > 0.0) ? v : 0.0;
}

// Measures how long a unit vector along x becomes; a move does not affect it, and a quarter turn
// with a scale of 2 gives (0,2,0), so 2. It speaks for the whole plan where the scale is uniform.
double PlanScale(const AcGeMatrix3d& xform) {
  AcGeVector3d ux(1, 0, 0);
  ux.transformBy(xform);
  return ux.length();
}
}  // namespace

// The DXF names given here are repeated in the GetFilterFor methods below, so the two must change
// together.
RX_DEFINE_RUNTIME(CQzAcBan, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kProxy, L"QZACBAN", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcYzBan, CQzAcBan, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kProxy, L"QZACYZBAN", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcGBan, CQzAcBan, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kProxy, L"QZACGBAN", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcQBan, CQzAcBan, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kProxy, L"QZACQBAN", L"QzEntBase")
RX_DEFINE_RUNTIME(CQzAcBanHole, CQzAcAreaEnt, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, kProxy, L"QZACBANHOLE",
                  L"QzEntBase")

// ---- CQzAcBan ----

CQzAcBan::CQzAcBan() = default;
CQzAcBan::~CQzAcBan() = default;
// The cast-in-place kinds: flat, sloped and "LX" slabs.
bool CQzAcBan::AcceptsComType(int comType) const { return comType == 401 || comType == 406; }

// Bulge i belongs to the edge from point i to the next, the last one running back to the first.
// The first point's z becomes the elevation and the z of the others is dropped. SetBound applies
// the remaining rules, so two points with zero bulges give 0, and it marks the outline as given.
int CQzAcBan::Create(const AcGePoint3dArray& pts, const AcGeDoubleArray& bulges) {
  if (!assertWriteEnabled() || pts.length() != bulges.length() || pts.isEmpty()) return 0;
  AcDbPolyline pl;
  for (int i = 0; i < pts.length(); ++i)
    pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y), bulges[i]);
  pl.setClosed(true);
  pl.setElevation(pts[0].z);
  return SetBound(pl);
}

// A null id or one already listed still answers 1; 0 means the slab is not open for write. Keeping
// ids single matters because GetNetAreaValue takes off an area for each entry.
int CQzAcBan::AppendHole(const AcDbObjectId& hole) {
  if (!assertWriteEnabled()) return 0;
  if (!hole.isNull() && !holes_.contains(hole)) holes_.append(hole);
  return 1;
}

int CQzAcBan::AppendHole(const AcDbObjectIdArray& holes) {
  if (!assertWriteEnabled()) return 0;
  for (const AcDbObjectId& h : holes)
    if (!h.isNull() && !holes_.contains(h)) holes_.append(h);
  return 1;
}

int CQzAcBan::RemoveHole(const AcDbObjectId& hole) {
  if (!assertWriteEnabled()) return 0;
  // Loops because a list read from a file is taken as it stands and may hold an id more than once.
  while (holes_.remove(hole)) {
  }
  return 1;
}

int CQzAcBan::RemoveHole(const AcDbObjectIdArray& holes) {
  if (!assertWriteEnabled()) return 0;
  for (const AcDbObjectId& h : holes)
    while (holes_.remove(h)) {
    }
  return 1;
}

// Starts from the gross area and takes the holes off one at a time. On a 10 by 10 slab, a 2 by 2
// hole inside takes off 4 and another lying half over the edge takes off 2, leaving 94.
double CQzAcBan::GetNetAreaValue() const {
  CGeArea own;
  if (!GetArea(own)) return 0.0;
  double area = GetAreaValue();
  qzgeo::Loop loop = qzcad::LoopOf(own);
  // Both loops are turned counter-clockwise before they are passed to Intersection as outer
  // boundaries.
  qzgeo::MakeCCW(loop);
  for (const AcDbObjectId& id : holes_) {
    CQzAcBanHole* hole = nullptr;
    // An id that no longer opens, for instance because the hole was erased, or that is not a slab
    // hole is passed over and takes nothing off.
    if (acdbOpenObject(hole, id, AcDb::kForRead) != Acad::eOk) continue;
    CGeArea cut;
    // Region and area are fetched while the hole is open, since the pointer must not be used after
    // close(). Sub-entity holes and holes without an outline are not counted.
    const bool counted = !hole->IsSubEnt() && hole->GetArea(cut);
    const double whole = hole->GetAreaValue();
    hole->close();
    if (!counted) continue;
    // Only what of the hole lies on the slab is taken off it.
    if (own.IsCover(cut, kOnSlabTol)) {
      area -= whole;
      continue;
    }
    // Reached when the hole is not wholly on the slab. One that lies clear of it has no common
    // region and takes off nothing; the same goes when the intersection fails.
    qzgeo::Loop other = qzcad::LoopOf(cut);
    qzgeo::MakeCCW(other);
    std::vector<qzgeo::Shape> common;
    if (qzgeo::Intersection({qzgeo::Shape{loop, {}}}, {qzgeo::Shape{other, {}}}, common).ok)
      area -= qzgeo::Area(common);
  }
  // Holes are subtracted independently, so together they can come to more than the slab; the
  // answer then stops at 0.
  return area > 0.0 ? area : 0.0;
}

int CQzAcBan::RemoveAllHole() {
  if (!assertWriteEnabled()) return 0;
  // Only the list is emptied; the hole entities themselves stay in the drawing.
  holes_.setLogicalLength(0);
  return 1;
}

int CQzAcBan::SetBanLiangZS(int flag) {
  if (!assertWriteEnabled()) return 0;
  liangZS_ = flag;
  return 1;
}

int CQzAcBan::GetFilterForBan(resbuf*& filter) {
  // All four kinds are listed because the derived slabs carry DXF names of their own.
  filter = QzEntBuildTypeFilter({L"QZACBAN", L"QZACYZBAN", L"QZACGBAN", L"QZACQBAN"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcBan::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeInt32(liangZS_);
  filer->writeInt32(holes_.length());
  // Soft pointers refer to the holes without owning them. The count goes ahead of the ids because
  // the reader needs it to know how many follow.
  for (const AcDbObjectId& h : holes_) filer->writeSoftPointerId(AcDbSoftPointerId(h));
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBan::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0, liangZS = 0, n = 0;
  if (!in.Version(kVersion, version) || !in.Int(liangZS) || !in.Count(n)) return in.status();
  AcDbObjectIdArray holes;
  for (int i = 0; i < n; ++i) {
    AcDbObjectId id;
    if (!in.Id(id)) return in.status();
    holes.append(id);
  }
  liangZS_ = liangZS;
  // The list is replaced, not added to, as reading can also run on an object already in use, such
  // as on undo.
  holes_ = holes;
  return Acad::eOk;
}

// DXF: 100 CQzAcBan, 70 version, 90 beam-slab flag, 91 hole count, 330 per hole.
Acad::ErrorStatus CQzAcBan::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcBan");
  filer->writeInt16(70, kVersion);
  filer->writeInt32(90, liangZS_);
  filer->writeInt32(91, holes_.length());
  for (const AcDbObjectId& h : holes_) filer->writeObjectId(330, h);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBan::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcBan");
  int version = 0, liangZS = 0, n = 0;
  if (!in.Marker(L"CQzAcBan") || !in.Version(70, kVersion, version) || !in.Int(90, liangZS) || !in.Count(91, n))
    return in.status();
  AcDbObjectIdArray holes;
  for (int i = 0; i < n; ++i) {
    AcDbObjectId id;
    if (!in.Id(330, id)) return in.status();
    holes.append(id);
  }
  liangZS_ = liangZS;
  holes_ = holes;
  return Acad::eOk;
}

// ---- CQzAcYzBan ----

CQzAcYzBan::CQzAcYzBan(const AcGePoint3d& position, const AcGeVector3d& step) : position_(position), step_(step) {
  // The step is a plan vector: its length is the plank's width and its direction the way the width
  // runs. A z part would falsify that length.
  step_.z = 0.0;
  // Until the component says otherwise the plank is as long as it is wide.
  length_ = step_.length();
  Rebuild();
}

CQzAcYzBan::~CQzAcYzBan() = default;
bool CQzAcYzBan::AcceptsComType(int comType) const { return comType == 402; }

// The position is the middle of one long side, the step leads to the opposite side, and the length
// lies across the step. With position (0,0), step (600,0) and length 3000, u is (0,-1500) and the
// corners are (0,1500), (0,-1500), (600,-1500) and (600,1500).
void CQzAcYzBan::Rebuild() {
  if (IsBoundGiven()) return;
  const double w = step_.length();
  // Without a direction or a length there is no rectangle, and the division by w below would fail;
  // the stored outline then stays.
  if (w <= 1e-12 || length_ <= 0.0) return;
  const AcGeVector3d u = AcGeVector3d(step_.y, -step_.x, 0.0) / w * (length_ / 2.0);
  const AcGePoint3d p0 = position_ - u, p1 = position_ + u, p2 = p1 + step_, p3 = p0 + step_;
  AcDbPolyline pl;
  pl.addVertexAt(0, p0.convert2d());
  pl.addVertexAt(1, p1.convert2d());
  pl.addVertexAt(2, p2.convert2d());
  pl.addVertexAt(3, p3.convert2d());
  pl.setClosed(true);
  pl.setElevation(position_.z);
  SetPolyRaw(pl);
}

int CQzAcYzBan::SetSize(double width, double length) {
  // Written as !(x > 0) so that NaN is refused along with zero and negatives. The step must
  // already have a direction, because only its length is changed here. With a given outline the
  // sizes are stored but the outline does not move.
  if (!assertWriteEnabled() || !(width > 0.0) || !(length > 0.0) || step_.length() <= 1e-12) return 0;
  step_ = step_ / step_.length() * width;
  length_ = length;
  Rebuild();
  return 1;
}

int CQzAcYzBan::UpdateFromDb(int flag) {
  if (!CQzAcBan::UpdateFromDb(flag)) return 0;
  // A nonzero flag takes width "kd" and length "cd" from the component, each on its own, so a
  // missing one keeps its present value. The width rescales the step and leaves its direction
  // alone. The rebuild below runs even when the flag is 0.
  if (flag && step_.length() > 1e-12) {
    const double w = ComAttr(GetComId(), L"kd");
    const double l = ComAttr(GetComId(), L"cd");
    if (w > 0.0) step_ = step_ / step_.length() * w;
    if (l > 0.0) length_ = l;
  }
  Rebuild();
  return 1;
}

int CQzAcYzBan::GetFilterForYzBan(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACYZBAN"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcYzBan::subTransformBy(const AcGeMatrix3d& xform) {
  // The parameters have to move along with the outline that the base class transforms; otherwise
  // the next Rebuild would put the plank back at its old place and size.
  position_.transformBy(xform);
  step_.transformBy(xform);
  step_.z = 0.0;
  length_ *= PlanScale(xform);
  return CQzAcBan::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcYzBan::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcBan::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writePoint3d(position_);
  filer->writeVector3d(step_);
  filer->writeDouble(length_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcYzBan::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcBan::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  AcGePoint3d pos;
  AcGeVector3d step;
  double length = 0.0;
  if (!in.Version(kVersion, version) || !in.Point(pos) || !in.Vector(step) || !in.Real(length)) return in.status();
  // Zero is let through, since Rebuild simply skips such a plank.
  if (length < 0.0) {
    in.Fail();
    return in.status();
  }
  // No rebuild is needed here: the outline has already been read with the base class's fields.
  position_ = pos;
  step_ = step;
  length_ = length;
  return Acad::eOk;
}

// DXF: 100 CQzAcYzBan, 70 version, 11 position, 12 step, 43 length.
Acad::ErrorStatus CQzAcYzBan::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcBan::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcYzBan");
  filer->writeInt16(70, kVersion);
  filer->writePoint3d(11, position_);
  filer->writeVector3d(12, step_);
  filer->writeDouble(43, length_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcYzBan::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcBan::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcYzBan");
  int version = 0;
  AcGePoint3d pos;
  AcGeVector3d step;
  double length = 0.0;
  if (!in.Marker(L"CQzAcYzBan") || !in.Version(70, kVersion, version) || !in.Point(11, pos) ||
      !in.Vector(12, step) || !in.Real(43, length))
    return in.status();
  if (length < 0.0) {
    in.Fail(L"a negative plank length");
    return in.status();
  }
  position_ = pos;
  step_ = step;
  length_ = length;
  return Acad::eOk;
}

// ---- CQzAcGBan ----

CQzAcGBan::CQzAcGBan(const AcGePoint3d& begin, const AcGePoint3d& end) : regular_(true), begin_(begin), end_(end) {
  // A regular slab takes its outline from begin, end and chord, and is rebuilt whenever one of
  // them is set.
  RebuildRegular();
}

// An arched slab has no plane of its own: a sloped or "LX" slab's plane is not carried over.
CQzAcGBan::CQzAcGBan(const CQzAcBan& ban) : CQzAcBan(ban) {
  // The outline copied from the slab has to survive, so the shape is not regular and later changes
  // to begin, end or chord do not rebuild it.
  regular_ = false;
  GetBGArea().SetLean(false);
  GetBGArea().SetLx(false);
}

CQzAcGBan::~CQzAcGBan() = default;
bool CQzAcGBan::AcceptsComType(int comType) const { return comType == 404; }

// Draws a rectangle on the base edge from begin to end, reaching out by the chord to the left of
// that direction. For begin (0,0), end (6000,0) and chord 2000, u is (0,2000) and the far corners
// are (6000,2000) and (0,2000). The elevation is begin's; the z of end is not used.
void CQzAcGBan::RebuildRegular() {
  if (IsBoundGiven()) return;
  AcGeVector3d d(end_.x - begin_.x, end_.y - begin_.y, 0.0);
  const double len = d.length();
  if (len <= 1e-12) return;
  AcDbPolyline pl;
  pl.addVertexAt(0, begin_.convert2d());
  pl.addVertexAt(1, end_.convert2d());
  // Without a chord the outline stays the base edge alone, which encloses nothing.
  if (chord_ > 0.0) {
    const AcGeVector3d u = AcGeVector3d(-d.y, d.x, 0.0) / len * chord_;
    pl.addVertexAt(2, (end_ + u).convert2d());
    pl.addVertexAt(3, (begin_ + u).convert2d());
  }
  pl.setClosed(true);
  pl.setElevation(begin_.z);
  // SetBound would not do: it refuses the two-vertex base edge, and it would mark the outline as
  // given, which stops all later rebuilds.
  SetPolyRaw(pl);
}

void CQzAcGBan::ChordFromComponent() {
  const double c = ComAttr(GetComId(), L"gc");
  // A component without a positive "gc" leaves the chord as it was.
  if (c > 0.0) chord_ = c;
}

int CQzAcGBan::SetRegular(int regular) {
  if (!assertWriteEnabled()) return 0;
  // Switching to regular redraws the outline from the parameters at once; switching it off keeps
  // the outline as it stands.
  regular_ = regular != 0;
  if (regular_) RebuildRegular();
  return 1;
}

int CQzAcGBan::SetPtOnBegin(const AcGePoint3d& pt) {
  if (!assertWriteEnabled()) return 0;
  begin_ = pt;
  if (regular_) RebuildRegular();
  return 1;
}

int CQzAcGBan::SetPtOnEnd(const AcGePoint3d& pt) {
  if (!assertWriteEnabled()) return 0;
  end_ = pt;
  if (regular_) RebuildRegular();
  return 1;
}

// The start and end elevations and the rise play no part in the plan outline, so setting them
// needs no rebuild.
int CQzAcGBan::SetStartBGSelf(double v) {
  if (!assertWriteEnabled()) return 0;
  startBG_ = v;
  return 1;
}

int CQzAcGBan::SetEndBGSelf(double v) {
  if (!assertWriteEnabled()) return 0;
  endBG_ = v;
  return 1;
}

int CQzAcGBan::SetGGSelf(double v) {
  if (!assertWriteEnabled()) return 0;
  rise_ = v;
  return 1;
}

int CQzAcGBan::SetChord(double chord) {
  if (!assertWriteEnabled() || !(chord > 0.0)) return 0;
  chord_ = chord;
  if (regular_) RebuildRegular();
  return 1;
}

int CQzAcGBan::SetComId(int comId) {
  // The base class goes first, because ComAttr below reads by the component id it has just stored.
  // An irregular slab takes the id but keeps its own outline and chord.
  if (!CQzAcBan::SetComId(comId)) return 0;
  if (regular_) {
    ChordFromComponent();
    RebuildRegular();
  }
  return 1;
}

int CQzAcGBan::UpdateFromDb(int flag) {
  if (!CQzAcBan::UpdateFromDb(flag)) return 0;
  // Unlike the plank, an arched slab is left untouched when the flag is 0.
  if (flag && regular_) {
    ChordFromComponent();
    RebuildRegular();
  }
  return 1;
}

int CQzAcGBan::GetFilterForGBan(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACGBAN"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcGBan::subTransformBy(const AcGeMatrix3d& xform) {
  // The base edge and chord follow the transform so that a later rebuild agrees with the
  // transformed outline. The chord is a bare distance, so it takes the plan scale.
  begin_.transformBy(xform);
  end_.transformBy(xform);
  chord_ *= PlanScale(xform);
  return CQzAcBan::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcGBan::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcBan::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeBool(regular_);
  filer->writePoint3d(begin_);
  filer->writePoint3d(end_);
  filer->writeDouble(startBG_);
  filer->writeDouble(endBG_);
  filer->writeDouble(rise_);
  filer->writeDouble(chord_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcGBan::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcBan::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  bool regular = false;
  AcGePoint3d b, e;
  double s = 0, t = 0, r = 0, c = 0;
  if (!in.Version(kVersion, version) || !in.Bool(regular) || !in.Point(b) || !in.Point(e) || !in.Real(s) ||
      !in.Real(t) || !in.Real(r) || !in.Real(c))
    return in.status();
  // Set together after the last read succeeded, so begin, end and chord cannot come from different
  // records.
  regular_ = regular;
  begin_ = b;
  end_ = e;
  startBG_ = s;
  endBG_ = t;
  rise_ = r;
  chord_ = c;
  return Acad::eOk;
}

// DXF: 100 CQzAcGBan, 70 version, 290 regular, 11 start, 12 end, 43 start elevation,
// 44 end elevation, 45 rise, 46 chord.
Acad::ErrorStatus CQzAcGBan::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcBan::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcGBan");
  filer->writeInt16(70, kVersion);
  filer->writeBool(290, regular_);
  filer->writePoint3d(11, begin_);
  filer->writePoint3d(12, end_);
  filer->writeDouble(43, startBG_);
  filer->writeDouble(44, endBG_);
  filer->writeDouble(45, rise_);
  filer->writeDouble(46, chord_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcGBan::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcBan::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcGBan");
  int version = 0;
  bool regular = false;
  AcGePoint3d b, e;
  double s = 0, t = 0, r = 0, c = 0;
  if (!in.Marker(L"CQzAcGBan") || !in.Version(70, kVersion, version) || !in.Bool(290, regular) ||
      !in.Point(11, b) || !in.Point(12, e) || !in.Real(43, s) || !in.Real(44, t) || !in.Real(45, r) ||
      !in.Real(46, c))
    return in.status();
  regular_ = regular;
  begin_ = b;
  end_ = e;
  startBG_ = s;
  endBG_ = t;
  rise_ = r;
  chord_ = c;
  return Acad::eOk;
}

// ---- CQzAcQBan ----

CQzAcQBan::~CQzAcQBan() = default;
bool CQzAcQBan::AcceptsComType(int comType) const { return comType == 405; }

// A dome's own polyline holds its centre as vertex 0, not its edge; the edge circle is made in
// GetBound. With no vertex the origin is returned.
AcGePoint3d CQzAcQBan::GetCenter() const {
  AcGePoint3d c;
  if (numVerts() > 0) getPointAt(0, c);
  return c;
}

// The radius of the sphere, from mouth radius a and rise h as (a² + h²) / 2h: 3000 and 1000 give
// 10,000,000 / 2000 = 5000, and a rise equal to the mouth radius gives a half sphere. A rise of 0
// would divide by zero, so the mouth radius is returned instead.
double CQzAcQBan::GetRadius() const {
  if (rise_ <= 0.0) return mouthRadius_;
  return (mouthRadius_ * mouthRadius_ + rise_ * rise_) / (2.0 * rise_);
}

int CQzAcQBan::SetMouthRadius(double r) {
  // Zero is accepted here, but GetBound then reports no outline. NaN fails the comparison and is
  // refused.
  if (!assertWriteEnabled() || !(r >= 0.0)) return 0;
  mouthRadius_ = r;
  return 1;
}

int CQzAcQBan::SetGG(double rise) {
  if (!assertWriteEnabled() || !(rise >= 0.0)) return 0;
  rise_ = rise;
  return 1;
}

// The circle is worked out on each call and not stored, so a new radius or centre shows without a
// rebuild. Area, region and filled drawing get it because they ask this method.
int CQzAcQBan::GetBound(AcDbPolyline& pl) const {
  if (IsBoundGiven()) return CQzAcBan::GetBound(pl);
  // Emptied before the checks, so an answer of 0 does not leave the caller with vertices from
  // earlier use.
  pl.reset(false, 0);
  if (numVerts() == 0 || mouthRadius_ <= 0.0) return 0;
  const AcGePoint3d c = GetCenter();
  // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle and two of them
  // close the ring. Centre (0,0) and radius 500 give the vertices (-500,0) and (500,0).
  pl.addVertexAt(0, AcGePoint2d(c.x - mouthRadius_, c.y), 1.0);
  pl.addVertexAt(1, AcGePoint2d(c.x + mouthRadius_, c.y), 1.0);
  pl.setClosed(true);
  pl.setElevation(c.z);
  return 1;
}

void CQzAcQBan::SizeFromComponent() {
  const double zj = ComAttr(GetComId(), L"zj");
  const double gg = ComAttr(GetComId(), L"gg");
  // "zj" is the width across the mouth and is halved: 6000 gives a radius of 3000. Either
  // attribute may be missing without affecting the other.
  if (zj > 0.0) mouthRadius_ = zj / 2.0;
  if (gg > 0.0) rise_ = gg;
}

int CQzAcQBan::SetComId(int comId) {
  if (!CQzAcBan::SetComId(comId)) return 0;
  SizeFromComponent();
  return 1;
}

int CQzAcQBan::UpdateFromDb(int flag) {
  if (!CQzAcBan::UpdateFromDb(flag)) return 0;
  if (flag) SizeFromComponent();
  return 1;
}

int CQzAcQBan::GetFilterForQBan(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACQBAN"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcQBan::subTransformBy(const AcGeMatrix3d& xform) {
  // The centre is a stored vertex and moves with the base class's outline; the radius is kept
  // apart from it and must be scaled here.
  mouthRadius_ *= PlanScale(xform);
  return CQzAcBan::subTransformBy(xform);
}

Acad::ErrorStatus CQzAcQBan::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcBan::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeDouble(mouthRadius_);
  filer->writeDouble(rise_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcQBan::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcBan::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  double r = 0, g = 0;
  if (!in.Version(kVersion, version) || !in.Real(r) || !in.Real(g)) return in.status();
  // The same range the setters keep: zero is valid for both, a negative value fails the read
  // before either member changes.
  if (r < 0.0 || g < 0.0) {
    in.Fail();
    return in.status();
  }
  mouthRadius_ = r;
  rise_ = g;
  return Acad::eOk;
}

// DXF: 100 CQzAcQBan, 70 version, 43 mouth radius, 44 rise.
Acad::ErrorStatus CQzAcQBan::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcBan::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcQBan");
  filer->writeInt16(70, kVersion);
  filer->writeDouble(43, mouthRadius_);
  filer->writeDouble(44, rise_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcQBan::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcBan::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcQBan");
  int version = 0;
  double r = 0, g = 0;
  if (!in.Marker(L"CQzAcQBan") || !in.Version(70, kVersion, version) || !in.Real(43, r) || !in.Real(44, g))
    return in.status();
  if (r < 0.0 || g < 0.0) {
    in.Fail(L"a negative radius or rise");
    return in.status();
  }
  mouthRadius_ = r;
  rise_ = g;
  return Acad::eOk;
}

// ---- CQzAcBanHole ----

CQzAcBanHole::~CQzAcBanHole() = default;
bool CQzAcBanHole::AcceptsComType(int comType) const { return comType == 407; }

int CQzAcBanHole::SetSubEnt(int subEnt) {
  if (!assertWriteEnabled()) return 0;
  // A hole marked this way is passed over by GetNetAreaValue, even when a slab lists it.
  subEnt_ = subEnt != 0;
  return 1;
}

// Finds the slabs from handles kept as text in the "BANHOLE" extended data. The answer is 0 both
// when there is no such data and when none of its handles leads to an object id in this drawing.
int CQzAcBanHole::GetBan(AcDbObjectIdArray& slabs) const {
  slabs.setLogicalLength(0);
  AcDbDatabase* db = database();
  resbuf* chain = xData(L"BANHOLE");
  if (!chain) return 0;
  // The chain returned by xData belongs to the caller; the holder takes charge of it for whichever
  // way the method ends.
  AcRbHolder hold(chain);
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    // The chain opens with the application name, which has another type code, so it is skipped
    // here along with anything else that is not a string.
    if (rb->restype != AcDb::kDxfXdAsciiString || !rb->resval.rstring) continue;
    AcDbHandle h;
    AcDbObjectId id;
    // The false argument asks for existing ids only, so an unknown handle is dropped instead of
    // getting a new id. A slab named twice is listed once.
    if (db && AcDbHandle::fromText(rb->resval.rstring, h) && db->getAcDbObjectId(id, false, h) == Acad::eOk &&
        !slabs.contains(id))
      slabs.append(id);
  }
  return slabs.isEmpty() ? 0 : 1;
}

int CQzAcBanHole::GetFilterForBanHole(resbuf*& filter) {
  filter = QzEntBuildTypeFilter({L"QZACBANHOLE"});
  return filter ? 1 : 0;
}

Acad::ErrorStatus CQzAcBanHole::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeInt16(kVersion);
  filer->writeBool(subEnt_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBanHole::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DwgIn in(filer);
  int version = 0;
  bool sub = false;
  if (!in.Version(kVersion, version) || !in.Bool(sub)) return in.status();
  // The flag is set last, so a failed read keeps the hole's earlier state.
  subEnt_ = sub;
  return Acad::eOk;
}

// DXF: 100 CQzAcBanHole, 70 version, 290 sub-entity hole.
Acad::ErrorStatus CQzAcBanHole::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(100, L"CQzAcBanHole");
  filer->writeInt16(70, kVersion);
  filer->writeBool(290, subEnt_);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzAcBanHole::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = CQzAcAreaEnt::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  QzFile::DxfIn in(filer, L"CQzAcBanHole");
  int version = 0;
  bool sub = false;
  if (!in.Marker(L"CQzAcBanHole") || !in.Version(70, kVersion, version) || !in.Bool(290, sub)) return in.status();
  subEnt_ = sub;
  return Acad::eOk;
}
