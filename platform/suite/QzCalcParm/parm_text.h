// The text form in which the calculation's values are listed (parameter objects, property
// lists): numbers with up to six decimals, points and vectors in brackets, polylines vertex by
// vertex with their bulges. One form everywhere, so listings compare line for line.
#pragma once

#include <vector>

#include "arx/acarray.h"
#include "arx/db/handle.h"
#include "arx/db/objectid.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/cstring.h"

class AcDbPolyline;

namespace QzParmText {

CString Num(double value);
CString Num(int value);
CString Point(const AcGePoint2d& p);
CString Point(const AcGePoint3d& p);
CString Vector(const AcGeVector3d& v);
// Four rows, each in brackets.
CString Matrix(const AcGeMatrix3d& m);
// "closed 4: (0, 0) (10, 0 b0.5) ...", with "elev E" first when the elevation is not 0.
CString Poly(const AcDbPolyline& pl);
CString Handle(const AcDbHandle& h);
// Lists in brackets, ", " between the entries.
CString Handles(const AcArray<AcDbHandle>& handles);
CString Ids(const AcArray<AcDbObjectId>& ids);
CString Points(const AcArray<AcGePoint3d>& points);
CString Ints(const AcArray<int>& values);
CString Doubles(const AcArray<double>& values);

}  // namespace QzParmText

// The members of a parameter object as (name, text) pairs, in declaration order.
class CQzParmMembers {
 public:
  struct Member {
    CString name;
    CString value;
  };

  void Add(const wchar_t* name, int v) { Put(name, QzParmText::Num(v)); }
  void Add(const wchar_t* name, double v) { Put(name, QzParmText::Num(v)); }
  void Add(const wchar_t* name, const AcGePoint3d& v) { Put(name, QzParmText::Point(v)); }
  void Add(const wchar_t* name, const AcGeVector3d& v) { Put(name, QzParmText::Vector(v)); }
  void Add(const wchar_t* name, const AcDbPolyline& v) { Put(name, QzParmText::Poly(v)); }
  void Add(const wchar_t* name, const AcDbHandle& v) { Put(name, QzParmText::Handle(v)); }
  void Add(const wchar_t* name, const AcArray<AcDbHandle>& v) { Put(name, QzParmText::Handles(v)); }
  void Add(const wchar_t* name, const AcArray<AcGePoint3d>& v) { Put(name, QzParmText::Points(v)); }
  void Add(const wchar_t* name, const AcArray<int>& v) { Put(name, QzParmText::Ints(v)); }
  void Add(const wchar_t* name, const AcArray<double>& v) { Put(name, QzParmText::Doubles(v)); }
  void Add(const wchar_t* name, const CString& v) { Put(name, v); }
  void Put(const CString& name, const CString& value) { members_.push_back({name, value}); }

  const std::vector<Member>& Get() const { return members_; }
  // The text of the first member of that name; empty when there is none.
  CString ValueOf(const CString& name) const;

 private:
  std::vector<Member> members_;
};
