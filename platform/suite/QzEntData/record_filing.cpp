// Strict sequential readers over the DWG and DXF filers, and the shared outline format.
#include "suite/QzEntData/record_filing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <vector>

#include "arx/ge/input_limits.h"

namespace QzFile {

namespace {

// Every value a record reads asks for its code's kind: a table made when the library is loaded.
constexpr int kTabled = 1072;

// Asks acutRbKind once for each code from 0 to 1071, so that readers can look the kind up by
// index.
std::array<AcRbKind, kTabled> MakeKinds() {
  std::array<AcRbKind, kTabled> t{};
  for (int c = 0; c < kTabled; ++c) t[static_cast<size_t>(c)] = acutRbKind(c);
  return t;
}

const std::array<AcRbKind, kTabled> kKinds = MakeKinds();

// Codes outside the table, such as -1 or 1072, go to acutRbKind directly instead of indexing out
// of bounds.
inline AcRbKind KindOf(int code) {
  return code >= 0 && code < kTabled ? kKinds[static_cast<size_t>(code)] : acutRbKind(code);
}

}  // namespace

// A null filer counts as a failure from the start. The read methods test ok() before touching
// filer_, so they return false instead of dereferencing it.
DxfIn::DxfIn(AcDbDxfFiler* filer, const ACHAR* record) : filer_(filer), record_(record ? record : L"") {
  if (!filer_) es_ = Acad::eNullObjectPointer;
}

// Formats the message, prefixes the record's name and always returns false, so callers can write
// "return Fail(...)". After an earlier failure it changes nothing, which keeps the first cause as
// the one reported.
bool DxfIn::Fail(const ACHAR* format, ...) {
  if (!ok()) return false;
  CString what;
  va_list args;
  va_start(args, format);
  what.FormatV(format, args);
  va_end(args);
  es_ = Acad::eBadDxfSequence;
  if (filer_) filer_->setError(es_, L"%s: %s", record_, what.GetString());
  return false;
}

// The step that the typed readers go through: takes one item and insists on its group code. An
// item with the wrong code has already been consumed, and since the failure sticks, reading does
// not resume after it.
bool DxfIn::Next(int code, resbuf& item) {
  if (!ok()) return false;
  item = resbuf{};
  if (filer_->atEOF() || filer_->readItem(&item) != Acad::eOk)
    return Fail(L"the record ends where group %d is expected", code);
  if (item.restype != code) return Fail(L"group %d found where group %d is expected", item.restype, code);
  return true;
}

bool DxfIn::Marker(const ACHAR* marker) {
  if (!ok()) return false;
  if (filer_->atSubclassData(marker)) return true;
  return Fail(L"the subclass marker \"%s\" is missing", marker);
}

// The version variable is set before the range test, so it may hold a refused number; use it only
// when the result is true. With newest 3, versions 1 to 3 pass.
bool DxfIn::Version(int code, int newest, int& version) {
  if (!Int(code, version)) return false;
  if (version < 1 || version > newest)
    return Fail(L"version %d is not one this library reads (1 to %d)", version, newest);
  return true;
}

// Widens the value to 64 bits before comparing, so 5000000000 in a 64-bit group is refused rather
// than cut down to 705032704. v changes only on success.
bool DxfIn::Int(int code, int& v, int min, int max) {
  resbuf item;
  if (!Next(code, item)) return false;
  long long value = 0;
  // The kind decides which member of the result buffer holds the value; reading another member
  // would give a meaningless number.
  switch (KindOf(code)) {
    case AcRbKind::kInt16: value = item.resval.rint; break;
    case AcRbKind::kInt32: value = item.resval.rlong; break;
    case AcRbKind::kInt64: value = item.resval.mnInt64; break;
    default: return Fail(L"group %d holds no integer", code);
  }
  if (value < min || value > max) return Fail(L"group %d: %lld lies outside %d .. %d", code, value, min, max);
  v = static_cast<int>(value);
  return true;
}

// Accepts just 0 and 1. Any other integer fails the range test in Int instead of counting as true.
bool DxfIn::Bool(int code, bool& v) {
  int i = 0;
  if (!Int(code, i, 0, 1)) return false;
  v = i != 0;
  return true;
}

// The kind is checked before rreal is read, and infinities and NaN are refused, so later
// comparisons against limits can be relied on.
bool DxfIn::Real(int code, double& v) {
  resbuf item;
  if (!Next(code, item)) return false;
  if (KindOf(code) != AcRbKind::kReal) return Fail(L"group %d holds no real number", code);
  if (!std::isfinite(item.resval.rreal)) return Fail(L"group %d is not a finite number", code);
  v = item.resval.rreal;
  return true;
}

// Unlike Fail, it must follow directly on the read of the value, since pushBackItem hands back the
// latest item.
bool DxfIn::Reject(int code, double v, const ACHAR* why) {
  if (!ok()) return false;
  char text[32];
  // to_chars writes the shortest text that reads back as the same number, at most 24 characters
  // for a double, and adds no terminator. The end pointer therefore marks where the string stops.
  const char* end = std::to_chars(text, text + sizeof text, v).ptr;
  const std::wstring shown(static_cast<const char*>(text), end);
  filer_->pushBackItem();
  es_ = Acad::eOutOfRange;
  filer_->setError(es_, L"%s: group %d holds %s, %s", record_, code, shown.c_str(), why);
  return false;
}

bool DxfIn::Length(int code, double& v) {
  double value = 0.0;
  if (!Real(code, value)) return false;
  // The limit itself is allowed: exactly 1e9 passes, and so does -1e9.
  if (std::fabs(value) > vkgeo::kMaxCoordinate)
    return Reject(code, value, L"beyond the limit of 1e9 for coordinates and bulges");
  v = value;
  return true;
}

// Length runs first, so -2e9 is reported as beyond the limit and -5 as negative. Either way the
// item is handed back only once.
bool DxfIn::Size(int code, double& v, const ACHAR* what) {
  double value = 0.0;
  if (!Length(code, value)) return false;
  if (value < 0.0) {
    CString why;
    why.Format(L"and %s cannot be negative", what);
    return Reject(code, value, why.GetString());
  }
  v = value;
  return true;
}

bool DxfIn::Point(int code, AcGePoint3d& p) {
  resbuf item;
  if (!Next(code, item)) return false;
  if (KindOf(code) != AcRbKind::kPoint) return Fail(L"group %d holds no point", code);
  // One bad coordinate refuses the whole point, and p is not touched until all of them have
  // passed.
  for (double c : item.resval.rpoint)
    if (!std::isfinite(c)) return Fail(L"group %d is not a finite point", code);
  p.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  return true;
}

// Reads a full point and drops its z, so a z value in the file is accepted and ignored.
bool DxfIn::Point2d(int code, AcGePoint2d& p) {
  AcGePoint3d q;
  if (!Point(code, q)) return false;
  p = q.convert2d();
  return true;
}

bool DxfIn::Vector(int code, AcGeVector3d& v) {
  AcGePoint3d q;
  if (!Point(code, q)) return false;
  v = q.asVector();
  return true;
}

bool DxfIn::Text(int code, CString& s) {
  resbuf item;
  if (!Next(code, item)) return false;
  if (KindOf(code) != AcRbKind::kString) return Fail(L"group %d holds no text", code);
  // A null string pointer is taken as empty text, so it is no failure here; callers that need a
  // name test for that themselves.
  s = item.resval.rstring ? item.resval.rstring : L"";
  return true;
}

bool DxfIn::Handle(int code, AcDbHandle& h) {
  CString text;
  if (!Text(code, text)) return false;
  AcDbHandle value;
  // Empty text and "0" both stand for the null handle and succeed. Other text must parse, and h
  // keeps its value if it does not.
  if (text.IsEmpty() || text == L"0") {
    h.setNull();
    return true;
  }
  if (!AcDbHandle::fromText(text.GetString(), value)) return Fail(L"group %d: \"%s\" is no handle", code, text.GetString());
  h = value;
  return true;
}

bool DxfIn::Id(int code, AcDbObjectId& id) {
  resbuf item;
  if (!Next(code, item)) return false;
  switch (KindOf(code)) {
    case AcRbKind::kName:
      id.setFromOldId(static_cast<Adesk::IntPtr>(item.resval.rlname[0]));
      return true;
    default:
      return Fail(L"group %d holds no object reference", code);
  }
}

// Looks at the status of the call and then at that of the filer, as either may carry the error.
// The call's own status is preferred when both do.
bool DwgIn::Check(Acad::ErrorStatus es) {
  if (es == Acad::eOk && filer_->filerStatus() == Acad::eOk) return true;
  es_ = es != Acad::eOk ? es : filer_->filerStatus();
  return false;
}

bool DwgIn::Fail() {
  if (!ok()) return false;
  es_ = Acad::eDwgReadError;
  // A status already set on the filer is left alone, so an earlier error is not covered by the
  // general eDwgReadError.
  if (filer_ && filer_->filerStatus() == Acad::eOk) filer_->setFilerStatus(es_);
  return false;
}

bool DwgIn::Version(int newest, int& version) {
  Adesk::Int16 v = 0;
  // The short circuit keeps the filer from being read after a failure, when its position can no
  // longer be trusted to match the record. The other DWG readers follow the same pattern. The
  // version is a 16-bit value here, while Int reads 32 bits.
  if (!ok() || !Check(filer_->readInt16(&v))) return false;
  if (v < 1 || v > newest) return Fail();
  version = v;
  return true;
}

bool DwgIn::Int(int& v, int min, int max) {
  Adesk::Int32 value = 0;
  if (!ok() || !Check(filer_->readInt32(&value))) return false;
  if (value < min || value > max) return Fail();
  v = value;
  return true;
}

bool DwgIn::Bool(bool& v) {
  bool value = false;
  if (!ok() || !Check(filer_->readBool(&value))) return false;
  v = value;
  return true;
}

bool DwgIn::Real(double& v) {
  double value = 0.0;
  if (!ok() || !Check(filer_->readDouble(&value))) return false;
  // The read itself succeeded, so Check is content; NaN and infinity have to be refused
  // separately.
  if (!std::isfinite(value)) return Fail();
  v = value;
  return true;
}

bool DwgIn::Point(AcGePoint3d& p) {
  AcGePoint3d value;
  if (!ok() || !Check(filer_->readPoint3d(&value))) return false;
  if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) return Fail();
  p = value;
  return true;
}

