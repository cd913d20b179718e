// The precast-slab preview entity: class registration, corners, world draw and filing.
#include "input/QzDbYZBanPreview.h"

#include <cmath>

#include "arx/db/filer.h"
#include "arx/db/resbuf.h"
#include "arx/ed/entity_geometry.h"
#include "arx/ed/print.h"
#include "arx/gi/worldDraw.h"
#include "arx/rx/rx.h"

namespace {

// The descriptor, kept after the first lookup or registration; cleared at unload
// because the library may stay mapped while its class is deleted.
AcRxClass* g_previewClass = nullptr;

// This name is both the registration name and the dictionary key, so the two must stay the same
// text. kMarker is written into drawings, and dxfInFields refuses data without it.
constexpr const ACHAR* kClassName = L"CQzDbYZBanPreview";
constexpr const ACHAR* kMarker = L"QZDBYZBANPREVIEW";

// Objects read from a file are created here through the default constructor and then filled by the
// filing methods.
AcRxObject* MakePreview() { return new CQzDbYZBanPreview(); }

AcRxClass* FindInDictionary() {
  AcRxDictionary* classes = acrxClassDictionary;
  return classes ? AcRxClass::cast(classes->at(kClassName)) : nullptr;
}

// A repeated call does nothing while the dictionary still holds our descriptor. If another
// descriptor stands under the name, the program aborts; if the entry is gone, the class is
// registered anew.
void Register(AppNameChangeFuncPtr appNameChange) {
  if (g_previewClass != nullptr) {
    if (AcRxClass* registered = FindInDictionary()) {
      if (registered == g_previewClass) return;
      acrx_abort(L"Class mismatch");
    }
  }
  g_previewClass = newAcRxClass(kClassName, L"AcDbPolyline", AcDb::kDHL_1021, AcDb::kMReleaseCurrent,
                                AcDb::kEraseAllowed, &MakePreview, kMarker, L"Vornik", appNameChange);
}

// Arrow of the preview, in drawing units: a shaft 150 wide and 1000 long from the row's edge,
// a head 300 wide and 250 long.
constexpr double kShaftHalf = 75.0;
constexpr double kShaftLength = 1000.0;
constexpr double kHeadHalf = 150.0;
constexpr double kTipLength = 1250.0;
constexpr double kOutlineWidth = 50.0;

}  // namespace

CQzDbYZBanPreview::CQzDbYZBanPreview() : m_marker(kMarker) {}

// The side is not an argument; SetSide chooses it.
CQzDbYZBanPreview::CQzDbYZBanPreview(const AcGePoint3d& start, const AcGePoint3d& end, double offset, double width,
                                     double length)
    : m_marker(kMarker), m_start(start), m_end(end), m_offset(offset), m_width(width), m_length(length) {}

CQzDbYZBanPreview::~CQzDbYZBanPreview() = default;

void CQzDbYZBanPreview::rxInit() { Register(nullptr); }

void CQzDbYZBanPreview::rxInit(AppNameChangeFuncPtr appNameChange) { Register(appNameChange); }

// While the class is unregistered the result is null and the lookup is repeated at the next call.
AcRxClass* CQzDbYZBanPreview::desc() {
  if (g_previewClass == nullptr) g_previewClass = FindInDictionary();
  return g_previewClass;
}

// This drops the cached pointer only. A desc() call while the class is still in the dictionary
// would store it again.
void CQzDbYZBanPreview::rxForget() { g_previewClass = nullptr; }

// Null comes back for a null object, an unregistered class or an object of another class. The
// result is writable even though the argument is const.
CQzDbYZBanPreview* CQzDbYZBanPreview::cast(const AcRxObject* obj) {
  AcRxClass* cls = desc();
  return obj && cls && obj->isKindOf(cls) ? static_cast<CQzDbYZBanPreview*>(const_cast<AcRxObject*>(obj)) : nullptr;
}

AcRxClass* CQzDbYZBanPreview::isA() const { return desc(); }

// The entity must be open for write, otherwise nothing changes. Zero counts as positive, so m_side
// becomes exactly 1 or -1 and can serve as a factor in the corner and arrow sums.
void CQzDbYZBanPreview::SetSide(int side) {
  if (!assertWriteEnabled()) return;
  m_side = side < 0 ? -1 : 1;
}

