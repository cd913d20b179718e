// Xrecords: a validated chain of typed values.
#include "arx/db/xrecord.h"

#include "arx/db/dbread.h"

VK_DEFINE_STANDARD(AcDbXrecord, AcDbObject, L"XRECORD")

namespace {
// The file's rules for xrecord data: codes 1-369 except the handle codes 5 and 105.
bool dataCode(int code) {
  // 100 would read back as a subclass marker, so it is refused as data too. 102 is
  // data here: applications keep named values as 102 groups, and the record's own
  // 102 groups all come before its marker.
  if (code < 1 || code > 369 || code == 5 || code == 105 || code == 100) return false;
  AcRbKind k = acutRbKind(code);
  return k != AcRbKind::kUnknown && k != AcRbKind::kNone;
}

bool validChain(const resbuf* rb) {
  for (; rb; rb = rb->rbnext) {
    if (!dataCode(rb->restype)) return false;
    if (acutRbKind(rb->restype) == AcRbKind::kString && !rb->resval.rstring) return false;
  }
  return true;
}
}  // namespace

AcDbXrecord::~AcDbXrecord() { acutRelRb(data_); }

Acad::ErrorStatus AcDbXrecord::rbChain(resbuf** ppRb, AcDbDatabase*) const {
  if (!ppRb) return Acad::eNullObjectPointer;
  *ppRb = acutRbCopy(data_);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::setFromRbChain(const resbuf& pRb, AcDbDatabase*) {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  if (pRb.restype == RTNONE && !pRb.rbnext) return clear();
  if (!validChain(&pRb)) return Acad::eInvalidDxfCode;
  resbuf* copy = acutRbCopy(&pRb);
  acutRelRb(data_);
  data_ = copy;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::clear() {
  if (!assertWriteEnabled()) return Acad::eNotOpenForWrite;
  acutRelRb(data_);
  data_ = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  return acdbFileOutChain(f, data_);
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(f);
  if (es != Acad::eOk) return es;
  resbuf* chain = nullptr;
  if ((es = acdbFileInChain(f, chain)) != Acad::eOk) return es;
  if (!validChain(chain)) {
    acutRelRb(chain);
    return acdbDwgReadError(f);
  }
  acutRelRb(data_);
  data_ = chain;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* f) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeString(AcDb::kDxfSubclass, L"AcDbXrecord");
  f->writeInt16(280, 1);
  for (const resbuf* rb = data_; rb; rb = rb->rbnext) f->writeItem(*rb);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* f) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(f);
  if (es != Acad::eOk) return es;
  if ((es = acdbExpectSubclass(f, L"AcDbXrecord")) != Acad::eOk) return es;
  AcRbHolder chain;
  resbuf* tail = nullptr;
  bool first = true;
  es = acdbReadGroups(f, [&](const resbuf& rb) -> Acad::ErrorStatus {
    // The cloning flag leads the data; every later 280 is data.
    if (first && rb.restype == 280) {
      first = false;
      return Acad::eOk;
    }
    first = false;
    if (!dataCode(rb.restype))
      return f->setError(Acad::eInvalidDxfCode, L"\ngroup code %d cannot be xrecord data", static_cast<int>(rb.restype));
    resbuf* c = acutRbCopyOne(rb);
    if (tail) tail->rbnext = c; else chain.reset(c);
    tail = c;
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  acutRelRb(data_);
  data_ = chain.release();
  return Acad::eOk;
}
