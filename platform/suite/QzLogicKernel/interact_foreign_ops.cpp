// Stand-in operations of the suite's other modules.
#include "suite/QzLogicKernel/interact_foreign_ops.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzEntBase/finishes.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntBase/stjsj.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

namespace {

class CForeignOp : public CGjOp {
 public:
  CForeignOp(std::initializer_list<AcRxClass* (*)()> classes, int firstType, int lastType)
      : classes_(classes), first_(firstType), last_(lastType) {}

  int IsMyEntity(AcDbObjectId id) override {
    for (auto desc : classes_)
      if (QzFun::ent::IsKindOf(id, desc())) return 1;
    return 0;
  }
  int IsMyComType(int comType) override { return comType >= first_ && comType <= last_ ? 1 : 0; }
  int IsCustomEntity() override { return 1; }
  int GetComId(AcDbObjectId id, int& comId) override {
    if (!IsMyEntity(id)) return 0;
    return TKPubFun::GetComIdFromObjId(id, comId);
  }

 private:
  std::vector<AcRxClass* (*)()> classes_;
  int first_, last_;
};

struct Registered {
  std::vector<std::pair<int, std::unique_ptr<CForeignOp>>> ops;
};
Registered& Reg() {
  static Registered r;
  return r;
}

void Add(int key, std::unique_ptr<CForeignOp> op) {
  if (CRegistOpSingle::GetMe(key) != nullptr) return;
  if (CRegistOpSingle::RegistMe(key, op.get())) Reg().ops.emplace_back(key, std::move(op));
}

}  // namespace

namespace QzForeignOps {

void Register() {
  if (IsRegistered()) return;
  Add(CRegistOpSingle::OP_WALL, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcWall::desc}, 301, 399));
  Add(CRegistOpSingle::OP_POINT_COMPONENT,
      std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcPole::desc}, 201, 299));
  Add(CRegistOpSingle::OP_BEAM, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcLiang::desc}, 101, 199));
  Add(29, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcQuanLiang::desc}, 101, 199));
  Add(30, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcGuoLiang::desc}, 101, 199));
  Add(7, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcLouDiMian::desc}, 701, 799));
  Add(8, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcTianPeng::desc}, 801, 899));
  Add(9, std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcWuMian::desc}, 901, 999));
  Add(CRegistOpSingle::OP_PIT_OF_WELL,
      std::make_unique<CForeignOp>(std::initializer_list<AcRxClass* (*)()>{&CQzAcPitOfWell::desc}, 510, 510));
}

void Unregister() {
  for (auto& entry : Reg().ops) CRegistOpSingle::UnRegistMe(entry.first, entry.second.get());
  Reg().ops.clear();
}

bool IsRegistered() { return !Reg().ops.empty(); }

}  // namespace QzForeignOps
