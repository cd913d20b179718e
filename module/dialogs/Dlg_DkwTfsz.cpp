// The excavation slope dialog.
#include "dialogs/Dlg_DkwTfsz.h"

#include <memory>

#include "dialogs/Dlg_Dkw_Sel_ZHLX.h"
#include "dialogs/ParmGrid.h"
#include "frame/ModuleState.h"
#include "logic/CompLogicBan.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzClassCore/string_list.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRecordSet/vector_parms.h"
#include "win/wide_crt.h"

namespace {

constexpr int kTierGraphs[] = {120669, 120670, 120671};
constexpr int kTiers = 3;

const wchar_t* const kSupportTexts[CDlg_DkwTfsz::kSupportTypes] = {L"无支护", L"支护1", L"支护2", L"支护3", L"支护4"};

bool Is(const CString& name, const wchar_t* field) { return name.CompareNoCase(field) == 0; }

bool Holds(const CString& name, const wchar_t* part) {
  CString lower(name);
  lower.MakeLower();
  return lower.Find(part) >= 0;
}

// The fields that hold support types; every other field of the record holds a number.
bool IsSupportField(const CString& name) {
  for (const wchar_t* f : {L"zh1", L"zh2", L"zh3", L"zh4", L"zh5", L"zh6"})
    if (Is(name, f)) return true;
  return false;
}

bool IsRecordField(const CString& name) {
  if (IsSupportField(name)) return true;
  for (const wchar_t* f : {L"zhys", L"wtsd", L"wtsd1", L"wtsd2", L"wtsd3", L"K1", L"K2", L"K3", L"zd1", L"zd2"})
    if (Is(name, f)) return true;
  return false;
}

CString Number(double value) { return qzcommon::SimpleStr(value, 3); }

}  // namespace

IMPLEMENT_DYNAMIC(CDlg_DkwTfsz, CDialog)

BEGIN_MESSAGE_MAP(CDlg_DkwTfsz, CDialog)
ON_NOTIFY(TCN_SELCHANGE, IDC_TAB_DKW_TIERS, &CDlg_DkwTfsz::OnTcnSelchangeTierTab)
ON_BN_CLICKED(IDOK, &CDlg_DkwTfsz::OnBnClickedOk)
ON_BN_CLICKED(IDCANCEL, &CDlg_DkwTfsz::OnBnClickedCancel)
ON_NOTIFY(VVN_ITEMCLICK, IDC_VECTOR_DKW, &CDlg_DkwTfsz::OnVectorViewParmClick)
END_MESSAGE_MAP()

CDlg_DkwTfsz::CDlg_DkwTfsz(CWnd* parent) : CDialog(IDD_DLG_DKW_TFSZ, parent) {
  BanModule::RegisterVectorViewClass();
  m_vectorView.SetNeedShowDecimal(1);
}

CString CDlg_DkwTfsz::ZhlxIndexToText(int index) {
  return index >= 0 && index < kSupportTypes ? CString(kSupportTexts[index]) : CString();
}

int CDlg_DkwTfsz::ZhlxTextToIndex(const CString& text) {
  for (int i = 1; i < kSupportTypes; ++i)
    if (text.CompareNoCase(kSupportTexts[i]) == 0) return i;
  return 0;
}

int CDlg_DkwTfsz::TierTabOfType(int type) { return type < 0 ? 0 : type >= kTiers ? kTiers - 1 : type; }

void CDlg_DkwTfsz::InitDepthAndFpxs(AcDbObjectId dkw) {
  double top = 0.0, bottom = 0.0;
  CCompLogicBan::Instance()->GetDkwBG(dkw, top, bottom);
  m_dTotalDepth = top - bottom;
  const int comId = TKPubFun::GetComIdFromObjId(dkw);
  CString fpxs;
  CComponentsContainer::GetComAttribute(comId, L"FPXS", fpxs);
  m_dFpxs = _wtof(fpxs);
}

void CDlg_DkwTfsz::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_VECTOR_DKW, m_vectorView);
  DDX_Control(dx, IDC_TAB_DKW_TIERS, m_tabTier);
}

