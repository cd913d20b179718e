// Filers: the default typed calls and the two in-memory filers.
#include "arx/db/filer.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

#include "arx/db/dbimpl.h"

// Implements the typed value streams that objects write their fields to and read back from, in a
// binary style and a group-code style. On the DWG side, the writers reduce a value to a tagged
// Item that put appends, and the readers go through take, which checks the tag and advances a
// cursor. On the DXF side, the typed writers build a resbuf and hand it to the virtual writeItem;
// the in-memory filer stores a copy that readItem later returns. Both in-memory filers share one
// cursor and one status among their calls, so values must be read in the order they were written,
// and a recorded error stops further reads and writes until the status is reset.
VK_DEFINE_STANDARD_ABSTRACT(AcDbDwgFiler, AcRxObject)
VK_DEFINE_STANDARD_ABSTRACT(AcDbMemDwgFiler, AcDbDwgFiler)
VK_DEFINE_STANDARD_ABSTRACT(AcDbDxfFiler, AcRxObject)
VK_DEFINE_STANDARD_ABSTRACT(AcDbMemDxfFiler, AcDbDxfFiler)

// ---- DWG filer ----
Acad::ErrorStatus AcDbDwgFiler::dwgVersion(AcDb::DwgVersion& ver, AcDb::MaintenanceReleaseVersion& maintVer) const {
  // The base answer is a fixed pair of current values; a filer over data of another version has to
  // override this.
  ver = AcDb::kDHL_CURRENT;
  maintVer = AcDb::kMReleaseCurrent;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readString(CString& value) {
  // Starts null because a failed read may leave it unset. The caller's value changes only on
  // success, while the allocated copy is released on both paths.
  ACHAR* s = nullptr;
  Acad::ErrorStatus es = readString(&s);
  if (es == Acad::eOk) value = s ? s : L"";
  acutDelString(s);
  return es;
}

Acad::ErrorStatus AcDbDwgFiler::writeString(const CString& value) { return writeString(value.GetString()); }

Acad::ErrorStatus AcDbDwgFiler::readItem(AcDbObjectId* v) {
  // Must read the same kind that writeItem(const AcDbObjectId&) writes, a soft pointer; asking for
  // another kind would make AcDbMemDwgFiler fail with eDwgTypeMismatch.
  AcDbSoftPointerId id;
  Acad::ErrorStatus es = readSoftPointerId(&id);
  if (es == Acad::eOk && v) *v = id;
  return es;
}

// Marks the filer as failed and returns the same status, so a caller can return the result
// directly and later reads through an in-memory filer fail too. The filer must not be null.
Acad::ErrorStatus acdbDwgReadError(AcDbDwgFiler* filer) {
  filer->setFilerStatus(Acad::eDwgReadError);
  return Acad::eDwgReadError;
}

// The database is held as a plain pointer and not deleted here, so it must outlive any use of
// database().
AcDbMemDwgFiler::AcDbMemDwgFiler(AcDb::FilerType type, AcDbDatabase* db) : type_(type), db_(db) {}
AcDbMemDwgFiler::~AcDbMemDwgFiler() = default;

void AcDbMemDwgFiler::rewind() {
  // Clears the status along with the position, so a filer that ran past its end can be read again
  // from the first value.
  pos_ = 0;
  status_ = Acad::eOk;
}

void AcDbMemDwgFiler::clear() {
  items_.clear();
  rewind();
}

Acad::ErrorStatus AcDbMemDwgFiler::put(Item item) {
  // The status is shared with reading: after a read fails, writes are refused too and nothing is
  // appended.
  if (status_ != Acad::eOk) return status_;
  items_.push_back(std::move(item));
  return Acad::eOk;
}

// The single gate for typed reads. The cursor moves only on a full match: with an Int16 then a
// Double stored, readDouble gives eDwgTypeMismatch and stays at the Int16, and even readInt16 then
// fails until the status is reset. The returned pointer points into items_, so it must be used
// before the next write or clear.
const AcDbMemDwgFiler::Item* AcDbMemDwgFiler::take(Kind kind) {
  if (status_ != Acad::eOk) return nullptr;
  if (pos_ >= static_cast<int>(items_.size())) {
    status_ = Acad::eEndOfFile;
    return nullptr;
  }
  const Item& it = items_[static_cast<size_t>(pos_)];
  if (it.kind != kind) {
    status_ = Acad::eDwgTypeMismatch;
    return nullptr;
  }
  ++pos_;
  return &it;
}

// Each integer type shares the 64-bit slot. A signed value is sign-extended going in and narrowed
// coming out, so an Int8 of -1 is held as all one bits and reads back as -1. A null output pointer
// still consumes the item.
#define VK_MEM_INT(NAME, TYPE, KIND)                                                      \
  Acad::ErrorStatus AcDbMemDwgFiler::read##NAME(TYPE* value) {                           \
    const Item* it = take(Kind::KIND);                                                   \
    if (!it) return status_;                                                             \
    if (value) *value = static_cast<TYPE>(it->bits);                                     \
    return Acad::eOk;                                                                    \
  }                                                                                      \
  Acad::ErrorStatus AcDbMemDwgFiler::write##NAME(TYPE value) {                           \
    Item it{Kind::KIND};                                                                 \
    it.bits = static_cast<Adesk::UInt64>(value);                                         \
    return put(std::move(it));                                                           \
  }

