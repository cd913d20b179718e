// The basement elevation bar.
#include "dialogs/DlgBaseRoomBGSZ.h"

#include <cwchar>

#include "resources/DlgResources.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/floor_opr.h"

namespace {

const wchar_t* const kOutdoorGround = L"室外地坪";

double Number(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

double CurrentFloorLevel() {
  CString level;
  CProjectFloorOpr::GetFloorLDMBG(CTKComponentManager::Instance()->GetCurFloorID(), level);
  return Number(level);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_BaseRoomBGSZ, CDialog)
ON_CBN_SELCHANGE(IDC_COMBO_BASEROOM_DING, &CDlg_BaseRoomBGSZ::OnSelchangeDing)
END_MESSAGE_MAP()

CDlg_BaseRoomBGSZ::CDlg_BaseRoomBGSZ(CWnd* parent) : CDialog(IDD_DLG_BASEROOM_BGSZ, parent) {}

void CDlg_BaseRoomBGSZ::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBString(dx, IDC_COMBO_BASEROOM_DING, m_strDingBG);
  DDX_CBString(dx, IDC_COMBO_BASEROOM_DI, m_strDiBG);
  DDX_Control(dx, IDC_COMBO_BASEROOM_DING, m_comboDing);
  DDX_Control(dx, IDC_COMBO_BASEROOM_DI, m_comboDi);
}

void CDlg_BaseRoomBGSZ::OnSelchangeDing() { UpdateData(TRUE); }

double CDlg_BaseRoomBGSZ::GetDingBG() const {
  const double floor = CurrentFloorLevel();
  if (m_strDingBG == kOutdoorGround)
    return Number(CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG()) * 1000.0 - floor;
  return Number(m_strDingBG) - floor;
}

double CDlg_BaseRoomBGSZ::GetDiBG() const { return Number(m_strDiBG) - CurrentFloorLevel(); }
