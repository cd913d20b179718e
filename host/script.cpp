// Parsing and checking of the input script, its dialog blocks included.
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
  if (name == L"pending") {
    d.kind = Directive::kPending;
    if (!toks.empty()) {
      error = L".pending takes nothing";
      return false;
    }
    return true;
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

// --- dialog actions ---

struct ActionWord {
  const wchar_t* word;
  const wchar_t* forms;  // for the message of a line that does not fit
};
constexpr ActionWord kActionWords[] = {
    {L"click", L"click ID"},
    {L"key", L"key enter or key esc"},
    {L"text", L"text ID \"TEXT\""},
    {L"killfocus", L"killfocus ID"},
    {L"select", L"select ID INDEX or select ID \"TEXT\""},
    {L"listclick", L"listclick ID ITEM or listclick ID ITEM add"},
    {L"listselect", L"listselect ID I,J,... or listselect ID -"},
    {L"tab", L"tab ID INDEX"},
    {L"cell", L"cell ID ROW \"TEXT\" or cell ID ROW COLUMN \"TEXT\""},
    {L"choose", L"choose ID ROW CHOICE"},
    {L"row", L"row ID ROW"},
    {L"vvset", L"vvset ID NAME \"TEXT\""},
    {L"vvclick", L"vvclick ID NAME"},
};

const ActionWord* FindActionWord(const std::wstring& word) {
  const std::wstring lower = Lower(word);
  for (const auto& a : kActionWords)
    if (lower == a.word) return &a;
  return nullptr;
}

// Resource ids are 16-bit.
constexpr int kMaxId = 65535;

bool ParseId(const std::wstring& s, UINT& id, int lowest) {
  int v = 0;
  if (!ParseInt(s, v) || v < lowest || v > kMaxId) return false;
  id = static_cast<UINT>(v);
  return true;
}

bool ParseIndex(const std::wstring& s, int& v, int lowest) { return ParseInt(s, v) && v >= lowest; }

// `text` is a line whose first word is `word`. Fills `a`; false with `error` when the line does
// not fit any form of that action.
bool ParseAction(const std::wstring& text, const ActionWord& word, DialogAction& a, std::wstring& error) {
  const std::wstring usage = L"the form is " + std::wstring(word.forms);
  // The quoted text runs from the first to the last quote; nothing may follow it.
  a = DialogAction();
  std::wstring head = text;
  bool quoted = false;
  const size_t open = text.find(L'"');
  if (open != std::wstring::npos) {
    const size_t close = text.rfind(L'"');
    if (close == open) {
      error = L"the text of " + std::wstring(word.word) + L" needs a closing quote";
      return false;
    }
    if (close + 1 != text.size()) {
      error = L"nothing may follow the quoted text; " + usage;
      return false;
    }
    a.text = CString(text.substr(open + 1, close - open - 1).c_str());
    head = text.substr(0, open);
    quoted = true;
    if (head.empty() || !IsBlank(head.back())) {
      error = L"a blank must come before the quoted text; " + usage;
      return false;
    }
  }
  std::vector<std::wstring> t = Tokens(head);
  const std::wstring w = Lower(t[0]);
  t.erase(t.begin());
  bool ok = false;
  if (w == L"key") {
    if (!quoted && t.size() == 1) {
      const std::wstring k = Lower(t[0]);
      ok = k == L"enter" || k == L"esc";
      a.kind = k == L"enter" ? DialogAction::kEnter : DialogAction::kEscape;
    }
  } else if (t.empty() || !ParseId(t[0], a.control, 0)) {
    ok = false;
  } else if (w == L"click" || w == L"killfocus") {
    a.kind = w == L"click" ? DialogAction::kClick : DialogAction::kKillFocus;
    ok = !quoted && t.size() == 1;
  } else if (w == L"text") {
    a.kind = DialogAction::kSetText;
    ok = quoted && t.size() == 1;
  } else if (w == L"select") {
    a.kind = DialogAction::kSelect;
    if (quoted) {
      ok = t.size() == 1;
      if (ok && a.text.IsEmpty()) {
        error = L"select by text needs the item's text; choose an item without text by its index";
        return false;
      }
    } else {
      ok = t.size() == 2 && ParseIndex(t[1], a.index, 0);
    }
  } else if (w == L"listclick") {
    a.kind = DialogAction::kListClick;
    ok = !quoted && (t.size() == 2 || (t.size() == 3 && Lower(t[2]) == L"add")) && ParseIndex(t[1], a.index, -1);
    a.add = ok && t.size() == 3;
  } else if (w == L"listselect") {
    a.kind = DialogAction::kListSelect;
    ok = !quoted && t.size() == 2;
    if (ok && t[1] != L"-") {
      std::wstring rest = t[1];
      size_t from = 0;
      for (;;) {
        const size_t comma = rest.find(L',', from);
        int item = 0;
        if (!ParseIndex(rest.substr(from, comma == std::wstring::npos ? std::wstring::npos : comma - from), item, 0)) {
          ok = false;
          break;
        }
        a.items.push_back(item);
        if (comma == std::wstring::npos) break;
        from = comma + 1;
      }
    }
  } else if (w == L"tab" || w == L"row") {
    a.kind = w == L"tab" ? DialogAction::kTab : DialogAction::kGridRow;
    ok = !quoted && t.size() == 2 && ParseIndex(t[1], a.index, 0);
  } else if (w == L"cell") {
    a.kind = DialogAction::kGridEdit;
    ok = quoted && (t.size() == 2 || t.size() == 3) && ParseIndex(t[1], a.index, 0) &&
         (t.size() == 2 || ParseIndex(t[2], a.column, 0));
  } else if (w == L"choose") {
    a.kind = DialogAction::kGridChoose;
    ok = !quoted && t.size() == 3 && ParseIndex(t[1], a.index, 0) && ParseIndex(t[2], a.choice, 0);
  } else if (w == L"vvset" || w == L"vvclick") {
    a.kind = w == L"vvset" ? DialogAction::kViewSet : DialogAction::kViewClick;
    ok = quoted == (w == L"vvset") && t.size() == 2;
    if (ok) a.name = CString(t[1].c_str());
  }
  if (!ok) error = L"the dialog action does not fit its form: " + std::wstring(word.forms);
  return ok;
}

bool ParseDialogDirective(const std::wstring& name, const std::vector<std::wstring>& toks, ScriptLine& out,
                          std::wstring& error) {
  if (name == L"dialog") {
    out.kind = ScriptLine::kDialogBegin;
    if (toks.size() != 1 || !ParseId(toks[0], out.dialog, 1)) {
      error = L".dialog needs one dialog template id (1 to 65535)";
      return false;
    }
    return true;
  }
  if (name == L"end") {
    out.kind = ScriptLine::kDialogEnd;
    if (!toks.empty()) {
      error = L".end takes nothing after it";
      return false;
    }
    return true;
  }
  // .show [CONTROL]
  out.kind = ScriptLine::kDirective;
  out.directive.kind = Directive::kShow;
  out.directive.id = -1;
  UINT control = 0;
  if (toks.size() > 1 || (toks.size() == 1 && !ParseId(toks[0], control, 0))) {
    error = L".show takes a control id, or nothing for every control";
    return false;
  }
  if (toks.size() == 1) out.directive.id = static_cast<int>(control);
  return true;
}

}  // namespace

