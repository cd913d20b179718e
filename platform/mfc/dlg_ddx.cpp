// Dialog data exchange: moving members into controls and back, and refusing what does not parse.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "mfc/dlg_controls.h"
#include "mfc/dlg_impl.h"
#include "mfc/uidriver.h"

// Moves values between a dialog's members and its controls, in the direction given by
// m_bSaveAndValidate. UpdateData builds one CDataExchange and hands it to DoDataExchange, whose
// DDX calls look up a control through PrepareCtrl or PrepareEditCtrl and then read or write its
// state. Text that does not parse goes through Refuse to Fail, which throws the CUserException
// that UpdateData turns into FALSE. The exchange object remembers the last prepared control, so
// Fail knows where to put the focus.
IMPLEMENT_DYNAMIC(CUserException, CSimpleException)

using afxdlg::Find;
using afxdlg::WndImpl;

void AfxThrowUserException() { throw new CUserException(); }

CDataExchange::CDataExchange(CWnd* dialog, BOOL save_and_validate)
    : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
  WndImpl* dialog = Find(m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr);
  WndImpl* control = afxdlg::Child(dialog, static_cast<UINT>(id));
  // A wrong id throws a not-supported exception, which UpdateData does not catch, so it reaches
  // the caller instead of passing for bad user input.
  if (!control) {
    std::fprintf(stderr, "dialog data exchange: no control with id %d\n", id);
    AfxThrowNotSupportedException();
  }
  m_hWndLastControl = control->hwnd;
  m_bEditLastControl = FALSE;
  return control->hwnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND wnd = PrepareCtrl(id);
  // Must follow PrepareCtrl, which clears the flag for the control it prepares.
  m_bEditLastControl = TRUE;
  return wnd;
}

// Does not return to its caller: it throws in both directions, and moves the focus to the last
// prepared control first only when saving.
void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl) {
    if (CWnd* control = CWnd::FromHandle(m_hWndLastControl)) control->SetFocus();
  }
  AfxThrowUserException();
}

BOOL CWnd::UpdateData(BOOL save_and_validate) {
  CDataExchange dx(this, save_and_validate);
  // A refusal cuts DoDataExchange short: members saved before the refused field keep their new
  // values, and the exchanges after it do not run.
  try {
    DoDataExchange(&dx);
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

namespace {

WndImpl* ControlFor(CDataExchange* dx, int id, bool edit) {
  HWND wnd = edit ? dx->PrepareEditCtrl(id) : dx->PrepareCtrl(id);
  return Find(wnd);
}

CString ControlText(const WndImpl* control) {
  if (control->control.kind == DialogControlKind::kComboBox) return CString(afxdlg::ComboText(control));
  return CString(control->text);
}

void SetControlText(WndImpl* control, const CString& text) {
  // A drop-down list can only show one of its items, so free text is ignored for it.
  if (control->control.kind == DialogControlKind::kComboBox && control->control.combo == ComboStyle::kDropDownList)
    return;
  control->text = text.str();
}

void Refuse(CDataExchange* dx, const wchar_t* message) {
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}

// The framework's number reading: blanks around, nothing else after the number, and a zero only
// when the text starts with '0' (so "-0" and "." are refused, as the framework refuses them).
bool ParseReal(const CString& text, double& value) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  const wchar_t first = *p;
  wchar_t* end = nullptr;
  const double d = std::wcstod(p, &end);
  // wcstod gives 0 both for a real zero and for no number at all, so the first character decides:
  // "0.0" passes, "abc" and an empty text do not.
  if (d == 0.0 && first != L'0') return false;
  // An overflow such as "1e999" comes back as infinity and is refused here, as are a typed "inf"
  // or "nan".
  if (!std::isfinite(d)) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return false;
  value = d;
  return true;
}

bool ParseInteger(const CString& text, long long& value, bool is_signed) {
  const wchar_t* p = text.GetString();
  while (*p == L' ' || *p == L'\t') ++p;
  // For an unsigned target the sign itself is refused, so even "-0" fails.
  if (!is_signed && *p == L'-') return false;
  wchar_t* end = nullptr;
  // wcstoll sets errno on overflow but does not clear it on success, so an old ERANGE would refuse
  // a good number.
  errno = 0;
  const long long v = std::wcstoll(p, &end, 10);
  if (end == p || errno == ERANGE) return false;
  while (*end == L' ' || *end == L'\t') ++end;
  if (*end != L'\0') return false;
  value = v;
  return true;
}

// The text is parsed as long long and checked against low and high before the cast: 3000000000 is
// refused for an int but accepted for a UINT. Refuse throws, so a bad entry leaves value as it
// was.
template <class T>
void TextInteger(CDataExchange* dx, int id, T& value, bool is_signed, long long low, long long high) {
  WndImpl* control = ControlFor(dx, id, true);
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    if (!ParseInteger(ControlText(control), v, is_signed) || v < low || v > high) Refuse(dx, L"Please enter an integer.");
    value = static_cast<T>(v);
  } else {
    CString text;
    text.Format(L"%lld", static_cast<long long>(value));
    SetControlText(control, text);
  }
}

template <class T>
void TextReal(CDataExchange* dx, int id, T& value, int digits) {
  WndImpl* control = ControlFor(dx, id, true);
  if (dx->m_bSaveAndValidate) {
    double v = 0.0;
    if (!ParseReal(ControlText(control), v)) Refuse(dx, L"Please enter a number.");
    value = static_cast<T>(v);
  } else {
    CString text;
    // The digit count hides binary noise: a float 0.1 widened to double is 0.100000001490116 at 15
    // digits, but "0.1" at the 6 used for float.
    text.Format(L"%.*g", digits, static_cast<double>(value));
    SetControlText(control, text);
  }
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Binding happens once; on later UpdateData calls the window is already attached and nothing is
  // done.
  if (control.m_hWnd) return;
  HWND wnd = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(wnd)) AfxThrowNotSupportedException();
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    value = control->check;
  } else {
    control->check = value;
  }
}