// Each type has its own Kind, so widths do not mix: a value written with writeInt16 cannot be read
// with readInt32, even though it would fit.
VK_MEM_INT(Bool, bool, kBool)
VK_MEM_INT(Int8, Adesk::Int8, kInt8)
VK_MEM_INT(UInt8, Adesk::UInt8, kUInt8)
VK_MEM_INT(Int16, Adesk::Int16, kInt16)
VK_MEM_INT(UInt16, Adesk::UInt16, kUInt16)
VK_MEM_INT(Int32, Adesk::Int32, kInt32)
VK_MEM_INT(UInt32, Adesk::UInt32, kUInt32)
VK_MEM_INT(Int64, Adesk::Int64, kInt64)
VK_MEM_INT(UInt64, Adesk::UInt64, kUInt64)
#undef VK_MEM_INT

#define VK_MEM_ID(NAME, TYPE, KIND)                                                       \
  Acad::ErrorStatus AcDbMemDwgFiler::read##NAME(TYPE* id) {                              \
    const Item* it = take(Kind::KIND);                                                   \
    if (!it) return status_;                                                             \
    if (id) {                                                                            \
      AcDbObjectId plain;                                                                \
      plain.setFromOldId(static_cast<Adesk::IntPtr>(it->bits));                          \
      *id = TYPE(plain);                                                                 \
    }                                                                                    \
    return Acad::eOk;                                                                    \
  }                                                                                      \
  Acad::ErrorStatus AcDbMemDwgFiler::write##NAME(const TYPE& id) {                       \
    Item it{Kind::KIND};                                                                 \
    it.bits = static_cast<Adesk::UInt64>(id.asOldId());                                  \
    return put(std::move(it));                                                           \
  }

VK_MEM_ID(HardOwnershipId, AcDbHardOwnershipId, kHardOwner)
VK_MEM_ID(SoftOwnershipId, AcDbSoftOwnershipId, kSoftOwner)
VK_MEM_ID(HardPointerId, AcDbHardPointerId, kHardPointer)
VK_MEM_ID(SoftPointerId, AcDbSoftPointerId, kSoftPointer)
#undef VK_MEM_ID

