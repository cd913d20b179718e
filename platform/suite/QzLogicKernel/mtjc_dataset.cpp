// A raft's earthwork pairs of an older drawing as rows of a data set.
#include "suite/QzLogicKernel/mtjc_dataset.h"

#include <cmath>
#include <cwchar>
#include <utility>
#include <vector>

#include "arx/db/dictionary.h"
#include "arx/db/resbuf.h"
#include "arx/db/xrecord.h"
#include "suite/QzEntBase/mtjc.h"

namespace QzData {

void CMTJCXDataset::InitFieldStr() {
  for (const wchar_t* f : {Field_TFGZM, Field_TFFPXS}) AddField(f, nftString, 64);
}

namespace {

// Numbers as the shortest text that reads back the same value.
CString Text(double v) {
  // Tries one digit more each time until the text reads back equal. For 0.75 one digit gives 0.8,
  // which differs, and two give 0.75. Seventeen digits are enough for any finite double.
  for (int digits = 1; digits <= 17; ++digits) {
    CString t;
    t.Format(L"%.*g", digits, v);
    if (std::wcstod(t.GetString(), nullptr) == v) return t;
  }
  CString s;
  s.Format(L"%.17g", v);
  return s;
}

// The raft's older earthwork record, read whole: false when it is absent or damaged.
bool OlderPairs(const CQzAcMtjc* raft, std::vector<std::pair<double, double>>& pairs) {
  const AcDbObjectId dictId = raft->extensionDictionary();
  if (dictId.isNull()) return false;
  AcDbDictionary* dict = nullptr;
  if (acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId recordId;
  const bool found = dict->getAt(L"TFFP", recordId) == Acad::eOk;
  // Closed before the result is tested, so both outcomes release the dictionary.
  dict->close();
  if (!found) return false;
  AcDbXrecord* record = nullptr;
  if (acdbOpenObject(record, recordId, AcDb::kForRead) != Acad::eOk) return false;
  resbuf* chain = nullptr;
  record->rbChain(&chain);
  record->close();
  // The chain from rbChain is the caller's to free, so the holder is in place before the first
  // early return.
  AcRbHolder hold(chain);

  const resbuf* rb = chain;
  // A negative count is refused; a count of 0 is valid and gives no pairs.
  if (!rb || acutRbKind(rb->restype) != AcRbKind::kInt16 || rb->resval.rint < 0) return false;
  const int n = rb->resval.rint;
  rb = rb->rbnext;
  for (int i = 0; i < n; ++i) {
    double v[2] = {0.0, 0.0};
    for (double& value : v) {
      // A missing value, one of another type, or a NaN or infinity rejects the whole record. With
      // a count of 2, four reals must follow; anything after them is ignored. Pairs read before
      // the failure stay in the list, so callers must not use it on false.
      if (!rb || acutRbKind(rb->restype) != AcRbKind::kReal || !std::isfinite(rb->resval.rreal)) return false;
      value = rb->resval.rreal;
      rb = rb->rbnext;
    }
    pairs.emplace_back(v[0], v[1]);
  }
  return true;
}

}  // namespace

int CMTJCGraphiGJDataOp::GetDataFrom(const CQzAcMtjc* raft, CMTJCXDataset& dataSet) {
  if (!raft) return 0;
  std::vector<std::pair<double, double>> pairs;
  // An absent or damaged record is not an error for the caller: the rows stay as they are and the
  // result is still 1.
  if (!OlderPairs(raft, pairs)) return 1;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    // Rows count from 1, so with three rows and four pairs the pair at index 3 would need row 4
    // and the loop ends. Rows beyond the last pair are left untouched.
    if (row > dataSet.GetRowCount()) break;
    dataSet.SetAsString(CMTJCXDataset::Field_TFGZM, row, Text(pairs[i].first));
    dataSet.SetAsString(CMTJCXDataset::Field_TFFPXS, row, Text(pairs[i].second));
  }
  return 1;
}

}  // namespace QzData
