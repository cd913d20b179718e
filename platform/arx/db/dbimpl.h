// Internal to the database layer: the slot table behind object ids, name comparison, and the
// plan-geometry helpers the curves share. Not for use outside platform/arx/db.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/filer.h"
#include "arx/db/object.h"
#include "arx/db/plan_index.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

#define VK_DB_INTERNAL __attribute__((visibility("hidden")))

struct AcDbSlot {
  AcDbHandle handle;
  AcDbObject* obj = nullptr;
  // The object's class, kept beside it so a class test reads no object.
  AcRxClass* cls = nullptr;
  // An entity's layer and visibility, kept in step with it so filters read no object.
  AcDbObjectId layer;
  bool invisible = false;
  bool entity = false;  // the object is an entity
  Adesk::UInt32 created = 0;  // order of arrival of the object; 0 while there is none
  bool erased = false;
  bool writer = false;
  Adesk::UInt16 readers = 0;
  bool isOpen() const { return writer || readers > 0; }
};

struct AcDbDatabaseImpl {
  AcDbDatabase* self = nullptr;
  Adesk::UInt32 serial = 0;
  std::vector<AcDbSlot> slots;
  std::unordered_map<Adesk::UInt64, Adesk::UInt32> byHandle;
  Adesk::UInt64 handseed = 1;
  Adesk::UInt32 arrivals = 0;
  int openObjects = 0;
  bool destroying = false;
  AcDbObjectId blockTable, layerTable, regAppTable, nod, modelSpace, paperSpace, layerZero, clayer;
  // Children whose owner had not arrived yet when they were added from a file.
  std::unordered_multimap<Adesk::UInt32, Adesk::UInt32> pendingChildren;
  AcDbPlanIndex planIndex;
  // The application's entities open for write, by slot: whether each was added since, whether a
  // change began (its first assertWriteEnabled), and what it held before that change. A drawing
  // could not be opened again with one of their values beyond the coordinate limit, so such a
  // change is undone when the entity is closed.
  struct WriteWatch {
    bool added = false, changed = false;
    std::unique_ptr<AcDbMemDwgFiler> before;
  };
  std::unordered_map<Adesk::UInt32, WriteWatch> beforeWrite;

  AcDbObjectId idOf(Adesk::UInt32 slot) const { return AcDbObjectId::fromSlot(serial, slot); }
  Adesk::UInt32 indexOf(const AcDbSlot& s) const { return static_cast<Adesk::UInt32>(&s - slots.data()); }
  AcDbSlot* slotOf(const AcDbObjectId& id) {
    if (id.dbSerial() != serial || id.slot() >= slots.size()) return nullptr;
    return &slots[id.slot()];
  }
  Adesk::UInt32 newSlot(const AcDbHandle& h);
  // Opens without the caller-visible checks beyond the rules themselves.
  void markOpened(AcDbSlot& s, AcDb::OpenMode mode);
  void markClosed(AcDbSlot& s);
  // The slot's object was opened for write (or added, `added`): an application's entity is
  // watched until it is closed.
  void watchLimit(AcDbSlot& s, bool added);
  // A watched entity is about to change (its assertWriteEnabled): the first time, what it holds
  // is kept for keepWithinLimit.
  void noteChange(AcDbSlot& s);
  // The write of the slot's object ends: a change that put one of its filed values beyond the
  // coordinate limit is undone (an entity added since it was opened is erased), and the command
  // line says so.
  void keepWithinLimit(AcDbSlot& s);
  // The check itself, for a watched slot that is no longer open for write.
  void checkWithinLimit(Adesk::UInt32 slot);
  // The checks that waited for the end of a command (those of slots still open for write wait on).
  void checkDeferred();
  // Takes the layer and visibility of the slot's entity into the slot, and whether it is one
  // (null and visible for any other object).
  static void noteEntity(AcDbSlot& s);
  // Links an object into its owner (table records, block entities). Returns the status a
  // refused link gives (duplicate record name), eOk otherwise.
  Acad::ErrorStatus checkLink(AcDbObject* obj, AcDbObjectId ownerId);
  void link(AcDbObject* obj, AcDbObjectId ownerId);
  void setErasedTree(AcDbObjectId id, bool erased, int depth);
};

// The slot behind an id, or nullptr (null id, database gone, out of range). Every id lookup
// passes here, so these stay inside the library: calls need no trip through its exports.
VK_DB_INTERNAL AcDbSlot* acdbSlotOf(const AcDbObjectId& id);
VK_DB_INTERNAL AcDbDatabase* acdbDatabaseBySerial(Adesk::UInt32 serial);
// The object behind an id without opening it (nullptr when none). For internal reads only.
VK_DB_INTERNAL AcDbObject* acdbPeek(const AcDbObjectId& id);

// The setter every writable property shares: eNotOpenForWrite unless the object is open for
// write, eInvalidInput for a value `valid` refuses, else the field takes the value.
template <class T, class U>
Acad::ErrorStatus acdbSetField(AcDbObject* obj, T& field, U&& value, bool valid = true) {
  if (!obj->assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!valid) return Acad::eInvalidInput;
  field = std::forward<U>(value);
  return Acad::eOk;
}

// A DWG read met a value it cannot take: the filer's status becomes eDwgReadError, returned.
Acad::ErrorStatus acdbDwgReadError(AcDbDwgFiler* filer);

