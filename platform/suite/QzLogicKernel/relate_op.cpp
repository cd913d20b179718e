// The objects of an operation, gathered anew.
#include "suite/QzLogicKernel/relate_op.h"

#include "suite/QzLogicKernel/tk_pub_fun.h"

CRelateOp* CRelateOp::Instance() {
  static CRelateOp instance;
  return &instance;
}

int CRelateOp::ReGet(int key, AcDbObjectIdArray& ids) {
  ids.removeAll();
  TKPubFun::GetObjsOfKey(key, ids);
  return ids.length();
}
