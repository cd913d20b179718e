// The forms of one answer line. Strict on purpose: a line that fits no form is refused,
// so a typing slip in a script is reported instead of being read as something else.
#include "arx/ed/answer.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

#include "arx/ge/input_limits.h"

namespace {

// Turns one script line into a typed AcEdAnswer. AcEdParseAnswer tries the forms in a fixed order:
// empty line, *cancel* and *error*, quoted text, picks, window or crossing, number, point, and at
// last a plain word. The first form that claims the line decides its kind or refuses it with a
// message. Numbers and points share HasNumberForm, which checks the spelling before wcstod
// converts it. BeyondLimit serves only to choose the better error message, after a parse has
// failed.
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsHexDigit(wchar_t c) {
  return IsDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::vector<std::wstring> SplitBlanks(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    if (i > start) parts.push_back(text.substr(start, i - start));
  }
  return parts;
}

bool ParseHandle(const std::wstring& token, std::wstring& handle) {
  // The token is @ plus 1 to 16 hexadecimal digits, hence sizes 2 to 17. "@1f" gives the handle
  // "1F"; "@" alone and "@1G" are refused.
  if (token.size() < 2 || token[0] != L'@' || token.size() > 17) return false;
  handle.clear();
  for (size_t i = 1; i < token.size(); ++i) {
    if (!IsHexDigit(token[i])) return false;
    handle += static_cast<wchar_t>(std::towupper(token[i]));
  }
  return true;
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b) {
  size_t n = std::wcslen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

// Optional sign, digits with an optional point, optional exponent.
bool HasNumberForm(const std::wstring& text) {
  size_t i = 0, n = text.size();
  if (i < n && (text[i] == L'+' || text[i] == L'-')) ++i;
  size_t intDigits = 0, fracDigits = 0;
  while (i < n && IsDigit(text[i])) { ++i; ++intDigits; }
  if (i < n && text[i] == L'.') {
    ++i;
    while (i < n && IsDigit(text[i])) { ++i; ++fracDigits; }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, while "-" and "." do not.
  if (intDigits + fracDigits == 0) return false;
  if (i < n && (text[i] == L'e' || text[i] == L'E')) {
    ++i;
    if (i < n && (text[i] == L'+' || text[i] == L'-')) ++i;
    size_t expDigits = 0;
    while (i < n && IsDigit(text[i])) { ++i; ++expDigits; }
    // An exponent mark needs digits after it, so "1e" and "1e+" fail.
    if (expDigits == 0) return false;
  }
  // The whole text must be used up. This keeps out "12abc" and "0x10", of which wcstod would
  // convert at least a leading part.
  return i == n;
}

std::vector<std::wstring> SplitCommas(const std::wstring& text) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (;;) {
    size_t comma = text.find(L',', start);
    // Empty parts are kept: "1,,2" gives "1", "" and "2". The empty one then fails the number
    // form, so a doubled or trailing comma is not overlooked.
    parts.push_back(text.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
    if (comma == std::wstring::npos) break;
    start = comma + 1;
  }
  return parts;
}

// A number, or a point of numbers, written right but too large for a coordinate.
bool BeyondLimit(const std::wstring& token) {
  std::vector<std::wstring> parts = SplitCommas(token);
  if (parts.size() > 3) return false;
  bool beyond = false;
  for (const std::wstring& p : parts) {
    if (!HasNumberForm(p)) return false;
    // The comparison is negated so that a value wcstod overflows to infinity, such as "1e999",
    // counts as beyond. The loop goes on after a hit because a later malformed part, as in
    // "2e9,x", must still give false.
    beyond |= !(std::fabs(std::wcstod(p.c_str(), nullptr)) <= vkgeo::kMaxCoordinate);
  }
  return beyond;
}

std::wstring LimitError(const std::wstring& token) {
  return L"\"" + token + L"\" is beyond the limit of 1e9 that numbers and coordinates keep within";
}

}  // namespace

bool AcEdParseNumber(const std::wstring& text, double& value) {
  if (!HasNumberForm(text)) return false;
  // The drawing reader takes no coordinate beyond the same limit, so a script cannot bring one in.
  double v = std::wcstod(text.c_str(), nullptr);
  // A value exactly at the limit is accepted. On refusal `value` keeps what it held.
  if (!(std::fabs(v) <= vkgeo::kMaxCoordinate)) return false;
  value = v;
  return true;
}

bool AcEdParsePoint(const std::wstring& text, double pt[3], bool& has3d) {
  std::vector<std::wstring> parts = SplitCommas(text);
  if (parts.size() != 2 && parts.size() != 3) return false;
  // Parsing goes into a local array, so `pt` and `has3d` stay untouched if a later part fails.
  // With two parts z stays 0: "1,2" gives 1, 2, 0 and has3d false.
  double v[3] = {0.0, 0.0, 0.0};
  for (size_t i = 0; i < parts.size(); ++i)
    if (!AcEdParseNumber(parts[i], v[i])) return false;
  pt[0] = v[0];
  pt[1] = v[1];
  pt[2] = v[2];
  has3d = parts.size() == 3;
  return true;
}

bool AcEdParseAnswer(const std::wstring& text, AcEdAnswer& out, std::wstring& error) {
  // Only the text and the picks are renewed here. The number, point and corner fields may still
  // hold values of an earlier parse, so read them only as `kind` allows.
  out.text = text;
  out.picks.clear();
  if (text.empty()) {
    out.kind = AcEdAnswer::kEnter;
    return true;
  }
  if (EqualsNoCase(text, L"*cancel*")) {
    out.kind = AcEdAnswer::kCancel;
    return true;
  }
  if (EqualsNoCase(text, L"*error*")) {
    out.kind = AcEdAnswer::kError;
    return true;
  }
  if (text[0] == L'"') {
    // The size test is needed because a lone quote is its own first and last character; without it
    // the length size() - 2 below would wrap around.
    if (text.size() < 2 || text.back() != L'"') {
      error = L"a quoted text has no closing quote";
      return false;
    }
    out.kind = AcEdAnswer::kText;
    // Only the outer quotes go; quotes and blanks inside stay. Two quotes with nothing between
    // give an empty kText, which differs from kEnter.
    out.text = text.substr(1, text.size() - 2);
    return true;
  }

  // The caller must have trimmed the text: a non-empty trimmed line has at least one token, which
  // tokens[0] below relies on.
  std::vector<std::wstring> tokens = SplitBlanks(text);
  if (text[0] == L'@') {
    out.kind = AcEdAnswer::kPick;
    for (size_t i = 0; i < tokens.size(); ++i) {
      AcEdAnswer::Pick pick;
      if (!ParseHandle(tokens[i], pick.handle)) {
        error = L"\"" + tokens[i] + L"\" is not a pick: write @ and a hexadecimal handle";
        return false;
      }
      // A token after a handle that does not start with @ must be that pick's point. "@1F 3,4 @2A"
      // gives handle 1F at 3,4,0 and handle 2A without a point.
      if (i + 1 < tokens.size() && tokens[i + 1][0] != L'@') {
        bool has3d = false;
        if (!AcEdParsePoint(tokens[i + 1], pick.point, has3d)) {
          error = BeyondLimit(tokens[i + 1]) ? LimitError(tokens[i + 1])
                                             : L"\"" + tokens[i + 1] + L"\" is not a pick point: write x,y or x,y,z";
          return false;
        }
        pick.hasPoint = true;
        ++i;
      }
      out.picks.push_back(pick);
    }
    return true;
  }

  if (EqualsNoCase(tokens[0], L"W") || EqualsNoCase(tokens[0], L"C")) {
    // A lone "W" or "C" is no window; it falls through and ends as a word, so it can still answer
    // a keyword prompt.
    if (tokens.size() > 1) {
      bool z1 = false, z2 = false;
      if (tokens.size() != 3 || !AcEdParsePoint(tokens[1], out.point, z1) ||
          !AcEdParsePoint(tokens[2], out.corner, z2)) {
        if (tokens.size() == 3 && (BeyondLimit(tokens[1]) || BeyondLimit(tokens[2])))
          error = LimitError(BeyondLimit(tokens[1]) ? tokens[1] : tokens[2]);
        else
          error = L"a window or crossing needs two corners: " + tokens[0] + L" x1,y1 x2,y2";
        return false;
      }
      out.kind = EqualsNoCase(tokens[0], L"W") ? AcEdAnswer::kWindow : AcEdAnswer::kCrossing;
      return true;
    }
  }

  // Every form that may hold several tokens has been dealt with above.
  if (tokens.size() != 1) {
    error = L"more than one answer on the line (quote a text that holds blanks)";
    return false;
  }
  if (AcEdParseNumber(text, out.number)) {
    out.kind = AcEdAnswer::kNumber;
    return true;
  }
  // This must come before the word case, or "2e9" would pass as a word. Coming before the comma
  // test, it also reports "2e9,0" as too large instead of malformed.
  if (BeyondLimit(text)) {
    error = LimitError(text);
    return false;
  }
  // An unquoted comma commits the line to being a point: "a,b" is refused, not taken as a word.
  if (text.find(L',') != std::wstring::npos) {
    if (!AcEdParsePoint(text, out.point, out.point3d)) {
      error = L"\"" + text + L"\" is not a point: write x,y or x,y,z";
      return false;
    }
    out.kind = AcEdAnswer::kPoint;
    return true;
  }
  out.kind = AcEdAnswer::kWord;
  return true;
}

const wchar_t* AcEdAnswer::describe() const {
  switch (kind) {
    case kEnter: return L"Enter";
    case kCancel: return L"*cancel*";
    case kWord: return L"a word";
    case kNumber: return L"a number";
    case kPoint: return L"a point";
    case kText: return L"a quoted text";
    case kPick: return L"a pick";
    case kWindow: return L"a window";
    case kCrossing: return L"a crossing";
    case kDirective: return L"a directive";
    case kError: return L"*error*";
  }
  return L"an answer";
}
