// AcDbHandle: an object's permanent 64-bit name in its drawing, written as hex text.
// REAL: text both ways; text that is not 1 to 16 hex digits is refused.
#pragma once

#include <cstddef>
#include <functional>

#include "arx/acad.h"
#include "mfc/cstring.h"

class AcDbHandle {
 public:
  AcDbHandle() = default;
  AcDbHandle(Adesk::UInt64 value) : value_(value) {}
  AcDbHandle(int value) : value_(static_cast<Adesk::UInt32>(value)) {}
  AcDbHandle(int lo, int hi)
      : value_((static_cast<Adesk::UInt64>(static_cast<Adesk::UInt32>(hi)) << 32) | static_cast<Adesk::UInt32>(lo)) {}
  // Hex text ("2F", upper or lower case). Text that is not hex gives the null handle;
  // use fromText to tell that apart.
  explicit AcDbHandle(const ACHAR* hexText);

  // False, with out untouched, unless the text is 1 to 16 hex digits and nothing else.
  static bool fromText(const ACHAR* hexText, AcDbHandle& out);

  bool isNull() const { return value_ == 0; }
  void setNull() { value_ = 0; }
  Adesk::UInt64 value() const { return value_; }
  explicit operator Adesk::UInt64() const { return value_; }
  Adesk::UInt32 low() const { return static_cast<Adesk::UInt32>(value_); }
  Adesk::UInt32 high() const { return static_cast<Adesk::UInt32>(value_ >> 32); }

  // Upper-case hex without leading zeros ("0" for null). False when the buffer is too small
  // (17 characters always suffice); the buffer then holds an empty string.
  bool getIntoAsciiBuffer(ACHAR* buffer, size_t bufferLength) const;
  CString text() const;

  AcDbHandle& operator++() { ++value_; return *this; }
  AcDbHandle operator++(int) { AcDbHandle old = *this; ++value_; return old; }
  AcDbHandle operator+(Adesk::UInt64 n) const { return AcDbHandle(value_ + n); }

  friend bool operator==(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ == b.value_; }
  friend bool operator!=(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ != b.value_; }
  friend bool operator<(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ < b.value_; }
  friend bool operator>(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ > b.value_; }
  friend bool operator<=(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ <= b.value_; }
  friend bool operator>=(const AcDbHandle& a, const AcDbHandle& b) { return a.value_ >= b.value_; }

 private:
  Adesk::UInt64 value_ = 0;
};

template <>
struct std::hash<AcDbHandle> {
  size_t operator()(const AcDbHandle& h) const noexcept { return std::hash<Adesk::UInt64>()(h.value()); }
};
