// What the property exports and parameter objects of slabs and rafts read alike:
// the hole outlines of a slab, the two arc edges of an "LX" outline, the plane of
// a sloped slab or raft and the form of an arched slab. Internal to the
// transporter.
#pragma once

#include <vector>

#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/arrays.h"
#include "arx/ge/point3d.h"

class AcRxClass;
class CTransportBanProp;

namespace BanTransport {

// The messages the calculation gets for an outline it cannot take.
extern const wchar_t* const kSelfIntersect;
extern const wchar_t* const kLxNotFourEdges;
extern const wchar_t* const kLxNoArcPair;

// Throws a new CPropException with the message and code 0.
[[noreturn]] void Refuse(const wchar_t* message);

// The outlines of the slab's holes, each once: first the holes among `related` that are linked to
// the slab and that it does not list itself (those that can be read), then the slab's own holes
// in GetBanHoleAreas' order. Each is cut to what of it lies on the slab: a hole beside the slab
// gives none, one across its outline the pieces on it. For a curved slab every outline is pushed outward by what its curve
// adds to the plan, or kept as it is where that cannot be done.
std::vector<AcDbPolyline> HoleOutlines(AcDbObjectId slab, const AcDbObjectIdArray* related, bool curved);

// The "LX" form of an outline entity: its two arc edges (edges 0 and 2 when edge 0 is an arc, else
// 1 and 3; the second reversed) and the elevations at their ends, each the z of the "LX" point
// nearest to that end. Throws kLxNotFourEdges or kLxNoArcPair.
struct LxArcs {
  AcDbPolyline arc1, arc2;
  double bg[4] = {0.0, 0.0, 0.0, 0.0};
};
void ReadLxArcs(CTransportBanProp& transport, AcDbObjectId id, const AcGePoint3dArray& lxPoints, LxArcs& out);

// The plane of a sloped slab or raft: its outline, the three points the plane goes through, and the
// outline's highest and lowest point on it. False when the entity cannot be opened as `kind`.
struct PlaneForm {
  AcDbPolyline outline;
  AcGePoint3d pt[3];
  AcGePoint3d high, low;
};
bool ReadPlane(AcDbObjectId id, AcRxClass* kind, PlaneForm& form);

// An arched slab's form: its chord's begin and end, rise and bulge, the far and near points (z 0
// for an irregular slab) and its highest and lowest elevation.
struct ArchForm {
  int regular = 0;
  AcGePoint3d begin, end;
  double rise = 0.0;
  double bulge = 0.0;
  AcGePoint3d farPt, nearPt;
  double high = 0.0, low = 0.0;
};
// Reads the arched slab; false when it cannot be opened as one. `outline` gets its outline.
bool ReadArch(CTransportBanProp& transport, AcDbObjectId id, ArchForm& form, AcDbPolyline& outline);

}  // namespace BanTransport
