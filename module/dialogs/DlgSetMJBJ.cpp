// The raft boundary-form dialog. Form rows and forms stay parallel: row i of the list is form i,
// and row 0 is always "无放坡", which can be neither deleted, renamed nor given sizes.
#include "dialogs/DlgSetMJBJ.h"

#include <cwchar>

#include "dialogs/DlgADDFP.h"
#include "dialogs/ParmGrid.h"
#include "frame/BanComn.h"
#include "resources/DlgResources.h"
#include "suite/QzClassCore/calc.h"
#include "suite/QzLogicData/ui_function.h"

namespace {

const wchar_t* const kNoSlope = L"无放坡";
const wchar_t* const kSlope = L"放坡";
constexpr double kDefaultA = 250.0;
constexpr double kDefaultB = 200.0;
constexpr int kRowA = 1;
constexpr int kRowB = 2;

CString TypeText(int type) {
  CString text;
  text.Format(L"%d", type);
  return text;
}

CString SizeText(double value) {
  CString text;
  text.Format(L"%.f", value);
  return text;
}

// A size as typed into the parameter grid: its value as an expression, 0 when it is none.
double TypedSize(const CString& text) {
  double value = 0.0;
  return qzcommon::Calc(text, value) ? value : 0.0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSetMJBJ, CAcUiDialog)
ON_NOTIFY(GN_ROWCHANGED, IDC_GRID_MJBJ_FORMS, &CDlgSetMJBJ::OnFormRowChanged)
ON_NOTIFY(GN_ENDEDIT, IDC_GRID_MJBJ_PARMS, &CDlgSetMJBJ::OnParmEndEdit)
ON_BN_CLICKED(IDC_BUTTON_MJBJ_ADD, &CDlgSetMJBJ::OnBnClickedAdd)
ON_BN_CLICKED(IDC_BUTTON_MJBJ_MODIFY, &CDlgSetMJBJ::OnBnClickedModify)
ON_BN_CLICKED(IDC_BUTTON_MJBJ_DELETE, &CDlgSetMJBJ::OnBnClickedDelete)
ON_BN_CLICKED(IDC_BUTTON_MJBJ_TYPE0, &CDlgSetMJBJ::OnBnClickedType0)
ON_BN_CLICKED(IDC_BUTTON_MJBJ_TYPE1, &CDlgSetMJBJ::OnBnClickedType1)
ON_BN_CLICKED(IDC_BUTTON_MJBJ_TYPE2, &CDlgSetMJBJ::OnBnClickedType2)
END_MESSAGE_MAP()

CDlgSetMJBJ::CDlgSetMJBJ(CWnd* parent) : CAcUiDialog(IDD_DLG_SETMJBJ, parent) {}

CDlgSetMJBJ::~CDlgSetMJBJ() = default;

void CDlgSetMJBJ::SetBjszArray(const CArray<CBjsz, CBjsz&>& forms) {
  m_arrBjsz.SetSize(0);
  for (INT_PTR i = 0; i < forms.GetSize(); ++i) {
    bool known = false;
    for (INT_PTR j = 0; j < m_arrBjsz.GetSize() && !known; ++j) known = m_arrBjsz[j].GetBjsz() == forms[i].GetBjsz();
    if (known) continue;
    CBjsz copy = forms[i];
    m_arrBjsz.Add(copy);
  }
}

void CDlgSetMJBJ::GetBjszArray(CArray<CBjsz, CBjsz&>& forms) const {
  forms.SetSize(0);
  for (INT_PTR i = 0; i < m_arrBjsz.GetSize(); ++i) {
    CBjsz copy = m_arrBjsz[i];
    forms.Add(copy);
  }
}

void CDlgSetMJBJ::GetCurBjsz(CBjsz& form) const { form.Set(0, m_strCurName, m_nCurType, m_dCurA, m_dCurB); }

void CDlgSetMJBJ::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GRID_MJBJ_FORMS, m_gridForms);
  DDX_Control(dx, IDC_GRID_MJBJ_PARMS, m_gridParms);
  DDX_Control(dx, IDC_STATIC_MJBJ_PICTURE, m_picture);
  DDX_Control(dx, IDC_BUTTON_MJBJ_TYPE0, m_btnType0);
  DDX_Control(dx, IDC_BUTTON_MJBJ_TYPE1, m_btnType1);
  DDX_Control(dx, IDC_BUTTON_MJBJ_TYPE2, m_btnType2);
}

