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

int CLXBanOpBase::IsMyEntity(AcDbObjectId) { return 0; }
int CLXBanOpBase::IsMyComType(int comType) { return comType == 406 ? 1 : 0; }
// No class of its own to select: the answer says so, and no list is handed out that a caller
// told "no filter" would never free.
int CLXBanOpBase::GetSelFilter(resbuf*& filter) {
  filter = nullptr;
  return 0;
}

// The kinds whose claim is a class test and whose filter is their entity class's.
#define VORNIK_OP_CLAIMS(Class, ComType, claims, filterOf)                                      \
  int Class::IsMyEntity(AcDbObjectId id) { return (claims) ? 1 : 0; }                          \
  int Class::IsMyComType(int comType) { return comType == (ComType) ? 1 : 0; }                 \
  int Class::GetSelFilter(resbuf*& filter) { return filterOf(filter); }

VORNIK_OP_CLAIMS(CYZBanOpBase, 402, Kinds()->IsYzBan(id), CQzAcYzBan::GetFilterForYzBan)
VORNIK_OP_CLAIMS(CGBanOpBase, 404, Kinds()->IsGBan(id), CQzAcGBan::GetFilterForGBan)
VORNIK_OP_CLAIMS(CQBanOpBase, 405, Kinds()->IsQBan(id), CQzAcQBan::GetFilterForQBan)
VORNIK_OP_CLAIMS(CBanHoleOpBase, 407, QzFun::ent::IsKindOf(id, CQzAcBanHole::desc()), CQzAcBanHole::GetFilterForBanHole)
VORNIK_OP_CLAIMS(CMTJCOpBase, 507, Kinds()->IsMtjc(id), CQzAcMtjc::GetFilterForMtjc)
VORNIK_OP_CLAIMS(CSTJSJOpBase, 511, Kinds()->IsSTJSJ(id), CQzAcSTJSJ::GetFilterForSTJSJ)
VORNIK_OP_CLAIMS(CLTOpBase, 403, Kinds()->IsLouTi(id), CQzAcLouTi::GetFilterForLouTi)
VORNIK_OP_CLAIMS(CTBOpBase, 408, Kinds()->IsTB(id), CQzAcTiBan::GetFilterForTiBan)
VORNIK_OP_CLAIMS(CDKWOpBase, 1301, Kinds()->IsDkw(id), CQzAcDkw::GetFilterForDkw)
VORNIK_OP_CLAIMS(CBaseRoomOpBase, 1302, Kinds()->IsBaseRoom(id), CQzAcBaseRoom::GetFilterForBaseRoom)
VORNIK_OP_CLAIMS(CWjxOpBase, 409, QzFun::ent::IsKindOf(id, CQzAcWjx::desc()), CQzAcWjx::GetFilterForWjx)
VORNIK_OP_CLAIMS(CJiaYe_LB_OpBase, 410, QzFun::ent::IsKindOf(id, CQzAcJiaYe_LB::desc()),
                 CQzAcJiaYe_LB::GetFilterForJiaYe_LB)

#undef VORNIK_OP_CLAIMS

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

// The kinds whose component id the kind filter reads and whose entity is given a component
// through its class, then refreshed by the kind's post-update.
#define VORNIK_OP_COMID(Class, EntityClass, refresh)                     \
  int Class::GetComId(AcDbObjectId id, int& comId) {                     \
    if (!IsMyEntity(id)) return 0;                                       \
    return Kinds()->GetComId(id, comId);                                 \
  }                                                                      \
  int Class::SetComId(AcDbObjectId id, int comId) {                      \
    if (!WriteComId<EntityClass>(id, comId)) return 0;                   \
    return CCompLogicBan::Instance()->refresh(id);                       \
  }

VORNIK_OP_COMID(CMTJCOpBase, CQzAcMtjc, UpdateMtjcFromCom)
VORNIK_OP_COMID(CSTJSJOpBase, CQzAcSTJSJ, UpdateSTJSJFromCom)
VORNIK_OP_COMID(CLTOpBase, CQzAcDotEnt, UpdateLouTiFromCom)
VORNIK_OP_COMID(CTBOpBase, CQzAcDotEnt, UpdateTiBanFromCom)

#undef VORNIK_OP_COMID
