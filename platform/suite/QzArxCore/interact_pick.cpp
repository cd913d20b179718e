// The line-and-arc pick over the editor's selection.
#include "suite/QzArxCore/interact_pick.h"

#include "arx/db/resbuf.h"
#include "arx/ed/print.h"
#include "arx/ed/selection.h"

namespace QzFun::cad {

int SelectLineAndArcFromUser(AcDbObjectIdArray& ids, const CString& prompt, bool single) {
  if (!prompt.IsEmpty()) acutPrintf(L"%s", prompt.GetString());
  AcRbHolder filter(acutBuildList(RTDXF0, L"LINE,ARC", 0));
  ads_name ss = {0, 0};
  const int status = acedSSGet(single ? L":S" : nullptr, nullptr, nullptr, filter.get(), ss);
  // The selection gives RTERROR when the user ended it without taking anything.
  if (status == RTERROR) return RTNONE;
  if (status != RTNORM) return status;
  Adesk::Int32 n = 0;
  acedSSLength(ss, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name ent;
    AcDbObjectId id;
    if (acedSSName(ss, i, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk && !ids.contains(id)) ids.append(id);
  }
  acedSSFree(ss);
  return RTNORM;
}

}  // namespace QzFun::cad
