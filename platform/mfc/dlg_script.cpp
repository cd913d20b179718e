// Scripted dialog actions: their script form, the queue driver for tests, and the probe.
#include "mfc/dlg_script.h"

#include "mfc/dlg_impl.h"
#include "mfc/dlg_wnd.h"

using afxdlg::Find;
using afxdlg::WndImpl;

// --- DialogAction ---

CString DialogAction::Describe() const {
  CString out;
  switch (kind) {
    case kClick: out.Format(L"click %u", control); break;
    case kEnter: out = L"key enter"; break;
    case kEscape: out = L"key esc"; break;
    case kSetText: out.Format(L"text %u \"%s\"", control, text.GetString()); break;
    case kKillFocus: out.Format(L"killfocus %u", control); break;
    case kSelect:
      if (index < 0 && !text.IsEmpty()) {
        out.Format(L"select %u \"%s\"", control, text.GetString());
      } else {
        out.Format(L"select %u %d", control, index);
      }
      break;
    case kListClick: out.Format(L"listclick %u %d%s", control, index, add ? L" add" : L""); break;
    case kListSelect: {
      out.Format(L"listselect %u ", control);
      for (size_t i = 0; i < items.size(); ++i) out.AppendFormat(i ? L",%d" : L"%d", items[i]);
      if (items.empty()) out += L"-";
      break;
    }
    case kTab: out.Format(L"tab %u %d", control, index); break;
    case kGridEdit:
      if (column >= 0) {
        out.Format(L"cell %u %d %d \"%s\"", control, index, column, text.GetString());
      } else {
        out.Format(L"cell %u %d \"%s\"", control, index, text.GetString());
      }
      break;
    case kGridChoose: out.Format(L"choose %u %d %d", control, index, choice); break;
    case kGridRow: out.Format(L"row %u %d", control, index); break;
    case kViewSet: out.Format(L"vvset %u %s \"%s\"", control, name.GetString(), text.GetString()); break;
    case kViewClick: out.Format(L"vvclick %u %s", control, name.GetString()); break;
    case kInspect: out = L"inspect"; break;
  }
  return out;
}

// --- the probe ---

namespace DialogProbe {
namespace {

WndImpl* LatestDialog(UINT template_id) {
  WndImpl* found = nullptr;
  for (WndImpl* d : afxdlg::LiveDialogs())
    if (d->templateId == template_id) found = d;
  return found;
}

UINT BitmapIdOf(HBITMAP bitmap) {
  UINT id = 0;
  return bitmap && GetBitmapResourceId(bitmap, nullptr, &id) ? id : 0;
}

}  // namespace

CWnd* FindDialog(UINT template_id) {
  WndImpl* d = LatestDialog(template_id);
  return d ? CWnd::FromHandle(d->hwnd) : nullptr;
}

std::vector<UINT> LiveDialogs() {
  std::vector<UINT> out;
  for (WndImpl* d : afxdlg::LiveDialogs()) out.push_back(d->templateId);
  return out;
}

bool IsVisible(UINT template_id) {
  WndImpl* d = LatestDialog(template_id);
  return d && d->visible;
}

CString Caption(UINT template_id) {
  WndImpl* d = LatestDialog(template_id);
  return d ? CString(d->text) : CString();
}

CWnd* ControlWnd(UINT template_id, UINT control_id) {
  WndImpl* c = afxdlg::Child(LatestDialog(template_id), control_id);
  return c ? CWnd::FromHandle(c->hwnd) : nullptr;
}

bool Control(UINT template_id, UINT control_id, ControlState& state) {
  WndImpl* d = LatestDialog(template_id);
  WndImpl* c = afxdlg::Child(d, control_id);
  if (!c) return false;
  state = ControlState();
  state.id = c->id;
  state.kind = c->control.kind;
  state.text = c->control.kind == DialogControlKind::kComboBox ? CString(afxdlg::ComboText(c)) : CString(c->text);
  state.check = c->check;
  state.enabled = c->enabled;
  state.visible = c->visible;
  state.focused = d->focus == c;
  state.curSel = c->curSel;
  state.bitmapId = BitmapIdOf(c->bitmap);
  state.invalidations = c->invalidations;
  for (const auto& item : c->items) {
    state.items.push_back(CString(item.text));
    state.itemData.push_back(item.data);
  }
  if (c->control.kind == DialogControlKind::kListView) {
    state.curSel = -1;
    for (const auto& col : c->columns) state.columns.push_back(CString(col.heading));
    for (size_t i = 0; i < c->rows.size(); ++i) {
      const auto& row = c->rows[i];
      state.items.push_back(row.texts.empty() ? CString() : CString(row.texts[0]));
      state.itemData.push_back(row.data);
      std::vector<CString> texts;
      for (const auto& t : row.texts) texts.push_back(CString(t));
      state.rows.push_back(texts);
      if (row.state & LVIS_SELECTED) {
        state.selected.push_back(static_cast<int>(i));
        if (state.curSel < 0) state.curSel = static_cast<int>(i);
      }
    }
  }
  if (c->attached) c->attached->DescribeContent(state.rows);
  return true;
}

}  // namespace DialogProbe

