// The operation objects' frame: the singletons' lifetime, which entities and
// component type each one claims, the suite's selection filter of each, and
// the component id read and set through the kind's entity class.
#include "integration/BanOpBase.h"

#include "arx/db/resbuf.h"
#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace {

// The source name the suite's open diagnostics show for these objects.
const CString kSource(L"BanOpBase");

// Lifetime of the singletons: each Instance creates its object once and registers it; each
// release withdraws it before deleting it, so the suite never holds a pointer into an unloaded
// module.
template <class Op>
Op* CreateRegistered(Op*& slot, int id) {
  if (slot == nullptr) {
    slot = new Op();
    CRegistOpSingle::RegistMe(id, slot);
    CRegisterForCmd::RegistForDeletCmd(slot);
  }
  return slot;
}

template <class Op>
void ReleaseRegistered(Op*& slot, int id) {
  CRegisterForCmd::UnRegistForDeleteCmd(slot);
  CRegistOpSingle::UnRegistMe(id, slot);
  delete slot;
  slot = nullptr;
}

CGenCommandBan* Kinds() { return CGenCommandBan::Instance(); }

// The component id of an entity of class T, read while it is open: 1, or 0 when it cannot be
// opened as a T.
template <class T>
int ReadComId(AcDbObjectId id, int& comId) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
  comId = ent->GetComId();
  return 1;
}

// Gives an entity of class T the component: 1 when it took it, 0 when it cannot be opened for
// write as a T or refuses the component. The entity is closed again before the caller's
// refresh runs.
template <class T>
int WriteComId(AcDbObjectId id, int comId) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
  return ent->SetComId(comId) ? 1 : 0;
}

}  // namespace

