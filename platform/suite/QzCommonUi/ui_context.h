// The suite's own modal dialogs that the module's dialogs open: the component-information dialog,
// where the user defines components of a type or renames them, and the drawing chooser of a
// component. SCRIPTED: each is a dialog of this library's own template, answered as any dialog is
// (a `.dialog ID` block of the host's script); what the user changes there is written to the
// project (REAL, suite/QzProjectDb).
#pragma once

#include "mfc/cstring.h"
#include "win/wintypes.h"

// The templates and their controls (3100 to 3199 are this library's).
constexpr UINT IDD_QZUI_GJXX = 3101;           // "构件信息"
constexpr UINT IDC_QZUI_GJXX_LIST = 3110;      // list view "构件名称": the type's components on the floor
constexpr UINT IDC_QZUI_GJXX_NAME = 3111;      // edit: the name "新建" and "重命名" take
constexpr UINT IDC_QZUI_GJXX_NEW = 3112;       // "新建"
constexpr UINT IDC_QZUI_GJXX_RENAME = 3113;    // "重命名": the selected component
constexpr UINT IDD_QZUI_SELECT_VECTOR = 3102;  // "选择图形"
constexpr UINT IDC_QZUI_VECTOR_LIST = 3120;    // list view "图形编号": the drawings offered
constexpr UINT IDC_QZUI_VECTOR_COM = 3121;     // static: the component's name

class CQZUI_Context {
 public:
  static CQZUI_Context* Instance();

  // The component-information dialog of component type `comType`: its components on the floor of
  // `comId` (selected), or on the current floor when `comId` is -1. The components it defines or
  // renames are written to the project on OK; Cancel changes nothing. Returns the dialog's result
  // (IDOK, IDCANCEL; -1 when it cannot open).
  int Open_GJXX(int comId, int comType);
  // The drawing chooser of a component: the drawings the project's components of its type have,
  // and `graphId` (selected). Nonzero when the user took one: `chosen` gets its graph id, and with
  // `save` nonzero the component is given that drawing. 0 (chosen untouched) when the user closed it.
  int GetSelectVectorDlg(int comId, int graphId, int& chosen, int save);

 private:
  CQZUI_Context() = default;
};
