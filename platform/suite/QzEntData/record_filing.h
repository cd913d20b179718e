// Strict readers for the suite's own records in the two filers: every value is taken at its
// place with its code and type, so a damaged or shortened record is refused instead of read past.
// REAL: used by the entity records and the entities themselves.
#pragma once

#include <climits>

#include "arx/acad.h"
#include "arx/db/filer.h"
#include "arx/db/handle.h"
#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/cstring.h"

namespace QzFile {

// Counts above this are taken as damage, whatever the record says.
constexpr int kMaxCount = 1 << 20;

// Reads one record's fields from a DXF filer in order. The first failure sticks: later calls
// do nothing and return false, and the filer carries the message (setError).
class DxfIn {
 public:
  // `record` names the record in messages; it must outlive the reader (a literal does).
  DxfIn(AcDbDxfFiler* filer, const ACHAR* record);

  bool ok() const { return es_ == Acad::eOk; }
  Acad::ErrorStatus status() const { return es_; }

  // "100 marker" must come next.
  bool Marker(const ACHAR* marker);
  // The version written by this library's writer: 1 .. newest.
  bool Version(int code, int newest, int& version);
  bool Int(int code, int& v, int min = INT_MIN, int max = INT_MAX);
  bool Bool(int code, bool& v);
  bool Real(int code, double& v);
  // A coordinate, length, bulge or elevation: no farther from 0 than the coordinate limit.
  bool Length(int code, double& v);
  // A size (a width, a height): 0 up to the coordinate limit; `what` names it in the message.
  bool Size(int code, double& v, const ACHAR* what);
  bool Point(int code, AcGePoint3d& p);
  bool Point2d(int code, AcGePoint2d& p);
  bool Vector(int code, AcGeVector3d& v);
  bool Text(int code, CString& s);
  bool Handle(int code, AcDbHandle& h);
  bool Id(int code, AcDbObjectId& id);
  // A count of items that follow: 0 .. kMaxCount.
  bool Count(int code, int& n) { return Int(code, n, 0, kMaxCount); }
  // Refuses the record with a message (MSVC-style wide format).
  bool Fail(const ACHAR* format, ...);

 private:
  bool Next(int code, resbuf& item);
  // Refuses the value just read (status eOutOfRange), handing it back to the filer so the
  // message can name its line.
  bool Reject(int code, double v, const ACHAR* why);

  AcDbDxfFiler* filer_;
  const ACHAR* record_;  // for messages: a name that outlives the reader (the class's own)
  Acad::ErrorStatus es_ = Acad::eOk;
};

// The same for a DWG filer: the filer's own status says whether a value was there.
class DwgIn {
 public:
  explicit DwgIn(AcDbDwgFiler* filer) : filer_(filer) {}

  bool ok() const { return es_ == Acad::eOk; }
  Acad::ErrorStatus status() const { return es_; }

  bool Version(int newest, int& version);
  bool Int(int& v, int min = INT_MIN, int max = INT_MAX);
  bool Bool(bool& v);
  bool Real(double& v);
  bool Point(AcGePoint3d& p);
  bool Point2d(AcGePoint2d& p);
  bool Vector(AcGeVector3d& v);
  bool Text(CString& s);
  bool Handle(AcDbHandle& h);
  bool Id(AcDbObjectId& id);
  bool Count(int& n) { return Int(n, 0, kMaxCount); }
  // Marks the record as damaged (eDwgReadError).
  bool Fail();

 private:
  bool Check(Acad::ErrorStatus es);

  AcDbDwgFiler* filer_;
  Acad::ErrorStatus es_ = Acad::eOk;
};

// A plan outline (vertices with bulges and widths, closed flag, elevation), written the same
// way by every record that holds one.
void OutPolyline(AcDbDwgFiler* filer, const AcDbPolyline& pl);
bool InPolyline(DwgIn& in, AcDbPolyline& pl);
// DXF: 90 count, 70 closed, 38 elevation, then per vertex 10 point, 40/41 widths, 42 bulge.
// Widths below 0 and values beyond the coordinate limit are refused.
void OutPolyline(AcDbDxfFiler* filer, const AcDbPolyline& pl);
bool InPolyline(DxfIn& in, AcDbPolyline& pl);

}  // namespace QzFile