// Case-insensitive equality of names (table records, dictionary keys, applications).
bool acdbNameEqual(const std::wstring& a, const std::wstring& b);
std::wstring acdbNameUpper(const std::wstring& s);

// A live record of a table by name (no open), or null.
AcDbObjectId acdbFindRecord(AcDbObjectId tableId, const std::wstring& name);
// Creates a layer with default properties in the database (for names met in a file).
AcDbObjectId acdbEnsureLayer(AcDbDatabase* db, const std::wstring& name);

// Xdata and xrecord chains through a DWG filer: count, then (code, value) per item.
Acad::ErrorStatus acdbFileOutChain(AcDbDwgFiler* filer, const resbuf* chain);
// Reads a chain; nothing is returned unless the whole chain read cleanly with known codes.
Acad::ErrorStatus acdbFileInChain(AcDbDwgFiler* filer, resbuf*& chain);

// ---- plan geometry ----
namespace vkgeo {
constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-9;

// A normal along world +Z: the object coordinate system is the world's.
inline bool isWorldZ(const AcGeVector3d& n) { return n.x == 0 && n.y == 0 && n.z > 0; }
// The vector scaled to length 1; a zero vector stays as it is.
inline AcGeVector3d unit(const AcGeVector3d& v) {
  double l = v.length();
  return l > 0 ? v / l : v;
}
// Determinant of the linear part of a transform (negative for a mirror).
double linearDet(const AcGeMatrix3d& m);
// The linear part is a uniform scale times a rotation or mirror, which keeps circles circles;
// `scale` is that scale.
bool similarity(const AcGeMatrix3d& m, double& scale);

// The object coordinate system of a normal (the file format's arbitrary axis rule).
void ocsAxes(const AcGeVector3d& normal, AcGeVector3d& xAxis, AcGeVector3d& yAxis, AcGeVector3d& zAxis);
AcGePoint3d ocsToWcs(const AcGeVector3d& normal, double x, double y, double z);
AcGePoint3d wcsToOcs(const AcGeVector3d& normal, const AcGePoint3d& p);

// A bulge segment as an arc: centre, radius, start angle, signed sweep.
struct BulgeArc {
  AcGePoint2d center;
  double radius = 0, start = 0, sweep = 0;
};
bool bulgeArc(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, BulgeArc& arc);
// Signed area between the chord p0-p1 and its bulge arc (positive for a positive bulge).
double bulgeSegmentArea(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge);
double bulgeSegmentLength(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge);
AcGePoint2d bulgePointAt(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge, double t);

// A plan primitive in world XY: a line from a to b, or an arc.
struct Prim {
  bool isArc = false;
  AcGePoint2d a, b;
  AcGePoint2d c;
  double r = 0, a0 = 0, sweep = 0;
};
// The bulge segment from p0 to p1 as a primitive: its arc, or the straight line.
Prim bulgePrim(const AcGePoint2d& p0, const AcGePoint2d& p1, double bulge);
double normAngle(double a);  // into [0, 2 pi)
bool angleOnArc(double angle, double a0, double sweep, double tol);
void intersect(const Prim& p, const Prim& q, std::vector<AcGePoint2d>& out);
AcGePoint2d closestOn(const Prim& p, const AcGePoint2d& q, double* t = nullptr);
void arcExtents(const AcGePoint2d& c, double r, double a0, double sweep, double& minX, double& minY,
                double& maxX, double& maxY);
}  // namespace vkgeo

// Runtime members of the platform's own classes (standard record types of the file).
#define VK_DEFINE_STANDARD(CLASS, PARENT, DXFNAME) \
  RX_DEFINE_RUNTIME_IMPL(CLASS, PARENT, 0, 0, 0, &acrxMakeObject<CLASS>, DXFNAME, nullptr, true)
#define VK_DEFINE_STANDARD_ABSTRACT(CLASS, PARENT) \
  RX_DEFINE_RUNTIME_IMPL(CLASS, PARENT, 0, 0, 0, nullptr, nullptr, nullptr, true)

// Private access the database layer needs to an object's identity fields.
struct AcDbObjectAccess {
  static void setId(AcDbObject* o, AcDbObjectId id) { o->id_ = id; }
  static void setOwner(AcDbObject* o, AcDbObjectId id) { o->owner_ = id; }
  static void setXDict(AcDbObject* o, AcDbObjectId id) { o->xdict_ = id; }
};

class AcDbEntity;
class AcDbDxfFiler;
// Gives an entity joining a database a layer of that database: the one it names, else the
// current layer.
void acdbAdoptEntity(AcDbEntity* entity, AcDbDatabase* db);
// The entity as plan primitives in world XY (lines, arcs), with its elevation; false for an
// entity that is not one of the standard curves (or not in a plane parallel to XY).
bool acdbCurvePrims(const AcDbEntity* entity, std::vector<vkgeo::Prim>& out, double& z);

// Reads the groups of one subclass: stops (pushing it back) at the next 100 marker or at
// xdata, and at the end of the record.
template <class F>
Acad::ErrorStatus acdbReadGroups(AcDbDxfFiler* filer, F&& onItem);
// The subclass marker must come next; otherwise eBadDxfSequence with a message naming it.
Acad::ErrorStatus acdbExpectSubclass(AcDbDxfFiler* filer, const ACHAR* marker);
