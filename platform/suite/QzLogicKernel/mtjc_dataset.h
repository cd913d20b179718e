// QzData::CMTJCXDataset and CMTJCGraphiGJDataOp: a raft's per-edge data as older versions kept
// it, as a data set with one row per outline edge (row r is edge r - 1); the form in which the
// upgrade of an older drawing takes it. REAL.
#pragma once

#include "suite/QzRecordSet/dataset.h"

class CQzAcMtjc;

namespace QzData {

class CMTJCXDataset : public NDataModelDataSet {
 public:
  // Earthwork working-face width and slope coefficient, held as text (empty: the edge has none).
  static constexpr const wchar_t* Field_TFGZM = L"TFGZM";
  static constexpr const wchar_t* Field_TFFPXS = L"TFFPXS";

  // Adds the fields (once).
  void InitFieldStr();
};

class CMTJCGraphiGJDataOp {
 public:
  // Fills the rows the set has from the earthwork pairs an older version kept in the raft's
  // extension dictionary (record "TFFP": a count, then one pair of reals per edge, width first):
  // pair i goes to row i + 1, a pair without a row is left out. A record that is shorter than
  // its count says or holds values of other types fills nothing. 1, or 0 for a null raft.
  static int GetDataFrom(const CQzAcMtjc* raft, CMTJCXDataset& dataSet);
};

}  // namespace QzData
