// Result buffers: the linked value lists of xdata, xrecords, selection filters and
// command arguments, with the calls that build, copy and release them.
// REAL: every chain is owned memory; acutRelRb frees strings and binary chunks too.
#pragma once

#include "arx/acad.h"

struct ads_binary {
  short clen;
  char* buf;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    Adesk::Int64 rlname[2];
    Adesk::Int32 rlong;
    Adesk::Int64 mnInt64;
    ads_binary rbinary;
    unsigned char ihandle[8];
  } resval;
};

// Which member of resval a restype uses. DXF group codes and the RT codes both map here;
// a code outside every known range is kUnknown and is refused wherever values are stored.
enum class AcRbKind { kUnknown, kNone, kString, kReal, kPoint, kInt16, kInt32, kInt64, kName, kBinary };
AcRbKind acutRbKind(int restype);

// A fresh zeroed buffer of the given type (rbnext null, no string).
resbuf* acutNewRb(int restype);
// Frees a whole chain, its strings and binary chunks. Returns RTNORM (RTERROR for null).
int acutRelRb(resbuf* rb);
// Builds a chain from (type, value) pairs ended by 0 or RTNONE. Strings are copied.
// Values by kind: string const ACHAR*; real double; point const ads_real* (3 values);
// int16 and int32 int; int64 Adesk::Int64; name const Adesk::Int64* (2 values);
// binary const ads_binary*; RTLB/RTLE/RTDOTE/RTNIL/RTT/RTVOID take no value.
// An unknown type gives nullptr and builds nothing.
resbuf* acutBuildList(int restype, ...);

// Strings handed out by the SDK calls (getName, readString, layer()...) are freed with
// acutDelString (delete[] is the same thing).
int acutNewString(const ACHAR* text, ACHAR*& out);
int acutUpdString(const ACHAR* text, ACHAR*& inOut);
int acutDelString(ACHAR*& text);

// Deep copy of a chain (nullptr for nullptr).
resbuf* acutRbCopy(const resbuf* rb);
// Deep copy of one buffer, without its successors.
resbuf* acutRbCopyOne(const resbuf& rb);
// Same types and values, element by element.
bool acutRbEqual(const resbuf* a, const resbuf* b);
int acutRbLength(const resbuf* rb);

// Owns a chain for the length of a scope.
class AcRbHolder {
 public:
  explicit AcRbHolder(resbuf* rb = nullptr) : rb_(rb) {}
  ~AcRbHolder() { acutRelRb(rb_); }
  AcRbHolder(const AcRbHolder&) = delete;
  AcRbHolder& operator=(const AcRbHolder&) = delete;
  resbuf* get() const { return rb_; }
  resbuf* release() { resbuf* r = rb_; rb_ = nullptr; return r; }
  void reset(resbuf* rb = nullptr) { if (rb != rb_) { acutRelRb(rb_); rb_ = rb; } }

 private:
  resbuf* rb_;
};
