// The kernel's operation registry (operation id -> object) and the delete-command notification list.
// REAL: lookups drive TKPubFun's by-key queries; every call is logged for tests. The registry never
// owns an operation: the module that registered it deletes it after withdrawing it.
#pragma once

#include <utility>
#include <vector>

#include "arx/db/objectid.h"

class CGjOp;

class CRegistOpSingle {
 public:
  // Operation ids the kernel knows: the slab module's kinds and the foreign kinds it queries.
  enum EOpSingle_T : int {
    OP_WALL = 0,
    OP_POINT_COMPONENT = 1,
    OP_DLJC = 2,
    OP_TXJC = 3,
    OP_MTJC = 4,
    OP_PTBAN = 20,
    OP_YZBAN = 21,
    OP_GBAN = 22,
    OP_QBAN = 23,
    OP_LXBAN = 24,
    OP_BANHOLE = 25,
    OP_LOUTI = 26,
    OP_BEAM = 27,
    OP_PIT_OF_WELL = 74,
    OP_STJSJ = 75,
    OP_TIBAN = 77,
    OP_DKW = 84,
    OP_BASEROOM = 85,
    OP_WJX = 86,
    OP_JIAYE_LB = 90,
  };

  // Registers `op` under `id`. Refused (0) for a null op or when the id already holds another
  // object; registering the same pair again changes nothing and answers 1.
  static int RegistMe(int id, CGjOp* op);
  // Withdraws the registration only when `id` holds exactly `op`; a null or foreign pointer is
  // accepted and changes nothing (answer 0).
  static int UnRegistMe(int id, CGjOp* op);
  // The object under `id`: 1 and `op` set, or 0 and `op` null.
  static int GetMe(int id, CGjOp*& op);
  static CGjOp* GetMe(int id);
  // The id `op` is registered under, or -1.
  static int GetOpType(const CGjOp* op);

  // For tests: what is registered (registration order) and every call made, oldest first.
  static std::vector<std::pair<int, CGjOp*>> Entries();
  struct Call {
    bool regist;   // true: RegistMe, false: UnRegistMe
    int id;
    CGjOp* op;
    int result;
  };
  static const std::vector<Call>& Calls();
  static void ClearCalls();
};

class CRegisterForCmd {
 public:
  // Adds `op` to the objects told about deletions; null or already present: 0.
  static int RegistForDeletCmd(CGjOp* op);
  // Removes `op`; null or absent: 0, nothing changes.
  static int UnRegistForDeleteCmd(CGjOp* op);

  // The suite's erase of `ids`. Each registered operation in turn, oldest first, is handed (its
  // Erase) those of the ids it claims that are still live and that no operation before it took,
  // so it can take what depends on them along; what an operation does not erase itself (its
  // erase answers 0) is erased plainly. Live ids no operation claims are appended to
  // `unclaimed`, for the caller's plain erase. Returns the number of operations handed ids.
  static int NotifyErase(const AcDbObjectIdArray& ids, AcDbObjectIdArray& unclaimed);

  static std::vector<CGjOp*> Registered();
  struct Call {
    bool regist;
    CGjOp* op;
    int result;
  };
  static const std::vector<Call>& Calls();
  static void ClearCalls();
};
