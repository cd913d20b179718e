// The automatic slab forming options.
#include "dialogs/DlgAutoGenBan.h"

#include "resources/DlgResources.h"

namespace {

// Offers a list of three generation kinds and two combos of line choices, and turns them into one
// mode code at OK. Each combo row carries its code as item data, so the code is read back without
// looking at the text. Changing the kind enables the combos that count and refills them, which
// puts them back to their first entry.
struct Entry {
  const wchar_t* text;
  int code;
};

constexpr Entry kWallLines[] = {
    {L"按墙中线生成", 1},     {L"按墙内边线生成", 2},   {L"按砼墙中线生成", 3},           {L"按砼墙内边线生成", 4},
    {L"按砖墙中线生成", 5}, {L"按砖墙内边线生成", 6}, {L"外墙外边线,内墙中心线", 7},
};
// Wall codes 1 to 7 use the low three bits and these use bits 4 and 5, so OR-ing them keeps both
// readable: 2 | 32 gives 34.
constexpr Entry kBeamLines[] = {{L"按梁中线生成", 16}, {L"外梁外边线,内梁中心线", 32}};

enum GenKind { kWallsAndBeams = 0, kWalls = 1, kBeams = 2 };

template <size_t N>
void Refill(CComboBox& combo, const Entry (&entries)[N]) {
  combo.ResetContent();
  for (const Entry& e : entries) combo.SetItemData(combo.AddString(e.text), static_cast<DWORD_PTR>(e.code));
  combo.SetCurSel(0);
}

int SelectedCode(const CComboBox& combo) {
  const int sel = combo.GetCurSel();
  return sel >= 0 ? static_cast<int>(combo.GetItemData(sel)) : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAutoGenBan, CDialog)
ON_LBN_SELCHANGE(IDC_LIST_GEN_KIND, &CDlgAutoGenBan::OnSelchangeGenKind)
END_MESSAGE_MAP()

CDlgAutoGenBan::CDlgAutoGenBan(CWnd* parent) : CDialog(IDD_DLG_AUTOGENBAN, parent) {}

void CDlgAutoGenBan::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_STATIC_WALL_LINE, m_staticWall);
  DDX_Control(dx, IDC_STATIC_BEAM_LINE, m_staticBeam);
  DDX_Control(dx, IDC_LIST_GEN_KIND, m_listKind);
  DDX_Control(dx, IDC_COMBO_WALL_LINE, m_comboWall);
  DDX_Control(dx, IDC_COMBO_BEAM_LINE, m_comboBeam);
}

BOOL CDlgAutoGenBan::OnInitDialog() {
  CDialog::OnInitDialog();
  m_listKind.AddString(L"墙梁混合生成");
  m_listKind.AddString(L"按墙生成");
  m_listKind.AddString(L"按梁生成");
  m_listKind.SetCurSel(kWallsAndBeams);
  // SetCurSel sends no LBN_SELCHANGE, so the handler is called here to fill the combos the first
  // time.
  OnSelchangeGenKind();
  return TRUE;
}

void CDlgAutoGenBan::OnSelchangeGenKind() {
  const int kind = m_listKind.GetCurSel();
  const bool walls = kind == kWallsAndBeams || kind == kWalls;
  const bool beams = kind == kWallsAndBeams || kind == kBeams;
  m_staticWall.EnableWindow(walls);
  m_comboWall.EnableWindow(walls);
  m_staticBeam.EnableWindow(beams);
  m_comboBeam.EnableWindow(beams);
  if (walls) Refill(m_comboWall, kWallLines);
  if (beams) Refill(m_comboBeam, kBeamLines);
}

void CDlgAutoGenBan::OnOK() {
  if (!UpdateData(TRUE)) return;
  switch (m_listKind.GetCurSel()) {
    case kWalls:
      // The beam combo is disabled for this kind but can still hold its earlier selection, so it
      // is not read.
      m_nGenMode = SelectedCode(m_comboWall);
      break;
    case kBeams:
      m_nGenMode = SelectedCode(m_comboBeam);
      break;
    default:
      m_nGenMode = SelectedCode(m_comboWall) | SelectedCode(m_comboBeam);
      break;
  }
  EndDialog(IDOK);
}
