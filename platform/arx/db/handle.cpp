// Handle text in both directions.
#include "arx/db/handle.h"

#include <cwchar>

// Builds the value in v and assigns out last, so a bad character halfway through leaves out as it
// was.
bool AcDbHandle::fromText(const ACHAR* hexText, AcDbHandle& out) {
  if (!hexText || !*hexText) return false;
  Adesk::UInt64 v = 0;
  int digits = 0;
  for (const ACHAR* p = hexText; *p; ++p) {
    int d;
    if (*p >= L'0' && *p <= L'9') d = *p - L'0';
    else if (*p >= L'A' && *p <= L'F') d = *p - L'A' + 10;
    else if (*p >= L'a' && *p <= L'f') d = *p - L'a' + 10;
    else return false;
    // Leading zeros do not count towards the 16 digits a 64-bit handle holds.
    if (digits > 0 || d != 0) ++digits;
    // Checked before the shift, which would otherwise push the top digit out of the 64 bits.
    if (digits > 16) return false;
    v = (v << 4) | static_cast<Adesk::UInt64>(d);
  }
  out = AcDbHandle(v);
  return true;
}

AcDbHandle::AcDbHandle(const ACHAR* hexText) {
  AcDbHandle h;
  if (fromText(hexText, h)) value_ = h.value_;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t bufferLength) const {
  if (!buffer || bufferLength == 0) return false;
  // Room for 16 digits and the terminator.
  ACHAR tmp[17];
  int n = 0;
  Adesk::UInt64 v = value_;
  // Runs at least once, so zero yields "0". Digits come out lowest first: 0x2F gives F, then 2,
  // and the copy below reverses them.
  do {
    tmp[n++] = L"0123456789ABCDEF"[v & 0xF];
    v >>= 4;
  } while (v != 0);
  if (static_cast<size_t>(n) + 1 > bufferLength) {
    buffer[0] = L'\0';
    return false;
  }
  for (int i = 0; i < n; ++i) buffer[i] = tmp[n - 1 - i];
  buffer[n] = L'\0';
  return true;
}

CString AcDbHandle::text() const {
  ACHAR buf[17];
  getIntoAsciiBuffer(buf, 17);
  return CString(buf);
}
