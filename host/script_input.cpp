// The script cursor behind prompts, the command prompt, message boxes and dialogs.
#include "script_input.h"

#include <algorithm>
#include <vector>

#include "mfc/dlg_script.h"
#include "mfc/dlg_types.h"
#include "mfc/module_state.h"
#include "win/resources.h"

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

std::wstring DialogResultName(int result) {
  if (result == IDOK) return L"OK";
  if (result == IDCANCEL) return L"Cancel";
  return std::to_wstring(result);
}

namespace {

const wchar_t* KindName(DialogControlKind kind) {
  switch (kind) {
    case DialogControlKind::kStatic: return L"static";
    case DialogControlKind::kGroupBox: return L"group";
    case DialogControlKind::kPushButton: return L"button";
    case DialogControlKind::kDefPushButton: return L"default-button";
    case DialogControlKind::kRadio: return L"radio";
    case DialogControlKind::kCheckBox: return L"check";
    case DialogControlKind::kEdit: return L"edit";
    case DialogControlKind::kComboBox: return L"combo";
    case DialogControlKind::kListBox: return L"listbox";
    case DialogControlKind::kListView: return L"listview";
    case DialogControlKind::kTab: return L"tab";
    case DialogControlKind::kCustom: return L"custom";
    case DialogControlKind::kOwnerDrawButton: return L"owner-drawn";
    case DialogControlKind::kBitmap: return L"picture";
  }
  return L"?";
}

std::wstring Quoted(const CString& s) { return L"\"" + s.str() + L"\""; }

std::wstring QuotedList(const std::vector<CString>& items) {
  std::wstring out = L"[";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? L", " : L"") + Quoted(items[i]);
  return out + L"]";
}

}  // namespace