BOOL CDlgSetMJBJ::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  ModifyStyleEx(0, WS_EX_CONTROLPARENT);

  CBjsz none(0, kNoSlope, 0, 0.0, 0.0);
  m_arrBjsz.InsertAt(0, none);
  if (m_arrBjsz.GetSize() == 1) {
    CBjsz slope(0, kSlope, 1, kDefaultA, kDefaultB);
    m_arrBjsz.Add(slope);
  }
  std::vector<ParmGridRow> forms;
  for (INT_PTR i = 0; i < m_arrBjsz.GetSize(); ++i) forms.push_back({m_arrBjsz[i].GetBjsz(), L"", L"0", L""});
  m_pFormSet = FillParmGrid(m_gridForms, L"MJBJSZ", ParmGridWidths::kNone, false, forms);
  m_pParmSet = FillParmGrid(m_gridParms, CGridFaceManager::ParmValue70_50, ParmGridWidths::kSection1Width70, false,
                            {{L"a", L"0", L"1", L""}, {L"b", L"0", L"3", L""}});

  m_gridForms.SetFocus();
  int row = 0;
  for (INT_PTR i = 0; i < m_arrBjsz.GetSize(); ++i)
    if (m_arrBjsz[i].GetBjsz() == m_strCurName) {
      row = static_cast<int>(i);
      break;
    }
  m_gridForms.SetRow(row);

  m_btnType0.LoadBitmaps(IDB_FP_TYPE0);
  m_btnType1.LoadBitmaps(IDB_FP_TYPE1);
  m_btnType2.LoadBitmaps(IDB_FP_TYPE2);
  ShowPicture(0);
  EnableTypeButtons(false);
  ShowForm(row);
  return TRUE;
}

int CDlgSetMJBJ::CurrentRow() const {
  const int row = m_gridForms.GetRow();
  return row >= 0 && row < static_cast<int>(m_arrBjsz.GetSize()) ? row : -1;
}

void CDlgSetMJBJ::EnableTypeButtons(bool enable) {
  m_btnType0.EnableWindow(enable);
  m_btnType1.EnableWindow(enable);
  m_btnType2.EnableWindow(enable);
}

void CDlgSetMJBJ::ShowPicture(int type) {
  const UINT id = type == 0 ? IDB_FP_SECTION0 : type == 1 ? IDB_FP_SECTION1 : IDB_FP_SECTION2;
  m_bitmap.DeleteObject();
  if (m_bitmap.LoadBitmap(id)) m_picture.SetBitmap(m_bitmap);
}

void CDlgSetMJBJ::ShowForm(int row) {
  if (row < 0) return;
  EnableTypeButtons(row != 0);
  const CBjsz& form = m_arrBjsz[row];
  m_pParmSet->SetAsString(L"parmvalue", kRowA, SizeText(form.GetA()));
  m_pParmSet->SetAsString(L"parmvalue", kRowB, SizeText(form.GetB()));
  m_gridParms.SetDataSet(m_pParmSet.get());
  const int type = form.GetFpType();
  if (type >= 0 && type <= 2) SetType(type);
}

void CDlgSetMJBJ::OnFormRowChanged(NMHDR*, LRESULT* result) {
  ShowForm(CurrentRow());
  *result = 0;
}

void CDlgSetMJBJ::SetType(int type) {
  const int row = CurrentRow();
  if (row < 0) return;
  m_pFormSet->SetAsString(L"inputmode", row + 1, TypeText(type));
  ShowPicture(type);
  m_nCurType = type;
  m_arrBjsz[row].SetFpType(type);
  m_gridForms.Invalidate();
  m_picture.Invalidate();
}

void CDlgSetMJBJ::OnParmEndEdit(NMHDR* notify, LRESULT* result) {
  auto* nm = reinterpret_cast<GRIDNOTIFY*>(notify);
  const int row = CurrentRow();
  // The form without slope-out has no sizes to keep.
  if (row <= 0) {
    *result = GN_REFUSE;
    return;
  }
  m_pParmSet->SetAsString(L"parmvalue", nm->nRow + 1, nm->strText);
  CBjsz& form = m_arrBjsz[row];
  // Read as OK reads them, so "2*60" is 120 both when typed and when OK is clicked.
  form.SetA(TypedSize(m_pParmSet->GetAsString(L"parmvalue", kRowA)));
  form.SetB(TypedSize(m_pParmSet->GetAsString(L"parmvalue", kRowB)));
  form.SetFpType(m_nCurType);
  *result = 0;
}