BOOL CDlg_DkwTfsz::OnInitDialog() {
  CDialog::OnInitDialog();
  m_tabTier.InsertItem(0, L"一阶");
  m_tabTier.InsertItem(1, L"二阶");
  m_tabTier.InsertItem(2, L"三阶");
  // A record of a type the tabs lack (from another program's drawing) opens on the nearest tab.
  const int tab = TierTabOfType(m_edgeInfo.GetType());
  m_tabTier.SetCurSel(tab);
  m_nCurTier = tab;
  SelectTier(tab);
  return TRUE;
}

void CDlg_DkwTfsz::OnTcnSelchangeTierTab(NMHDR*, LRESULT* result) {
  const int tab = m_tabTier.GetCurSel();
  if (tab != m_nCurTier) {
    m_nCurTier = tab;
    SelectTier(tab);
  }
  *result = 0;
}

void CDlg_DkwTfsz::SelectTier(int tab) {
  m_nGraphId = tab == 0 ? kTierGraphs[0] : tab == 1 ? kTierGraphs[1] : kTierGraphs[2];
  LoadVectorGraph();
}

void CDlg_DkwTfsz::LoadVectorGraph() {
  // A drawing the table lacks leaves the view as it was; its fields are filled all the same.
  LoadVectorGraphInto(*this, m_vectorView, m_nGraphId, -1);
  auto data = std::make_unique<CProject_VectorParmsTable>();
  data->InitFieldStr();
  m_vectorView.GetVectorDataSet_GraphTK(data.get());
  for (int row = 1; row <= data->GetRowCount(); ++row) {
    const CString name = data->GetAsString(CFieldInfo::parmname, row);
    if (Is(name, L"wtsd")) {
      data->SetAsString(CFieldInfo::parmvalue, row, Number(m_dTotalDepth));
      continue;
    }
    // The component's coefficient stands where the record has none of its own to show.
    if (Is(name, L"K1") || Is(name, L"K2") || Is(name, L"K3"))
      data->SetAsString(CFieldInfo::parmvalue, row, Number(m_dFpxs));
    SetRowFromEdgeInfo(name, data.get(), row);
  }
  m_vectorView.SetParmValue_DataSet_GraphTK(data.get());
}

void CDlg_DkwTfsz::SetRowFromEdgeInfo(const CString& name, NDataModelDataSet* data, int row) {
  const CDkwEdgeInfo& e = m_edgeInfo;
  const int type = e.GetType();
  CString value;
  bool shown = true;
  if (Is(name, L"zh1")) value = ZhlxIndexToText(e.GetZh1());
  else if (Is(name, L"zh2")) value = ZhlxIndexToText(e.GetZh2());
  else if (Is(name, L"K1")) value = Number(e.GetK1());
  else if (Is(name, L"zhys")) value = Number(e.GetZhys());
  else if (type >= 1 && Is(name, L"zh3")) value = ZhlxIndexToText(e.GetZh3());
  else if (type >= 1 && Is(name, L"zh4")) value = ZhlxIndexToText(e.GetZh4());
  else if (type >= 1 && Is(name, L"wtsd1")) value = Number(e.GetWtsd1());
  else if (type >= 1 && Is(name, L"wtsd2")) value = Number(e.GetWtsd2());
  else if (type >= 1 && Is(name, L"K2")) value = Number(e.GetK2());
  else if (type >= 1 && Is(name, L"zd1")) value = Number(e.GetZd1());
  else if (type >= 2 && Is(name, L"zh5")) value = ZhlxIndexToText(e.GetZh5());
  else if (type >= 2 && Is(name, L"zh6")) value = ZhlxIndexToText(e.GetZh6());
  else if (type >= 2 && Is(name, L"wtsd3")) value = Number(e.GetWtsd3());
  else if (type >= 2 && Is(name, L"K3")) value = Number(e.GetK3());
  else if (type >= 2 && Is(name, L"zd2")) value = Number(e.GetZd2());
  else shown = false;
  if (shown) data->SetAsString(CFieldInfo::parmvalue, row, value);
}

