// Result-buffer chains: type classification, building, copying and release.
#include "arx/db/resbuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

// Maps type codes to the member of the resval union they use, and builds, copies, compares and
// frees chains on that one mapping. acutBuildList and acutRbCopyOne get zeroed nodes from
// acutNewRb and give each its own strings and binary chunks, which acutRelRb later frees. A kind
// that gains heap data therefore needs matching cases in build, copy, compare and free. The
// classifier tests rising upper bounds, so a range starts where the previous test stopped: 40
// fails c <= 19, passes c <= 59 and is real. Single codes must be tested before the range that
// would swallow them.
AcRbKind acutRbKind(int c) {
  if (c >= 5000) {
    switch (c) {
      case RTREAL: case RTANG: case RTORINT: return AcRbKind::kReal;
      case RTPOINT: case RT3DPOINT: return AcRbKind::kPoint;
      case RTSHORT: return AcRbKind::kInt16;
      case RTSTR: case RTDXF0: return AcRbKind::kString;
      case RTENAME: case RTPICKS: return AcRbKind::kName;
      case RTLONG: return AcRbKind::kInt32;
      case RTINT64: return AcRbKind::kInt64;
      case RTNONE: case RTLB: case RTLE: case RTDOTE: case RTNIL: case RTT: case RTVOID: return AcRbKind::kNone;
      default: return AcRbKind::kUnknown;
    }
  }
  if (c < 0) {
    switch (c) {
      case -1: case -2: return AcRbKind::kName;
      case -3: case -5: case -6: return AcRbKind::kNone;
      case -4: return AcRbKind::kString;
      default: return AcRbKind::kUnknown;
    }
  }
  if (c <= 9) return AcRbKind::kString;
  if (c <= 18) return AcRbKind::kPoint;
  if (c == 19) return AcRbKind::kUnknown;
  if (c <= 59) return AcRbKind::kReal;
  if (c <= 79) return AcRbKind::kInt16;
  if (c <= 89) return AcRbKind::kUnknown;
  if (c <= 99) return AcRbKind::kInt32;
  // 105 is a lone string code; 103, 104 and 106 to 109 fall through to the next test and are
  // unknown.
  if (c <= 102 || c == 105) return AcRbKind::kString;
  if (c <= 109) return AcRbKind::kUnknown;
  if (c <= 119) return AcRbKind::kPoint;
  if (c <= 149) return AcRbKind::kReal;
  if (c <= 159) return AcRbKind::kUnknown;
  if (c <= 169) return AcRbKind::kInt64;
  if (c <= 179) return AcRbKind::kInt16;
  if (c <= 209) return AcRbKind::kUnknown;
  if (c <= 219) return AcRbKind::kPoint;
  if (c <= 239) return AcRbKind::kReal;
  if (c <= 269) return AcRbKind::kUnknown;
  if (c <= 299) return AcRbKind::kInt16;
  if (c <= 309) return AcRbKind::kString;
  if (c <= 319) return AcRbKind::kBinary;
  if (c <= 329) return AcRbKind::kString;
  if (c <= 369) return AcRbKind::kName;
  if (c <= 389) return AcRbKind::kInt16;
  if (c <= 399) return AcRbKind::kString;
  if (c <= 409) return AcRbKind::kInt16;
  if (c <= 419) return AcRbKind::kString;
  if (c <= 429) return AcRbKind::kInt32;
  if (c <= 439) return AcRbKind::kString;
  if (c <= 459) return AcRbKind::kInt32;
  if (c <= 469) return AcRbKind::kReal;
  if (c <= 481) return AcRbKind::kString;
  if (c == 999) return AcRbKind::kString;
  if (c < 1000) return AcRbKind::kUnknown;
  // Must come before the string range below, which would otherwise claim 1004 and make the release
  // code treat a binary chunk as text.
  if (c == 1004) return AcRbKind::kBinary;
  if (c <= 1009) return AcRbKind::kString;
  if (c <= 1019) return AcRbKind::kPoint;
  if (c <= 1059) return AcRbKind::kReal;
  if (c <= 1070) return AcRbKind::kInt16;
  if (c == 1071) return AcRbKind::kInt32;
  return AcRbKind::kUnknown;
}

