// The property list and its typed values.
#include "suite/QzLogicKernel/prop_variants.h"

#include <utility>

#include "suite/QzCalcParm/parm_text.h"

// Stores one value of a chosen type per CPropVariant, and keyed values in insertion order in
// CPropVariants. The constructor fixes the type tag and fills the one matching member; the
// getters, GetText and CopyFrom all go by that tag. Adding a value wraps it in a temporary variant
// and passes it to Put, which overwrites the present key or appends. A new type therefore needs a
// tag, a member, and a case in each switch as well as a line in Reset.
CPropVariant::CPropVariant(int v) : type_(kInt), int_(v) {}
CPropVariant::CPropVariant(double v) : type_(kDouble), double_(v) {}
CPropVariant::CPropVariant(const CString& v) : type_(kString), string_(v) {}
CPropVariant::CPropVariant(const AcGePoint2d& v) : type_(kPoint2d), point_(v.x, v.y, 0.0) {}
CPropVariant::CPropVariant(const AcGePoint3d& v) : type_(kPoint3d), point_(v) {}
CPropVariant::CPropVariant(const AcGeVector3d& v) : type_(kVector3d), vector_(v) {}
CPropVariant::CPropVariant(const AcGeMatrix3d& v) : type_(kMatrix3d), matrix_(v) {}
CPropVariant::CPropVariant(const AcDbPolyline& v) : type_(kPolyline), poly_(std::make_unique<AcDbPolyline>(v)) {}
CPropVariant::CPropVariant(const AcArray<int>& v) : type_(kIntArray), ints_(v) {}
CPropVariant::CPropVariant(const AcArray<double>& v) : type_(kDoubleArray), doubles_(v) {}
CPropVariant::CPropVariant(const AcArray<AcDbObjectId>& v) : type_(kIdArray), ids_(v) {}

CPropVariant::CPropVariant(const CPropVariant& other) { CopyFrom(other); }

// Reset comes first because CopyFrom writes a single member, so a string overwritten by an int
// would otherwise keep its old text. The self-assignment test is essential: Reset would wipe the
// source before it is read.
CPropVariant& CPropVariant::operator=(const CPropVariant& other) {
  if (this != &other) {
    Reset();
    CopyFrom(other);
  }
  return *this;
}

CPropVariant::~CPropVariant() = default;

// The type tag is left alone here; CopyFrom sets it straight afterwards.
void CPropVariant::Reset() {
  int_ = 0;
  double_ = 0.0;
  string_ = CString();
  point_ = AcGePoint3d();
  vector_ = AcGeVector3d();
  matrix_ = AcGeMatrix3d();
  poly_.reset();
  ints_.setLogicalLength(0);
  doubles_.setLogicalLength(0);
  ids_.setLogicalLength(0);
}

// Only the member of the value's type is copied; the others stay empty.
void CPropVariant::CopyFrom(const CPropVariant& other) {
  type_ = other.type_;
  switch (type_) {
    case kInt: int_ = other.int_; break;
    case kDouble: double_ = other.double_; break;
    case kString: string_ = other.string_; break;
    case kPoint2d:
    case kPoint3d: point_ = other.point_; break;
    case kVector3d: vector_ = other.vector_; break;
    case kMatrix3d: matrix_ = other.matrix_; break;
    // The polyline is cloned, so two variants never share one and a change in place stays local.
    // The source must still hold its polyline: a moved-from value keeps the kPolyline tag but has
    // a null pointer, and must not be copied.
    case kPolyline: poly_ = std::make_unique<AcDbPolyline>(*other.poly_); break;
    case kIntArray: ints_ = other.ints_; break;
    case kDoubleArray: doubles_ = other.doubles_; break;
    case kIdArray: ids_ = other.ids_; break;
  }
}

