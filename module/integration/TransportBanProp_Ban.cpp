// The slab family's property lists: the keys every slab writes, the keys of the
// sloped, spherical, arched and "LX" forms, and the holes. The keys and their
// value types are what the suite's calculation reads.
#include <algorithm>
#include <cmath>

#include "arx/ge/plane.h"
#include "frame/TypedOpenGuard.h"
#include "integration/TransportBanProp.h"
#include "integration/TransportBanSlab.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzClassCore/prop_exception.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/create_entity_pub_fun.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "win/wide_crt.h"

// Writes a slab's property list in stages: common keys first, then the keys of its form, then its
// hole outlines. GetBanComProp directs this and picks the form by the "LX" flag or the slab kind.
// The readers in BanTransport gather the geometry and are shared with the parameter builders, so a
// change to them affects both outputs. Entities are opened in short inner blocks, and the lookups
// by id come after those blocks. An entity that cannot be opened gives 0, while unusable geometry
// raises a CPropException*.
#define OPEN_HERE CString(L"TransportBanProp"), __LINE__

namespace BanTransport {

const wchar_t* const kSelfIntersect = L"板存在自相交";
const wchar_t* const kLxNotFourEdges = L"4点变螺旋板GetComProp错误:不是4条边";
const wchar_t* const kLxNoArcPair = L"4点变螺旋板GetComProp错误:不存在两条弧形对边";

// Does not return. Callers depend on that, as the code after a check uses what the check has
// established. The exception is thrown by pointer, so whoever catches it for good must free it.
void Refuse(const wchar_t* message) { throw new CPropException(message, 0); }

// A hole within this of the slab's outline lies wholly on it.
constexpr double kOnSlabTol = 1e-6;

namespace {

// What of the hole lies on the slab: the hole's own outline when it lies wholly on it, else the
// pieces the two have in common (none for a hole beside the slab).
void OnSlab(const CGeArea& slab, const AcDbPolyline& hole, std::vector<AcDbPolyline>& out) {
  CGeArea cut;
  // A hole whose outline makes no area is dropped.
  if (!cut.ResignFrom(hole)) return;
  // An empty slab area offers nothing to cut against, so the hole is then taken whole. Pushing the
  // original polyline also keeps its vertices as drawn instead of rebuilding them from the area.
  if (slab.IsEmpty() || slab.IsCover(cut, kOnSlabTol)) {
    out.push_back(hole);
    return;
  }
  CAreaOprFast opr;
  CGeAreaArray common;
  opr.IntersectArea(cut, slab, common);
  // One hole can give several pieces, for instance where it spans a notch in the slab, so there
  // may be more outlines than holes.
  for (INT_PTR i = 0; i < common.GetSize(); ++i) {
    AcDbPolyline piece;
    if (common[i].GetPoly(piece)) out.push_back(piece);
  }
}

}  // namespace

// Joins two sources: holes linked to the slab through `related`, and the areas the slab itself
// reports. Linked ones come first, and the order matters because GetBanComProp numbers its keys by
// position. A null or empty `related` skips the first source.
std::vector<AcDbPolyline> HoleOutlines(AcDbObjectId slab, const AcDbObjectIdArray* related, bool curved) {
  std::vector<AcDbPolyline> outlines;
  CGeArea slabArea;
  QzFun::GetArea(slab, slabArea);
  if (related && !related->isEmpty()) {
    AcDbObjectIdArray linked, own;
    GetLinkedBanHoles(slab, *related, linked);
    // A hole the slab lists comes with its own holes below; listed and linked, it is one hole.
    GetBanHoles(slab, own);
    for (const AcDbObjectId& hole : linked) {
      if (own.contains(hole)) continue;
      TQzAcDbOpenAcTion<CQzAcBanHole> guard;
      CQzAcBanHole* ent = nullptr;
      if (guard.OpenObject(ent, hole, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) continue;
      AcDbPolyline outline;
      if (ent->GetBound(outline)) OnSlab(slabArea, outline, outlines);
    }
  }
  CArray<CGeArea, CGeArea&> areas;
  GetBanHoleAreas(slab, areas);
  for (INT_PTR i = 0; i < areas.GetSize(); ++i) {
    AcDbPolyline outline;
    if (areas[i].GetPoly(outline)) OnSlab(slabArea, outline, outlines);
  }
  // This step must come last. The outlines are cut against the slab's area first, and replacing
  // them earlier would compare expanded shapes with an area that is not expanded. An outline that
  // cannot be expanded stays as it was cut.
  if (curved) {
    for (AcDbPolyline& outline : outlines) {
      AcDbPolyline expanded;
      if (GetBanOutlineExpanded(slab, outline, expanded)) outline = expanded;
    }
  }
  return outlines;
}

void ReadLxArcs(CTransportBanProp& transport, AcDbObjectId id, const AcGePoint3dArray& lxPoints, LxArcs& out) {
  CGeBorderArray edges;
  CGeLineOpr::Instance()->CreateBorder(id, edges);
  // This check must precede the indexing below, which reaches edge 3 when the first arc is edge 1.
  if (edges.GetSize() != 4) Refuse(kLxNotFourEdges);
  // In a four-edged border the opposite pairs are 0 with 2 and 1 with 3, so testing edge 0 settles
  // which pair has to be the arcs. If edge 0 is straight, edges 1 and 3 must both be arcs.
  const int first = edges[0].IsArc() ? 0 : 1;
  if (!edges[first].IsArc() || !edges[first + 2].IsArc()) Refuse(kLxNoArcPair);
  CGeBorder one = edges[first];
  CGeBorder two = edges[first + 2];
  // Opposite edges of a border run against each other, so the second is turned to run alongside
  // the first. For corners A, B, C, D with arcs AB and CD the ends become A, B, D, C. Without the
  // turn, bg[2] and bg[3] would change places and arc2 would run backwards.
  two.Reverse();
  one.GetPoly(out.arc1);
  two.GetPoly(out.arc2);
  const AcGePoint3d ends[4] = {one.GetPointBegin(), one.GetPointEnd(), two.GetPointBegin(), two.GetPointEnd()};
  // Heights come from the slab's own "LX" points, matched in plan, and not from the border's ends.
  for (int i = 0; i < 4; ++i) out.bg[i] = transport.GetNearestPoint(lxPoints, ends[i]).z;
}

bool ReadPlane(AcDbObjectId id, AcRxClass* kind, PlaneForm& form) {
  {
    TQzAcDbOpenAcTion<CQzAcAreaEnt> guard;
    CQzAcAreaEnt* ent = nullptr;
    // The entity is opened as the general area class so that different kinds can share this
    // reader; `kind` then rejects an entity of another class.
    if (guard.OpenObject(ent, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk || !ent->isKindOf(kind)) return false;
    ent->GetPoly(form.outline);
    form.pt[0] = ent->GetPtOn1();
    form.pt[1] = ent->GetPtOn2();
    form.pt[2] = ent->GetPtOn3();
  }
  AcGePlane plane;
  // The three points must not lie on one line, since they would then fix no plane.
  plane.set(form.pt[0], form.pt[1], form.pt[2]);
  CCompLogicBan::Instance()->GetPolyHighLowOnPlane(form.outline, plane, form.high, form.low);
  return true;
}

bool ReadArch(CTransportBanProp& transport, AcDbObjectId id, ArchForm& form, AcDbPolyline& outline) {
  AcGePoint3d a, b;
  int comId = -1;
  {
    TQzAcDbOpenAcTion<CQzAcGBan> guard;
    CQzAcGBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return false;
    form.regular = ban->IsRegular();
    comId = ban->GetComId();
    // A regular arch is placed by its first two vertices, which give the axis, and its chord
    // length comes from the component's data. An irregular one stores the two ends of its chord.
    if (form.regular) {
      ban->getPointAt(0, a);
      ban->getPointAt(1, b);
    } else {
      a = ban->GetPtOnBegin();
      b = ban->GetPtOnEnd();
    }
    ban->GetBound(outline);
  }
  double start = 0.0, end = 0.0;
  CCompLogicBan::Instance()->GetGBanBG(id, start, end, form.rise);
  AcGeVector3d direction;
  AcGePoint3d centre;
  if (form.regular) {
    CParms graph;
    CreateEntityPubFun::GetGraphInfo(comId, graph);
    const double chord = _wtof(graph.GetValue(L"gc"));
    // This is the axis from a to b turned by +90 degrees in plan. For a = (0, 0), b = (0, 10) and
    // a chord of 6, u is (-1, 0), so the arc begins at (-3, 0) and ends at (3, 0). If a and b
    // coincide in plan, u stays zero, both ends fall on a, and the bulge is 0.
    AcGeVector3d u(-(b.y - a.y), b.x - a.x, 0.0);
    if (!u.isZeroLength()) u.normalize();
    // Must be set before the ends are derived from a, as both take their elevation from it.
    a.z = start;
    form.begin = a + u * (chord / 2);
    form.end = a - u * (chord / 2);
    // The bulge of the arc over the chord, as the irregular form has it.
    transport.GetArcBulge(form.begin, form.end, form.rise, form.bulge, direction, centre);
    form.farPt = a;
    form.nearPt = b;
    form.high = form.rise + start;
    form.low = start;
    return true;
  }
  // The two ends may have different elevations, in which case the chord is tilted and the arc is
  // worked out over the tilted length.
  a.z = start;
  b.z = end;
  form.begin = a;
  form.end = b;
  transport.GetArcBulge(a, b, form.rise, form.bulge, direction, centre);
  const AcGeVector2d d(direction.x, direction.y);
  const AcGePoint2d axis(centre.x, centre.y);
  // The outline's extremes along the axis are projected onto the axis line, so the two points lie
  // on it even when the outline is skewed. With a level chord from (0, 0) to (6, 0) and a 6 by 10
  // rectangle above it, the feet are (3, 10) and (3, 0).
  const AcGePoint3d far = QzPoly::GetFarPoint(outline, d);
  const AcGePoint3d near = QzPoly::GetFarPoint(outline, -d);
  const AcGePoint2d farFoot = transport.GetLineFoot(axis, d, AcGePoint2d(far.x, far.y));
  const AcGePoint2d nearFoot = transport.GetLineFoot(axis, d, AcGePoint2d(near.x, near.y));
  form.farPt = AcGePoint3d(farFoot.x, farFoot.y, 0.0);
  form.nearPt = AcGePoint3d(nearFoot.x, nearFoot.y, 0.0);
  form.low = std::min(start, end);
  form.high = form.low + form.rise;
  return true;
}

}  // namespace BanTransport

using namespace BanTransport;

// A refusal may come after some keys are already written, for example from the "LX" reader, so
// props must not be used once this has thrown.
int CTransportBanProp::GetBanComProp(AcDbObjectId id, CPropVariants& props) {
  bool arched = false, curved = false, precast = false, lx = false;
  int beamSlab = 0;
  AcDbPolyline outline;
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    arched = ban->isKindOf(CQzAcGBan::desc());
    curved = arched || ban->isKindOf(CQzAcQBan::desc());
    precast = ban->isKindOf(CQzAcYzBan::desc());
    lx = ban->IsLx();
    ban->GetBound(outline);
    beamSlab = ban->IsBanLiangZS();
  }

  // Done before the test below, so the outline that is checked is the same one that is written.
  QzPoly::RemoveVertexNotNeed(outline, 1.0, 3);
  // A precast plank's outline is the plank as laid; any other outline must be a sound region.
  if (!precast && QzPoly::IsSelfIntersect(outline)) Refuse(kSelfIntersect);
  props.AddValue(L"JMPOLY", outline);
  // Arched and precast outlines keep the open or closed state that GetBound gave them.
  if (!arched && !precast) props.GetValue(L"JMPOLY")->GetAsPolyline()->setClosed(true);

  double top = 0.0, other = 0.0;
  CCompLogicBan::Instance()->GetBanBG(id, top, other);
  // The "LX" flag takes precedence over the slab's kind, so such a slab is written as 6 and gets
  // the arc keys whatever GetBanKind would say. Kinds other than 1, 2, 3 and 6 get the common keys
  // alone.
  const int kind = lx ? 6 : GetBanKind(id);
  props.AddValue(L"needCalLiangBan", beamSlab);
  props.AddValue(L"TOPBG///", top);
  props.AddValue(L"BANTYPE///", kind);
  if (lx) GetLxBanProp(id, props);
  else if (kind == 1) GetXBanPlaneProp(id, props);
  else if (kind == 3) GetQBanProp(id, props);
  else if (kind == 2) GetGBanProp(id, props);

  // The relation is read from props itself, so the caller has to put it there before this call.
  // Without it the slab's own holes are still written, but linked ones are not.
  const CPropVariant* relation = props.GetValue(L"GJRelation");
  AcDbObjectIdArray related;
  if (relation) related = relation->GetAsIdArray();
  // Outlines are counted as written, so the calculation finds each index up to the count.
  const std::vector<AcDbPolyline> holes = HoleOutlines(id, relation ? &related : nullptr, curved);
  // The count is of outlines, not holes: two holes, one of them cut into two pieces, give 3 and
  // the indexes 0 to 2.
  props.AddValue(L"BDNUM///", static_cast<int>(holes.size()));
  for (size_t i = 0; i < holes.size(); ++i)
    props.AddValue(L"BDPOLY///" + qzcommon::CStr(static_cast<double>(i), 0), holes[i]);
  return 1;
}

int CTransportBanProp::GetXBanPlaneProp(AcDbObjectId id, CPropVariants& props) {
  PlaneForm form;
  // Nothing is added to props unless the plane was read, so a result of 0 leaves the list
  // unchanged.
  if (!ReadPlane(id, CQzAcBan::desc(), form)) return 0;
  props.AddValue(L"PTBASE1///", form.pt[0]);
  props.AddValue(L"PTBASE2///", form.pt[1]);
  props.AddValue(L"PTBASE3///", form.pt[2]);
  props.AddValue(L"PTTOPMOST///", form.high);
  props.AddValue(L"PTBOTTOMMOST///", form.low);
  props.AddValue(L"MostHighBG", form.high.z);
  props.AddValue(L"MostLowBG", form.low.z);
  return 1;
}

int CTransportBanProp::GetQBanProp(AcDbObjectId id, CPropVariants& props) {
  AcGePoint3d centre;
  double radius = 0.0, rise = 0.0;
  {
    TQzAcDbOpenAcTion<CQzAcQBan> guard;
    CQzAcQBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    ban->getPointAt(0, centre);
    radius = ban->GetMouthRadius();
    rise = ban->GetGG();
  }
  double bottom = 0.0, ownRise = 0.0;
  CCompLogicBan::Instance()->GetQBanBG(id, bottom, ownRise);
  // Vertex 0 supplies the plan position, while the height is the slab's bottom elevation and not
  // the vertex's z.
  props.AddValue(L"PTINSERT///", AcGePoint3d(centre.x, centre.y, bottom));
  props.AddValue(L"RADIUS///", radius);
  props.AddValue(L"GG///", rise);
  // With a bottom of 3 and a rise of 2 the highest elevation is 5.
  props.AddValue(L"MostHighBG", rise + bottom);
  props.AddValue(L"MostLowBG", bottom);
  return 1;
}

int CTransportBanProp::GetGBanProp(AcDbObjectId id, CPropVariants& props) {
  ArchForm form;
  AcDbPolyline outline;
  if (!ReadArch(*this, id, form, outline)) return 0;
  props.AddValue(L"REGULARARC///", form.regular);
  props.AddValue(L"GBAN_PTBEGIN///", form.begin);
  props.AddValue(L"GBAN_PTEND///", form.end);
  props.AddValue(L"GBAN_GG///", form.rise);
  props.AddValue(L"GBAN_BULGE///", form.bulge);
  // Written in plan because the z of these points differs by form: ReadArch sets it to 0 for an
  // irregular arch but leaves an elevation or the vertex's z for a regular one.
  props.AddValue(L"GBAN_PTFAR///", AcGePoint2d(form.farPt.x, form.farPt.y));
  props.AddValue(L"GBAN_PTNEAR///", AcGePoint2d(form.nearPt.x, form.nearPt.y));
  props.AddValue(L"MostHighBG", form.high);
  props.AddValue(L"MostLowBG", form.low);
  return 1;
}

namespace {

// A template because slabs and rafts are opened as different classes, while both offer GetLxPt and
// are read alike after that.
template <class T>
int LxProp(CTransportBanProp& transport, AcDbObjectId id, CPropVariants& props) {
  AcGePoint3dArray points;
  {
    TQzAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    if (guard.OpenObject(ent, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return 0;
    AcGePoint3d p1, p2, p3, p4;
    ent->GetLxPt(p1, p2, p3, p4);
    points = {p1, p2, p3, p4};
  }
  LxArcs arcs;
  // Throws unless the border has four edges with an opposite pair of arcs, and does so before the
  // first arc key is written.
  ReadLxArcs(transport, id, points, arcs);
  props.AddValue(L"Arc1///", arcs.arc1);
  props.AddValue(L"Arc2///", arcs.arc2);
  // The first two elevations belong to the start and end of Arc1, the last two to those of Arc2.
  // As both arcs run the same way, BG1 lies across from BG3 and BG2 from BG4.
  props.AddValue(L"BG1///", arcs.bg[0]);
  props.AddValue(L"BG2///", arcs.bg[1]);
  props.AddValue(L"BG3///", arcs.bg[2]);
  props.AddValue(L"BG4///", arcs.bg[3]);
  return 1;
}

}  // namespace

int CTransportBanProp::GetLxBanProp(AcDbObjectId id, CPropVariants& props) { return LxProp<CQzAcBan>(*this, id, props); }

int CTransportBanProp::GetLxMtjcProp(AcDbObjectId id, CPropVariants& props) {
  return LxProp<CQzAcMtjc>(*this, id, props);
}
