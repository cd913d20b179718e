// The modeless-dialog manager: owns the dialogs that outlive one run of their
// command. One instance while loaded; its destruction destroys its dialogs.
#pragma once

class CWnd;
class CDlgHole;
class CDlgAutoJY_LB;
class CDlgJSJPD;
class CDlgBanProp;
class CDlg_BaseRoomBGSZ;

class CManageDlgBan;
extern CManageDlgBan* g_pManageDlgBan;

class CManageDlgBan {
 public:
  virtual ~CManageDlgBan();
  static CManageDlgBan* Instance();
  static void ReleaseInstance();

  // Hides the others, makes the hole-shape bar on first use (inside the module's resources),
  // shows it with its shape radios enabled and returns it. Null, after saying so on the command
  // line, when its window cannot be made; the next call tries again.
  CWnd* ShowHoleDlg();
  // Hides every dialog that exists.
  void HideAllDlgs();
  // The slab property bar and the basement elevation bar, made once and shown the same way.
  CDlgBanProp* ShowBanPropDlg();
  CDlg_BaseRoomBGSZ* ShowBaseRoomBGSZDlg();
  // The haunch generation dialog, made once inside the module's resources without a window; its
  // caller runs it modally, and every run makes and destroys its own window.
  CDlgAutoJY_LB* GetAutoJYDlg();
  // A sump-pit slope dialog (sump-pit mode, no pit entity), made once without a window.
  CDlgJSJPD* GetJSJPDDlg();

  // The hole input reads the bar directly.
  CDlgHole* m_pDlgHole = nullptr;
  CDlgAutoJY_LB* m_pDlgAutoJY = nullptr;
  CDlgBanProp* m_pDlgBanProp = nullptr;
  CDlg_BaseRoomBGSZ* m_pDlgBaseRoomBGSZ = nullptr;
  CDlgJSJPD* m_pDlgJSJPD = nullptr;
};
