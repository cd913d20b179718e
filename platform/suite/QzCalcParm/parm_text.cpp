// Text of the calculation's values.
#include "suite/QzCalcParm/parm_text.h"

#include <cmath>

#include "arx/db/polyline.h"
#include "suite/QzClassCore/numbers.h"

namespace QzParmText {

CString Num(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? CString(L"nan") : CString(value > 0 ? L"inf" : L"-inf");
  return qzcommon::SimpleStr(value, 6);
}

CString Num(int value) {
  CString s;
  s.Format(L"%d", value);
  return s;
}

CString Point(const AcGePoint2d& p) { return L"(" + Num(p.x) + L", " + Num(p.y) + L")"; }
CString Point(const AcGePoint3d& p) { return L"(" + Num(p.x) + L", " + Num(p.y) + L", " + Num(p.z) + L")"; }
CString Vector(const AcGeVector3d& v) { return L"(" + Num(v.x) + L", " + Num(v.y) + L", " + Num(v.z) + L")"; }

CString Matrix(const AcGeMatrix3d& m) {
  CString s;
  for (unsigned r = 0; r < 4; ++r) {
    if (r) s += L" ";
    s += L"[" + Num(m(r, 0)) + L", " + Num(m(r, 1)) + L", " + Num(m(r, 2)) + L", " + Num(m(r, 3)) + L"]";
  }
  return s;
}

CString Poly(const AcDbPolyline& pl) {
  CString s;
  if (pl.elevation() != 0.0) s = L"elev " + Num(pl.elevation()) + L" ";
  s += pl.isClosed() ? L"closed " : L"open ";
  s += Num(static_cast<int>(pl.numVerts())) + L":";
  for (unsigned i = 0; i < pl.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    pl.getPointAt(i, p);
    pl.getBulgeAt(i, bulge);
    s += L" (" + Num(p.x) + L", " + Num(p.y);
    if (bulge != 0.0) s += L" b" + Num(bulge);
    s += L")";
  }
  return s;
}

CString Handle(const AcDbHandle& h) {
  ACHAR buf[20] = {};
  h.getIntoAsciiBuffer(buf, 20);
  return CString(buf);
}

namespace {

template <class T, class F>
CString List(const AcArray<T>& values, F text) {
  CString s = L"[";
  for (int i = 0; i < values.length(); ++i) {
    if (i) s += L", ";
    s += text(values[i]);
  }
  return s + L"]";
}

}  // namespace

CString Handles(const AcArray<AcDbHandle>& handles) {
  return List(handles, [](const AcDbHandle& h) { return Handle(h); });
}
CString Ids(const AcArray<AcDbObjectId>& ids) {
  return List(ids, [](const AcDbObjectId& id) { return Handle(id.handle()); });
}
CString Points(const AcArray<AcGePoint3d>& points) {
  return List(points, [](const AcGePoint3d& p) { return Point(p); });
}
CString Ints(const AcArray<int>& values) { return List(values, [](int v) { return Num(v); }); }
CString Doubles(const AcArray<double>& values) { return List(values, [](double v) { return Num(v); }); }

}  // namespace QzParmText

CString CQzParmMembers::ValueOf(const CString& name) const {
  for (const Member& m : members_)
    if (m.name == name) return m.value;
  return CString();
}
