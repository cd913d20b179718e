// The pieces the operation objects' files share: tooltip texts, the elevation record of copy
// format and of the return to the component's elevation, and the insertion points of another
// module's objects.
#include "integration/BanOpBase_Parts.h"

#include "integration/QZBanEnt.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzEntBase/dot_ent.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/component_manager.h"

namespace BanOp {

const CString kSource(L"BanOpBase");

bool CTipText::Begin(int comId) {
  // An entity of no component has no parameters to show.
  if (comId < 0) return false;
  comType_ = CTKComponentManager::Instance()->GetComType(comId);
  CComsService::Instance()->GetGJDisAttParm(comId, parms_);
  floorBG_ = 0;
  mode_ = 0;
  return CComsService::Instance()->GetCurFloorBGInfo_ComType(comType_, -1000, floorBG_, mode_) != 0;
}

int BackToDefault(AcDbObjectId id) {
  CQZBanEnt record;
  const int read = record.ReadFromEnt(id);
  record.useDefault = 1;
  if (read) record.WriteToEnt(id);
  return read;
}

void CopyRecord(AcDbObjectId source, const AcArray<AcDbObjectId>& targets) {
  CQZBanEnt record;
  record.ReadFromEnt(source);
  for (const AcDbObjectId& target : targets) record.WriteToEnt(target);
}

std::vector<std::pair<AcDbObjectId, AcGePoint3d>> InsertPoints(int key) {
  std::vector<std::pair<AcDbObjectId, AcGePoint3d>> placed;
  for (const AcDbObjectId& o : TKPubFun::GetObjsOfKey(key))
    Open<CQzAcDotEnt>(o, AcDb::kForRead, [&](CQzAcDotEnt* dot) { placed.emplace_back(o, dot->GetInsertPt()); });
  return placed;
}

}  // namespace BanOp