// The value is a position among the radios of the group, not a control id; other controls in
// between are not counted. With radio, label, radio and the second radio checked, saving gives 1.
// No checked radio saves -1, and loading a value outside the group unchecks them all.
void DDX_Radio(CDataExchange* dx, int id, int& value) {
  WndImpl* first = ControlFor(dx, id, false);
  WndImpl* dialog = first->parent;
  // The group runs from `id` to the next control that starts a group.
  std::vector<WndImpl*> radios;
  bool inside = false;
  for (auto& c : dialog->children) {
    if (c.get() == first) {
      inside = true;
    } else if (inside && (c->style & WS_GROUP)) {
      break;
    }
    if (inside && c->control.kind == DialogControlKind::kRadio) radios.push_back(c.get());
  }
  if (dx->m_bSaveAndValidate) {
    value = -1;
    for (size_t i = 0; i < radios.size(); ++i)
      if (radios[i]->check == BST_CHECKED) value = static_cast<int>(i);
  } else {
    for (size_t i = 0; i < radios.size(); ++i)
      radios[i]->check = static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED;
  }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  WndImpl* control = ControlFor(dx, id, true);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
  } else {
    SetControlText(control, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) { TextInteger(dx, id, value, true, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* dx, int id, UINT& value) { TextInteger(dx, id, value, false, 0, UINT_MAX); }
void DDX_Text(CDataExchange* dx, int id, long& value) { TextInteger(dx, id, value, true, INT_MIN, INT_MAX); }
void DDX_Text(CDataExchange* dx, int id, double& value) { TextReal(dx, id, value, 15); }
void DDX_Text(CDataExchange* dx, int id, float& value) { TextReal(dx, id, value, 6); }

namespace {

void ComboString(CDataExchange* dx, int id, CString& value, bool exact) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
    return;
  }
  // The matching item is selected; with none, an editable box shows the text as it is.
  const int found = afxdlg::FindItem(control, -1, value.str(), exact);
  // A match sets selection and text together. Without one the selection is left alone, and
  // SetControlText changes the text only if the box is editable.
  if (found >= 0) {
    control->curSel = found;
    control->text = control->items[static_cast<size_t>(found)].text;
  } else {
    SetControlText(control, value);
  }
}

}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) { ComboString(dx, id, value, false); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { ComboString(dx, id, value, true); }

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    index = control->curSel;
    return;
  }
  // An index outside the items means no selection: with 3 items, 0 to 2 are kept while 3 or -7
  // become -1. The text of an editable box follows, and is emptied when nothing is selected.
  control->curSel = (index >= 0 && index < static_cast<int>(control->items.size())) ? index : -1;
  if (control->control.combo != ComboStyle::kDropDownList)
    control->text = control->curSel >= 0 ? control->items[static_cast<size_t>(control->curSel)].text : std::wstring();
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    index = control->curSel;
  } else {
    control->curSel = (index >= 0 && index < static_cast<int>(control->items.size())) ? index : -1;
  }
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  WndImpl* control = ControlFor(dx, id, false);
  if (dx->m_bSaveAndValidate) {
    // No selection saves an empty string, so the member does not keep an older value.
    value = control->curSel >= 0 ? CString(control->items[static_cast<size_t>(control->curSel)].text) : CString();
  } else {
    control->curSel = afxdlg::FindItem(control, -1, value.str(), false);
  }
}
