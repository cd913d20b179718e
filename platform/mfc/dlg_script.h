// What a user does in a dialog, as scripted actions, and the seam through which dialogs get them.
// SCRIPTED: a modal dialog asks the installed UI driver (mfc/uidriver.h) for its next action until
// it ends; a dialog that runs out of actions, or gets one it cannot perform, is cancelled and the
// driver is told. Modeless bars take actions through AfxDeliverDialogAction while a prompt waits.
// CDialogScript is a queue-driven driver for tests; DialogProbe reads any live dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "mfc/uidriver.h"
#include "win/resources.h"
#include "win/wintypes.h"

class CWnd;

struct DialogAction {
  enum Kind {
    kClick,        // control: the focus moves to it first, then auto radio/check state and BN_CLICKED
    kEnter,        // the focused push button, else the default button; the focus stays
    kEscape,       // IDCANCEL, as the Esc key or the close box
    kSetText,      // control, text: an edit or the edit of a combo box gets the focus and the text
    kKillFocus,    // control: the focused control loses the focus
    kSelect,       // control, index (or text): combo or list box selection, then its SELCHANGE
    kListClick,    // control, index (-1: empty space), add: a click on a list view item
    kListSelect,   // control, items: the list view selection, without a click
    kTab,          // control, index: a tab is chosen
    kGridEdit,     // control, index = row, column, text: a grid cell edited
    kGridChoose,   // control, index = row, column, choice: a preset choice of a grid cell taken
    kGridRow,      // control, index = row: the grid's current row moved
    kViewSet,      // control, name, text: a drawing parameter typed
    kViewClick,    // control, name: a drawing parameter clicked
    kInspect,      // a test's look at the dialog (CDialogScript only)
  };
  Kind kind = kClick;
  UINT control = 0;
  int index = -1;
  int column = -1;          // grids: -1 is the value column
  int choice = -1;          // kGridChoose
  std::vector<int> items;   // kListSelect
  bool add = false;         // kListClick: extend the selection
  CString text;
  CString name;
  std::function<void()> inspect;
  int line = 0;             // the script line it came from, for messages

  // "click 243", "text 250 \"-1800\"" ...: the script form of the action.
  CString Describe() const;
};

// The modeless dialog of `template_id` that was made last and is still alive takes `action` now.
// FALSE with `error` when there is none, it is hidden, or it cannot take the action.
BOOL AfxDeliverDialogAction(UINT template_id, const DialogAction& action, CString* error = nullptr);

// The next dialog made from `template_id` (any template when 0) fails to be created, as when the
// system refuses a window: DoModal returns -1, Create FALSE.
void AfxRefuseNextDialogCreate(UINT template_id = 0);

// Reads live dialogs and their controls.
namespace DialogProbe {

struct ControlState {
  UINT id = 0;
  DialogControlKind kind = DialogControlKind::kStatic;
  CString text;                 // window text (a drop-down list: the selected item)
  int check = 0;
  bool enabled = false;
  bool visible = false;
  bool focused = false;
  std::vector<CString> items;   // combo, list box and tab items; list view rows (column 0)
  std::vector<DWORD_PTR> itemData;
  int curSel = -1;              // combo, list box, tab; list view: the first selected row
  std::vector<int> selected;    // list view rows selected
  std::vector<CString> columns; // list view column titles
  std::vector<std::vector<CString>> rows;  // list view texts by row; grid and drawing contents
  UINT bitmapId = 0;            // static picture or bitmap button (its normal image)
  long invalidations = 0;
};

// The live dialog of that template made last (modal or modeless), or null.
CWnd* FindDialog(UINT template_id);
// Templates of the live dialogs, oldest first.
std::vector<UINT> LiveDialogs();
bool IsVisible(UINT template_id);
CString Caption(UINT template_id);
// FALSE when there is no such dialog or control.
bool Control(UINT template_id, UINT control_id, ControlState& state);
CWnd* ControlWnd(UINT template_id, UINT control_id);

}  // namespace DialogProbe

// A UI driver over a queue of answers, in the order a user would give them: dialog actions, each
// addressed to a dialog template, and message-box answers. A dialog that asks while the next entry
// is not its own gets nothing (it is cancelled); a box gets the next entry when that is a box
// answer, else the unattended answer. Everything that goes wrong is kept in Errors().
// Installs itself as the driver for its lifetime.
class CDialogScript : public CUiDriver {
 public:
  CDialogScript();
  ~CDialogScript() override;
  CDialogScript(const CDialogScript&) = delete;
  CDialogScript& operator=(const CDialogScript&) = delete;

  CDialogScript& Add(UINT template_id, DialogAction action);
  CDialogScript& Click(UINT template_id, UINT control);
  CDialogScript& Enter(UINT template_id);
  CDialogScript& Escape(UINT template_id);
  CDialogScript& SetText(UINT template_id, UINT control, const CString& text);
  CDialogScript& KillFocus(UINT template_id, UINT control);
  CDialogScript& Select(UINT template_id, UINT control, int index);
  CDialogScript& SelectText(UINT template_id, UINT control, const CString& text);
  CDialogScript& ListClick(UINT template_id, UINT control, int item, bool add = false);
  CDialogScript& ListSelect(UINT template_id, UINT control, std::vector<int> items);
  CDialogScript& Tab(UINT template_id, UINT control, int index);
  CDialogScript& GridEdit(UINT template_id, UINT control, int row, const CString& text);
  CDialogScript& GridChoose(UINT template_id, UINT control, int row, int choice);
  CDialogScript& GridRow(UINT template_id, UINT control, int row);
  CDialogScript& ViewSet(UINT template_id, UINT control, const CString& name, const CString& text);
  CDialogScript& ViewClick(UINT template_id, UINT control, const CString& name);
  // Runs `look` when the dialog asks for its next action at this point.
  CDialogScript& Inspect(UINT template_id, std::function<void()> look);
  // Answers the next message box (IDOK, IDYES, IDNO ...).
  CDialogScript& Box(int answer);

  // Delivers the entries at the front that are addressed to live modeless dialogs, as the host
  // does while a prompt waits. Returns how many were delivered.
  int DeliverModeless();
  bool Done() const { return next_ >= entries_.size(); }
  size_t Remaining() const { return entries_.size() - next_; }

  struct Event {
    enum Kind { kOpened, kClosed, kError } kind;
    UINT templateId;
    int result;       // kClosed
    CString text;     // kOpened: the caption; kError: the message
  };
  const std::vector<Event>& Events() const { return events_; }
  const std::vector<CString>& Errors() const { return errors_; }
  // The results of the modal runs of `template_id` that ended, in order.
  std::vector<int> Results(UINT template_id) const;

  // CUiDriver.
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  bool NextDialogAction(UINT template_id, DialogAction& action) override;
  void DialogOpened(UINT template_id, const CString& caption, bool modal) override;
  void DialogClosed(UINT template_id, int result) override;
  void DialogError(UINT template_id, const CString& message) override;

 private:
  struct Entry {
    bool box = false;
    int answer = 0;
    UINT templateId = 0;
    DialogAction action;
  };
  CDialogScript& Push(Entry entry);
  std::vector<Entry> entries_;
  size_t next_ = 0;
  std::vector<Event> events_;
  std::vector<CString> errors_;
  CUiDriver* previous_ = nullptr;
};
