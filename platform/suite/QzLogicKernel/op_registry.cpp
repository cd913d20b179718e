// The operation registry and the delete-command notification list, with their call logs.
#include "suite/QzLogicKernel/op_registry.h"

#include <algorithm>
#include <set>

#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/gj_op.h"

namespace {

// Keeps two process-wide lists, operations by id and operations to be told about deletions, each
// beside a log of the register and withdraw calls made on it. Both sit in function-local statics,
// so they are built at first use, even when that comes from another static initialiser. The
// pointers are borrowed: an operation has to be withdrawn from both lists before it is deleted, or
// a lookup or NotifyErase would reach a dead object.
struct OpRegistry {
  std::vector<std::pair<int, CGjOp*>> entries;
  std::vector<CRegistOpSingle::Call> calls;
};
OpRegistry& Ops() {
  static OpRegistry registry;
  return registry;
}

struct DeleteList {
  std::vector<CGjOp*> ops;
  std::vector<CRegisterForCmd::Call> calls;
};
DeleteList& Deletes() {
  static DeleteList list;
  return list;
}

}  // namespace

int CRegistOpSingle::RegistMe(int id, CGjOp* op) {
  OpRegistry& r = Ops();
  int result = 0;
  if (op) {
    // Searching by id alone keeps ids unique, while one operation may still be stored under
    // several ids.
    auto it = std::find_if(r.entries.begin(), r.entries.end(), [id](const auto& e) { return e.first == id; });
    if (it == r.entries.end()) {
      r.entries.emplace_back(id, op);
      result = 1;
    } else {
      result = it->second == op ? 1 : 0;
    }
  }
  r.calls.push_back(Call{true, id, op, result});
  return result;
}

int CRegistOpSingle::UnRegistMe(int id, CGjOp* op) {
  OpRegistry& r = Ops();
  int result = 0;
  auto it = std::find_if(r.entries.begin(), r.entries.end(),
                         [id, op](const auto& e) { return e.first == id && e.second == op; });
  if (op && it != r.entries.end()) {
    r.entries.erase(it);
    result = 1;
  }
  r.calls.push_back(Call{false, id, op, result});
  return result;
}

int CRegistOpSingle::GetMe(int id, CGjOp*& op) {
  op = GetMe(id);
  return op ? 1 : 0;
}

CGjOp* CRegistOpSingle::GetMe(int id) {
  for (const auto& e : Ops().entries)
    if (e.first == id) return e.second;
  return nullptr;
}

// With several ids for one operation the earliest registration wins: entries (22, p), (23, p)
// answer 22.
int CRegistOpSingle::GetOpType(const CGjOp* op) {
  if (!op) return -1;
  for (const auto& e : Ops().entries)
    if (e.second == op) return e.first;
  return -1;
}

std::vector<std::pair<int, CGjOp*>> CRegistOpSingle::Entries() { return Ops().entries; }
const std::vector<CRegistOpSingle::Call>& CRegistOpSingle::Calls() { return Ops().calls; }
void CRegistOpSingle::ClearCalls() { Ops().calls.clear(); }

int CRegisterForCmd::RegistForDeletCmd(CGjOp* op) {
  DeleteList& d = Deletes();
  int result = 0;
  if (op && std::find(d.ops.begin(), d.ops.end(), op) == d.ops.end()) {
    d.ops.push_back(op);
    result = 1;
  }
  d.calls.push_back(Call{true, op, result});
  return result;
}

int CRegisterForCmd::UnRegistForDeleteCmd(CGjOp* op) {
  DeleteList& d = Deletes();
  int result = 0;
  auto it = std::find(d.ops.begin(), d.ops.end(), op);
  if (op && it != d.ops.end()) {
    d.ops.erase(it);
    result = 1;
  }
  d.calls.push_back(Call{false, op, result});
  return result;
}

std::vector<CGjOp*> CRegisterForCmd::Registered() { return Deletes().ops; }
const std::vector<CRegisterForCmd::Call>& CRegisterForCmd::Calls() { return Deletes().calls; }
void CRegisterForCmd::ClearCalls() { Deletes().calls.clear(); }

int CRegisterForCmd::NotifyErase(const AcDbObjectIdArray& ids, AcDbObjectIdArray& unclaimed) {
  std::set<AcDbObjectId> taken;
  int told = 0;
  // Registered() returns a copy, so an Erase that registers or withdraws operations cannot
  // invalidate this loop.
  for (CGjOp* op : Registered()) {
    AcDbObjectIdArray mine;
    // Validity is tested anew for each operation because an earlier Erase may have removed
    // dependants. With ids a, b, c, if the first operation claims a and its Erase takes b along, b
    // is skipped from then on and an unclaimed c ends in `unclaimed`.
    for (const AcDbObjectId& id : ids)
      if (!taken.count(id) && QzFun::ent::IsObjectValid(id) && op->IsMyEntity(id)) mine.append(id);
    if (mine.isEmpty()) continue;
    for (const AcDbObjectId& id : mine) taken.insert(id);
    ++told;
    if (!op->Erase(mine)) QzFun::ent::Erase(mine);
  }
  // What an operation took along as a dependant is gone already.
  for (const AcDbObjectId& id : ids)
    if (!taken.count(id) && QzFun::ent::IsObjectValid(id)) unclaimed.append(id);
  return told;
}
