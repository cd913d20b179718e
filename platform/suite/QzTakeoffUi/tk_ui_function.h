// TK_UIFunction: the takeoff UI's component chooser, the modal dialog in which the user takes one
// of the components of the current component's kind by its drawing. SCRIPTED: a dialog of this
// library's own template, answered as any dialog is (a `.dialog ID` block of the host's script).
#pragma once

#include "win/wintypes.h"

// The chooser's template and its list (3200 to 3299 are this library's).
constexpr UINT IDD_TKUI_SELECT_COM = 3201;  // "选择构件"
constexpr UINT IDC_TKUI_COM_LIST = 3210;    // list view "构件名称", "图形编号"

namespace TK_UIFunction {

// Offers the components of `curComId`'s type on its floor, the one of the preset `chosen`
// selected (else `curComId`). Nonzero when the user took one, whose id is then in `chosen`;
// 0 (chosen untouched) when the user closed the chooser.
int ShowCurComIDVector(int curComId, int& chosen);

}  // namespace TK_UIFunction