bool ParseScriptLine(const std::wstring& raw, int number, ScriptLine& out, bool& skip, std::wstring& error,
                     bool inBlock) {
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
    size_t blank = 0;
    while (blank < text.size() && !IsBlank(text[blank])) ++blank;
    const std::wstring name = Lower(text.substr(1, blank - 1));
    if (name == L"dialog" || name == L"end" || name == L"show")
      return ParseDialogDirective(name, Tokens(text.substr(blank)), out, error);
    out.kind = ScriptLine::kDirective;
    return ParseDirective(text, out.directive, error);
  }
  const std::vector<std::wstring> toks = Tokens(text);
  if (!toks.empty() && toks[0][0] != L'"') {
    if (const ActionWord* word = FindActionWord(toks[0])) {
      // A lone action word outside a block is a word answer (a command name, a keyword).
      if (toks.size() > 1 || inBlock) {
        out.kind = ScriptLine::kDialogAction;
        if (!ParseAction(text, *word, out.action, error)) return false;
        out.action.line = number;
        return true;
      }
    }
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
  std::vector<size_t> open;  // the .dialog lines of the blocks not closed yet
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
    if (!ParseScriptLine(Utf8ToWide(raw), number, line, skip, why, !open.empty())) {
      error = {number, why};
      return false;
    }
    if (skip) continue;
    line.depth = static_cast<int>(open.size());
    switch (line.kind) {
      case ScriptLine::kDialogBegin:
        open.push_back(parsed.size());
        break;
      case ScriptLine::kDialogEnd: {
        if (open.empty()) {
          error = {number, L".end without a .dialog block to close"};
          return false;
        }
        const size_t begin = open.back();
        open.pop_back();
        line.depth = static_cast<int>(open.size());
        line.dialog = parsed[begin].dialog;
        line.partner = begin;
        parsed[begin].partner = parsed.size();
        break;
      }
      case ScriptLine::kDialogAction:
        if (open.empty()) {
          error = {number, L"a dialog action outside a .dialog block"};
          return false;
        }
        break;
      case ScriptLine::kDirective: {
        const Directive::Kind k = line.directive.kind;
        if (open.empty() && k == Directive::kShow) {
          error = {number, L".show outside a .dialog block"};
          return false;
        }
        if (open.empty() && k == Directive::kPending) {
          error = {number, L".pending outside a .dialog block"};
          return false;
        }
        if (!open.empty() && k != Directive::kBox && k != Directive::kShow && k != Directive::kPending) {
          error = {number, L"only .box, .pending, .show, .dialog and .end may stand inside a .dialog block"};
          return false;
        }
        break;
      }
      case ScriptLine::kAnswer:
        break;
    }
    parsed.push_back(std::move(line));
  }
  if (!open.empty()) {
    const ScriptLine& begin = parsed[open.back()];
    error = {begin.number, L"the block of dialog " + std::to_wstring(begin.dialog) + L" has no .end"};
    return false;
  }
  lines_ = std::move(parsed);
  return true;
}

}  // namespace cadhost
