// The drawing-parameter data set.
#include "suite/QzRecordSet/vector_parms.h"

// Defines the field names that InitFieldStr and its callers share, so both address the same
// columns.
const wchar_t* const CFieldInfo::parmname = L"parmname";
const wchar_t* const CFieldInfo::parmvalue = L"parmvalue";

void CProject_VectorParmsTable::InitFieldStr() {
  AddField(CFieldInfo::parmname, nftText, 0);
  AddField(CFieldInfo::parmvalue, nftText, 0);
}
