// Module resources (string tables, bitmaps, cursors, icons, dialog templates), registered per
// module handle because there are no resource sections to read. REAL: lookups succeed only for
// what a module published, under the handle it was published for; each type has its own ids.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "win/wintypes.h"

// Headless bitmaps have a size and no pixels.
struct BitmapResource {
  int width = 0;
  int height = 0;
};

enum class DialogControlKind {
  kStatic,
  kGroupBox,
  kPushButton,
  kDefPushButton,
  kRadio,          // auto radio button
  kCheckBox,       // auto check box
  kEdit,
  kComboBox,
  kListBox,
  kListView,
  kTab,
  kCustom,         // a registered window class, named by class_name
  kOwnerDrawButton,
  kBitmap,         // static picture showing bitmap_id
};

enum class ComboStyle { kDropDownList, kDropDown, kSimple };

struct DialogControl {
  UINT id = 0;
  DialogControlKind kind = DialogControlKind::kStatic;
  std::wstring text;
  int x = 0, y = 0, cx = 0, cy = 0;    // dialog units
  bool visible = true;
  bool enabled = true;
  bool group = false;                  // starts a radio group
  bool sorted = false;                 // combo box, list box
  ComboStyle combo = ComboStyle::kDropDownList;
  bool report = false;                 // list view
  bool single_selection = false;       // list view
  std::wstring class_name;             // kCustom
  UINT bitmap_id = 0;                  // kBitmap
  std::vector<std::wstring> init_items;  // combo-box initial data, loaded with every new window
};

struct DialogTemplate {
  UINT id = 0;
  std::wstring caption;
  int cx = 0, cy = 0;                  // dialog units
  std::wstring font = L"MS Shell Dlg";
  int font_size = 9;
  std::vector<DialogControl> controls;
};

struct ModuleResources {
  std::map<UINT, std::wstring> strings;
  std::map<UINT, BitmapResource> bitmaps;
  std::set<UINT> cursors;
  std::set<UINT> icons;
  std::map<UINT, DialogTemplate> dialogs;
};

// Publishes resources of `module`, merged into what it published before (an id published
// again replaces the earlier entry of that type). FALSE for a null module.
BOOL RegisterModuleResources(HINSTANCE module, const ModuleResources& resources);
// Withdraws everything `module` published; FALSE when it had published nothing.
BOOL UnregisterModuleResources(HINSTANCE module);

std::optional<std::wstring> FindStringResource(HINSTANCE module, UINT id);
std::optional<DialogTemplate> FindDialogTemplate(HINSTANCE module, UINT id);
std::optional<BitmapResource> FindBitmapResource(HINSTANCE module, UINT id);

// Copies string `id` of `instance` into `buffer` (truncated to size - 1, always terminated)
// and returns its length; 0 when there is no such string. With size 0, *buffer receives a
// read-only pointer to the string itself, valid until that entry is replaced or withdrawn.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);

// A new bitmap object for bitmap `name` (an integer id) of `instance`; NULL when unknown.
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
// Frees a bitmap from LoadBitmapW; FALSE for anything else.
BOOL DeleteObject(HGDIOBJ object);
// Which resource a bitmap object was loaded from (for tests and the dialogs' probe).
BOOL GetBitmapResourceId(HBITMAP bitmap, HINSTANCE* module, UINT* id);

// NULL instance: the system's predefined cursors and icons (IDC_*, IDI_*). Any other
// instance: only cursors and icons that module published; NULL otherwise.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);


#define IDC_ARROW MAKEINTRESOURCEW(32512)
#define IDC_IBEAM MAKEINTRESOURCEW(32513)
#define IDC_WAIT MAKEINTRESOURCEW(32514)
#define IDC_CROSS MAKEINTRESOURCEW(32515)
#define IDC_UPARROW MAKEINTRESOURCEW(32516)
#define IDC_SIZENWSE MAKEINTRESOURCEW(32642)
#define IDC_SIZENESW MAKEINTRESOURCEW(32643)
#define IDC_SIZEWE MAKEINTRESOURCEW(32644)
#define IDC_SIZENS MAKEINTRESOURCEW(32645)
#define IDC_SIZEALL MAKEINTRESOURCEW(32646)
#define IDC_NO MAKEINTRESOURCEW(32648)
#define IDC_HAND MAKEINTRESOURCEW(32649)
#define IDC_APPSTARTING MAKEINTRESOURCEW(32650)
#define IDC_HELP MAKEINTRESOURCEW(32651)

#define IDI_APPLICATION MAKEINTRESOURCEW(32512)
#define IDI_HAND MAKEINTRESOURCEW(32513)
#define IDI_QUESTION MAKEINTRESOURCEW(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEW(32515)
#define IDI_ASTERISK MAKEINTRESOURCEW(32516)
#define IDI_ERROR IDI_HAND
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_INFORMATION IDI_ASTERISK
