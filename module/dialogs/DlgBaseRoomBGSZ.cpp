// The basement elevation bar.
#include "dialogs/DlgBaseRoomBGSZ.h"

#include "resources/DlgResources.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/floor_opr.h"
#include "win/wide_crt.h"

namespace {

const wchar_t* const kOutdoorGround = L"室外地坪";

double Number(const CString& text) { return _wtof(text.GetString()); }

// The project holds floor levels and the outdoor ground in metres; the bar answers millimetres.
double Millimetres(const CString& metres) { return Number(metres) * 1000.0; }

double CurrentFloorLevel() {
  CString level;
  CProjectFloorOpr::GetFloorLDMBG(CTKComponentManager::Instance()->GetCurFloorID(), level);
  return Millimetres(level);
}

// Tells the user, puts the focus on the control and ends the exchange.
[[noreturn]] void Refuse(CDataExchange* dx, int control, const wchar_t* message) {
  UIFunction::QZMessageBox(message, L"", MB_ICONINFORMATION);
  dx->PrepareEditCtrl(control);
  dx->Fail();
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_BaseRoomBGSZ, CDialog)
ON_CBN_SELCHANGE(IDC_COMBO_BASEROOM_DING, &CDlg_BaseRoomBGSZ::OnSelchangeDing)
END_MESSAGE_MAP()

CDlg_BaseRoomBGSZ::CDlg_BaseRoomBGSZ(CWnd* parent) : CDialog(IDD_DLG_BASEROOM_BGSZ, parent) {}

void CDlg_BaseRoomBGSZ::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COMBO_BASEROOM_DING, m_comboDing);
  DDX_Control(dx, IDC_COMBO_BASEROOM_DI, m_comboDi);
  if (!dx->m_bSaveAndValidate) {
    DDX_CBString(dx, IDC_COMBO_BASEROOM_DING, m_strDingBG);
    DDX_CBString(dx, IDC_COMBO_BASEROOM_DI, m_strDiBG);
    return;
  }
  // Both texts are checked before either is kept, so the getters never read a text that is no
  // elevation (it would count as 0).
  CString top, bottom;
  DDX_CBString(dx, IDC_COMBO_BASEROOM_DING, top);
  DDX_CBString(dx, IDC_COMBO_BASEROOM_DI, bottom);
  if (top != kOutdoorGround && !qzcommon::IsNumeric(top))
    Refuse(dx, IDC_COMBO_BASEROOM_DING, L"顶标高必须是数值或室外地坪!");
  if (!qzcommon::IsNumeric(bottom)) Refuse(dx, IDC_COMBO_BASEROOM_DI, L"底标高必须是数值!");
  m_strDingBG = top;
  m_strDiBG = bottom;
}

void CDlg_BaseRoomBGSZ::OnSelchangeDing() { UpdateData(TRUE); }

double CDlg_BaseRoomBGSZ::GetDingBG() const {
  const double floor = CurrentFloorLevel();
  if (m_strDingBG == kOutdoorGround) return Millimetres(CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG()) - floor;
  return Number(m_strDingBG) - floor;
}

double CDlg_BaseRoomBGSZ::GetDiBG() const { return Number(m_strDiBG) - CurrentFloorLevel(); }
