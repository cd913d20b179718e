// CString: MFC's wide-character string, with the members the module uses.
// Format strings follow MSVC's wide conventions (%s is a wide string), which
// are translated for the C library here.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "win/wide_crt.h"
#include "win/wintypes.h"

// UTF-8 <-> wide conversions used wherever text leaves or enters the process.
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);

// The text lives in one std::wstring. Null pointers given to the constructors or to assignment
// become the empty string, so s_ holds a usable value at all times. Lengths and indexes are int at
// this interface and are cast to size_t for the wstring.
class CString {
 public:
  CString() = default;
  CString(const wchar_t* s) : s_(s ? s : L"") {}
  // Takes exactly `length` characters and does not stop at a terminator, so `s` must have that
  // many to read and embedded nulls are kept. The length is ignored when `s` is null.
  CString(const wchar_t* s, int length) : s_(s ? std::wstring(s, static_cast<size_t>(length)) : std::wstring()) {}
  // A repeat count of zero or less gives the empty string instead of wrapping to a huge size.
  CString(wchar_t ch, int repeat = 1) : s_(static_cast<size_t>(repeat > 0 ? repeat : 0), ch) {}
  // Narrow text is decoded as UTF-8, not in the system's code page.
  CString(const char* utf8) : s_(utf8 ? Utf8ToWide(utf8) : std::wstring()) {}
  CString(const std::wstring& s) : s_(s) {}
  CString(std::wstring&& s) : s_(std::move(s)) {}
  CString(const CString&) = default;
  CString(CString&&) noexcept = default;
  CString& operator=(const CString&) = default;
  CString& operator=(CString&&) noexcept = default;
  CString& operator=(const wchar_t* s) { s_ = s ? s : L""; return *this; }
  CString& operator=(wchar_t ch) { s_.assign(1, ch); return *this; }

  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  // Only 0 to GetLength() - 1 can be read; at() throws std::out_of_range otherwise. An index of -1
  // becomes a huge size_t, so the same check catches it.
  wchar_t GetAt(int i) const { return s_.at(static_cast<size_t>(i)); }
  // Overwrites a character and cannot extend the string. Storing a null character leaves GetLength
  // unchanged, although code that reads the plain pointer will stop there.
  void SetAt(int i, wchar_t ch) { s_.at(static_cast<size_t>(i)) = ch; }
  wchar_t operator[](int i) const { return GetAt(i); }
  // The pointer belongs to s_: a change to the string or its destruction may invalidate it, so one
  // taken from a temporary must not outlive the expression.
  operator const wchar_t*() const { return s_.c_str(); }
  const wchar_t* GetString() const { return s_.c_str(); }
  const std::wstring& str() const { return s_; }
  std::string ToUtf8() const { return WideToUtf8(s_); }

  // The buffer stays valid until ReleaseBuffer; its length is min_length or more.
  wchar_t* GetBuffer(int min_length = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int new_length = -1);

  void Format(const wchar_t* format, ...);
  void AppendFormat(const wchar_t* format, ...);
  void FormatV(const wchar_t* format, va_list args);
  void AppendFormatV(const wchar_t* format, va_list args);

  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  CString Tokenize(const wchar_t* tokens, int& start) const;

  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;

  int Replace(wchar_t old_ch, wchar_t new_ch);
  int Replace(const wchar_t* old_s, const wchar_t* new_s);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);

  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* chars);
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;

  // Loads string-table entry `id` through the current resource handle (AfxGetResourceHandle),
  // so a module's strings are found only inside its resource scope. Unchanged when missing.
  BOOL LoadString(UINT id);
  // Searches the given instance instead of the current resource handle, with the same rule that a
  // missing entry leaves the text unchanged.
  BOOL LoadString(HINSTANCE instance, UINT id);

  CString& operator+=(const CString& other) { s_ += other.s_; return *this; }
  CString& operator+=(const wchar_t* other) { if (other) s_ += other; return *this; }
  CString& operator+=(wchar_t ch) { s_ += ch; return *this; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
  friend CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
  friend CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
  // The wchar_t overloads must match exactly: CString converts to a pointer, so `s + L'x'` could
  // otherwise also mean pointer arithmetic and be ambiguous.
  friend CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
  friend CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }

  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  // A null pointer equals the empty string. The exact overload is needed because CString converts
  // to and from const wchar_t*, which would leave a mixed comparison ambiguous.
  friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
  friend bool operator==(const wchar_t* a, const CString& b) { return b == a; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CString& b) { return !(b == a); }
  // Orders by character value, case included: L"Z" comes before L"a" because 90 < 97. The other
  // three orderings derive from the same comparison, so they agree with it.
  friend bool operator<(const CString& a, const CString& b) { return a.s_ < b.s_; }
  friend bool operator>(const CString& a, const CString& b) { return b.s_ < a.s_; }
  friend bool operator<=(const CString& a, const CString& b) { return !(b.s_ < a.s_); }
  friend bool operator>=(const CString& a, const CString& b) { return !(a.s_ < b.s_); }

 private:
  std::wstring s_;
};

using CStringW = CString;

// Lets CString be a key in unordered containers. It hashes the same wstring that operator==
// compares, so equal strings hash alike and case matters in both.
template <>
struct std::hash<CString> {
  size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

// Translates an MSVC-style wide format (%s wide, %S narrow, %I64d) into glibc's.
std::wstring TranslateWideFormat(const wchar_t* format);
