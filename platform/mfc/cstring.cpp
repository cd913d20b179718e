// CString behaviour, and the UTF-8 conversions the transcript and files use.
#include "mfc/cstring.h"

#include <algorithm>
#include <cwctype>
#include <vector>

std::string WideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t wc : text) {
    auto c = static_cast<char32_t>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::wstring Utf8ToWide(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(text[i]);
    char32_t c;
    int extra;
    if (b < 0x80) { c = b; extra = 0; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; extra = 1; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; extra = 2; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; extra = 3; }
    else { out += L'\uFFFD'; ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= n) { ok = false; break; }
      auto cb = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cb & 0xC0) != 0x80) { ok = false; break; }
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) { out += L'\uFFFD'; ++i; continue; }
    out += static_cast<wchar_t>(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

std::wstring TranslateWideFormat(const wchar_t* format) {
  std::wstring out;
  if (!format) return out;
  for (const wchar_t* p = format; *p; ++p) {
    if (*p != L'%') { out += *p; continue; }
    out += *p++;
    if (*p == L'%') { out += *p; continue; }
    // flags, width, precision
    while (*p && std::wcschr(L"-+ #0123456789.*", *p)) out += *p++;
    // MSVC length prefixes
    bool narrow = false, wide = false;
    if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') { out += L"ll"; p += 3; }
    else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') { p += 3; }
    else if (*p == L'h' && (p[1] == L's' || p[1] == L'c')) { narrow = true; ++p; }
    else if (*p == L'l' && (p[1] == L's' || p[1] == L'c')) { wide = true; ++p; }
    else { while (*p && std::wcschr(L"hlLqjzt", *p)) out += *p++; }
    if (!*p) break;
    switch (*p) {
      case L's': out += narrow ? L"s" : L"ls"; (void)wide; break;
      case L'c': out += narrow ? L"c" : L"lc"; break;
      case L'S': out += L"s"; break;
      case L'C': out += L"c"; break;
      default: out += *p; break;
    }
  }
  return out;
}

wchar_t* CString::GetBuffer(int min_length) {
  if (min_length > GetLength()) s_.resize(static_cast<size_t>(min_length), L'\0');
  return s_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  s_.resize(static_cast<size_t>(std::max(0, length)), L'\0');
  return s_.data();
}

void CString::ReleaseBuffer(int new_length) {
  if (new_length < 0) {
    s_.resize(std::wcslen(s_.c_str()));
  } else {
    s_.resize(static_cast<size_t>(new_length));
  }
}

void CString::FormatV(const wchar_t* format, va_list args) {
  s_.clear();
  AppendFormatV(format, args);
}

void CString::AppendFormatV(const wchar_t* format, va_list args) {
  const std::wstring fmt = TranslateWideFormat(format);
  std::vector<wchar_t> buf(256);
  for (;;) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vswprintf(buf.data(), buf.size(), fmt.c_str(), copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < buf.size()) {
      s_.append(buf.data(), static_cast<size_t>(n));
      return;
    }
    // vswprintf gives -1 both for a short buffer and for a bad conversion.
    if (buf.size() > (1u << 22)) return;
    buf.resize(buf.size() * 4);
  }
}

void CString::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

CString CString::Left(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(s_.substr(0, static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
  count = std::clamp(count, 0, GetLength());
  return CString(s_.substr(s_.size() - static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  first = std::clamp(first, 0, GetLength());
  count = std::clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  size_t n = s_.find_first_not_of(chars ? chars : L"");
  return CString(s_.substr(0, n));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  size_t n = s_.find_first_of(chars ? chars : L"");
  return CString(s_.substr(0, n));
}

CString CString::Tokenize(const wchar_t* tokens, int& start) const {
  if (start < 0 || start >= GetLength()) { start = -1; return CString(); }
  const wchar_t* t = tokens ? tokens : L"";
  size_t b = s_.find_first_not_of(t, static_cast<size_t>(start));
  if (b == std::wstring::npos) { start = -1; return CString(); }
  size_t e = s_.find_first_of(t, b);
  if (e == std::wstring::npos) e = s_.size();
  start = static_cast<int>(e + 1 > s_.size() ? s_.size() : e + 1);
  return CString(s_.substr(b, e - b));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  size_t p = s_.find(ch, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  size_t p = s_.find(sub, static_cast<size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t p = s_.rfind(ch);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const wchar_t* chars) const {
  size_t p = s_.find_first_of(chars ? chars : L"");
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::Replace(wchar_t old_ch, wchar_t new_ch) {
  int n = 0;
  for (auto& c : s_) if (c == old_ch) { c = new_ch; ++n; }
  return n;
}

int CString::Replace(const wchar_t* old_s, const wchar_t* new_s) {
  if (!old_s || !*old_s) return 0;
  std::wstring from(old_s), to(new_s ? new_s : L"");
  int n = 0;
  size_t pos = 0;
  while ((pos = s_.find(from, pos)) != std::wstring::npos) {
    s_.replace(pos, from.size(), to);
    pos += to.size();
    ++n;
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  auto before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t ch) {
  index = std::clamp(index, 0, GetLength());
  s_.insert(s_.begin() + index, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
  index = std::clamp(index, 0, GetLength());
  if (s) s_.insert(static_cast<size_t>(index), s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  if (index >= 0 && index < GetLength() && count > 0)
    s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

static bool IsSpace(wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; }

CString& CString::TrimLeft() {
  size_t i = 0;
  while (i < s_.size() && IsSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}
CString& CString::TrimRight() {
  while (!s_.empty() && IsSpace(s_.back())) s_.pop_back();
  return *this;
}
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::TrimLeft(wchar_t ch) {
  size_t i = 0;
  while (i < s_.size() && s_[i] == ch) ++i;
  s_.erase(0, i);
  return *this;
}
CString& CString::TrimRight(wchar_t ch) {
  while (!s_.empty() && s_.back() == ch) s_.pop_back();
  return *this;
}
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::TrimLeft(const wchar_t* chars) {
  size_t i = s_.find_first_not_of(chars ? chars : L"");
  s_.erase(0, i == std::wstring::npos ? s_.size() : i);
  return *this;
}
CString& CString::TrimRight(const wchar_t* chars) {
  size_t i = s_.find_last_not_of(chars ? chars : L"");
  s_.erase(i == std::wstring::npos ? 0 : i + 1);
  return *this;
}
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::MakeUpper() {
  for (auto& c : s_) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
  return *this;
}
CString& CString::MakeLower() {
  for (auto& c : s_) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return *this;
}
CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

int CString::Compare(const wchar_t* other) const {
  int r = s_.compare(other ? other : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* other) const {
  const wchar_t* a = s_.c_str();
  const wchar_t* b = other ? other : L"";
  for (;; ++a, ++b) {
    auto ca = std::towlower(static_cast<wint_t>(*a));
    auto cb = std::towlower(static_cast<wint_t>(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!*a) return 0;
  }
}