bool CDlgSetMJBJ::AskName(CString& name) {
  CModuleResourceScope resources;
  CDlgADDFP dlg;
  if (dlg.DoModal() != IDOK) return false;
  name = dlg.m_strName;
  return true;
}

bool CDlgSetMJBJ::HasName(const CString& name) const {
  for (int row = 1; row <= m_pFormSet->GetRowCount(); ++row)
    if (m_pFormSet->GetAsString(L"parmname", row) == name) return true;
  return false;
}

void CDlgSetMJBJ::OnBnClickedAdd() {
  CString name;
  if (!AskName(name)) return;
  if (HasName(name)) {
    UIFunction::QZMessageBox(L"边界形式已存在，请重新添加！", L"", MB_OK);
    return;
  }
  const int row = m_pFormSet->InsertRow(0);
  m_pFormSet->SetAsInteger(L"parmid", row, row);
  m_pFormSet->SetAsString(L"parmdisplayname", row, name);
  m_pFormSet->SetAsString(L"parmname", row, name);
  m_pFormSet->SetAsString(L"inputmode", row, TypeText(1));
  m_gridForms.SetDataSet(m_pFormSet.get());
  m_gridForms.SetRow(row - 1);
  CBjsz form(0, name, 1, kDefaultA, kDefaultB);
  m_arrBjsz.Add(form);
  m_pParmSet->SetAsString(L"parmvalue", kRowA, SizeText(kDefaultA));
  m_pParmSet->SetAsString(L"parmvalue", kRowB, SizeText(kDefaultB));
  m_dCurA = kDefaultA;
  m_dCurB = kDefaultB;
  m_nCurType = 1;
  m_gridParms.SetDataSet(m_pParmSet.get());
  ShowPicture(1);
  EnableTypeButtons(true);
}

void CDlgSetMJBJ::OnBnClickedModify() {
  const int row = CurrentRow();
  if (row <= 0) return;
  CString name;
  if (!AskName(name)) return;
  // Its own name too: a rename to the same name changes nothing and is told like any other.
  if (HasName(name)) {
    UIFunction::QZMessageBox(L"边界形式已存在，请重新添加！", L"", MB_OK);
    return;
  }
  m_pFormSet->SetAsString(L"parmdisplayname", row + 1, name);
  m_pFormSet->SetAsString(L"parmname", row + 1, name);
  m_arrBjsz[row].SetBjsz(name);
  m_gridForms.Invalidate();
}

void CDlgSetMJBJ::OnBnClickedDelete() {
  const int row = CurrentRow();
  if (row <= 0) return;
  m_pFormSet->DeleteRow(row + 1);
  m_gridForms.SetDataSet(m_pFormSet.get());
  m_arrBjsz.RemoveAt(row);
  m_gridForms.SetRow(0);
  const CBjsz& first = m_arrBjsz[0];
  m_pParmSet->SetAsString(L"parmvalue", kRowA, SizeText(first.GetA()));
  m_pParmSet->SetAsString(L"parmvalue", kRowB, SizeText(first.GetB()));
  m_dCurA = first.GetA();
  m_dCurB = first.GetB();
  m_nCurType = first.GetFpType();
  m_gridParms.SetDataSet(m_pParmSet.get());
  ShowPicture(m_nCurType);
  EnableTypeButtons(false);
}

void CDlgSetMJBJ::OnOK() {
  const int row = CurrentRow();
  if (row < 0) return;
  double a = 0.0, b = 0.0;
  const bool readA = qzcommon::Calc(m_gridParms.GetCell(1, kRowA - 1), a);
  const bool readB = qzcommon::Calc(m_gridParms.GetCell(1, kRowB - 1), b);
  // A chamfer of no size (or of a size that is no number) is no chamfer; the edges would get
  // a form the takeoff cannot build.
  if ((m_nCurType == 1 || m_nCurType == 2) && (!readA || !readB || a <= 0.0 || b <= 0.0)) {
    UIFunction::QZMessageBox(L"放坡尺寸a、b必须是大于0的数值!", L"", MB_OK);
    return;
  }
  m_strCurName = m_gridForms.GetCell(0, row);
  m_dCurA = readA ? a : 0.0;
  m_dCurB = readB ? b : 0.0;
  EndDialog(IDOK);
}
