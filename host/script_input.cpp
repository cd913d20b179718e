// The script cursor behind prompts, the command prompt and message boxes.
#include "script_input.h"

#include <vector>

namespace cadhost {
namespace {

struct BoxAnswer {
  const wchar_t* word;
  int id;
};
constexpr BoxAnswer kBoxAnswers[] = {{L"ok", IDOK},       {L"cancel", IDCANCEL}, {L"abort", IDABORT},
                                     {L"retry", IDRETRY}, {L"ignore", IDIGNORE}, {L"yes", IDYES},
                                     {L"no", IDNO}};

std::vector<int> Buttons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return {IDOK};
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

}  // namespace

std::wstring BoxAnswerName(int id) {
  switch (id) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Cancel";
    case IDABORT: return L"Abort";
    case IDRETRY: return L"Retry";
    case IDIGNORE: return L"Ignore";
    case IDYES: return L"Yes";
    case IDNO: return L"No";
    default: return L"?";
  }
}

std::wstring BoxButtons(UINT type) {
  std::wstring out;
  for (int id : Buttons(type)) {
    if (!out.empty()) out += L"/";
    out += BoxAnswerName(id);
  }
  return out;
}

ScriptInput::ScriptInput(const Script& script, std::function<void(int, const std::wstring&)> report)
    : script_(script), report_(std::move(report)) {}

void ScriptInput::error(int line, const std::wstring& message) {
  if (report_) report_(line, message);
}

const ScriptLine* ScriptInput::nextCommandLine() {
  if (stopped_ || cursor_ >= script_.lines().size()) return nullptr;
  const ScriptLine* line = &script_.lines()[cursor_++];
  current_ = line->number;
  return line;
}

bool ScriptInput::next(AcEdAnswer& answer) {
  if (stopped_) return false;
  if (cursor_ >= script_.lines().size()) {
    if (!exhaustedReported_) {
      exhaustedReported_ = true;
      std::wstring who = command_.empty() ? std::wstring(L"a prompt") : L"command " + command_;
      error(current_, L"the script ended while " + who + L" still asked for input");
    }
    return false;
  }
  const ScriptLine& line = script_.lines()[cursor_++];
  current_ = line.number;
  if (line.isDirective) {
    answer = AcEdAnswer();
    answer.kind = AcEdAnswer::kDirective;
    answer.line = line.number;
    answer.text = line.text;
  } else {
    answer = line.answer;
  }
  return true;
}

void ScriptInput::fail(int line, const std::wstring& message) {
  if (stopped_) return;
  stopped_ = true;
  error(line ? line : current_, message);
}

int ScriptInput::MessageBox(const CString& text, const CString& caption, UINT type) {
  const std::vector<int> buttons = Buttons(type);
  int answer = AfxUnattendedAnswer(type);
  bool answered = false;
  if (!stopped_ && cursor_ < script_.lines().size()) {
    const ScriptLine& line = script_.lines()[cursor_];
    if (line.isDirective && line.directive.kind == Directive::kBox) {
      ++cursor_;
      current_ = line.number;
      int id = 0;
      for (const auto& a : kBoxAnswers)
        if (line.directive.box == a.word) id = a.id;
      bool offered = false;
      for (int b : buttons) offered = offered || b == id;
      if (offered) {
        answer = id;
        answered = true;
      } else {
        fail(line.number, L"the box \"" + text.str() + L"\" offers " + BoxButtons(type) + L", not \"" +
                              line.directive.box + L"\"");
      }
    }
  }
  std::wstring shown = L"\n[message box";
  if (!caption.IsEmpty()) shown += L": " + caption.str();
  shown += L"] " + text.str() + L" (" + BoxButtons(type) + L") -> " + BoxAnswerName(answer) + L"\n";
  AcEdSession::instance().write(shown);
  if (!answered && buttons.size() > 1 && !stopped_)
    error(current_, L"the question \"" + text.str() + L"\" was not answered; it got " + BoxAnswerName(answer));
  return answer;
}

}  // namespace cadhost
