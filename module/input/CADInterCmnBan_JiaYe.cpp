// The inputs of the haunch commands: beams and one flat slab picked by hand, or the haunch
// components and the range of slabs chosen in the haunch generation dialog.
#include "arx/ge/arrays.h"
#include "dialogs/DlgAutoJY_LB.h"
#include "dialogs/ManageDlgBan.h"
#include "frame/BanComn.h"
#include "input/CADInterCmnBan.h"
#include "mfc/mfc.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

constexpr int kFlatSlabComType = 401;

}  // namespace

int CCADInterCmnBan::SelectLiangAndBanForJiaYe(AcArray<AcDbObjectId>& beams, AcDbObjectId& slab, int& sloped) {
  {
    CGjSelBase sel;
    sel.SetSelPromp(L"\n请选择《框架梁/次梁》:");
    sel.SetGjOp({CRegistOpSingle::GetMe(CRegistOpSingle::OP_BEAM)});
    sel.SetFilterComTypeArr(AcArray<int>{101, 102});
    const int status = sel.DoUserMultiSel();
    if (status != RTNORM) return status;
    sel.GetSelIdArr(beams);
  }
  CGjOp* slabs = CRegistOpSingle::GetMe(CRegistOpSingle::OP_PTBAN);
  CGjSelBase sel;
  sel.SetSelPromp(L"\n 请选择平板:");
  sel.SetGjOp({slabs});
  sel.SetFilterComTypeArr(AcArray<int>{kFlatSlabComType});
  const int status = sel.DoUserSingleSel(0);
  if (status != RTNORM) return status;
  AcDbObjectIdArray picked;
  sel.GetSelIdArr(picked);
  if (picked.isEmpty()) return RTERROR;
  slab = picked.first();
  if (!slabs || !slabs->IsKindOf(RUNTIME_CLASS(CAreaTypeOpBase))) return RTERROR;
  AcGePoint3dArray plane;
  return static_cast<CAreaTypeOpBase*>(slabs)->GetBG(slab, sloped, plane) ? RTNORM : RTERROR;
}

int CCADInterCmnBan::GetBansForJiaYeAuto(AcArray<AcDbObjectId>& slabs, AcArray<int>& haunchComponents) {
  CModuleResourceScope resources;
  CDlgAutoJY_LB* dialog = CManageDlgBan::Instance()->GetAutoJYDlg();
  // Only an OK goes on: a run whose window could not be made ended with -1, and nothing of an
  // earlier run (its components, its picked slabs) is the user's answer to this one.
  if (dialog->DoModal() != IDOK) return 0;
  dialog->GetJiaYeComIds(haunchComponents);
  slabs.removeAll();
  if (dialog->GetRangeMode() != 0)
    slabs = dialog->m_arrSelBanIds;
  else
    TKPubFun::GetObjsOfComtype(kFlatSlabComType, slabs);
  for (int i = slabs.length() - 1; i >= 0; --i)
    if (!TKPubFun::IsEntOnLevelShowed(slabs[i])) slabs.removeAt(i);
  return 1;
}
