// A raft's edge records as rows of a data set.
#include "suite/QzLogicKernel/mtjc_dataset.h"

#include <cwchar>
#include "suite/QzEntBase/mtjc.h"

namespace QzData {

void CMTJCXDataset::InitFieldStr() {
  for (const wchar_t* f : {Field_BJSZ, Field_FPLX, Field_A, Field_B, Field_TFGZM, Field_TFFPXS, Field_QJ})
    AddField(f, nftString, 64);
}

namespace {
// Numbers as the shortest text that reads back the same value.
CString Text(double v) {
  CString s;
  s.Format(L"%.17g", v);
  for (int digits = 1; digits <= 17; ++digits) {
    CString t;
    t.Format(L"%.*g", digits, v);
    if (std::wcstod(t.GetString(), nullptr) == v) return t;
  }
  return s;
}
}  // namespace

int CMTJCGraphiGJDataOp::GetDataFrom(const CQzAcMtjc* raft, CMTJCXDataset& dataSet) {
  if (!raft) return 0;
  CArray<CBjsz, const CBjsz&> pd;
  raft->GetPD(pd);
  for (INT_PTR i = 0; i < pd.GetSize(); ++i) {
    const int row = pd[i].GetEdge() + 1;
    if (row > dataSet.GetRowCount()) continue;
    dataSet.SetAsString(CMTJCXDataset::Field_BJSZ, row, pd[i].GetBjsz());
    dataSet.SetAsString(CMTJCXDataset::Field_FPLX, row, Text(pd[i].GetFpType()));
    dataSet.SetAsString(CMTJCXDataset::Field_A, row, Text(pd[i].GetA()));
    dataSet.SetAsString(CMTJCXDataset::Field_B, row, Text(pd[i].GetB()));
  }
  CArray<CTffp, const CTffp&> tffp;
  raft->GetTFFP(tffp);
  for (INT_PTR i = 0; i < tffp.GetSize(); ++i) {
    const int row = tffp[i].GetEdge() + 1;
    if (row > dataSet.GetRowCount()) continue;
    dataSet.SetAsString(CMTJCXDataset::Field_TFGZM, row, Text(tffp[i].GetTFGZ()));
    dataSet.SetAsString(CMTJCXDataset::Field_TFFPXS, row, Text(tffp[i].GetTFFPXS()));
  }
  CArray<CQj, const CQj&> qj;
  raft->GetQj(qj);
  for (INT_PTR i = 0; i < qj.GetSize(); ++i) {
    const int row = qj[i].GetEdge() + 1;
    if (row > dataSet.GetRowCount()) continue;
    dataSet.SetAsString(CMTJCXDataset::Field_QJ, row, Text(qj[i].GetQj()));
  }
  return 1;
}

}  // namespace QzData
