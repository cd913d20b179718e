// The module's dialog templates, bitmaps and combo-box initial data, with the ids the dialogs use.
// Published under the module's handle, so a dialog is found only while the module's resources are
// current (inside a module-resource scope).
#pragma once

#include "win/resources.h"
#include "win/wintypes.h"

// Dialog templates.
constexpr UINT IDD_DLG_HOLE = 200;
constexpr UINT IDD_DLG_AUTOGENBAN = 201;
constexpr UINT IDD_DLG_SETXBAN = 202;
constexpr UINT IDD_DLG_BANPROP = 203;
constexpr UINT IDD_DLG_MULTIPD = 204;
constexpr UINT IDD_DLG_SETMJBJ = 205;
constexpr UINT IDD_DLG_ADDFP = 206;
constexpr UINT IDD_DLG_PTCREATE = 210;
constexpr UINT IDD_DLG_AUTOJY_LB = 220;
constexpr UINT IDD_DLG_DRAWMTJC = 226;
constexpr UINT IDD_DLG_TFFP = 227;
constexpr UINT IDD_DLG_JSJPD = 228;
constexpr UINT IDD_DLG_JSJ = 229;
constexpr UINT IDD_DLG_FBBJMDY = 231;
constexpr UINT IDD_DLG_BDPROP = 239;
constexpr UINT IDD_DLG_DKW_TFSZ = 240;
constexpr UINT IDD_DLG_DKW_SEL_ZHLX = 245;
constexpr UINT IDD_DLG_BASEROOM_BGSZ = 246;

// Bitmaps.
constexpr UINT IDB_FP_TYPE0 = 210;      // type buttons: plain edge
constexpr UINT IDB_FP_TYPE1 = 211;      // upper corner cut
constexpr UINT IDB_FP_TYPE2 = 212;      // lower corner cut
constexpr UINT IDB_FP_SECTION0 = 222;   // sections of the three types, a and b marked
constexpr UINT IDB_FP_SECTION1 = 223;
constexpr UINT IDB_FP_SECTION2 = 225;
constexpr UINT IDB_JSJ_SECTION = 250;   // sump-pit section

// Controls, by dialog.
// 200 hole shape bar
constexpr UINT IDC_RADIO_HOLE_RECT = 200;
constexpr UINT IDC_RADIO_HOLE_CIRCLE = 201;
constexpr UINT IDC_RADIO_HOLE_YX = 202;
// 201 automatic forming options
constexpr UINT IDC_LIST_GEN_KIND = 204;
constexpr UINT IDC_COMBO_WALL_LINE = 205;
constexpr UINT IDC_COMBO_BEAM_LINE = 240;
constexpr UINT IDC_STATIC_WALL_LINE = 241;
constexpr UINT IDC_STATIC_BEAM_LINE = 242;
// 202 slope method
constexpr UINT IDC_RADIO_XBAN_3PT = 206;
constexpr UINT IDC_RADIO_XBAN_BASELINE = 207;
// 203 slab property bar
constexpr UINT IDC_COMBO_BANPROP_LEFTWIDTH = 208;
constexpr UINT IDC_COMBO_BANPROP_DIBG = 210;
// 204 roof-edge slopes
constexpr UINT IDC_BUTTON_MULTIPD_ALL = 213;
constexpr UINT IDC_EDIT_MULTIPD_HEIGHT = 214;
constexpr UINT IDC_GRID_MULTIPD = 215;
constexpr UINT IDC_LIST_MULTIPD_EDGES = 216;
// 205 raft boundary forms, 206 name entry
constexpr UINT IDC_BUTTON_MJBJ_MODIFY = 218;
constexpr UINT IDC_BUTTON_MJBJ_ADD = 219;
constexpr UINT IDC_BUTTON_MJBJ_DELETE = 220;
constexpr UINT IDC_BUTTON_MJBJ_TYPE0 = 221;
constexpr UINT IDC_BUTTON_MJBJ_TYPE1 = 222;
constexpr UINT IDC_BUTTON_MJBJ_TYPE2 = 223;
constexpr UINT IDC_GRID_MJBJ_PARMS = 225;
constexpr UINT IDC_GRID_MJBJ_FORMS = 226;
constexpr UINT IDC_STATIC_MJBJ_PICTURE = 234;
constexpr UINT IDC_EDIT_ADDFP_NAME = 227;
// 210 slab-by-point settings bar
constexpr UINT IDC_COMBO_PTCREATE_MODE = 207;
constexpr UINT IDC_CHECK_PTCREATE_ALLVISIBLE = 221;
constexpr UINT IDC_STATIC_PTCREATE_MODE = 225;
constexpr UINT IDC_CHECK_PTCREATE_CADLINE = 311;
// 220 haunch generation
constexpr UINT IDC_BUTTON_JY_ADD = 219;
constexpr UINT IDC_BUTTON_JY_PICK = 220;
constexpr UINT IDC_COMBO_JY_RANGE = 253;
constexpr UINT IDC_BUTTON_JY_MODIFY = 257;
constexpr UINT IDC_LIST_JY_COMS = 258;
constexpr UINT IDC_BUTTON_JY_PROPERTIES = 259;
constexpr UINT IDC_BUTTON_JY_DELETE = 262;
// 226 raft layout mode
constexpr UINT IDC_RADIO_MTJC_AUTO = 235;
constexpr UINT IDC_RADIO_MTJC_HAND = 236;
constexpr UINT IDC_RADIO_MTJC_RECT = 238;
// 227 earthwork slope
constexpr UINT IDC_CHECK_TFFP_WITHATTR = 243;
constexpr UINT IDC_GRID_TFFP = 244;
// 228 sump-pit slopes, 229 sump-pit drawing mode
constexpr UINT IDC_BUTTON_JSJPD_ALL = 247;
constexpr UINT IDC_LIST_JSJPD_EDGES = 248;
constexpr UINT IDC_GRID_JSJPD = 249;
constexpr UINT IDC_EDIT_JSJPD_DIBG = 250;
constexpr UINT IDC_STATIC_JSJPD_LIST = 260;
constexpr UINT IDC_RADIO_JSJ_CIRCLE = 257;
constexpr UINT IDC_RADIO_JSJ_RECT = 258;
constexpr UINT IDC_RADIO_JSJ_YX = 259;
// 231 raft variable section
constexpr UINT IDC_VECTOR_FBBJM = 261;
// 239 hole component
constexpr UINT IDC_COMBO_BDPROP_TYPE = 266;
constexpr UINT IDC_BUTTON_BDPROP_PROPERTIES = 267;
// 240 excavation slopes, 245 support type
constexpr UINT IDC_TAB_DKW_TIERS = 286;
constexpr UINT IDC_VECTOR_DKW = 296;
constexpr UINT IDC_LIST_DKW_ZHLX = 304;
// 246 basement elevations
constexpr UINT IDC_COMBO_BASEROOM_DING = 306;
constexpr UINT IDC_STATIC_BASEROOM_DING = 307;
constexpr UINT IDC_COMBO_BASEROOM_DI = 308;
constexpr UINT IDC_STATIC_BASEROOM_DI = 309;

// Adds the dialog templates and bitmaps to `resources`.
void AddDlgResources(ModuleResources& resources);
// Publishes them under `module` (merged into what it published before).
void PublishDlgResources(HINSTANCE module);