bool DwgIn::Point2d(AcGePoint2d& p) {
  AcGePoint2d value;
  if (!ok() || !Check(filer_->readPoint2d(&value))) return false;
  if (!std::isfinite(value.x) || !std::isfinite(value.y)) return Fail();
  p = value;
  return true;
}

bool DwgIn::Vector(AcGeVector3d& v) {
  AcGeVector3d value;
  if (!ok() || !Check(filer_->readVector3d(&value))) return false;
  if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) return Fail();
  v = value;
  return true;
}

bool DwgIn::Text(CString& s) {
  CString value;
  if (!ok() || !Check(filer_->readString(value))) return false;
  s = value;
  return true;
}

bool DwgIn::Handle(AcDbHandle& h) {
  AcDbHandle value;
  if (!ok() || !Check(filer_->readAcDbHandle(&value))) return false;
  h = value;
  return true;
}

bool DwgIn::Id(AcDbObjectId& id) {
  AcDbSoftPointerId value;
  if (!ok() || !Check(filer_->readSoftPointerId(&value))) return false;
  id = value;
  return true;
}

// The vertex order is point, bulge, start width, end width. The DXF form puts the widths before
// the bulge, so the two layouts must not be mixed up when a field is added.
void OutPolyline(AcDbDwgFiler* filer, const AcDbPolyline& pl) {
  filer->writeInt32(static_cast<Adesk::Int32>(pl.numVerts()));
  filer->writeBool(pl.isClosed());
  filer->writeDouble(pl.elevation());
  for (const AcDbPolyline::Vertex& v : pl.vertices()) {
    filer->writePoint2d(v.pt);
    filer->writeDouble(v.bulge);
    filer->writeDouble(v.startWidth);
    filer->writeDouble(v.endWidth);
  }
}

