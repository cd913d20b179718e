// The selection adapter: suitability and likeness through the kind filter, and the context a
// slab, raft or stair gives the suite's selection commands.
#include "integration/CommandSelectBan.h"

#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"
#include "win/wide_crt.h"

IMPLEMENT_DYNCREATE(CCommandSelectBan, CGenCommandSelect)

namespace {

// The class of the entity behind `id`, taken while it is open; null when it cannot be opened.
AcRxClass* ClassOf(AcDbObjectId id) {
  if (!id.isValid()) return nullptr;
  CQzAcDbOpenAction action;
  AcDbObject* obj = nullptr;
  if (action.OpenObject(obj, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return nullptr;
  AcRxClass* cls = obj->isA();
  action.CloseAction();
  return cls;
}

}  // namespace

int CCommandSelectBan::IsSameKindObj(AcDbObjectId id) {
  AcRxClass* reference = ClassOf(GetObjId());
  AcRxClass* other = reference ? ClassOf(id) : nullptr;
  // The reference is of the other's class or a kind of it: a precast slab is a kind of slab.
  return reference && other && reference->isDerivedFrom(other) ? 1 : 0;
}

int CCommandSelectBan::DoOPImp() {
  switch (CGenCommandBan::Instance()->GetKindCode(GetObjId())) {
    case kBanKindBan:
    case kBanKindYzBan:
    case kBanKindGBan:
    case kBanKindQBan:
      FillAreaContext(false);
      break;
    case kBanKindMtjc:
      FillAreaContext(true);
      break;
    case kBanKindLouTi:
      FillComIdContext();
      break;
    default:
      break;
  }
  return 1;
}

int CCommandSelectBan::FillAreaContext(bool raft) {
  const AcDbObjectId id = GetObjId();
  TQzAcDbOpenAcTion<CQzAcAreaEnt> guard;
  CQzAcAreaEnt* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  const int comId = ent->GetComId();
  const AcGePoint3d p1 = ent->GetPtOn1(), p2 = ent->GetPtOn2(), p3 = ent->GetPtOn3();
  const int sloped = ent->IsLean() ? 1 : 0;
  CQZBanEnt record;
  record.ReadFromEnt(id);
  guard.CloseAction();

  double top = record.bg;
  if (record.useDefault) {
    CString text;
    CComponentsContainer::GetComAttribute(comId, raft ? L"jdbg" : CComParmsSet_ParmName::Topbg, text);
    top = _wtof(text);
  }
  CGenCommandContext& context = GetContext();
  context.SetValue(CMD_PARAM::PARAM_COMID, qzcommon::CStr(comId, 0));
  context.SetValue(L"pton1", p1);
  context.SetValue(L"pton2", p2);
  context.SetValue(L"pton3", p3);
  context.SetValue(L"TOPBG", top);
  context.SetValue(raft ? L"ISXMTJC" : L"ISXBAN", sloped);
  return 1;
}

void CCommandSelectBan::FillComIdContext() {
  int comId = -1;
  CGenCommandBan::Instance()->GetComId(GetObjId(), comId);
  GetContext().SetValue(CMD_PARAM::PARAM_COMID, qzcommon::CStr(comId, 0));
}
