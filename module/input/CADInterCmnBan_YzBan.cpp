// The precast-slab inputs: the reference edge (a picked wall or beam, or two points), the plank
// count and the side of the edge the row is laid on.
#include <cmath>
#include <cwchar>
#include <memory>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "input/CADInterCmnBan.h"
#include "input/YZBanJig.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/line_ent.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// An edge shorter than this has no direction to lay planks along.
constexpr double kMinEdge = 1.0;

double PlanLength(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// A numeric component attribute ("kd" plank width, "cd" plank length); 0 when absent or not a number.
double NumericAttribute(int comId, const wchar_t* name) {
  CString text;
  if (!CComponentsContainer::GetComAttribute(comId, name, text)) return 0.0;
  const wchar_t* s = text.GetString();
  wchar_t* end = nullptr;
  const double v = std::wcstod(s, &end);
  return end != s && std::isfinite(v) ? v : 0.0;
}

// The width the suite's wall-and-beam selection gives for the member: a registered adapter's
// context value when one handles it, else the member's own width.
double ReferenceWidth(const AcDbObjectId& id) {
  for (CGenCommand* command : CGenCommandManager::Instance()->Find(CMD_NAME::SelectLiangQiang)) {
    auto* select = dynamic_cast<CGenCommandSelect*>(command);
    if (!select || !select->IsSuitObj(id)) continue;
    select->SetObjId(id);
    double width = 0.0;
    if (select->DoOP() && select->GetContext().GetValue(CMD_PARAM::WIDTH, width)) return width;
  }
  CQzAcLineEnt* member = nullptr;
  if (acdbOpenObject(member, id, AcDb::kForRead) != Acad::eOk) return 0.0;
  const double width = member->GetWidth();
  member->close();
  return width;
}

// The count, then the side drag. The outputs are written only when both were given: Esc at the
// drag is a cancel, not a row on the side the preview happened to show.
int CountAndSide(const AcGePoint3d& start, const AcGePoint3d& end, double offset, AcGePoint3d& cornerA,
                 AcGePoint3d& cornerB, int& side, int& count) {
  int n = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  const int status = acedGetInt(L"\n输入板的块数:", &n);
  if (status != RTNORM) return status;
  const int comId = CTKComponentManager::Instance()->GetCurComID();
  const double kd = NumericAttribute(comId, L"kd");
  const double cd = NumericAttribute(comId, L"cd");
  auto jig = std::make_unique<CQzYZBanJig>();
  if (jig->Start(start, end, offset, n * kd, cd) == AcEdJig::kCancel) return RTCAN;
  side = jig->GetSide();
  cornerA = jig->GetCornerA();
  cornerB = jig->GetCornerB();
  count = n;
  return RTNORM;
}

}  // namespace

int CCADInterCmnBan::InputYzBanByRefEdge(AcGePoint3d& cornerA, AcGePoint3d& cornerB, int& side, int& count) {
  // Walls and the beams of every kind.
  AcArray<CGjOp*> ops;
  for (int key : {0, 27, 29, 30})
    if (CGjOp* op = CRegistOpSingle::GetMe(key)) ops.append(op);
  CGjSelBase sel;
  sel.SetSelPromp(L"\n选择参考边界(墙/梁):");
  sel.SetGjOp(ops);
  if (sel.DoUserSingleSel(0) != RTNORM) return RTERROR;
  AcDbObjectIdArray ids;
  sel.GetSelIdArr(ids);
  if (ids.isEmpty()) return RTERROR;

  std::unique_ptr<CGeBorder> border(CGeLineOpr::CreateBorder(ids.first()));
  if (!border || border->IsNull()) return RTERROR;
  const AcGePoint3d start = border->GetPointBegin(), end = border->GetPointEnd();
  if (PlanLength(start, end) < kMinEdge) {
    acutPrintf(L"\n参考边界过短,不能布置预制板");
    return RTERROR;
  }
  const double offset = ReferenceWidth(ids.first());

  TKPubFun::HighLightGJ(ids.first());
  int status = RTNORM;
  {
    CHighLightManager highlight(ids);
    status = CountAndSide(start, end, offset, cornerA, cornerB, side, count);
  }
  TKPubFun::UnHighLightGJ(ids.first());
  return status;
}

int CCADInterCmnBan::InputYzBanBy2Pt(AcGePoint3d& cornerA, AcGePoint3d& cornerB, int& side, int& count) {
  TKPubCls::CSetMyLayer layer(CCADInterCmnBan::TempLayer());
  AcGePoint3d p1, p2;
  int status = QzFun::cad::QzAcedGetPoint(L"\n 请输入第一点:", p1);
  if (status != RTNORM) return status;
  for (;;) {
    status = QzFun::cad::QzAcedGetPoint(p1, L"\n 请输入第二点:", p2);
    if (status != RTNORM) return status;
    if (PlanLength(p1, p2) >= kMinEdge) break;
    acutPrintf(L"\n两点距离过近,请重新输入第二点");
  }

  auto line = std::make_unique<AcDbLine>(p1, p2);
  line->setDatabaseDefaults(acdbHostApplicationServices()->workingDatabase());
  AcDbObjectId lineId;
  if (TKPubFun::AppendToDb(line.get(), lineId) != 1) return RTERROR;
  line.release()->close();
  QzCls::ent::CEraseEnt eraseLine(lineId);

  return CountAndSide(p1, p2, 0.0, cornerA, cornerB, side, count);
}
