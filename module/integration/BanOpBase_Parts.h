// What the operation objects' files share: the source name their opens show, an open for the
// span of one reading or change, the tooltip text with its elevation parameters, the elevation
// record that travels with copy format and back to the component's elevation, the plane a slab or
// raft is given, and where the insertion-point objects of another module stand.
#pragma once

#include <source_location>
#include <utility>
#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "mfc/cstring.h"
#include "suite/QzArxCore/geo_line.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzProjectDb/parms.h"

namespace BanOp {

// The source name the suite's open diagnostics show for the operation objects.
extern const CString kSource;

// Opens the id as a T for `mode`, runs `use` on it and closes it: false (nothing run) when it
// cannot be opened as a T. The diagnostics name the caller's line.
template <class T, class F>
bool Open(AcDbObjectId id, AcDb::OpenMode mode, F&& use, const CString& source = kSource,
          std::source_location where = std::source_location::current()) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, mode, false, source, static_cast<int>(where.line())) != Acad::eOk) return false;
  use(ent);
  return true;
}

// A component's tooltip: its shown parameters, those that name an elevation set to the entity's.
class CTipText {
 public:
  // Reads the component's shown parameters and how the current floor shows the elevations of
  // its type: false for no component (-1) or when the latter cannot be read.
  bool Begin(int comId);
  int ComType() const { return comType_; }
  // When the component shows the parameter, it gets the elevation (asked only then), raised by
  // the floor's level where the floor shows elevations above it.
  template <class F>
  void Set(const wchar_t* key, F&& elevation) {
    CParm* parm = parms_.LookUp(key);
    if (!parm) return;
    double value = elevation();
    if (mode_ == 1) value += floorBG_;
    parm->SetParmValue(qzcommon::SimpleStr(value, 3));
  }
  CString Text() const { return parms_.GetParmsInfo(0); }

 private:
  CParms parms_;
  int comType_ = 0;
  int floorBG_ = 0;
  int mode_ = 0;
};

// The entity follows its component's elevation again: 1, or 0 when its record cannot be read.
int BackToDefault(AcDbObjectId id);
// The source's elevation record, read once, written to each target in order.
void CopyRecord(AcDbObjectId source, const AcArray<AcDbObjectId>& targets);
// Copy format onto each target in order (`copy` says whether the target took it); the targets
// that took it then take the source's elevation record, those that refused keep their own.
template <class Copy>
void CopyFormatTo(const AcArray<AcDbObjectId>& targets, AcDbObjectId source, Copy&& copy) {
  AcArray<AcDbObjectId> copied;
  for (const AcDbObjectId& target : targets)
    if (copy(target)) copied.append(target);
  CopyRecord(source, copied);
}

// The elevation plane of a slab or raft (T): with sloped, three points (or five and more) give
// its plane and four its "LX" points; flat, the elevations are the first two points' z. 0 for
// fewer than three points, for three plane points that lie on one line in plan (they span no
// plane the entity could follow), for an entity that cannot be opened as a T and for a flat
// elevation it does not store.
template <class T>
int SetPlane(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) {
  if (points.length() < 3) return 0;
  if (!sloped) return CCompLogicBan::Instance()->SetBG(id, points[0].z, points[1].z);
  if (points.length() != 4 && QzFun::geo::IsSameLine(points[0], points[1], points[2], 0.001)) return 0;
  return Open<T>(id, AcDb::kForWrite, [&](T* ent) {
    if (points.length() == 4) {
      ent->SetLx(1);
      ent->SetLxPt(points[0], points[1], points[2], points[3]);
    } else {
      ent->SetLean(sloped);
      ent->SetPtOn(points[0], points[1], points[2]);
    }
  }) ? 1 : 0;
}

// The objects of the operation key that open as insertion-point entities, with where they stand.
std::vector<std::pair<AcDbObjectId, AcGePoint3d>> InsertPoints(int key);

}  // namespace BanOp
