// The modeless-dialog manager: the dialogs it owns, made once, hidden and shown, destroyed at unload.
#include "dialogs/ManageDlgBan.h"

#include "arx/ed/print.h"
#include "dialogs/DlgAutoJY_LB.h"
#include "dialogs/DlgBanProp.h"
#include "dialogs/DlgBaseRoomBGSZ.h"
#include "dialogs/DlgHole.h"
#include "dialogs/DlgJSJPD.h"
#include "frame/BanComn.h"
#include "resources/DlgResources.h"

CManageDlgBan* g_pManageDlgBan = nullptr;

namespace {

// Makes `dialog` from its template under the module's resources once; a dialog whose window
// cannot be made is not kept, so no later call works on a windowless bar.
template <class Dialog>
Dialog* MakeOnce(Dialog*& dialog, UINT templateId) {
  if (dialog) return dialog;
  CModuleResourceScope resources;
  auto* made = new Dialog(nullptr);
  if (!made->Create(templateId, nullptr)) {
    acutPrintf(L"\n%s\n", L"不能创建对话框.");
    delete made;
    return nullptr;
  }
  dialog = made;
  return dialog;
}

void Hide(CWnd* dialog) {
  if (dialog && IsWindow(dialog->m_hWnd)) dialog->ShowWindow(SW_HIDE);
}

// A dialog between modal runs has no window: only a live one is destroyed.
void DestroyLiveWindow(CWnd* dialog) {
  if (dialog && IsWindow(dialog->m_hWnd)) dialog->DestroyWindow();
}

template <class Dialog>
void Delete(Dialog*& dialog) {
  delete dialog;
  dialog = nullptr;
}

}  // namespace

CManageDlgBan::~CManageDlgBan() {
  // Every window first, then every object, hole bar first in both passes.
  DestroyLiveWindow(m_pDlgHole);
  DestroyLiveWindow(m_pDlgAutoJY);
  DestroyLiveWindow(m_pDlgBanProp);
  DestroyLiveWindow(m_pDlgBaseRoomBGSZ);
  DestroyLiveWindow(m_pDlgJSJPD);
  Delete(m_pDlgHole);
  Delete(m_pDlgAutoJY);
  Delete(m_pDlgBanProp);
  Delete(m_pDlgBaseRoomBGSZ);
  Delete(m_pDlgJSJPD);
}

CManageDlgBan* CManageDlgBan::Instance() {
  if (g_pManageDlgBan == nullptr) g_pManageDlgBan = new CManageDlgBan();
  return g_pManageDlgBan;
}

void CManageDlgBan::ReleaseInstance() {
  delete g_pManageDlgBan;
  g_pManageDlgBan = nullptr;
}

CWnd* CManageDlgBan::ShowHoleDlg() {
  HideAllDlgs();
  if (!MakeOnce(m_pDlgHole, IDD_DLG_HOLE)) return nullptr;
  m_pDlgHole->ShowWindow(SW_SHOW);
  m_pDlgHole->EnableShapeRadios(TRUE);
  return m_pDlgHole;
}

void CManageDlgBan::HideAllDlgs() {
  Hide(m_pDlgHole);
  Hide(m_pDlgBanProp);
  Hide(m_pDlgBaseRoomBGSZ);
}

CDlgBanProp* CManageDlgBan::ShowBanPropDlg() {
  HideAllDlgs();
  if (!MakeOnce(m_pDlgBanProp, IDD_DLG_BANPROP)) return nullptr;
  m_pDlgBanProp->ShowWindow(SW_SHOW);
  return m_pDlgBanProp;
}

CDlg_BaseRoomBGSZ* CManageDlgBan::ShowBaseRoomBGSZDlg() {
  HideAllDlgs();
  if (!MakeOnce(m_pDlgBaseRoomBGSZ, IDD_DLG_BASEROOM_BGSZ)) return nullptr;
  m_pDlgBaseRoomBGSZ->ShowWindow(SW_SHOW);
  return m_pDlgBaseRoomBGSZ;
}

CDlgAutoJY_LB* CManageDlgBan::GetAutoJYDlg() {
  CModuleResourceScope resources;
  if (m_pDlgAutoJY == nullptr) m_pDlgAutoJY = new CDlgAutoJY_LB(nullptr);
  return m_pDlgAutoJY;
}

CDlgJSJPD* CManageDlgBan::GetJSJPDDlg() {
  CModuleResourceScope resources;
  if (m_pDlgJSJPD == nullptr) m_pDlgJSJPD = new CDlgJSJPD(0, 0, nullptr, nullptr);
  return m_pDlgJSJPD;
}