#define VORNIK_OP_SINGLETON_IMPL(Class, Id)                                     \
  namespace {                                                                   \
  Class* g_p##Class = nullptr;                                                  \
  }                                                                             \
  Class* Class::Instance() { return CreateRegistered(g_p##Class, Id); }         \
  void Class::ReleaseInstance() { ReleaseRegistered(g_p##Class, Id); }

VORNIK_OP_SINGLETON_IMPL(CPTBanOpBase, CRegistOpSingle::OP_PTBAN)
VORNIK_OP_SINGLETON_IMPL(CYZBanOpBase, CRegistOpSingle::OP_YZBAN)
VORNIK_OP_SINGLETON_IMPL(CGBanOpBase, CRegistOpSingle::OP_GBAN)
VORNIK_OP_SINGLETON_IMPL(CQBanOpBase, CRegistOpSingle::OP_QBAN)
VORNIK_OP_SINGLETON_IMPL(CLXBanOpBase, CRegistOpSingle::OP_LXBAN)
VORNIK_OP_SINGLETON_IMPL(CBanHoleOpBase, CRegistOpSingle::OP_BANHOLE)
VORNIK_OP_SINGLETON_IMPL(CMTJCOpBase, CRegistOpSingle::OP_MTJC)
VORNIK_OP_SINGLETON_IMPL(CDKWOpBase, CRegistOpSingle::OP_DKW)
VORNIK_OP_SINGLETON_IMPL(CBaseRoomOpBase, CRegistOpSingle::OP_BASEROOM)
VORNIK_OP_SINGLETON_IMPL(CWjxOpBase, CRegistOpSingle::OP_WJX)
VORNIK_OP_SINGLETON_IMPL(CJiaYe_LB_OpBase, CRegistOpSingle::OP_JIAYE_LB)
VORNIK_OP_SINGLETON_IMPL(CLTOpBase, CRegistOpSingle::OP_LOUTI)
VORNIK_OP_SINGLETON_IMPL(CTBOpBase, CRegistOpSingle::OP_TIBAN)
VORNIK_OP_SINGLETON_IMPL(CSTJSJOpBase, CRegistOpSingle::OP_STJSJ)

#undef VORNIK_OP_SINGLETON_IMPL

// ---- Entities, component types and selection filters ----

int CBanOpBase::IsMyEntity(AcDbObjectId) { return 0; }
int CBanOpBase::IsMyComType(int) { return 0; }
int CBanOpBase::GetSelFilter(resbuf*& filter) { return CQzAcBan::GetFilterForBan(filter); }

int CPTBanOpBase::IsMyEntity(AcDbObjectId id) {
  CGenCommandBan* k = Kinds();
  return k->IsBan(id) && !k->IsGBan(id) && !k->IsQBan(id) && !k->IsYzBan(id) ? 1 : 0;
}
int CPTBanOpBase::IsMyComType(int comType) { return comType == 401 ? 1 : 0; }
int CPTBanOpBase::GetSelFilter(resbuf*& filter) {
  filter = acutBuildList(-4, L"<AND", RTDXF0, L"QZACBAN",                 //
                         -4, L"<NOT", RTDXF0, L"QZACYZBAN", -4, L"NOT>",  //
                         -4, L"<NOT", RTDXF0, L"QZACGBAN", -4, L"NOT>",   //
                         -4, L"<NOT", RTDXF0, L"QZACQBAN", -4, L"NOT>",   //
                         -4, L"AND>", RTNONE);
  return 1;
}

int CYZBanOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsYzBan(id); }
int CYZBanOpBase::IsMyComType(int comType) { return comType == 402 ? 1 : 0; }
int CYZBanOpBase::GetSelFilter(resbuf*& filter) { return CQzAcYzBan::GetFilterForYzBan(filter); }

int CGBanOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsGBan(id); }
int CGBanOpBase::IsMyComType(int comType) { return comType == 404 ? 1 : 0; }
int CGBanOpBase::GetSelFilter(resbuf*& filter) { return CQzAcGBan::GetFilterForGBan(filter); }

int CQBanOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsQBan(id); }
int CQBanOpBase::IsMyComType(int comType) { return comType == 405 ? 1 : 0; }
int CQBanOpBase::GetSelFilter(resbuf*& filter) { return CQzAcQBan::GetFilterForQBan(filter); }

int CLXBanOpBase::IsMyEntity(AcDbObjectId) { return 0; }
int CLXBanOpBase::IsMyComType(int comType) { return comType == 406 ? 1 : 0; }
// No class of its own to select: the answer says so, and no list is handed out that a caller
// told "no filter" would never free.
int CLXBanOpBase::GetSelFilter(resbuf*& filter) {
  filter = nullptr;
  return 0;
}

int CBanHoleOpBase::IsMyEntity(AcDbObjectId id) { return QzFun::ent::IsKindOf(id, CQzAcBanHole::desc()) ? 1 : 0; }
int CBanHoleOpBase::IsMyComType(int comType) { return comType == 407 ? 1 : 0; }
int CBanHoleOpBase::GetSelFilter(resbuf*& filter) { return CQzAcBanHole::GetFilterForBanHole(filter); }

int CMTJCOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsMtjc(id); }
int CMTJCOpBase::IsMyComType(int comType) { return comType == 507 ? 1 : 0; }
int CMTJCOpBase::GetSelFilter(resbuf*& filter) { return CQzAcMtjc::GetFilterForMtjc(filter); }

int CSTJSJOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsSTJSJ(id); }
int CSTJSJOpBase::IsMyComType(int comType) { return comType == 511 ? 1 : 0; }
int CSTJSJOpBase::GetSelFilter(resbuf*& filter) { return CQzAcSTJSJ::GetFilterForSTJSJ(filter); }

int CLTOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsLouTi(id); }
int CLTOpBase::IsMyComType(int comType) { return comType == 403 ? 1 : 0; }
int CLTOpBase::GetSelFilter(resbuf*& filter) { return CQzAcLouTi::GetFilterForLouTi(filter); }

int CTBOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsTB(id); }
int CTBOpBase::IsMyComType(int comType) { return comType == 408 ? 1 : 0; }
int CTBOpBase::GetSelFilter(resbuf*& filter) { return CQzAcTiBan::GetFilterForTiBan(filter); }

int CDKWOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsDkw(id); }
int CDKWOpBase::IsMyComType(int comType) { return comType == 1301 ? 1 : 0; }
int CDKWOpBase::GetSelFilter(resbuf*& filter) { return CQzAcDkw::GetFilterForDkw(filter); }

