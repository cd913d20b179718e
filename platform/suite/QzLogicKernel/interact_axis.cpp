// The recorded axis alignment.
#include "suite/QzLogicKernel/interact_axis.h"

namespace {
// The list is a function-local static, built on first use; every caller shares it, and calls pile
// up until ClearCalls empties it.
std::vector<CCorrectByAxis::Call>& Log() {
  static std::vector<CCorrectByAxis::Call> calls;
  return calls;
}
}  // namespace

int CCorrectByAxis::AlignByAxis(AcDbDatabase* db, const AcDbObjectIdArray& ids) {
  Log().push_back(Call{db, ids});
  return 1;
}

const std::vector<CCorrectByAxis::Call>& CCorrectByAxis::Calls() { return Log(); }
void CCorrectByAxis::ClearCalls() { Log().clear(); }