std::vector<std::wstring> DescribeControl(const DialogProbe::ControlState& c) {
  std::wstring line = std::to_wstring(c.id) + L" " + KindName(c.kind) + L" " + Quoted(c.text);
  if (c.check == BST_CHECKED) line += L" checked";
  if (c.check == BST_INDETERMINATE) line += L" indeterminate";
  if (!c.enabled) line += L" disabled";
  if (!c.visible) line += L" hidden";
  if (c.focused) line += L" focused";
  if (c.bitmapId) line += L" bitmap=" + std::to_wstring(c.bitmapId);
  const bool list = c.kind == DialogControlKind::kListView;
  if (c.kind == DialogControlKind::kComboBox || c.kind == DialogControlKind::kListBox ||
      c.kind == DialogControlKind::kTab) {
    line += L" sel=" + std::to_wstring(c.curSel) + L" items=" + QuotedList(c.items);
  }
  if (list) {
    line += L" columns=" + QuotedList(c.columns) + L" selected=[";
    for (size_t i = 0; i < c.selected.size(); ++i) line += (i ? L"," : L"") + std::to_wstring(c.selected[i]);
    line += L"]";
  }
  std::vector<std::wstring> out{line};
  for (const auto& row : c.rows) {
    std::wstring r = L"|";
    for (const auto& cell : row) r += L" " + cell.str() + L" |";
    out.push_back(r);
  }
  return out;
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

std::wstring ScriptInput::strayDirective(const ScriptLine& line) {
  if (line.directive.kind == Directive::kPending) return L"input marked pending where nothing asked whether it was";
  return L"a message-box answer where no box was shown";
}

bool ScriptInput::inputPending() {
  // A plain look at the next line: a `.show` there belongs to the dialog's next wait, after the
  // handler asking this has done its work.
  if (stopped_ || cursor_ >= script_.lines().size()) return false;
  const ScriptLine* line = &script_.lines()[cursor_];
  if (!line->isDirective() || line->directive.kind != Directive::kPending) return false;
  take();
  write(L"\n" + indent(frames_.size()) + L"[input pending]\n");
  return true;
}

void ScriptInput::write(const std::wstring& text) const { AcEdSession::instance().write(text); }

std::wstring ScriptInput::dialogName(UINT id, const CString& caption) const {
  std::wstring name = L"dialog " + std::to_wstring(id);
  if (!caption.IsEmpty()) name += L" (" + caption.str() + L")";
  return name;
}

const ScriptLine& ScriptInput::take() {
  const ScriptLine& line = script_.lines()[cursor_++];
  current_ = line.number;
  return line;
}

const ScriptLine* ScriptInput::peek() {
  while (!stopped_ && cursor_ < script_.lines().size()) {
    const ScriptLine& line = script_.lines()[cursor_];
    if (!line.isDirective() || line.directive.kind != Directive::kShow) return &line;
    show(take());
  }
  return stopped_ || cursor_ >= script_.lines().size() ? nullptr : &script_.lines()[cursor_];
}

// Writes what the dialog being answered shows now: one control, or every control of its template.
void ScriptInput::show(const ScriptLine& line) {
  if (frames_.empty()) return;
  const UINT id = frames_.back().id;
  const std::wstring pad = indent(frames_.size());
  if (!DialogProbe::FindDialog(id)) {
    fail(line.number, L".show: dialog " + std::to_wstring(id) + L" is not open");
    return;
  }
  std::vector<UINT> ids;
  if (line.directive.id >= 0) ids.push_back(static_cast<UINT>(line.directive.id));
  else ids = controls_[id];
  for (UINT control : ids) {
    DialogProbe::ControlState state;
    if (!DialogProbe::Control(id, control, state)) {
      fail(line.number, L".show: dialog " + std::to_wstring(id) + L" has no control " + std::to_wstring(control));
      return;
    }
    std::vector<std::wstring> text = DescribeControl(state);
    for (size_t i = 0; i < text.size(); ++i) write(L"\n" + pad + (i ? L"  " : L"= ") + text[i] + L"\n");
  }
}

const ScriptLine* ScriptInput::nextCommandLine() {
  const ScriptLine* line = peek();
  if (!line) return nullptr;
  return &take();
}

bool ScriptInput::next(AcEdAnswer& answer) {
  for (;;) {
    if (stopped_) return false;
    const ScriptLine* line = peek();
    if (stopped_) return false;
    if (!line) {
      if (!exhaustedReported_) {
        exhaustedReported_ = true;
        std::wstring who = command_.empty() ? std::wstring(L"a prompt") : L"command " + command_;
        error(current_, L"the script ended while " + who + L" still asked for input");
      }
      return false;
    }
    switch (line->kind) {
      case ScriptLine::kDialogBegin:
        // A bar the user works with while the prompt waits.
        runModelessBlock(take());
        continue;
      case ScriptLine::kDialogAction:
        fail(line->number, L"a prompt asked for input, but the line is the dialog action \"" + line->text + L"\"");
        return false;
      case ScriptLine::kDialogEnd:
        fail(line->number, L"a prompt asked for input, but the block of dialog " + std::to_wstring(line->dialog) +
                               L" ends here");
        return false;
      case ScriptLine::kDirective:
        take();
        answer = AcEdAnswer();
        answer.kind = AcEdAnswer::kDirective;
        answer.line = line->number;
        answer.text = line->text;
        return true;
      case ScriptLine::kAnswer:
        take();
        answer = line->answer;
        return true;
    }
  }
}

void ScriptInput::fail(int line, const std::wstring& message) {
  if (stopped_) return;
  stopped_ = true;
  error(line ? line : current_, message);
}

void ScriptInput::runModelessBlock(const ScriptLine& begin) {
  const UINT id = begin.dialog;
  const std::wstring name = L"dialog " + std::to_wstring(id);
  if (stopped_) return;
  if (!DialogProbe::FindDialog(id)) {
    fail(begin.number, name + L" is not open: no modal run asked for this block, and no modeless " + name +
                           L" is alive to take it");
    return;
  }
  Frame frame;
  frame.id = id;
  frame.answered = true;
  frame.end = begin.partner;
  frame.caption = DialogProbe::Caption(id);
  write(L"\n" + indent(frames_.size()) + L"[" + name + (frame.caption.IsEmpty() ? L"" : L" " + frame.caption.str()) +
        L"]\n");
  frames_.push_back(frame);
  const size_t level = frames_.size();
  while (!stopped_) {
    const ScriptLine* line = peek();
    if (!line) break;
    if (cursor_ == frame.end) {
      take();
      break;
    }
    const ScriptLine& at = take();
    switch (at.kind) {
      case ScriptLine::kDialogAction: {
        const CString said = at.action.Describe();
        write(L"\n" + indent(level) + said.str() + L"\n");
        CString why;
        if (!AfxDeliverDialogAction(id, at.action, &why))
          fail(at.number, name + L": " + said.str() + L": " + why.str());
        break;
      }
      case ScriptLine::kDialogBegin:
        // No modal run asked for it: another bar, worked with from this one.
        runModelessBlock(at);
        break;
      case ScriptLine::kDirective:
        fail(at.number, strayDirective(at) + L"; " + name + L" takes actions here");
        break;
      case ScriptLine::kAnswer:
        fail(at.number, L"an answer (\"" + at.text + L"\") where no prompt asked; " + name + L" takes actions here");
        break;
      case ScriptLine::kDialogEnd:
        fail(at.number, L".end of another block inside the block of " + name);
        break;
    }
  }
  if (!frames_.empty()) frames_.pop_back();
}

void ScriptInput::abandonDialogs() {
  size_t resume = cursor_;
  for (const Frame& f : frames_) {
    if (f.answered) {
      resume = std::max(resume, f.end + 1);
      break;
    }
  }
  frames_.clear();
  cursor_ = std::min(resume, script_.lines().size());
}

void ScriptInput::DialogOpened(UINT template_id, const CString& caption, bool modal) {
  // The template it was made from is the one of the current resources: remember its controls for .show.
  if (auto found = FindDialogTemplate(AfxGetResourceHandle(), template_id)) {
    std::vector<UINT>& ids = controls_[template_id];
    ids.clear();
    // Static texts without an id of their own cannot be told apart, so a look passes them by.
    for (const DialogControl& c : found->controls)
      if (c.id != 0xFFFF && c.id != static_cast<UINT>(-1)) ids.push_back(c.id);
  }
  const std::wstring title = L"dialog " + std::to_wstring(template_id) + (caption.IsEmpty() ? L"" : L" " + caption.str());
  if (!modal) {
    write(L"\n" + indent(frames_.size()) + L"[modeless " + title + L"]\n");
    return;
  }
  write(L"\n" + indent(frames_.size()) + L"[" + title + L"]\n");
  Frame frame;
  frame.id = template_id;
  frame.modal = true;
  frame.caption = caption;
  const std::wstring name = dialogName(template_id, caption);
  const ScriptLine* line = peek();
  if (line && line->kind == ScriptLine::kDialogBegin && line->dialog == template_id) {
    take();
    frame.answered = true;
    frame.end = line->partner;
  } else if (!stopped_ && !line) {
    fail(current_, L"the script ended while " + name + L" waited for answers; it was cancelled");
  } else if (!stopped_ && line->kind == ScriptLine::kDialogBegin) {
    fail(line->number, name + L" opened, but the next block is for dialog " + std::to_wstring(line->dialog) +
                           L"; it was cancelled");
  } else if (!stopped_) {
    fail(line->number, name + L" opened, but the next line is not a .dialog " + std::to_wstring(template_id) +
                           L" block; it was cancelled");
  }
  frames_.push_back(frame);
}

bool ScriptInput::NextDialogAction(UINT template_id, DialogAction& action) {
  if (stopped_) return false;
  if (frames_.empty() || !frames_.back().modal || frames_.back().id != template_id) {
    fail(current_, L"dialog " + std::to_wstring(template_id) + L" asked for an action it was not opened for");
    return false;
  }
  const Frame& frame = frames_.back();
  const std::wstring name = dialogName(template_id, frame.caption);
  const size_t level = frames_.size();
  const ScriptLine* line = peek();
  if (!line) return false;  // stopped by a .show
  switch (line->kind) {
    case ScriptLine::kDialogAction:
      take();
      action = line->action;
      write(L"\n" + indent(level) + action.Describe().str() + L"\n");
      return true;
    case ScriptLine::kDialogEnd:
      fail(line->number, name + L" ran out of actions at the end of its block and was cancelled");
      break;
    case ScriptLine::kDialogBegin:
      fail(line->number, L"a block for dialog " + std::to_wstring(line->dialog) + L", which was not opened; " + name +
                             L" waits for an action and was cancelled");
      break;
    case ScriptLine::kDirective:
      fail(line->number, strayDirective(*line) + L"; " + name + L" waits for an action and was cancelled");
      break;
    case ScriptLine::kAnswer:
      fail(line->number, L"an answer (\"" + line->text + L"\") where no prompt asked; " + name +
                             L" waits for an action and was cancelled");
      break;
  }
  return false;
}

void ScriptInput::DialogError(UINT template_id, const CString& message) {
  // A dialog that ran out was reported where the script ran out; this tells of a failed action.
  fail(current_, L"dialog " + std::to_wstring(template_id) + L": " + message.str() + L"; it was cancelled");
}

void ScriptInput::DialogClosed(UINT template_id, int result) {
  if (frames_.empty() || !frames_.back().modal || frames_.back().id != template_id) return;
  // A look written after the closing action finds the dialog gone: that is the script's error.
  if (frames_.back().answered) peek();
  const Frame frame = frames_.back();
  frames_.pop_back();
  write(L"\n" + indent(frames_.size()) + L"[dialog " + std::to_wstring(template_id) + L" closed: " +
        DialogResultName(result) + L"]\n");
  if (stopped_ || !frame.answered) return;
  if (cursor_ == frame.end) {
    take();
    return;
  }
  const ScriptLine& next = script_.lines()[cursor_];
  const int inside = script_.lines()[frame.end].depth + 1;
  int actions = 0;
  for (size_t i = cursor_; i < frame.end; ++i) {
    const ScriptLine& l = script_.lines()[i];
    if (l.kind == ScriptLine::kDialogAction && l.depth == inside) ++actions;
  }
  const std::wstring name = L"dialog " + std::to_wstring(template_id) + L" closed (" + DialogResultName(result) + L")";
  if (actions > 0) {
    fail(next.number, name + L" with " + std::to_wstring(actions) + (actions == 1 ? L" action" : L" actions") +
                          L" of its block left");
  } else {
    fail(next.number, name + L" before this line of its block was used");
  }
}

int ScriptInput::MessageBox(const CString& text, const CString& caption, UINT type) {
  const std::vector<int> buttons = Buttons(type);
  int answer = AfxUnattendedAnswer(type);
  bool answered = false;
  if (const ScriptLine* next = peek()) {
    const ScriptLine& line = *next;
    if (line.isDirective() && line.directive.kind == Directive::kBox) {
      take();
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
