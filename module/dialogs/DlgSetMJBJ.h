// The raft boundary-form dialog: the named forms already used on a raft, the form to give the
// picked edges (no slope-out, or a chamfer of the upper or lower corner with its sizes a and b),
// with forms added, renamed and deleted through the name entry.
#pragma once

#include <memory>

#include "mfc/mfc.h"
#include "suite/QzAxisGrid/grid.h"
#include "suite/QzEntData/edge_records.h"
#include "suite/QzLogicData/dlg_params_table.h"

class CDlgSetMJBJ : public CAcUiDialog {
 public:
  explicit CDlgSetMJBJ(CWnd* parent = nullptr);
  ~CDlgSetMJBJ() override;

  // The forms to list; of forms with the same name the first is kept.
  void SetBjszArray(const CArray<CBjsz, CBjsz&>& forms);
  void GetBjszArray(CArray<CBjsz, CBjsz&>& forms) const;
  // The form to select when the dialog opens.
  void SetCurBjszName(const CString& name) { m_strCurName = name; }
  // After OK: edge 0, the chosen form's name, its slope-out type and its sizes a and b.
  void GetCurBjsz(CBjsz& form) const;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // A chamfer (types 1 and 2) needs sizes a and b above 0; otherwise the dialog says so and
  // stays open.
  void OnOK() override;
  void OnFormRowChanged(NMHDR* notify, LRESULT* result);
  void OnParmEndEdit(NMHDR* notify, LRESULT* result);
  void OnBnClickedAdd();
  void OnBnClickedModify();
  void OnBnClickedDelete();
  void OnBnClickedType0() { SetType(0); }
  void OnBnClickedType1() { SetType(1); }
  void OnBnClickedType2() { SetType(2); }

  DECLARE_MESSAGE_MAP()

 private:
  // The form row's type shown and taken: the row's input mode, the picture, the current form.
  void SetType(int type);
  void ShowForm(int row);
  void ShowPicture(int type);
  void EnableTypeButtons(bool enable);
  // The name entry run under the module's resources; false when it was not confirmed.
  bool AskName(CString& name);
  // Whether a form row already has the name (compared exactly).
  bool HasName(const CString& name) const;
  int CurrentRow() const;

  CGridCtrlForDataSet m_gridForms;
  CGridCtrlForDataSet m_gridParms;
  CStatic m_picture;
  CBitmapButton m_btnType0;
  CBitmapButton m_btnType1;
  CBitmapButton m_btnType2;
  CBitmap m_bitmap;
  std::unique_ptr<CSysComParamsSetTable> m_pParmSet;
  std::unique_ptr<CSysComParamsSetTable> m_pFormSet;
  CArray<CBjsz, CBjsz&> m_arrBjsz;
  CString m_strCurName;
  int m_nCurType = 0;
  double m_dCurA = 0.0;
  double m_dCurB = 0.0;
};