// The second vector points left of the way from start to end and stays level. From (0,0) to
// (3000,4000) the length is 5000, dir is (0.6, 0.8) and perp is (-0.8, 0.6).
void CQzDbYZBanPreview::Axes(AcGeVector3d& dir, AcGeVector3d& perp) const {
  const AcGeVector3d d = m_end - m_start;
  // An edge without length has no direction: the corners fall on its point instead of NaN.
  const double len = std::hypot(d.x, d.y);
  if (!(len > 0.0)) {
    dir.set(0.0, 0.0, 0.0);
    perp.set(0.0, 0.0, 0.0);
    return;
  }
  dir = d / d.length();
  perp.set(-d.y / len, d.x / len, 0.0);
}

// The row is centred on the edge's midpoint whatever the edge's own length, and shifted by half of
// m_offset. For an edge (0,0) to (4000,0), length 3000, offset 200 and side 1, A is (500,100) and
// B is (3500,100).
AcGePoint3d CQzDbYZBanPreview::GetCornerA() const {
  AcGeVector3d dir, perp;
  Axes(dir, perp);
  const AcGePoint3d mid = m_start + (m_end - m_start) / 2.0;
  return mid - dir * (m_length / 2.0) + perp * (m_offset / 2.0) * m_side;
}

AcGePoint3d CQzDbYZBanPreview::GetCornerB() const {
  AcGeVector3d dir, perp;
  Axes(dir, perp);
  const AcGePoint3d mid = m_start + (m_end - m_start) / 2.0;
  return mid + dir * (m_length / 2.0) + perp * (m_offset / 2.0) * m_side;
}

// Exceptions are caught here so that none escapes into AutoCAD's drawing code. Returning true
// tells it that no separate drawing per viewport is needed.
Adesk::Boolean CQzDbYZBanPreview::subWorldDraw(AcGiWorldDraw* mode) {
  try {
    AcGiSubEntityTraits& traits = mode->subEntityTraits();
    traits.setFillType(kAcGiFillAlways);
    AcGeVector3d dir, perp;
    Axes(dir, perp);
    const double s = m_side;
    const AcGePoint3d a = GetCornerA(), b = GetCornerB();

    traits.setColor(1);
    AcDbPolyline outline;
    // The first corner is repeated at the end, which closes the outline without a closed flag and
    // leaves four segments to give a width. With A (500,100), B (3500,100), width 1200 and side 1,
    // the far corners are (3500,1300) and (500,1300).
    const AcGePoint3d corners[5] = {a, b, b + perp * m_width * s, a + perp * m_width * s, a};
    for (unsigned i = 0; i < 5; ++i) outline.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
    for (unsigned i = 0; i < 4; ++i) outline.setWidthsAt(i, kOutlineWidth, kOutlineWidth);
    // Polyline vertices are two-dimensional, so the height has to be set separately.
    outline.setElevation(a.z);
    outline.setColorIndex(1);
    outline.worldDraw(mode);

    const AcGePoint3d m = a + (b - a) / 2.0;
    traits.setLayer(layerId());
    traits.setColor(3);
    traits.setFillType(kAcGiFillAlways);
    // The factor s applies to both directions, so side -1 turns the arrow by half a circle about m
    // instead of mirroring it. The tip then lies 1250 from m on the other side.
    const AcGePoint3d arrow[7] = {
        m - dir * kShaftHalf * s,
        m + dir * kShaftHalf * s,
        m + (dir * kShaftHalf + perp * kShaftLength) * s,
        m + (dir * kHeadHalf + perp * kShaftLength) * s,
        m + perp * kTipLength * s,
        m + (-dir * kHeadHalf + perp * kShaftLength) * s,
        m + (-dir * kShaftHalf + perp * kShaftLength) * s,
    };
    mode->geometry().polygon(7, arrow);
  } catch (...) {
    acutPrintf(L"预制板预览绘制出错！");
  }
  return true;
}

