// The module's dialog templates and bitmaps, as data.
#include "resources/DlgResources.h"

#include <initializer_list>

#include "suite/QzCommonUi/ui_resources.h"

namespace {

using K = DialogControlKind;
// The rows the suite's own templates are made of serve here as they are.
using QzUiTemplate::Cancel;
using QzUiTemplate::Label;
// Bound by reference with deduced type, so the calls below go straight to the suite's function. A
// reference to a function carries no default arguments, which is why each template passes id,
// caption, width, height and controls in full.
constexpr auto& Dlg = QzUiTemplate::Dialog;

// Starts from the suite's row for the control and then overwrites its rectangle. A caller that
// leaves out the coordinates therefore gets 0, 0, 0, 0, whatever the suite's row held, which is
// the case for most rows below.
DialogControl Ctl(UINT id, K kind, const wchar_t* text = L"", int x = 0, int y = 0, int cx = 0, int cy = 0) {
  DialogControl c = QzUiTemplate::Control(id, kind, text);
  c.x = x;
  c.y = y;
  c.cx = cx;
  c.cy = cy;
  return c;
}

// Group boxes without an id of their own.
DialogControl Group(const wchar_t* text) { return Ctl(static_cast<UINT>(-1), K::kGroupBox, text); }

// The first radio of a group starts it; so does the control after the group.
DialogControl FirstRadio(UINT id, const wchar_t* text) {
  DialogControl c = Ctl(id, K::kRadio, text);
  // By the Windows convention, radios that follow in the list belong to this group until another
  // control starts a new one. Order in a template therefore matters: in the hole bar the rectangle
  // radio opens the group and the circle and free-shape radios join it.
  c.group = true;
  return c;
}
// Does not set the group flag, so it belongs after a FirstRadio in the control list.
DialogControl Radio(UINT id, const wchar_t* text) { return Ctl(id, K::kRadio, text); }

// Passing false turns the suite's OK row into an ordinary push button and keeps the rest of the
// row. The sump-pit, hole-property and basement-elevation dialogs use it that way.
DialogControl Ok(bool isDefault = true) {
  DialogControl c = QzUiTemplate::Ok();
  if (!isDefault) c.kind = K::kPushButton;
  return c;
}

// The user can only pick from this list, not type into it. The template puts no entries in it, so
// they have to be added at run time.
DialogControl DropList(UINT id) {
  DialogControl c = Ctl(id, K::kComboBox);
  c.combo = ComboStyle::kDropDownList;
  return c;
}

// The user can type as well as pick. The sorted flag is set, so code should find an entry by its
// text and not by its position in items. Items may be empty, as for the two slab-property combos.
DialogControl EditCombo(UINT id, std::initializer_list<const wchar_t*> items = {}) {
  DialogControl c = Ctl(id, K::kComboBox);
  c.combo = ComboStyle::kDropDown;
  c.sorted = true;
  for (const wchar_t* item : items) c.init_items.emplace_back(item);
  return c;
}

// The window class named here must be registered before the dialog is created, or Windows cannot
// make the control. The rectangle is in the template's units: the raft section view starts at 9
// and is 286 wide, so it ends at 295 inside a dialog 304 wide.
DialogControl Custom(UINT id, const wchar_t* windowClass, int x = 0, int y = 0, int cx = 0, int cy = 0) {
  DialogControl c = Ctl(id, K::kCustom, L"", x, y, cx, cy);
  c.class_name = windowClass;
  return c;
}

DialogControl Grid(UINT id) { return Custom(id, L"CGridCtrl"); }

// Only the haunch list asks for single selection; the edge lists of the roof and sump-pit dialogs
// leave it off.
DialogControl Report(UINT id, bool single = false) {
  DialogControl c = Ctl(id, K::kListView);
  c.report = true;
  c.single_selection = single;
  return c;
}

// Bitmap 0 means the template names no picture, as for the haunch pick button. A non-zero id has
// to match a key put into the bitmap table at the end of AddDlgResources.
DialogControl OwnerDrawn(UINT id, const wchar_t* text, UINT bitmap = 0) {
  DialogControl c = Ctl(id, K::kOwnerDrawButton, text);
  c.bitmap_id = bitmap;
  return c;
}

DialogControl Picture(UINT id, UINT bitmap) {
  DialogControl c = Ctl(id, K::kBitmap);
  c.bitmap_id = bitmap;
  return c;
}

// Takes the control by value and returns the changed copy, so it can wrap any other helper. The
// control stays in the template and can still be reached by its id; only its initial visibility
// changes.
DialogControl Hidden(DialogControl c) {
  c.visible = false;
  return c;
}

// Applied to a finished template, it replaces just the font. Windows scales dialog units by the
// font, so the same width and height give another pixel size than under the suite's font.
DialogTemplate ShellDlg8(DialogTemplate t) {
  t.font = L"MS Shell Dlg";
  t.font_size = 8;
  return t;
}

}  // namespace