// --- CDialogScript ---

namespace {

bool Offers(UINT type, int answer) {
  switch (type & MB_TYPEMASK) {
    case MB_OK: return answer == IDOK;
    case MB_OKCANCEL: return answer == IDOK || answer == IDCANCEL;
    case MB_ABORTRETRYIGNORE: return answer == IDABORT || answer == IDRETRY || answer == IDIGNORE;
    case MB_YESNOCANCEL: return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MB_YESNO: return answer == IDYES || answer == IDNO;
    case MB_RETRYCANCEL: return answer == IDRETRY || answer == IDCANCEL;
    default: return answer == IDOK;
  }
}

bool IsQuestion(UINT type) { return (type & MB_TYPEMASK) != MB_OK; }

bool HasLiveModeless(UINT template_id) {
  for (WndImpl* d : afxdlg::LiveDialogs())
    if (d->templateId == template_id && !d->modal) return true;
  return false;
}

DialogAction Make(DialogAction::Kind kind, UINT control) {
  DialogAction a;
  a.kind = kind;
  a.control = control;
  return a;
}

}  // namespace

CDialogScript::CDialogScript() : previous_(AfxSetUiDriver(this)) {}

CDialogScript::~CDialogScript() { AfxSetUiDriver(previous_); }

CDialogScript& CDialogScript::Push(Entry entry) {
  entries_.push_back(std::move(entry));
  return *this;
}

CDialogScript& CDialogScript::Add(UINT template_id, DialogAction action) {
  Entry e;
  e.templateId = template_id;
  e.action = std::move(action);
  return Push(std::move(e));
}

CDialogScript& CDialogScript::Click(UINT t, UINT control) { return Add(t, Make(DialogAction::kClick, control)); }
CDialogScript& CDialogScript::Enter(UINT t) { return Add(t, Make(DialogAction::kEnter, 0)); }
CDialogScript& CDialogScript::Escape(UINT t) { return Add(t, Make(DialogAction::kEscape, 0)); }

CDialogScript& CDialogScript::SetText(UINT t, UINT control, const CString& text) {
  DialogAction a = Make(DialogAction::kSetText, control);
  a.text = text;
  return Add(t, a);
}

CDialogScript& CDialogScript::KillFocus(UINT t, UINT control) { return Add(t, Make(DialogAction::kKillFocus, control)); }

CDialogScript& CDialogScript::Select(UINT t, UINT control, int index) {
  DialogAction a = Make(DialogAction::kSelect, control);
  a.index = index;
  return Add(t, a);
}

CDialogScript& CDialogScript::SelectText(UINT t, UINT control, const CString& text) {
  DialogAction a = Make(DialogAction::kSelect, control);
  a.text = text;
  return Add(t, a);
}

CDialogScript& CDialogScript::ListClick(UINT t, UINT control, int item, bool add) {
  DialogAction a = Make(DialogAction::kListClick, control);
  a.index = item;
  a.add = add;
  return Add(t, a);
}

CDialogScript& CDialogScript::ListSelect(UINT t, UINT control, std::vector<int> items) {
  DialogAction a = Make(DialogAction::kListSelect, control);
  a.items = std::move(items);
  return Add(t, a);
}

CDialogScript& CDialogScript::Tab(UINT t, UINT control, int index) {
  DialogAction a = Make(DialogAction::kTab, control);
  a.index = index;
  return Add(t, a);
}