// The box is measured from what is really drawn, so it takes in the arrow and the line widths as
// well as the corners. On failure the caller's extents stay untouched.
Acad::ErrorStatus CQzDbYZBanPreview::subGetGeomExtents(AcDbExtents& extents) const {
  double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
  // Drawing changes nothing of the entity.
  if (!AcEdDrawnExtents(const_cast<CQzDbYZBanPreview&>(*this), minX, minY, maxX, maxY))
    return Acad::eDegenerateGeometry;
  const double z = GetCornerA().z;
  // A fresh AcDbExtents is empty, so the box grows from the two points alone and keeps nothing the
  // caller passed in.
  extents = AcDbExtents();
  extents.addPoint(AcGePoint3d(minX, minY, z));
  extents.addPoint(AcGePoint3d(maxX, maxY, z));
  return Acad::eOk;
}

// DWG data carries no field names, so the order here is the format: dwgInFields must read the same
// types in the same sequence, after the polyline's own data. A field added to one must be added at
// the same place in the other.
Acad::ErrorStatus CQzDbYZBanPreview::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(m_marker.GetString());
  filer->writePoint3d(m_start);
  filer->writePoint3d(m_end);
  filer->writeDouble(m_offset);
  filer->writeDouble(m_width);
  filer->writeDouble(m_length);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzDbYZBanPreview::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  ACHAR* marker = nullptr;
  // The marker is read to move past it, and its text is not compared. The filer allocates the
  // string, so it must be released with acutDelString.
  filer->readString(&marker);
  acutDelString(marker);
  filer->readPoint3d(&m_start);
  filer->readPoint3d(&m_end);
  filer->readDouble(&m_offset);
  filer->readDouble(&m_width);
  filer->readDouble(&m_length);
  return filer->filerStatus();
}

// The group codes and their order are what dxfInFields expects: the marker under 100, then 11, 12,
// 40, 41, 42.
Acad::ErrorStatus CQzDbYZBanPreview::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbPolyline::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeItem(100, m_marker);
  filer->writeItem(11, m_start);
  filer->writeItem(12, m_end);
  filer->writeItem(40, m_offset);
  filer->writeItem(41, m_width);
  filer->writeItem(42, m_length);
  return filer->filerStatus();
}

Acad::ErrorStatus CQzDbYZBanPreview::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbPolyline::dxfInFields(filer);
  if (es != Acad::eOk) {
    acutPrintf(L"\nError in DXFIN ");
    return es;
  }
  if (!filer->atSubclassData(kMarker)) {
    acutPrintf(L"\nBad DXFIN pAxisXML_Arc marker ");
    return Acad::eBadDxfSequence;
  }
  const int codes[5] = {11, 12, 40, 41, 42};
  // The order is strict. If 41 arrives where 40 is due, the item is pushed back, the error names
  // 40 and reading stops, with the two points already taken over.
  for (int code : codes) {
    resbuf rb{};
    const Acad::ErrorStatus rs = filer->readItem(&rb);
    if (rs != Acad::eOk || rb.restype != code) {
      // Only an item that was really read can be put back; after a failed read there is none.
      if (rs == Acad::eOk) filer->pushBackItem();
      filer->setError(Acad::eInvalidDxfCode, L"\nError: expected group code %d", code);
      return filer->filerStatus();
    }
    switch (code) {
      case 11: m_start.set(rb.resval.rpoint[0], rb.resval.rpoint[1], m_start.z); break;
      case 12: m_end.set(rb.resval.rpoint[0], rb.resval.rpoint[1], m_end.z); break;
      case 40: m_offset = rb.resval.rreal; break;
      case 41: m_width = rb.resval.rreal; break;
      default: m_length = rb.resval.rreal; break;
    }
  }
  return filer->filerStatus();
}

// The answer is 0 without asking the inherited polyline, so it does not depend on that polyline
// having vertices.
Acad::ErrorStatus CQzDbYZBanPreview::getStartParam(double& param) const {
  param = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus CQzDbYZBanPreview::getSpline(AcDbSpline*& spline) const {
  // The pointer is cleared so that a caller who overlooks the status does not use a stale one.
  spline = nullptr;
  return Acad::eNotApplicable;
}
