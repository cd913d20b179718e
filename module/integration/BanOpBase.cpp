// Lifetime of the operation singletons: each Instance creates its object once
// and registers it; each release withdraws it before deleting it, so the suite
// never holds a pointer into an unloaded module.
#include "integration/BanOpBase.h"

#include "suite/QzLogicKernel/op_registry.h"

namespace {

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