int CBaseRoomOpBase::IsMyEntity(AcDbObjectId id) { return Kinds()->IsBaseRoom(id); }
int CBaseRoomOpBase::IsMyComType(int comType) { return comType == 1302 ? 1 : 0; }
int CBaseRoomOpBase::GetSelFilter(resbuf*& filter) { return CQzAcBaseRoom::GetFilterForBaseRoom(filter); }

int CWjxOpBase::IsMyEntity(AcDbObjectId id) { return QzFun::ent::IsKindOf(id, CQzAcWjx::desc()) ? 1 : 0; }
int CWjxOpBase::IsMyComType(int comType) { return comType == 409 ? 1 : 0; }
int CWjxOpBase::GetSelFilter(resbuf*& filter) { return CQzAcWjx::GetFilterForWjx(filter); }

int CJiaYe_LB_OpBase::IsMyEntity(AcDbObjectId id) {
  return QzFun::ent::IsKindOf(id, CQzAcJiaYe_LB::desc()) ? 1 : 0;
}
int CJiaYe_LB_OpBase::IsMyComType(int comType) { return comType == 410 ? 1 : 0; }
int CJiaYe_LB_OpBase::GetSelFilter(resbuf*& filter) { return CQzAcJiaYe_LB::GetFilterForJiaYe_LB(filter); }

// ---- Component ids ----

int CBanOpBase::GetComId(AcDbObjectId id, int& comId) {
  if (!IsMyEntity(id)) return 0;
  return ReadComId<CQzAcBan>(id, comId);
}

int CBanOpBase::SetComId(AcDbObjectId id, int comId) {
  if (!IsMyEntity(id)) return 0;
  if (!WriteComId<CQzAcBan>(id, comId)) return 0;
  CCompLogicBan::Instance()->UpdateBanFromCom(id);
  return 1;
}

int CBanHoleOpBase::GetComId(AcDbObjectId id, int& comId) {
  if (!IsMyEntity(id)) return 0;
  return ReadComId<CQzAcBanHole>(id, comId);
}

int CBanHoleOpBase::SetComId(AcDbObjectId id, int comId) {
  CQzAcDbOpenAction action;
  AcDbEntity* ent = nullptr;
  if (action.OpenEntity(ent, id, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
  CQzAcBanHole* hole = CQzAcBanHole::cast(ent);
  const int took = hole && hole->SetComId(comId) ? 1 : 0;
  action.CloseAction();
  return took;
}

int CMTJCOpBase::GetComId(AcDbObjectId id, int& comId) {
  if (!IsMyEntity(id)) return 0;
  return Kinds()->GetComId(id, comId);
}

int CMTJCOpBase::SetComId(AcDbObjectId id, int comId) {
  if (!WriteComId<CQzAcMtjc>(id, comId)) return 0;
  return CCompLogicBan::Instance()->UpdateMtjcFromCom(id);
}

int CSTJSJOpBase::GetComId(AcDbObjectId id, int& comId) {
  if (!IsMyEntity(id)) return 0;
  return Kinds()->GetComId(id, comId);
}

int CSTJSJOpBase::SetComId(AcDbObjectId id, int comId) {
  if (!WriteComId<CQzAcSTJSJ>(id, comId)) return 0;
  return CCompLogicBan::Instance()->UpdateSTJSJFromCom(id);
}

int CLTOpBase::GetComId(AcDbObjectId id, int& comId) {
  if (!IsMyEntity(id)) return 0;
  return Kinds()->GetComId(id, comId);
}

int CLTOpBase::SetComId(AcDbObjectId id, int comId) {
  if (!WriteComId<CQzAcDotEnt>(id, comId)) return 0;
  return CCompLogicBan::Instance()->UpdateLouTiFromCom(id);
}

int CTBOpBase::GetComId(AcDbObjectId id, int& comId) {
  if (!IsMyEntity(id)) return 0;
  return Kinds()->GetComId(id, comId);
}

int CTBOpBase::SetComId(AcDbObjectId id, int comId) {
  if (!WriteComId<CQzAcDotEnt>(id, comId)) return 0;
  return CCompLogicBan::Instance()->UpdateTiBanFromCom(id);
}
