// Stand-in operations of the suite's other modules.
#include "suite/QzLogicKernel/interact_foreign_ops.h"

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

// Component types first to last, both included.
using TypeRange = std::pair<int, int>;

// Two lists define this operation: entities are claimed by class and component types by range, and
// nothing checks that the two agree. Register builds the objects, the registry is given plain
// pointers to them, and Reg() owns them until Unregister.
class CForeignOp : public CGjOp {
 public:
  CForeignOp(std::vector<AcRxClass* (*)()> classes, std::vector<TypeRange> types)
      : classes_(std::move(classes)), types_(std::move(types)) {}

  int IsMyEntity(AcDbObjectId id) override {
    for (auto desc : classes_)
      if (QzFun::ent::IsKindOf(id, desc())) return 1;
    return 0;
  }
  int IsMyComType(int comType) override {
    for (const TypeRange& r : types_)
      if (comType >= r.first && comType <= r.second) return 1;
    return 0;
  }
  int IsCustomEntity() override { return 1; }
  int GetComId(AcDbObjectId id, int& comId) override {
    // The class test comes first, so an entity of another class gives 0 and leaves comId
    // untouched, even if it belongs to a component.
    if (!IsMyEntity(id)) return 0;
    return TKPubFun::GetComIdFromObjId(id, comId);
  }

 private:
  std::vector<AcRxClass* (*)()> classes_;
  std::vector<TypeRange> types_;
};

struct Registered {
  // The key is kept beside its object because UnRegistMe needs both.
  std::vector<std::pair<int, std::unique_ptr<CForeignOp>>> ops;
};
Registered& Reg() {
  static Registered r;
  return r;
}

void Add(int key, std::vector<AcRxClass* (*)()> classes, std::vector<TypeRange> types) {
  // The first holder of a key keeps it. An operation is stored only once RegistMe has accepted it;
  // if it is refused, the unique_ptr destroys it on return.
  if (CRegistOpSingle::GetMe(key) != nullptr) return;
  auto op = std::make_unique<CForeignOp>(std::move(classes), std::move(types));
  if (CRegistOpSingle::RegistMe(key, op.get())) Reg().ops.emplace_back(key, std::move(op));
}

}  // namespace

namespace QzForeignOps {

void Register() {
  if (IsRegistered()) return;
  // Isolated foundations, pile caps and the like (the raft 507 is the slab module's own).
  const std::vector<TypeRange> dljc = {{501, 501}, {503, 506}, {508, 509}};
  std::vector<TypeRange> points = dljc;
  points.push_back({201, 299});
  Add(CRegistOpSingle::OP_WALL, {&CQzAcWall::desc}, {{301, 399}});
  Add(CRegistOpSingle::OP_POINT_COMPONENT, {&CQzAcPole::desc, &CQzAcDljc::desc}, points);
  Add(CRegistOpSingle::OP_DLJC, {&CQzAcDljc::desc}, dljc);
  Add(CRegistOpSingle::OP_TXJC, {&CQzAcTxjc::desc}, {{502, 502}});
  Add(CRegistOpSingle::OP_BEAM, {&CQzAcLiang::desc}, {{101, 199}});
  // Keys 29 and 30 claim the same range as OP_BEAM, so type 104 matches all three; only their
  // class lists differ.
  Add(29, {&CQzAcQuanLiang::desc}, {{101, 199}});
  Add(30, {&CQzAcGuoLiang::desc}, {{101, 199}});
  Add(7, {&CQzAcLouDiMian::desc}, {{701, 799}});
  Add(8, {&CQzAcTianPeng::desc}, {{801, 899}});
  Add(9, {&CQzAcWuMian::desc}, {{901, 999}});
  Add(CRegistOpSingle::OP_PIT_OF_WELL, {&CQzAcPitOfWell::desc}, {{510, 510}});
}

void Unregister() {
  // The registry must let go of the pointers before clear() destroys the objects, or it would be
  // left with dangling ones.
  for (auto& entry : Reg().ops) CRegistOpSingle::UnRegistMe(entry.first, entry.second.get());
  Reg().ops.clear();
}

bool IsRegistered() { return !Reg().ops.empty(); }

}  // namespace QzForeignOps