CDialogScript& CDialogScript::GridEdit(UINT t, UINT control, int row, const CString& text) {
  DialogAction a = Make(DialogAction::kGridEdit, control);
  a.index = row;
  a.text = text;
  return Add(t, a);
}

CDialogScript& CDialogScript::GridChoose(UINT t, UINT control, int row, int choice) {
  DialogAction a = Make(DialogAction::kGridChoose, control);
  a.index = row;
  a.choice = choice;
  return Add(t, a);
}

CDialogScript& CDialogScript::GridRow(UINT t, UINT control, int row) {
  DialogAction a = Make(DialogAction::kGridRow, control);
  a.index = row;
  return Add(t, a);
}

CDialogScript& CDialogScript::ViewSet(UINT t, UINT control, const CString& name, const CString& text) {
  DialogAction a = Make(DialogAction::kViewSet, control);
  a.name = name;
  a.text = text;
  return Add(t, a);
}

CDialogScript& CDialogScript::ViewClick(UINT t, UINT control, const CString& name) {
  DialogAction a = Make(DialogAction::kViewClick, control);
  a.name = name;
  return Add(t, a);
}

CDialogScript& CDialogScript::Inspect(UINT t, std::function<void()> look) {
  DialogAction a = Make(DialogAction::kInspect, 0);
  a.inspect = std::move(look);
  return Add(t, a);
}

CDialogScript& CDialogScript::Box(int answer) {
  Entry e;
  e.box = true;
  e.answer = answer;
  return Push(std::move(e));
}

int CDialogScript::DeliverModeless() {
  int delivered = 0;
  while (!Done()) {
    const Entry& e = entries_[next_];
    if (e.box || !HasLiveModeless(e.templateId)) break;
    const Entry entry = e;
    ++next_;
    CString error;
    if (!AfxDeliverDialogAction(entry.templateId, entry.action, &error)) {
      CString message;
      message.Format(L"dialog %u: %s: %s", entry.templateId, entry.action.Describe().GetString(), error.GetString());
      errors_.push_back(message);
    }
    ++delivered;
  }
  return delivered;
}

std::vector<int> CDialogScript::Results(UINT template_id) const {
  std::vector<int> out;
  for (const Event& e : events_)
    if (e.kind == Event::kClosed && e.templateId == template_id) out.push_back(e.result);
  return out;
}

int CDialogScript::MessageBox(const CString& text, const CString&, UINT type) {
  const int unattended = AfxUnattendedAnswer(type);
  if (!Done() && entries_[next_].box) {
    const int answer = entries_[next_++].answer;
    if (Offers(type, answer)) return answer;
    errors_.push_back(L"the box \"" + text + L"\" does not offer the scripted answer");
    return unattended;
  }
  if (IsQuestion(type)) errors_.push_back(L"the question \"" + text + L"\" was not answered");
  return unattended;
}

bool CDialogScript::NextDialogAction(UINT template_id, DialogAction& action) {
  while (!Done()) {
    const Entry& e = entries_[next_];
    if (e.box) {
      CString message;
      message.Format(L"dialog %u asked for an action; the next answer is for a message box", template_id);
      errors_.push_back(message);
      return false;
    }
    if (e.templateId != template_id) {
      CString message;
      message.Format(L"dialog %u asked for an action; the next one is for dialog %u (%s)", template_id, e.templateId,
                     e.action.Describe().GetString());
      errors_.push_back(message);
      return false;
    }
    action = e.action;
    ++next_;
    if (action.kind != DialogAction::kInspect) return true;
    if (action.inspect) action.inspect();
  }
  return false;
}

void CDialogScript::DialogOpened(UINT template_id, const CString& caption, bool) {
  events_.push_back({Event::kOpened, template_id, 0, caption});
}

void CDialogScript::DialogClosed(UINT template_id, int result) {
  events_.push_back({Event::kClosed, template_id, result, CString()});
}

void CDialogScript::DialogError(UINT template_id, const CString& message) {
  events_.push_back({Event::kError, template_id, 0, message});
  CString text;
  text.Format(L"dialog %u: %s", template_id, message.GetString());
  errors_.push_back(text);
}
