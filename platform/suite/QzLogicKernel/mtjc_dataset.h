// QzData::CMTJCXDataset and CMTJCGraphiGJDataOp: a raft's per-edge data as a data set, one row
// per outline edge (row r is edge r - 1), the form in which the takeoff hands a raft's edge
// attributes between the entity and its tables. REAL.
#pragma once

#include "suite/QzRecordSet/dataset.h"

class CQzAcMtjc;

namespace QzData {

class CMTJCXDataset : public NDataModelDataSet {
 public:
  // Boundary form name, slope-out type and sizes; earthwork working-face width and slope
  // coefficient; roll-up height. Every value is held as text (empty: the edge has none).
  static constexpr const wchar_t* Field_BJSZ = L"BJSZ";
  static constexpr const wchar_t* Field_FPLX = L"FPLX";
  static constexpr const wchar_t* Field_A = L"A";
  static constexpr const wchar_t* Field_B = L"B";
  static constexpr const wchar_t* Field_TFGZM = L"TFGZM";
  static constexpr const wchar_t* Field_TFFPXS = L"TFFPXS";
  static constexpr const wchar_t* Field_QJ = L"QJ";

  // Adds the fields (once).
  void InitFieldStr();
};

class CMTJCGraphiGJDataOp {
 public:
  // Fills the rows the set has from the raft's edge records (an edge without a row is left out).
  // 1, or 0 for a null raft.
  static int GetDataFrom(const CQzAcMtjc* raft, CMTJCXDataset& dataSet);
};

}  // namespace QzData