// Dialogs and bitmaps are kept in separate tables, so the slab-by-point dialog and the first type
// button's bitmap can both use 210. Control ids need to be unique only within one dialog: 207 is a
// radio in the slope dialog and a combo in the slab-by-point bar.
void AddDlgResources(ModuleResources& r) {
  const DialogTemplate templates[] = {
      Dlg(IDD_DLG_HOLE, L"板上开洞", 110, 70,
          {Group(L"方式选择"), FirstRadio(IDC_RADIO_HOLE_RECT, L"矩形"), Radio(IDC_RADIO_HOLE_CIRCLE, L"圆形"),
           Radio(IDC_RADIO_HOLE_YX, L"异形")}),
      Dlg(IDD_DLG_AUTOGENBAN, L"自动形成板选项", 178, 95,
          {Group(L"构件类型"), Ctl(IDC_LIST_GEN_KIND, K::kListBox), Ctl(IDC_STATIC_WALL_LINE, K::kStatic, L"墙基线方式:"),
           DropList(IDC_COMBO_WALL_LINE), Ctl(IDC_STATIC_BEAM_LINE, K::kStatic, L"梁基线方式:"),
           DropList(IDC_COMBO_BEAM_LINE), Ok(), Cancel()}),
      Dlg(IDD_DLG_SETXBAN, L"变斜方式", 187, 94,
          {Group(L"方式选择"), FirstRadio(IDC_RADIO_XBAN_3PT, L"三点确定"), Radio(IDC_RADIO_XBAN_BASELINE, L"基线角度确定"),
           Ok(), Cancel()}),
      Dlg(IDD_DLG_BANPROP, L"属性", 142, 62,
          {Label(L"左边宽度"), EditCombo(IDC_COMBO_BANPROP_LEFTWIDTH), Label(L"底标高"), EditCombo(IDC_COMBO_BANPROP_DIBG)}),
      Dlg(IDD_DLG_MULTIPD, L"坡屋面板边设置", 212, 130,
          {Label(L"坡屋面板边列表:"), Report(IDC_LIST_MULTIPD_EDGES), Label(L"参数列表"), Grid(IDC_GRID_MULTIPD),
           Ctl(IDC_BUTTON_MULTIPD_ALL, K::kPushButton, L"全部等坡"), Label(L"高度"), Ctl(IDC_EDIT_MULTIPD_HEIGHT, K::kEdit),
           Ok(), Cancel()}),
      Dlg(IDD_DLG_SETMJBJ, L"定义满基边界形式", 275, 143,
          {Label(L"已定义的满基边界形式:"), Grid(IDC_GRID_MJBJ_FORMS), Label(L"参数列表"), Grid(IDC_GRID_MJBJ_PARMS),
           Ctl(IDC_BUTTON_MJBJ_ADD, K::kPushButton, L"添加"), Ctl(IDC_BUTTON_MJBJ_DELETE, K::kPushButton, L"删除"),
           Ctl(IDC_BUTTON_MJBJ_MODIFY, K::kPushButton, L"修改"), OwnerDrawn(IDC_BUTTON_MJBJ_TYPE0, L"无放坡", IDB_FP_TYPE0),
           OwnerDrawn(IDC_BUTTON_MJBJ_TYPE1, L"", IDB_FP_TYPE1), OwnerDrawn(IDC_BUTTON_MJBJ_TYPE2, L"", IDB_FP_TYPE2),
           Picture(IDC_STATIC_MJBJ_PICTURE, 0), Ok(), Cancel()}),
      Dlg(IDD_DLG_ADDFP, L"名称", 160, 60, {Label(L"名称："), Ctl(IDC_EDIT_ADDFP_NAME, K::kEdit), Ok(), Cancel()}),
      Dlg(IDD_DLG_PTCREATE, L"生成设置", 187, 62,
          {Ctl(IDC_STATIC_PTCREATE_MODE, K::kStatic, L"生成方式"), DropList(IDC_COMBO_PTCREATE_MODE),
           Ctl(IDC_CHECK_PTCREATE_CADLINE, K::kCheckBox, L"包含CAD线为边界"),
           Hidden(Ctl(IDC_CHECK_PTCREATE_ALLVISIBLE, K::kCheckBox, L"是否边界都可见")),
           Hidden(Label(L"* 勾选上将可大大加快速度，但要求边界都可见"))}),
      ShellDlg8(Dlg(IDD_DLG_AUTOJY_LB, L"自动生成梁板加腋", 222, 206,
                    {Label(L"自动生成加腋范围:"), EditCombo(IDC_COMBO_JY_RANGE, {L"整个图形"}),
                     OwnerDrawn(IDC_BUTTON_JY_PICK, L"sel"), Group(L"自动生成梁板加腋"), Report(IDC_LIST_JY_COMS, true),
                     Ctl(IDC_BUTTON_JY_ADD, K::kPushButton, L"添加"), Ctl(IDC_BUTTON_JY_DELETE, K::kPushButton, L"删除"),
                     Ctl(IDC_BUTTON_JY_MODIFY, K::kPushButton, L"修改"),
                     Ctl(IDC_BUTTON_JY_PROPERTIES, K::kPushButton, L"进入属性"), Ok(), Cancel()})),
      Dlg(IDD_DLG_DRAWMTJC, L"满堂基础布置", 114, 94,
          {Group(L"方式选择"), FirstRadio(IDC_RADIO_MTJC_AUTO, L"自动布置"), Radio(IDC_RADIO_MTJC_HAND, L"手工布置"),
           Radio(IDC_RADIO_MTJC_RECT, L"矩形布置"), Ok(), Cancel()}),
      Dlg(IDD_DLG_TFFP, L"土方放坡", 161, 130,
          {Grid(IDC_GRID_TFFP), Ctl(IDC_CHECK_TFFP_WITHATTR, K::kCheckBox, L"放坡随属性"), Ok(), Cancel()}),
      Dlg(IDD_DLG_JSJPD, L"设置集水井参数", 411, 131,
          {Ctl(IDC_STATIC_JSJPD_LIST, K::kStatic, L"实体集水井边线列表"), Report(IDC_LIST_JSJPD_EDGES), Grid(IDC_GRID_JSJPD),
           Ctl(IDC_BUTTON_JSJPD_ALL, K::kPushButton, L"全部等坡"), Label(L"工程底标高"), Ctl(IDC_EDIT_JSJPD_DIBG, K::kEdit),
           Label(L"mm"), Label(L"参数列表"), Picture(static_cast<UINT>(-1), IDB_JSJ_SECTION), Label(L"示意图"), Ok(false),
           Cancel()}),
      Dlg(IDD_DLG_JSJ, L"绘制集水井", 120, 94,
          {Group(L"方式选择"), FirstRadio(IDC_RADIO_JSJ_RECT, L"矩形"), Radio(IDC_RADIO_JSJ_CIRCLE, L"圆形"),
           Radio(IDC_RADIO_JSJ_YX, L"异形"), Ok(), Cancel()}),
      Dlg(IDD_DLG_FBBJMDY, L"筏板变截面定义", 304, 220,
          {Custom(IDC_VECTOR_FBBJM, L"CVectorView", 9, 9, 286, 186), Ok(), Cancel()}),
      Dlg(IDD_DLG_BDPROP, L"板洞属性", 148, 85,
          {Label(L"板洞"), DropList(IDC_COMBO_BDPROP_TYPE), Ctl(IDC_BUTTON_BDPROP_PROPERTIES, K::kPushButton, L"进入属性"),
           Ok(false), Cancel()}),
      Dlg(IDD_DLG_DKW_TFSZ, L"土方放坡设置", 459, 390,
          {Ctl(IDC_TAB_DKW_TIERS, K::kTab, L"", 8, 4, 443, 358), Custom(IDC_VECTOR_DKW, L"CVectorView", 8, 18, 443, 345),
           Ok(), Cancel()}),
      Dlg(IDD_DLG_DKW_SEL_ZHLX, L"支护类型设置", 170, 104,
          {Ctl(IDC_LIST_DKW_ZHLX, K::kListBox, L"", 7, 6, 107, 89), Ok(), Cancel()}),
      ShellDlg8(Dlg(IDD_DLG_BASEROOM_BGSZ, L"标高设置", 156, 74,
                    {Ctl(IDC_STATIC_BASEROOM_DING, K::kStatic, L"顶标高"), EditCombo(IDC_COMBO_BASEROOM_DING, {L"室外地坪"}),
                     Ctl(IDC_STATIC_BASEROOM_DI, K::kStatic, L"底标高"), EditCombo(IDC_COMBO_BASEROOM_DI, {L"-1000"}),
                     Ok(false), Cancel()})),
  };
  // Keyed by id, so the order of the array has no effect. A second template with the same id would
  // silently replace the first.
  for (const DialogTemplate& t : templates) r.dialogs[t.id] = t;

  // Each entry holds just a pair of numbers and no pixels. The three type bitmaps are named by the
  // owner-drawn buttons of the boundary-form dialog.
  r.bitmaps[IDB_FP_TYPE0] = {32, 32};
  r.bitmaps[IDB_FP_TYPE1] = {32, 32};
  r.bitmaps[IDB_FP_TYPE2] = {32, 32};
  // No template above names the section bitmaps; the boundary-form dialog's picture control starts
  // with bitmap id 0.
  r.bitmaps[IDB_FP_SECTION0] = {240, 160};
  r.bitmaps[IDB_FP_SECTION1] = {240, 160};
  r.bitmaps[IDB_FP_SECTION2] = {240, 160};
  r.bitmaps[IDB_JSJ_SECTION] = {200, 180};
}

// Registers the templates and bitmaps alone. PublishBanResources fills its set through the same
// AddDlgResources but adds the module name string.
void PublishDlgResources(HINSTANCE module) {
  ModuleResources resources;
  AddDlgResources(resources);
  RegisterModuleResources(module, resources);
}
