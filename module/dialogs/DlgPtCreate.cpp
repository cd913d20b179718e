// The slab-by-point settings bar and its global functions.
#include "dialogs/DlgPtCreate.h"

#include <new>

#include "arx/ap/documents.h"
#include "arx/ap/main_frame.h"
#include "arx/ed/print.h"
#include "frame/BanComn.h"
#include "resources/DlgResources.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzLogicKernel/layer_manager.h"

namespace {

CDlgPtCreate* g_pDlgPtCreate = nullptr;

// What every global function prints when something throws.
constexpr const wchar_t* kFailureTag = L"19/9/2008 14:29";

// The answer of `body`; 0, with the failure tag told, when it throws.
template <class F>
int Guarded(F body) {
  try {
    return body();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
  acutPrintf(kFailureTag);
  return 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPtCreate, CQzDialogBase)
ON_BN_CLICKED(IDC_CHECK_PTCREATE_CADLINE, &CDlgPtCreate::OnBnClickedCadLine)
END_MESSAGE_MAP()

CDlgPtCreate::CDlgPtCreate(CWnd* parent) : CQzDialogBase(IDD_DLG_PTCREATE, parent) {}

BOOL CDlgPtCreate::Create(CWnd* parent) { return CQzDialogBase::Create(IDD_DLG_PTCREATE, parent); }

void CDlgPtCreate::DoDataExchange(CDataExchange* dx) {
  CQzDialogBase::DoDataExchange(dx);
  DDX_Control(dx, IDC_STATIC_PTCREATE_MODE, m_staticMode);
  DDX_Control(dx, IDC_COMBO_PTCREATE_MODE, m_comboMode);
  DDX_Check(dx, IDC_CHECK_PTCREATE_ALLVISIBLE, m_nAllBoundVisible);
}

BOOL CDlgPtCreate::OnInitDialog() {
  CQzDialogBase::OnInitDialog();
  m_comboMode.SetItemData(m_comboMode.AddString(L"按墙梁中线生成"), 0);
  m_comboMode.SetItemData(m_comboMode.AddString(L"按墙梁内边线生成"), 1);
  m_comboMode.SetCurSel(0);
  return TRUE;
}

void CDlgPtCreate::OnBnClickedCadLine() {
  // The flag follows the box itself, so the two can never disagree.
  m_nIncludeCadLine = IsDlgButtonChecked(IDC_CHECK_PTCREATE_CADLINE) == BST_CHECKED ? 1 : 0;
  AcApDocument* document = acDocManager->curDocument();
  const bool locked = acDocManager->lockDocument(document) == Acad::eOk;
  CStringArray layers;
  CQzLayerManager::GetCADLayer(layers);
  QzLayer::ShowLayers(layers, m_nIncludeCadLine);
  if (locked) acDocManager->unlockDocument(document);
  acedUpdateDisplay();
}

int CDlgPtCreate::GetAllBoundVisible() {
  UpdateData(TRUE);
  return m_nAllBoundVisible;
}

int CDlgPtCreate::GetIncludeCadLine() {
  UpdateData(TRUE);
  m_nIncludeCadLine = IsDlgButtonChecked(IDC_CHECK_PTCREATE_CADLINE) == BST_CHECKED ? 1 : 0;
  return m_nIncludeCadLine;
}

int CDlgPtCreate::GetGenMode() const {
  const int sel = m_comboMode.GetCurSel();
  return sel >= 0 ? sel : 0;
}

int CreatePtCreateDlg(int show) {
  return Guarded([show] {
    if (!g_pDlgPtCreate) {
      CModuleResourceScope resources;
      auto* dlg = new (std::nothrow) CDlgPtCreate(nullptr);
      if (!dlg) {
        acutPrintf(L"\n%s\n", L"Unable to allocate a CDlgPtCreate.");
        return 0;
      }
      if (!dlg->Create(acedGetAcadFrame())) {
        acutPrintf(L"\n%s\n", L"不能创建对话框.");
        // A windowless bar kept here would be shown and read by every later call.
        delete dlg;
        return 0;
      }
      g_pDlgPtCreate = dlg;
    }
    g_pDlgPtCreate->ShowWindow(show == 1 ? SW_SHOW : SW_HIDE);
    return 1;
  });
}

int DestroyPtCreateDlg() {
  return Guarded([] {
    if (g_pDlgPtCreate) {
      CDlgPtCreate* dlg = g_pDlgPtCreate;
      g_pDlgPtCreate = nullptr;
      dlg->DestroyWindow();
      delete dlg;
    }
    return 1;
  });
}

int ShowPtCreateDlg(int show) {
  return Guarded([show] {
    if (!g_pDlgPtCreate) return 0;
    g_pDlgPtCreate->ShowWindow(show == 1 ? SW_SHOW : SW_HIDE);
    return 1;
  });
}

int PtCreateDlgIncludeCadLine() { return g_pDlgPtCreate ? g_pDlgPtCreate->GetIncludeCadLine() : 0; }

int PtCreateDlgAllBoundVisible() { return g_pDlgPtCreate ? g_pDlgPtCreate->GetAllBoundVisible() : 0; }

int PtCreateDlgGenMode() { return g_pDlgPtCreate ? g_pDlgPtCreate->GetGenMode() : 0; }

void ShowPtCreateDlgGenMode(int show) {
  if (!g_pDlgPtCreate) return;
  const int cmd = show ? SW_SHOW : SW_HIDE;
  g_pDlgPtCreate->GetDlgItem(IDC_STATIC_PTCREATE_MODE)->ShowWindow(cmd);
  g_pDlgPtCreate->GetDlgItem(IDC_COMBO_PTCREATE_MODE)->ShowWindow(cmd);
}