void CDlg_DkwTfsz::SetEdgeInfoFromRow(const CString& name, const CString& value) {
  CDkwEdgeInfo& e = m_edgeInfo;
  const double v = _wtof(value);
  if (Is(name, L"zh1")) e.SetZh1(ZhlxTextToIndex(value));
  else if (Is(name, L"zh2")) e.SetZh2(ZhlxTextToIndex(value));
  else if (Is(name, L"zh3")) e.SetZh3(ZhlxTextToIndex(value));
  else if (Is(name, L"zh4")) e.SetZh4(ZhlxTextToIndex(value));
  else if (Is(name, L"zh5")) e.SetZh5(ZhlxTextToIndex(value));
  else if (Is(name, L"zh6")) e.SetZh6(ZhlxTextToIndex(value));
  else if (Is(name, L"zhys")) e.SetZhys(v);
  else if (Is(name, L"wtsd")) {
    if (m_nCurTier == 0) e.SetWtsd1(v);
  } else if (Is(name, L"wtsd1")) e.SetWtsd1(v);
  else if (Is(name, L"wtsd2")) e.SetWtsd2(v);
  else if (Is(name, L"wtsd3")) e.SetWtsd3(v);
  else if (Is(name, L"K1")) e.SetK1(v);
  else if (Is(name, L"K2")) e.SetK2(v);
  else if (Is(name, L"K3")) e.SetK3(v);
  else if (Is(name, L"zd1")) e.SetZd1(v);
  else if (Is(name, L"zd2")) e.SetZd2(v);
}

void CDlg_DkwTfsz::OnBnClickedOk() { OnOK(); }

void CDlg_DkwTfsz::OnBnClickedCancel() { OnCancel(); }

void CDlg_DkwTfsz::OnOK() {
  auto data = std::make_unique<CProject_VectorParmsTable>();
  data->InitFieldStr();
  m_vectorView.GetVectorDataSet_GraphTK(data.get());
  const CDkwEdgeInfo kept = m_edgeInfo;
  m_edgeInfo.ClearInfo();
  m_edgeInfo.SetType(m_nCurTier);
  for (int row = 1; row <= data->GetRowCount(); ++row) {
    const CString name = data->GetAsString(CFieldInfo::parmname, row);
    const CString value = data->GetAsString(CFieldInfo::parmvalue, row);
    if (qzcommon::IsNumeric(value)) {
      const double v = _wtof(value);
      if (v < 0.0) {
        UIFunction::QZMessageBox(L"存在负数，请纠正!", L"", 0);
        m_edgeInfo = kept;
        return;
      }
      if (qzcommon::CompareDbl(v, 1e-4) <= 0 && (Holds(name, L"wtsd") || Holds(name, L"zd"))) {
        UIFunction::QZMessageBox(Holds(name, L"wtsd") ? L"挖土深度不能输入0" : L"走道不能输入0", L"", 0);
        m_edgeInfo = kept;
        return;
      }
    } else if (IsRecordField(name) && !IsSupportField(name)) {
      // A text that is no number would go in as 0 past the checks above; the field says what it
      // wants, under the label its drawing gives it.
      CString label = name;
      if (const CTextParm* parm = m_vectorView.FindParm(name))
        if (!parm->GetMsgInfo().IsEmpty()) label = parm->GetMsgInfo();
      UIFunction::QZMessageBox(label + L"必须输入数字!", L"", 0);
      m_edgeInfo = kept;
      return;
    }
    SetEdgeInfoFromRow(name, value);
  }
  m_vectorView.SetParmValue_DataSet_GraphTK(data.get());
  if (qzcommon::CompareDbl(m_edgeInfo.GetTotalHeight(), m_dTotalDepth) != 0) {
    AfxMessageBox(L"总挖土深度不等于各个挖土深度之和!", MB_ICONINFORMATION);
    m_edgeInfo = kept;
    return;
  }
  CDialog::OnOK();
}

void CDlg_DkwTfsz::OnVectorViewParmClick(NMHDR* notify, LRESULT* result) {
  CVectorItem* item = reinterpret_cast<NMVECTORVIEW*>(notify)->pItem;
  if (item == nullptr || item->GetItemType() != VV_ITEM_TEXTPARM) return;
  auto* parm = static_cast<CTextParm*>(item);
  if (parm->GetNeedEditBox()) return;
  CStringArray parts;
  QzMfc::Fun::SplitCString(parm->GetMsgInfo(), parts, L',');
  if (parts.GetSize() != 5) return;
  CDlg_Dkw_Sel_ZHLX picker(nullptr);
  picker.SetZhlx(ZhlxTextToIndex(parm->GetText()));
  if (picker.DoModal() != IDOK) return;
  parm->SetText(ZhlxIndexToText(picker.GetZhlx()));
  Invalidate();
  *result = 1;
}