Acad::ErrorStatus AcDbMemDwgFiler::readString(ACHAR** value) {
  const Item* it = take(Kind::kString);
  if (!it) return status_;
  // The caller receives its own copy, so it stays valid after the filer is cleared or destroyed.
  if (value) acutNewString(it->text.c_str(), *value);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMemDwgFiler::writeString(const ACHAR* value) {
  Item it{Kind::kString};
  it.text = value ? value : L"";
  return put(std::move(it));
}

Acad::ErrorStatus AcDbMemDwgFiler::readBytes(void* buffer, Adesk::UIntPtr length) {
  if (status_ != Acad::eOk) return status_;
  // The length is compared before take, which checks only the kind and would already have moved
  // on. With 16 bytes stored and 8 requested, the result is eDwgReadError and the cursor stays
  // put. An item of another kind, or the end, falls through to take for its usual error.
  if (pos_ < static_cast<int>(items_.size()) && items_[static_cast<size_t>(pos_)].kind == Kind::kBytes &&
      items_[static_cast<size_t>(pos_)].bytes.size() != length) {
    status_ = Acad::eDwgReadError;  // asked for another length than was written
    return status_;
  }
  const Item* it = take(Kind::kBytes);
  if (!it) return status_;
  if (buffer && length) std::memcpy(buffer, it->bytes.data(), length);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMemDwgFiler::writeBytes(const void* buffer, Adesk::UIntPtr length) {
  Item it{Kind::kBytes};
  // A null buffer is filed as an empty item, which reads back only with a length of 0.
  if (buffer && length) it.bytes.assign(static_cast<const char*>(buffer), length);
  return put(std::move(it));
}

Acad::ErrorStatus AcDbMemDwgFiler::readAcDbHandle(AcDbHandle* value) {
  const Item* it = take(Kind::kHandle);
  if (!it) return status_;
  if (value) *value = AcDbHandle(it->bits);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMemDwgFiler::writeAcDbHandle(const AcDbHandle& value) {
  Item it{Kind::kHandle};
  // Kept in the same slot as integers but under its own kind, so a handle cannot be read back as a
  // UInt64.
  it.bits = value.value();
  return put(std::move(it));
}

namespace {
// Doubles, points and vectors travel in an item's three coordinates.
void toCoords(double v, double* c) { c[0] = v; }
void toCoords(const AcGePoint2d& p, double* c) { c[0] = p.x; c[1] = p.y; }
void toCoords(const AcGeVector2d& v, double* c) { c[0] = v.x; c[1] = v.y; }
void toCoords(const AcGePoint3d& p, double* c) { c[0] = p.x; c[1] = p.y; c[2] = p.z; }
void toCoords(const AcGeVector3d& v, double* c) { c[0] = v.x; c[1] = v.y; c[2] = v.z; }
void fromCoords(const double* c, double& v) { v = c[0]; }
void fromCoords(const double* c, AcGePoint2d& p) { p = AcGePoint2d(c[0], c[1]); }
void fromCoords(const double* c, AcGeVector2d& v) { v = AcGeVector2d(c[0], c[1]); }
void fromCoords(const double* c, AcGePoint3d& p) { p = AcGePoint3d(c[0], c[1], c[2]); }
void fromCoords(const double* c, AcGeVector3d& v) { v = AcGeVector3d(c[0], c[1], c[2]); }
}  // namespace

// The overloads of toCoords and fromCoords choose how many coordinates are used; those a type
// lacks stay at the Item default of 0. ARG is separate from TYPE so that doubles pass by value and
// points by const reference, matching the virtual declarations.
#define VK_MEM_COORDS(NAME, TYPE, ARG, KIND)                                              \
  Acad::ErrorStatus AcDbMemDwgFiler::read##NAME(TYPE* value) {                           \
    const Item* it = take(Kind::KIND);                                                   \
    if (!it) return status_;                                                             \
    if (value) fromCoords(it->v, *value);                                                \
    return Acad::eOk;                                                                    \
  }                                                                                      \
  Acad::ErrorStatus AcDbMemDwgFiler::write##NAME(ARG value) {                            \
    Item it{Kind::KIND};                                                                 \
    toCoords(value, it.v);                                                               \
    return put(std::move(it));                                                           \
  }

VK_MEM_COORDS(Double, double, double, kDouble)
VK_MEM_COORDS(Point2d, AcGePoint2d, const AcGePoint2d&, kPoint2d)
VK_MEM_COORDS(Point3d, AcGePoint3d, const AcGePoint3d&, kPoint3d)
VK_MEM_COORDS(Vector2d, AcGeVector2d, const AcGeVector2d&, kVector2d)
VK_MEM_COORDS(Vector3d, AcGeVector3d, const AcGeVector3d&, kVector3d)
#undef VK_MEM_COORDS

// ---- DXF filer ----
Acad::ErrorStatus AcDbDxfFiler::setError(Acad::ErrorStatus es, const ACHAR* format, ...) {
  CString text;
  // A null format records the status with an empty message.
  if (format) {
    va_list ap;
    va_start(ap, format);
    text.FormatV(format, ap);
    va_end(ap);
  }
  recordError(es, text.str());
  return es;
}

Acad::ErrorStatus AcDbDxfFiler::setError(const ACHAR* format, ...) {
  CString text;
  if (format) {
    va_list ap;
    va_start(ap, format);
    text.FormatV(format, ap);
    va_end(ap);
  }
  recordError(Acad::eInvalidDxfCode, text.str());
  return Acad::eInvalidDxfCode;
}

bool AcDbDxfFiler::atSubclassData(const ACHAR* subClassName) {
  // A filer already in error answers false without reading, so the caller should look at
  // filerStatus to tell this from a different marker.
  if (!subClassName || filerStatus() != Acad::eOk) return false;
  resbuf rb;
  std::memset(&rb, 0, sizeof(rb));
  if (readItem(&rb) != Acad::eOk) {
    if (filerStatus() != Acad::eOk) return false;
    return false;
  }
  // The code is tested first because resval is a union: rstring is meaningful only for a string
  // group. The name comparison is case-sensitive.
  if (rb.restype == AcDb::kDxfSubclass && rb.resval.rstring && std::wcscmp(rb.resval.rstring, subClassName) == 0)
    return true;
  // Uses up the single step back, so after a false answer the caller cannot also push back an item
  // it read earlier.
  pushBackItem();
  return false;
}

bool AcDbDxfFiler::atExtendedData() {
  if (atEOF()) return true;
  resbuf rb;
  std::memset(&rb, 0, sizeof(rb));
  // A failed read counts as the end of the fields, so a loop that reads until this returns true
  // also stops on an error.
  if (readItem(&rb) != Acad::eOk) return true;
  bool xdata = rb.restype >= 1000;
  pushBackItem();
  return xdata;
}

namespace {
// Zeroing everything leaves rbnext null and the unused parts of resval at 0, which the writers
// below rely on, for instance for the z of a 2d point.
resbuf makeRb(int code) {
  resbuf rb;
  std::memset(&rb, 0, sizeof(rb));
  rb.restype = static_cast<short>(code);
  return rb;
}

// An integer group: the value goes to the slot of the code's own integer kind, or to the one of
// its own width (`own`) when the code holds no integer.
template <class T>
resbuf integerRb(int code, T value, AcRbKind own) {
  resbuf rb = makeRb(code);
  AcRbKind kind = acutRbKind(code);
  // The code decides over the caller's type: writeBool under an Int32 code stores its 1 in rlong,
  // not rint. The value must fit the code's slot, since 70000 under an Int16 code would be stored
  // as 4464.
  if (kind != AcRbKind::kInt16 && kind != AcRbKind::kInt32 && kind != AcRbKind::kInt64) kind = own;
  switch (kind) {
    case AcRbKind::kInt16: rb.resval.rint = static_cast<short>(value); break;
    case AcRbKind::kInt32: rb.resval.rlong = static_cast<Adesk::Int32>(value); break;
    // Only kInt64 arrives here, as the callers pass one of the three integer kinds as own.
    default: rb.resval.mnInt64 = value; break;
  }
  return rb;
}
}  // namespace

Acad::ErrorStatus AcDbDxfFiler::writeVector2d(int code, const AcGeVector2d& value, int precision) {
  // Goes through writePoint2d so that the item is marked planar and no z is implied.
  return writePoint2d(code, AcGePoint2d(value.x, value.y), precision);
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, const AcDbObjectId& id) {
  resbuf rb = makeRb(code);
  // The same form readItem delivers for ids; setFromOldId turns it back.
  rb.resval.rlname[0] = id.asOldId();
  return writeItem(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeString(int code, const ACHAR* value) {
  resbuf rb = makeRb(code);
  // The cast only satisfies the resbuf field type. The pointer is borrowed for the call, so a
  // writeItem that keeps the item must copy the text, as AcDbMemDxfFiler does.
  rb.resval.rstring = const_cast<ACHAR*>(value ? value : L"");
  return writeItem(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeBool(int code, bool value) { return writeInt16(code, value ? 1 : 0); }

Acad::ErrorStatus AcDbDxfFiler::writeInt8(int code, Adesk::Int8 value) { return writeInt16(code, value); }

Acad::ErrorStatus AcDbDxfFiler::writeInt16(int code, Adesk::Int16 value) {
  return writeItem(integerRb(code, value, AcRbKind::kInt16));
}

Acad::ErrorStatus AcDbDxfFiler::writeUInt16(int code, Adesk::UInt16 value) {
  // Widened first, so 40000 stays positive under an Int32 code.
  return writeInt32(code, static_cast<Adesk::Int32>(value));
}

Acad::ErrorStatus AcDbDxfFiler::writeInt32(int code, Adesk::Int32 value) {
  return writeItem(integerRb(code, value, AcRbKind::kInt32));
}

Acad::ErrorStatus AcDbDxfFiler::writeUInt32(int code, Adesk::UInt32 value) {
  return writeInt32(code, static_cast<Adesk::Int32>(value));
}

Acad::ErrorStatus AcDbDxfFiler::writeInt64(int code, Adesk::Int64 value) {
  return writeItem(integerRb(code, value, AcRbKind::kInt64));
}

Acad::ErrorStatus AcDbDxfFiler::writeHandle(int code, const AcDbHandle& value) {
  // A temporary returned by text() lasts until the full expression ends, so the pointer is valid
  // throughout writeString.
  return writeString(code, value.text().GetString());
}

Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value, int) {
  resbuf rb = makeRb(code);
  // Stored in rreal whatever the code, so the code must be one that holds a real. The precision is
  // ignored here; a filer that formats text can override this to use it.
  rb.resval.rreal = value;
  return writeItem(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeAngle(int code, double radians, int precision) {
  // Pi/2 is written as 90. The angle is not brought into one turn, so -pi/2 becomes -90.
  return writeDouble(code, radians * 180.0 / vkgeo::kPi, precision);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& value, int) {
  resbuf rb = makeRb(code);
  rb.resval.rpoint[0] = value.x;
  rb.resval.rpoint[1] = value.y;
  rb.resval.rpoint[2] = value.z;
  return writeItem(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& value, int precision) {
  return writePoint3d(code, AcGePoint3d(value.x, value.y, value.z), precision);
}

Acad::ErrorStatus AcDbDxfFiler::writeBytes(int code, const void* data, Adesk::UIntPtr length) {
  // The length field clen is a short, whose largest value is 32767; 32768 would turn negative. The
  // cast in the message matches %u, because UIntPtr can be wider than unsigned.
  if (length > 32767) return setError(Acad::eInvalidInput, L"binary chunk of %u bytes is too long",
                                      static_cast<unsigned>(length));
  resbuf rb = makeRb(code);
  rb.resval.rbinary.clen = static_cast<short>(length);
  rb.resval.rbinary.buf = const_cast<char*>(static_cast<const char*>(data));
  return writeItem(rb);
}

// ---- in-memory DXF filer ----
AcDbMemDxfFiler::AcDbMemDxfFiler(AcDbDatabase* db, AcDb::FilerType type) : db_(db), type_(type) {}
AcDbMemDxfFiler::~AcDbMemDxfFiler() = default;

void AcDbMemDxfFiler::append(const resbuf& item, bool planar) {
  Item it;
  // The filer owns a deep copy, released with acutRelRb rather than delete; copies of an Item
  // share that one buffer. Neither the status nor the group code is checked here, unlike in
  // writeItem.
  it.rb = std::shared_ptr<resbuf>(acutRbCopyOne(item), [](resbuf* rb) { acutRelRb(rb); });
  it.planar = planar;
  items_.push_back(std::move(it));
}

// Leaves the status alone, unlike the DWG filer's rewind: after an error, resetFilerStatus is
// needed as well before items can be read.
void AcDbMemDxfFiler::rewind() {
  pos_ = 0;
  canPushBack_ = false;
}

void AcDbMemDxfFiler::clear() {
  items_.clear();
  rewind();
  resetFilerStatus();
}

void AcDbMemDxfFiler::resetFilerStatus() {
  status_ = Acad::eOk;
  message_.clear();
}

void AcDbMemDxfFiler::recordError(Acad::ErrorStatus es, const std::wstring& message) {
  // Replaces any earlier status and message.
  status_ = es;
  message_ = message;
}

Acad::ErrorStatus AcDbMemDxfFiler::readItem(resbuf* pItem) {
  if (status_ != Acad::eOk) return status_;
  if (pos_ >= items_.size()) {
    // Reaching the end is returned but not recorded, so the filer stays usable. It does cancel the
    // step back over the last item.
    canPushBack_ = false;
    return Acad::eEndOfFile;
  }
  const resbuf& src = *items_[pos_++].rb;
  canPushBack_ = true;
  if (pItem) {
    // The string and binary data stay the filer's.
    pItem->restype = src.restype;
    // A shallow copy: the caller must not release the strings or binary data, which last only
    // while the filer holds the item.
    pItem->resval = src.resval;
    pItem->rbnext = nullptr;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMemDxfFiler::pushBackItem() {
  // One step back per read: after reading item 0 the first call returns the cursor from 1 to 0,
  // and a second gives eInvalidInput. The zero test keeps the unsigned pos_ from wrapping.
  if (!canPushBack_ || pos_ == 0) return Acad::eInvalidInput;
  --pos_;
  canPushBack_ = false;
  return Acad::eOk;
}

bool AcDbMemDxfFiler::atEOF() { return pos_ >= items_.size(); }

Acad::ErrorStatus AcDbMemDxfFiler::writeItem(const resbuf& item) {
  if (status_ != Acad::eOk) return status_;
  // An unknown code stores nothing and its error sticks, so the writes that follow are refused as
  // well.
  if (acutRbKind(item.restype) == AcRbKind::kUnknown)
    return setError(Acad::eInvalidDxfCode, L"group code %d is not a known code", static_cast<int>(item.restype));
  append(item, false);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMemDxfFiler::writePoint2d(int code, const AcGePoint2d& value, int) {
  if (status_ != Acad::eOk) return status_;
  resbuf rb = makeRb(code);
  rb.resval.rpoint[0] = value.x;
  rb.resval.rpoint[1] = value.y;
  // Stricter than writeItem, which accepts any known code: here the code must hold a point.
  if (acutRbKind(code) != AcRbKind::kPoint)
    return setError(Acad::eInvalidDxfCode, L"group code %d does not hold a point", code);
  // Calls append directly because writeItem would store the item as not planar.
  append(rb, true);
  return Acad::eOk;
}