// Copies n + 1 characters so the terminator comes along. Null stays null, so callers that need an
// empty string must pass one.
static ACHAR* dupString(const ACHAR* s) {
  if (!s) return nullptr;
  size_t n = std::wcslen(s);
  ACHAR* r = new ACHAR[n + 1];
  std::wmemcpy(r, s, n + 1);
  return r;
}

// Zeroing the whole node leaves rbnext and the pointers in the union null, so a node can be
// released before any value has been stored in it.
resbuf* acutNewRb(int restype) {
  resbuf* rb = new resbuf;
  std::memset(rb, 0, sizeof(resbuf));
  rb->restype = static_cast<short>(restype);
  return rb;
}

// Goes by the current restype, so a node's type must still match the union member that was filled
// when it is released.
static void freeValue(resbuf* rb) {
  switch (acutRbKind(rb->restype)) {
    case AcRbKind::kString: delete[] rb->resval.rstring; rb->resval.rstring = nullptr; break;
    case AcRbKind::kBinary: delete[] rb->resval.rbinary.buf; rb->resval.rbinary.buf = nullptr; break;
    default: break;
  }
}

int acutRelRb(resbuf* rb) {
  if (!rb) return RTERROR;
  while (rb) {
    // The successor is read first because rb is gone after the delete.
    resbuf* next = rb->rbnext;
    freeValue(rb);
    delete rb;
    rb = next;
  }
  return RTNORM;
}

// Reads a type, then the value its kind calls for, until 0 or RTNONE. For example (1, L"A", 70, 5,
// 0) gives a string node "A" followed by an int16 node 5. The caller owns the returned chain; a
// list that starts with the end mark gives nullptr.
resbuf* acutBuildList(int restype, ...) {
  va_list ap;
  va_start(ap, restype);
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  int type = restype;
  while (type != 0 && type != RTNONE) {
    AcRbKind kind = acutRbKind(type);
    // The size of an unknown value cannot be told, so the argument list cannot be advanced past
    // it. The nodes built so far are released.
    if (kind == AcRbKind::kUnknown) {
      va_end(ap);
      acutRelRb(head);
      return nullptr;
    }
    resbuf* rb = acutNewRb(type);
    switch (kind) {
      case AcRbKind::kString: rb->resval.rstring = dupString(va_arg(ap, const ACHAR*)); break;
      case AcRbKind::kReal: rb->resval.rreal = va_arg(ap, double); break;
      case AcRbKind::kPoint: {
        const ads_real* p = va_arg(ap, const ads_real*);
        // A null pointer leaves the point at the zeros set by acutNewRb.
        if (p) for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = p[i];
        break;
      }
      // A short arrives as int through the variable arguments, so it has to be read as int and
      // narrowed afterwards.
      case AcRbKind::kInt16: rb->resval.rint = static_cast<short>(va_arg(ap, int)); break;
      case AcRbKind::kInt32: rb->resval.rlong = static_cast<Adesk::Int32>(va_arg(ap, int)); break;
      case AcRbKind::kInt64: rb->resval.mnInt64 = va_arg(ap, Adesk::Int64); break;
      case AcRbKind::kName: {
        const Adesk::Int64* n = va_arg(ap, const Adesk::Int64*);
        if (n) { rb->resval.rlname[0] = n[0]; rb->resval.rlname[1] = n[1]; }
        break;
      }
      case AcRbKind::kBinary: {
        const ads_binary* b = va_arg(ap, const ads_binary*);
        if (b && b->clen > 0 && b->buf) {
          rb->resval.rbinary.clen = b->clen;
          rb->resval.rbinary.buf = new char[static_cast<size_t>(b->clen)];
          std::memcpy(rb->resval.rbinary.buf, b->buf, static_cast<size_t>(b->clen));
        }
        break;
      }
      // Kinds without a value must take no argument here, or the next type code would be read as
      // data.
      default: break;
    }
    if (tail) tail->rbnext = rb; else head = rb;
    tail = rb;
    type = va_arg(ap, int);
  }
  va_end(ap);
  return head;
}

