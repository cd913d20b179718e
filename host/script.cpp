// Parsing and checking of the input script.
#include "script.h"

#include <climits>
#include <cwctype>

#include "mfc/cstring.h"

namespace cadhost {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

std::wstring Trim(const std::wstring& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::vector<std::wstring> Tokens(const std::wstring& s) {
  std::vector<std::wstring> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    size_t b = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > b) out.push_back(s.substr(b, i - b));
  }
  return out;
}

std::wstring Lower(std::wstring s) {
  for (auto& c : s)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return s;
}

bool ParseInt(const std::wstring& s, int& value) {
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) neg = s[i++] == L'-';
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < L'0' || s[i] > L'9') return false;
    v = v * 10 + (s[i] - L'0');
    if (v > INT_MAX) return false;
  }
  value = static_cast<int>(neg ? -v : v);
  return true;
}

bool ValidUtf8(const std::string& s) {
  size_t i = 0, n = s.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t extra;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b < 0x80) { ++i; continue; }
    if (b >= 0xC2 && b <= 0xDF) extra = 1;
    else if (b >= 0xE0 && b <= 0xEF) { extra = 2; if (b == 0xE0) lo = 0xA0; if (b == 0xED) hi = 0x9F; }
    else if (b >= 0xF0 && b <= 0xF4) { extra = 3; if (b == 0xF0) lo = 0x90; if (b == 0xF4) hi = 0x8F; }
    else return false;
    if (i + extra >= n) return false;
    for (size_t k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? (c < lo || c > hi) : ((c & 0xC0) != 0x80)) return false;
    }
    i += extra + 1;
  }
  return true;
}

bool ParseDirective(const std::wstring& text, Directive& d, std::wstring& error) {
  size_t blank = 0;
  while (blank < text.size() && !IsBlank(text[blank])) ++blank;
  std::wstring name = Lower(text.substr(1, blank - 1));
  std::wstring args = Trim(text.substr(blank));
  std::vector<std::wstring> toks = Tokens(args);

  if (name == L"component" || name == L"floor") {
    d.kind = name == L"component" ? Directive::kComponent : Directive::kFloor;
    if (toks.size() != 1 || !ParseInt(toks[0], d.id)) {
      error = L"." + name + L" needs one integer id (-1 for none)";
      return false;
    }
    if (d.id < -1) {
      error = L"." + name + L" id " + toks[0] + L" is not an id (use -1 for none)";
      return false;
    }
    return true;
  }
  if (name == L"view") {
    d.kind = Directive::kView;
    double a[3], b[3];
    bool za = false, zb = false;
    if (toks.size() != 2 || !AcEdParsePoint(toks[0], a, za) || !AcEdParsePoint(toks[1], b, zb) || za || zb) {
      error = L".view needs two corners: .view x1,y1 x2,y2";
      return false;
    }
    if (a[0] == b[0] || a[1] == b[1]) {
      error = L".view corners must span a window of some width and height";
      return false;
    }
    d.p1[0] = a[0];
    d.p1[1] = a[1];
    d.p2[0] = b[0];
    d.p2[1] = b[1];
    return true;
  }
  if (name == L"open" || name == L"save") {
    d.kind = name == L"open" ? Directive::kOpen : Directive::kSave;
    std::wstring path = args;
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"') path = path.substr(1, path.size() - 2);
    if (path.empty()) {
      error = L"." + name + L" needs a file name";
      return false;
    }
    d.path = path;
    return true;
  }
  if (name == L"box") {
    d.kind = Directive::kBox;
    static const wchar_t* const kAnswers[] = {L"yes", L"no", L"ok", L"cancel", L"retry", L"abort", L"ignore"};
    if (toks.size() == 1) {
      std::wstring answer = Lower(toks[0]);
      for (const wchar_t* a : kAnswers)
        if (answer == a) {
          d.box = answer;
          return true;
        }
    }
    error = L".box needs one answer: yes, no, ok, cancel, retry, abort or ignore";
    return false;
  }
  if (name == L"pickfirst") {
    d.kind = Directive::kPickFirst;
    AcEdAnswer picks;
    std::wstring why;
    if (!args.empty()) {
      if (!AcEdParseAnswer(args, picks, why) || picks.kind != AcEdAnswer::kPick) {
        error = L".pickfirst takes handles only: .pickfirst @2F @30";
        return false;
      }
      for (const auto& p : picks.picks) {
        if (p.hasPoint) {
          error = L".pickfirst takes handles only: .pickfirst @2F @30";
          return false;
        }
        d.handles.push_back(p.handle);
      }
    }
    return true;
  }
  error = L"unknown directive \"." + name + L"\"";
  return false;
}

}  // namespace

bool ParseScriptLine(const std::wstring& raw, int number, ScriptLine& out, bool& skip, std::wstring& error) {
  skip = false;
  std::wstring text = Trim(raw);
  if (!text.empty() && text[0] == L';') {
    skip = true;
    return true;
  }
  out = ScriptLine();
  out.number = number;
  out.text = text;
  if (text.size() > 1 && text[0] == L'.' && std::iswalpha(text[1])) {
    out.isDirective = true;
    return ParseDirective(text, out.directive, error);
  }
  if (!AcEdParseAnswer(text, out.answer, error)) return false;
  out.answer.line = number;
  return true;
}

bool Script::parse(const std::string& utf8, ScriptError& error) {
  lines_.clear();
  size_t pos = 0;
  if (utf8.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
  int number = 0;
  std::vector<ScriptLine> parsed;
  while (pos <= utf8.size()) {
    size_t nl = utf8.find('\n', pos);
    if (nl == std::string::npos) nl = utf8.size();
    std::string raw = utf8.substr(pos, nl - pos);
    ++number;
    bool lastPiece = nl == utf8.size();
    pos = nl + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A final line break does not start one more (empty) line.
    if (lastPiece && raw.empty()) break;
    if (!ValidUtf8(raw)) {
      error = {number, L"the line is not valid UTF-8"};
      return false;
    }
    if (raw.find('\0') != std::string::npos) {
      error = {number, L"the line holds a NUL character"};
      return false;
    }
    ScriptLine line;
    bool skip = false;
    std::wstring why;
    if (!ParseScriptLine(Utf8ToWide(raw), number, line, skip, why)) {
      error = {number, why};
      return false;
    }
    if (!skip) parsed.push_back(std::move(line));
  }
  lines_ = std::move(parsed);
  return true;
}

}  // namespace cadhost