const wchar_t* CPropVariant::GetTypeName() const {
  switch (type_) {
    case kInt: return L"int";
    case kDouble: return L"double";
    case kString: return L"string";
    case kPoint2d: return L"point2d";
    case kPoint3d: return L"point3d";
    case kVector3d: return L"vector";
    case kMatrix3d: return L"matrix";
    case kPolyline: return L"polyline";
    case kIntArray: return L"int[]";
    case kDoubleArray: return L"double[]";
    case kIdArray: return L"id[]";
  }
  return L"";
}

// The getters do not convert between types: a value stored as int 5 gives 0.0 from GetAsDouble.
int CPropVariant::GetAsInt() const { return type_ == kInt ? int_ : 0; }
double CPropVariant::GetAsDouble() const { return type_ == kDouble ? double_ : 0.0; }
CString CPropVariant::GetAsString() const { return type_ == kString ? string_ : CString(); }
// Although both point types share point_, a 3-D point asked for as 2-D gives the default point,
// not its x and y.
AcGePoint2d CPropVariant::GetAsPoint2d() const {
  return type_ == kPoint2d ? AcGePoint2d(point_.x, point_.y) : AcGePoint2d();
}
AcGePoint3d CPropVariant::GetAsPoint3d() const { return type_ == kPoint3d ? point_ : AcGePoint3d(); }
AcGeVector3d CPropVariant::GetAsVector() const { return type_ == kVector3d ? vector_ : AcGeVector3d(); }
AcGeMatrix3d CPropVariant::GetAsMatrix() const { return type_ == kMatrix3d ? matrix_ : AcGeMatrix3d(); }
// No type test is needed, since poly_ is filled only for kPolyline. The variant keeps ownership,
// and the pointer dies when the variant is assigned to or destroyed.
AcDbPolyline* CPropVariant::GetAsPolyline() { return poly_.get(); }
const AcDbPolyline* CPropVariant::GetAsPolyline() const { return poly_.get(); }
AcArray<int> CPropVariant::GetAsIntArray() const { return type_ == kIntArray ? ints_ : AcArray<int>(); }
AcArray<double> CPropVariant::GetAsDoubleArray() const {
  return type_ == kDoubleArray ? doubles_ : AcArray<double>();
}
AcArray<AcDbObjectId> CPropVariant::GetAsIdArray() const {
  return type_ == kIdArray ? ids_ : AcArray<AcDbObjectId>();
}

CString CPropVariant::GetText() const {
  switch (type_) {
    case kInt: return QzParmText::Num(int_);
    case kDouble: return QzParmText::Num(double_);
    // Quotes inside the text are not escaped.
    case kString: return L"\"" + string_ + L"\"";
    case kPoint2d: return QzParmText::Point(AcGePoint2d(point_.x, point_.y));
    case kPoint3d: return QzParmText::Point(point_);
    case kVector3d: return QzParmText::Vector(vector_);
    case kMatrix3d: return QzParmText::Matrix(matrix_);
    case kPolyline: return QzParmText::Poly(*poly_);
    case kIntArray: return QzParmText::Ints(ints_);
    case kDoubleArray: return QzParmText::Doubles(doubles_);
    case kIdArray: return QzParmText::Ids(ids_);
  }
  return CString();
}

CPropVariants::~CPropVariants() = default;

// Linear search by exact key. The pointer leads into the vector, so adding a new key may
// invalidate it, as does RemoveAll; overwriting an existing key leaves it valid.
CPropVariant* CPropVariants::GetValue(const CString& key) {
  for (Entry& e : entries_)
    if (e.key == key) return &e.value;
  return nullptr;
}

const CPropVariant* CPropVariants::GetValue(const CString& key) const {
  for (const Entry& e : entries_)
    if (e.key == key) return &e.value;
  return nullptr;
}

// Put is what keeps keys unique. The overwrite goes through the copying assignment, because a
// named rvalue reference is an lvalue; only a new entry takes the value by move.
void CPropVariants::Put(const CString& key, CPropVariant&& value) {
  if (CPropVariant* present = GetValue(key)) {
    *present = value;
    return;
  }
  entries_.push_back(Entry{key, std::move(value)});
}