int acutNewString(const ACHAR* text, ACHAR*& out) {
  out = dupString(text ? text : L"");
  return RTNORM;
}

// The copy is made before the old string is freed, so text may point into inOut itself.
int acutUpdString(const ACHAR* text, ACHAR*& inOut) {
  ACHAR* fresh = dupString(text ? text : L"");
  delete[] inOut;
  inOut = fresh;
  return RTNORM;
}

int acutDelString(ACHAR*& text) {
  delete[] text;
  text = nullptr;
  return RTNORM;
}

resbuf* acutRbCopyOne(const resbuf& src) {
  resbuf* rb = acutNewRb(src.restype);
  // Copies the union as a whole, which settles the plain values. The cases below then replace
  // owned pointers, so two nodes do not free the same buffer. rbnext stays null.
  rb->resval = src.resval;
  switch (acutRbKind(src.restype)) {
    case AcRbKind::kString: rb->resval.rstring = dupString(src.resval.rstring); break;
    case AcRbKind::kBinary:
      rb->resval.rbinary.buf = nullptr;
      rb->resval.rbinary.clen = 0;
      if (src.resval.rbinary.clen > 0 && src.resval.rbinary.buf) {
        rb->resval.rbinary.clen = src.resval.rbinary.clen;
        rb->resval.rbinary.buf = new char[static_cast<size_t>(src.resval.rbinary.clen)];
        std::memcpy(rb->resval.rbinary.buf, src.resval.rbinary.buf, static_cast<size_t>(src.resval.rbinary.clen));
      }
      break;
    default: break;
  }
  return rb;
}

resbuf* acutRbCopy(const resbuf* rb) {
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  for (; rb; rb = rb->rbnext) {
    resbuf* c = acutRbCopyOne(*rb);
    if (tail) tail->rbnext = c; else head = c;
    tail = c;
  }
  return head;
}

// The kind is taken from a alone, so the caller must have checked that both types match.
static bool sameValue(const resbuf& a, const resbuf& b) {
  switch (acutRbKind(a.restype)) {
    case AcRbKind::kString: {
      // Null and empty strings count as equal.
      const ACHAR* x = a.resval.rstring ? a.resval.rstring : L"";
      const ACHAR* y = b.resval.rstring ? b.resval.rstring : L"";
      return std::wcscmp(x, y) == 0;
    }
    // Reals and points are compared exactly, without a tolerance.
    case AcRbKind::kReal: return a.resval.rreal == b.resval.rreal;
    case AcRbKind::kPoint:
      return a.resval.rpoint[0] == b.resval.rpoint[0] && a.resval.rpoint[1] == b.resval.rpoint[1] &&
             a.resval.rpoint[2] == b.resval.rpoint[2];
    case AcRbKind::kInt16: return a.resval.rint == b.resval.rint;
    case AcRbKind::kInt32: return a.resval.rlong == b.resval.rlong;
    case AcRbKind::kInt64: return a.resval.mnInt64 == b.resval.mnInt64;
    case AcRbKind::kName: return a.resval.rlname[0] == b.resval.rlname[0] && a.resval.rlname[1] == b.resval.rlname[1];
    case AcRbKind::kBinary:
      return a.resval.rbinary.clen == b.resval.rbinary.clen &&
             (a.resval.rbinary.clen <= 0 ||
              std::memcmp(a.resval.rbinary.buf, b.resval.rbinary.buf, static_cast<size_t>(a.resval.rbinary.clen)) == 0);
    case AcRbKind::kNone: return true;
    case AcRbKind::kUnknown: return std::memcmp(&a.resval, &b.resval, sizeof(a.resval)) == 0;
  }
  return false;
}

bool acutRbEqual(const resbuf* a, const resbuf* b) {
  for (; a && b; a = a->rbnext, b = b->rbnext)
    if (a->restype != b->restype || !sameValue(*a, *b)) return false;
  // Both chains must run out together; a chain that is only the beginning of the other is not
  // equal. Two null chains are equal.
  return !a && !b;
}

int acutRbLength(const resbuf* rb) {
  int n = 0;
  for (; rb; rb = rb->rbnext) ++n;
  return n;
}
