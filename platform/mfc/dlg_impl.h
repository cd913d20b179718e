// Inside the headless dialog framework: the state of every live window, keyed by its handle.
// Only the framework's own sources include this; everything else goes through CWnd and the probe.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mfc/dlg_wnd.h"
#include "win/resources.h"

namespace afxdlg {

struct ListItem {
  std::wstring text;
  DWORD_PTR data = 0;
};

struct ListColumn {
  std::wstring heading;
  int format = LVCFMT_LEFT;
  int width = -1;
};

struct ListRow {
  std::vector<std::wstring> texts;  // by column; missing columns are empty
  DWORD_PTR data = 0;
  UINT state = 0;
};

enum class WndRole { kFrame, kDialog, kControl };

struct WndImpl {
  HWND hwnd = nullptr;
  WndRole role = WndRole::kControl;
  long serial = 0;                  // creation order
  WndImpl* parent = nullptr;
  std::vector<std::unique_ptr<WndImpl>> children;
  CWnd* attached = nullptr;         // the permanent object, when one is attached
  std::unique_ptr<CWnd> wrapper;    // what FromHandle gives out otherwise

  UINT id = 0;
  DialogControl control;            // kind and styles of a control, from its template
  std::wstring text;
  bool enabled = true;
  bool visible = true;
  DWORD style = 0;
  DWORD exStyle = 0;

  int check = 0;
  std::vector<ListItem> items;      // combo box, list box, tab
  int curSel = -1;
  std::vector<ListColumn> columns;  // list view
  std::vector<ListRow> rows;
  DWORD listExStyle = 0;
  int selectionMark = -1;
  HBITMAP bitmap = nullptr;         // static picture, button image
  HBITMAP ownBitmap = nullptr;      // the template's picture, freed with the window

  long invalidations = 0;

  // Dialogs.
  UINT templateId = 0;
  DialogTemplate dialogTemplate;
  bool modal = false;
  bool ended = false;
  int result = 0;
  WndImpl* focus = nullptr;
};

WndImpl* Find(HWND wnd);
// The window that has the focus, null when none has.
HWND FocusedWindow();
// The temporary object CWnd::FromHandle gives out for a window without an attached one.
CWnd* NewWrapper(const WndImpl* wnd);
// A new top-level window (dialog or frame), alive until Destroy.
WndImpl* NewTopLevel(WndRole role);
// A control of `dialog` made from its template row.
WndImpl* AddControl(WndImpl* dialog, const DialogControl& control);
// Destroys the window and its controls: attached objects lose their handle.
void Destroy(WndImpl* wnd);

WndImpl* Child(const WndImpl* dialog, UINT id);
WndImpl* DialogOf(WndImpl* wnd);
// Live dialogs, oldest first.
std::vector<WndImpl*> LiveDialogs();

// A control's kind as its template gives it.
inline DialogControlKind KindOf(const WndImpl* wnd) { return wnd->control.kind; }
bool IsButtonKind(DialogControlKind kind);
bool IsEditable(const WndImpl* wnd);   // an edit, or a combo box with an edit
bool TakesFocus(const WndImpl* wnd);

// Sends WM_COMMAND(code) from a control to its dialog's message map.
void NotifyParent(WndImpl* control, UINT code);
// Moves the dialog's focus, with the kill-focus and set-focus notifications of the controls.
// Returns false when the dialog died on the way.
bool MoveFocus(WndImpl* dialog, WndImpl* to);

// Combo and list boxes.
int InsertItem(WndImpl* wnd, int index, const std::wstring& text, bool sort);
int FindItem(const WndImpl* wnd, int start, const std::wstring& text, bool exact);
// The window text a combo box shows: its edit, or the selected item of a drop-down list.
std::wstring ComboText(const WndImpl* wnd);

// One user action on a live dialog (mfc/dlg_dialog.cpp); false with `error` when it cannot be done.
bool Perform(WndImpl* dialog, const DialogAction& action, CString& error);

// List views: changes a row's state and sends LVN_ITEMCHANGED when `notify`.
void SetRowState(WndImpl* list, int row, UINT state, UINT mask, bool notify);

}  // namespace afxdlg
