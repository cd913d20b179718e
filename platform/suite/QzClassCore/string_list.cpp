// Splitting texts, looking them up in lists, and the project's list texts.
#include "suite/QzClassCore/string_list.h"

#include <cwctype>
#include <string>

namespace qzcommon {

// Cuts texts at separators and turns list texts into name and value pairs. ParseNameValueList
// splits at ";" first, then each item at its one "\", and unescapes the fields last, so an escaped
// separator never cuts a name. EscapeListField is the writing side and must stay the inverse of
// Unescape. No state is kept between calls.
int Split(const CString& text, const CString& separator, CStringArray& pieces) {
  pieces.RemoveAll();
  if (text.IsEmpty()) return 0;
  if (separator.IsEmpty()) {
    pieces.Add(text);
    return 1;
  }
  int start = 0;
  for (;;) {
    const int at = text.Find(separator.GetString(), start);
    if (at < 0) {
      if (start < text.GetLength()) pieces.Add(text.Mid(start));
      break;
    }
    pieces.Add(text.Mid(start, at - start));
    // Goes on behind the whole separator, so matches never overlap: "aaa" cut at "aa" gives "" and
    // "a".
    start = at + separator.GetLength();
  }
  return static_cast<int>(pieces.GetSize());
}

int LookUpStringArray(const CStringArray& list, const CString& text) {
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text) return static_cast<int>(i);
  return -1;
}

namespace {

constexpr wchar_t kFieldSeparator = L'\\';
constexpr wchar_t kItemSeparator = L';';
constexpr wchar_t kEscape = L'%';

// The character an escape stands for; 0 for a '%' that starts no escape, which stays as it is
// (list texts written before names were escaped may hold one).
wchar_t Unescaped(const CString& text, int at) {
  // An escape needs two characters after the "%", so the one ending "50%" is plain text.
  if (at + 2 >= text.GetLength()) return 0;
  CString code = text.Mid(at + 1, 2);
  code.MakeUpper();
  if (code == L"25") return kEscape;
  if (code == L"5C") return kFieldSeparator;
  if (code == L"3B") return kItemSeparator;
  return 0;
}

CString Unescape(const CString& field) {
  CString out;
  for (int i = 0; i < field.GetLength(); ++i) {
    const wchar_t ch = field[i];
    const wchar_t plain = ch == kEscape ? Unescaped(field, i) : 0;
    if (plain == 0) {
      out += ch;
      continue;
    }
    out += plain;
    // Skips the two code characters so that a decoded "%" is not read again: "%253B" gives "%3B",
    // not ";".
    i += 2;
  }
  return out;
}

}  // namespace

CString EscapeListField(const CString& field) {
  CString out;
  for (int i = 0; i < field.GetLength(); ++i) {
    switch (field[i]) {
      // "%" is escaped as well; otherwise a name holding the literal text "%3B" would come back as
      // ";".
      case kEscape: out += L"%25"; break;
      case kFieldSeparator: out += L"%5C"; break;
      case kItemSeparator: out += L"%3B"; break;
      default: out += field[i];
    }
  }
  return out;
}

CString IncreaseName(const CString& name) {
  int digits = 0;
  while (digits < name.GetLength() && iswdigit(name[name.GetLength() - 1 - digits])) ++digits;
  if (digits == 0) return name + L"1";
  const CString stem = name.Left(name.GetLength() - digits);
  const CString number = name.Right(digits);
  // Decimal addition on the text, so a long number cannot overflow.
  std::wstring next(number.GetString());
  int i = static_cast<int>(next.size()) - 1;
  // Adds one from the right and carries over each 9: "199" turns into "190", "100" and then "200".
  for (; i >= 0; --i) {
    if (next[static_cast<size_t>(i)] != L'9') {
      ++next[static_cast<size_t>(i)];
      break;
    }
    next[static_cast<size_t>(i)] = L'0';
  }
  // The index falls below 0 only when all digits were 9: "99" is "00" by now and becomes "100".
  if (i < 0) next.insert(next.begin(), L'1');
  return stem + CString(next.c_str());
}

std::vector<NameValueItem> ParseNameValueList(const CString& text) {
  std::vector<NameValueItem> items;
  CStringArray parts;
  Split(text, CString(kItemSeparator), parts);
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
    const CString& part = parts[i];
    const int at = part.Find(kFieldSeparator);
    // Tested on the raw text, where a "\" belonging to a name is still "%5C" and does not count as
    // a second separator.
    if (at < 0 || part.Find(kFieldSeparator, at + 1) >= 0) continue;
    items.push_back({Unescape(part.Left(at)), Unescape(part.Mid(at + 1))});
  }
  return items;
}

}  // namespace qzcommon

namespace QzMfc::Fun {

int SplitCString(const CString& text, CStringArray& parts, wchar_t separator) {
  return qzcommon::Split(text, CString(separator), parts);
}

}  // namespace QzMfc::Fun
