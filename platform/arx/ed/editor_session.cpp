// The editor session: transcript, prompt budget, keyword arming.
#include "arx/ed/editor_session.h"

#include <cstdio>

#include "arx/db/object.h"
#include "mfc/cstring.h"

namespace {

// Answers a command may still be given Esc for after its budget ran out, before it is stopped.
constexpr long kBudgetGrace = 1000;

// Folds A to Z only, whatever the locale; accented letters must be typed in the case the keyword
// has.
wchar_t AsciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

// Runs of blanks give no empty entries, and a null list gives no keywords.
std::vector<std::wstring> SplitKeywords(const wchar_t* list) {
  std::vector<std::wstring> out;
  if (!list) return out;
  std::wstring cur;
  for (const wchar_t* p = list; *p; ++p) {
    if (*p == L' ' || *p == L'\t') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += *p;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

}  // namespace

// Looks for full keywords first and for capitals second, so a full match later in the list beats
// an earlier abbreviation: with "Close" and "C", typing "c" gives index 1. An abbreviation must be
// all the capitals and nothing else: for "eXit", "x" matches but "ex" does not.
int AcEdMatchKeyword(const std::vector<std::wstring>& keywords, const std::wstring& typed) {
  if (typed.empty()) return -1;
  for (size_t i = 0; i < keywords.size(); ++i)
    if (EqualNoCase(keywords[i], typed)) return static_cast<int>(i);
  for (size_t i = 0; i < keywords.size(); ++i) {
    std::wstring caps;
    for (wchar_t c : keywords[i])
      if (c >= L'A' && c <= L'Z') caps += c;
    // A keyword without capitals has no short form and must be typed in full.
    if (!caps.empty() && EqualNoCase(caps, typed)) return static_cast<int>(i);
  }
  return -1;
}

AcEdSession& AcEdSession::instance() {
  static AcEdSession session;
  return session;
}

void AcEdSession::setTranscriptSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

void AcEdSession::write(const std::wstring& text) {
  if (text.empty()) return;
  std::wstring_view view(text);
  // Drops one leading newline when the output already stands at a line start, so prompts that open
  // with a newline leave no blank line. A lone newline then writes nothing.
  if (atLineStart_ && view.front() == L'\n') view.remove_prefix(1);
  if (view.empty()) return;
  std::string utf8 = WideToUtf8(view);
  if (sink_) {
    sink_(utf8);
  } else {
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
  }
  atLineStart_ = view.back() == L'\n';
}

bool AcEdSession::beginCommand(const std::wstring& name, int flags) {
  // Commands do not nest: a second begin is refused and leaves the running command's state alone.
  if (inCommand_) return false;
  inCommand_ = true;
  commandName_ = name;
  commandFlags_ = flags;
  prompts_ = 0;
  budgetReported_ = false;
  armed_ = false;
  hasKeyword_ = false;
  acdbBeginLimitDeferral();
  return true;
}

void AcEdSession::endCommand() {
  // The guard keeps begin and end of the deferral paired when endCommand is called with no command
  // running.
  if (inCommand_) acdbEndLimitDeferral();
  inCommand_ = false;
  commandName_.clear();
  commandFlags_ = 0;
  armed_ = false;
}

bool AcEdSession::ask(const wchar_t* prompt, AcEdAnswer& answer) {
  if (prompt) write(prompt);
  // Counts every request, answered or not. Only beginCommand and reset set the count back.
  ++prompts_;
  // With a budget of 10000, requests up to 10000 reach the source. Number 10001 is reported and
  // fails, those up to 11000 just fail, and 11001 throws. The failures give the command a chance
  // to end by itself; the exception stops one that loops on regardless.
  if (prompts_ > budget_) {
    if (!budgetReported_) {
      budgetReported_ = true;
      std::wstring who = commandName_.empty() ? std::wstring(L"the host") : L"command " + commandName_;
      std::wstring msg = who + L" asked for more than " + std::to_wstring(budget_) + L" answers";
      // No new answer was read, so the message is tied to the line of the last one.
      if (source_) source_->fail(lastLine_, msg);
    }
    if (prompts_ > budget_ + kBudgetGrace)
      throw AcEdPromptBudgetExceeded(WideToUtf8(commandName_) + " kept asking after its input was cut off");
    return false;
  }
  if (!source_ || !source_->next(answer)) return false;
  lastLine_ = answer.line;
  return true;
}

void AcEdSession::echo(const AcEdAnswer& answer) {
  switch (answer.kind) {
    case AcEdAnswer::kEnter: write(L"\n"); break;
    case AcEdAnswer::kCancel: echoCancel(); break;
    case AcEdAnswer::kText: write(answer.text + L"\n"); break;
    default: write(answer.text + L"\n"); break;
  }
}

void AcEdSession::echoCancel() { write(L"*Cancel*\n"); }

void AcEdSession::reject(const AcEdAnswer& answer, const std::wstring& expected) {
  std::wstring msg = std::wstring(answer.describe()) + L" (\"" + answer.text + L"\") where " + expected +
                     L" was asked for";
  if (source_) source_->fail(answer.line, msg);
}

void AcEdSession::armInitGet(int flags, const wchar_t* keywords) {
  armed_ = true;
  initGet_ = parseKeywords(flags, keywords);
}

AcEdSession::InitGet AcEdSession::parseKeywords(int flags, const wchar_t* keywords) {
  InitGet out;
  out.flags = flags;
  std::vector<std::wstring> all = SplitKeywords(keywords);
  // "Local ... _ Global ...": the user types a local keyword, the caller gets its global one.
  size_t bar = all.size();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i] == L"_") {
      bar = i;
      break;
    }
  if (bar == all.size()) {
    // Without a "_" entry the typed keyword and the one handed back are the same.
    out.local = all;
    out.global = all;
    return out;
  }
  out.local.assign(all.begin(), all.begin() + static_cast<long>(bar));
  out.global.assign(all.begin() + static_cast<long>(bar) + 1, all.end());
  // Makes the two lists equally long, so one index serves both. Extra globals are cut and missing
  // ones take the local word: "Ja Nein _ Yes" pairs Ja with Yes and Nein with Nein.
  out.global.resize(out.local.size());
  for (size_t i = 0; i < out.local.size(); ++i)
    if (out.global[i].empty()) out.global[i] = out.local[i];
  return out;
}

// Taking the settings also disarms them, so they hold for one take only; the next one gets the
// defaults unless armInitGet ran again.
AcEdSession::InitGet AcEdSession::takeInitGet() {
  InitGet out;
  if (armed_) out = initGet_;
  armed_ = false;
  initGet_ = InitGet();
  return out;
}

bool AcEdSession::lastKeyword(std::wstring& out) const {
  // `out` is left unchanged when there is no keyword. endCommand does not clear the flag, so a
  // keyword outlives its command until the next beginCommand or reset.
  if (!hasKeyword_) return false;
  out = lastKeyword_;
  return true;
}

void AcEdSession::reset() {
  source_ = nullptr;
  sink_ = nullptr;
  // Output counts as being at a line start again, so a leading newline in the first write is
  // dropped.
  atLineStart_ = true;
  inCommand_ = false;
  commandName_.clear();
  commandFlags_ = 0;
  budget_ = 10000;
  prompts_ = 0;
  budgetReported_ = false;
  lastLine_ = 0;
  armed_ = false;
  initGet_ = InitGet();
  lastKeyword_.clear();
  hasKeyword_ = false;
  display_ = Display();
}