// Collects the vertices in a local polyline and touches pl only after the last one has been read,
// so a failed read leaves the caller's outline intact.
bool InPolyline(DwgIn& in, AcDbPolyline& pl) {
  int n = 0;
  bool closed = false;
  double elevation = 0.0;
  if (!in.Count(n) || !in.Bool(closed) || !in.Real(elevation)) return false;
  AcDbPolyline read;
  for (int i = 0; i < n; ++i) {
    AcGePoint2d pt;
    double bulge = 0.0, sw = 0.0, ew = 0.0;
    if (!in.Point2d(pt) || !in.Real(bulge) || !in.Real(sw) || !in.Real(ew)) return false;
    read.addVertexAt(static_cast<unsigned>(i), pt, bulge, sw, ew);
  }
  read.setClosed(closed);
  read.setElevation(elevation);
  // Drops the old vertices first; otherwise the new ones would be inserted ahead of them.
  pl.reset(false, 0);
  for (unsigned i = 0; i < read.numVerts(); ++i) {
    const AcDbPolyline::Vertex& v = read.vertices()[i];
    pl.addVertexAt(i, v.pt, v.bulge, v.startWidth, v.endWidth);
  }
  pl.setClosed(closed);
  pl.setElevation(elevation);
  return true;
}

void OutPolyline(AcDbDxfFiler* filer, const AcDbPolyline& pl) {
  filer->writeInt32(90, static_cast<Adesk::Int32>(pl.numVerts()));
  // Written as 0 or 1 because the reader takes this group through Bool, which refuses other
  // values.
  filer->writeInt16(70, pl.isClosed() ? 1 : 0);
  filer->writeDouble(38, pl.elevation());
  for (const AcDbPolyline::Vertex& v : pl.vertices()) {
    filer->writePoint2d(10, v.pt);
    filer->writeDouble(40, v.startWidth);
    filer->writeDouble(41, v.endWidth);
    filer->writeDouble(42, v.bulge);
  }
}

