// The modeless-dialog manager: the dialogs it owns, made once, hidden and shown, destroyed at unload.
#include "dialogs/ManageDlgBan.h"

#include "arx/ed/print.h"
#include "dialogs/DlgBanProp.h"
#include "dialogs/DlgBaseRoomBGSZ.h"
#include "dialogs/DlgHole.h"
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

template <class Dialog>
void DestroyAndDelete(Dialog*& dialog) {
  if (dialog && IsWindow(dialog->m_hWnd)) dialog->DestroyWindow();
  delete dialog;
  dialog = nullptr;
}

}  // namespace

CManageDlgBan::~CManageDlgBan() {
  DestroyAndDelete(m_pDlgHole);
  DestroyAndDelete(m_pDlgBanProp);
  DestroyAndDelete(m_pDlgBaseRoomBGSZ);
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
