// The raft variable-section dialog: the section drawing of two adjoining rafts with its top and
// bottom reaches and the slope angle of its bottom step.
#pragma once

#include "mfc/mfc.h"
#include "suite/QzCommonUi/vector_view_parms.h"

class CDlg_Fbbjmdy : public CDialog {
 public:
  explicit CDlg_Fbbjmdy(CWnd* parent = nullptr);

  // The drawing shown: 50701 to 50704.
  void SetGraphId(int graphId) { m_nGraphId = graphId; }
  int GetGraphId() const { return m_nGraphId; }
  // The texts of the drawing's fields "gwkcd", "dwkcd" and "pd"; read back after OK.
  void SetGwkcd(const CString& text) { m_strGwkcd = text; }
  void SetDwkcd(const CString& text) { m_strDwkcd = text; }
  void SetPd(const CString& text) { m_strPd = text; }
  CString GetGwkcd() const { return m_strGwkcd; }
  CString GetDwkcd() const { return m_strDwkcd; }
  CString GetPd() const { return m_strPd; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Takes the fields' texts only when the reaches are whole numbers not below 0 and the angle a
  // whole number of degrees above 0 and up to 90; otherwise says so and stays open.
  void OnOK() override;
  void LoadVectorGraph();

 private:
  CVectorViewParm_TKParms m_view;
  int m_nGraphId = 50701;
  CString m_strGwkcd = L"500";
  CString m_strDwkcd = L"500";
  CString m_strPd = L"45";
};