bool InPolyline(DxfIn& in, AcDbPolyline& pl) {
  int n = 0;
  bool closed = false;
  double elevation = 0.0;
  if (!in.Count(90, n) || !in.Bool(70, closed) || !in.Length(38, elevation)) return false;
  // Held aside until all are read, so a record refused leaves the outline as it was; the
  // count is the file's, so room is made as they come.
  std::vector<AcDbPolyline::Vertex> read;
  // Reserves at most 64 places: a damaged count of 1048576 costs no large allocation before the
  // missing vertices are noticed, and longer outlines simply grow the vector.
  read.reserve(static_cast<size_t>(std::min(n, 64)));
  for (int i = 0; i < n; ++i) {
    AcDbPolyline::Vertex v;
    // The outline would take a negative width as another value, and write that back.
    if (!in.Point2d(10, v.pt) || !in.Size(40, v.startWidth, L"a vertex width") ||
        !in.Size(41, v.endWidth, L"a vertex width") || !in.Length(42, v.bulge))
      return false;
    read.push_back(v);
  }
  pl.reset(false, 0);
  for (size_t i = 0; i < read.size(); ++i) {
    const AcDbPolyline::Vertex& v = read[i];
    pl.addVertexAt(static_cast<unsigned>(i), v.pt, v.bulge, v.startWidth, v.endWidth);
  }
  pl.setClosed(closed);
  pl.setElevation(elevation);
  return true;
}

}  // namespace QzFile
