// The precast-slab inputs: the reference edge (a wall or beam the suite's member selection gives,
// or two points), the plank count and the side of the edge the row is laid on.
#include <cmath>
#include <memory>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "input/CADInterCmnBan.h"
#include "input/YZBanJig.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_input.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/region_line_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

// An edge shorter than this has no direction to lay planks along.
constexpr double kMinEdge = 1.0;

double PlanLength(const AcGePoint3d& a, const AcGePoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The count, then the side drag. The outputs are written only when both were given: Esc at the
// drag is a cancel, not a row on the side the preview happened to show.
int CountAndSide(int comId, const AcGePoint3d& start, const AcGePoint3d& end, double offset, AcGePoint3d& cornerA,
                 AcGePoint3d& cornerB, int& side, int& count) {
  int n = 0;
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  const int status = acedGetInt(L"\n输入板的块数:", &n);
  if (status != RTNORM) return status;
  CCompLogicBan* logic = CCompLogicBan::Instance();
  const double kd = logic->GetYzBanWidth(comId);
  const double cd = logic->GetYzBanLength(comId);
  auto jig = std::make_unique<CQzYZBanJig>();
  if (jig->Start(start, end, offset, n * kd, cd) == AcEdJig::kCancel) return RTCAN;
  side = jig->GetSide();
  cornerA = jig->GetCornerA();
  cornerB = jig->GetCornerB();
  count = n;
  return RTNORM;
}

// The reference edge the suite's member selection gave: the picked wall's or beam's line and its
// width, or the two points given instead of a member (width 0). false when there is none.
bool ReferenceEdge(AcDbObjectIdArray& ids, AcGePoint3d& start, AcGePoint3d& end, double& width) {
  CGenCommandManager* commands = CGenCommandManager::Instance();
  commands->GetObjIdsSelected(ids);
  CGenCommandContext context;
  if (!ids.isEmpty()) {
    AcArray<CGenCommand*> current;
    commands->GetCurrentCommands(current);
    if (current.isEmpty()) return false;
    current.first()->GetValues(context);
    context.GetValue(CMD_PARAM::WIDTH, width);
    std::unique_ptr<CGeBorder> border(CGeLineOpr::CreateBorder(current.first()->GetObjectW()));
    if (!border || border->IsNull()) return false;
    start = border->GetPointBegin();
    end = border->GetPointEnd();
    return true;
  }
  const AcArray<CGenCommand*>* registered = commands->GetCommandArrayPtr();
  if (!registered || registered->isEmpty()) return false;
  registered->first()->GetValues(context);
  return context.GetValue(L"beginpoint", start) && context.GetValue(L"endpoint", end);
}

}  // namespace

int CCADInterCmnBan::InputYzBanByRefEdge(AcGePoint3d& cornerA, AcGePoint3d& cornerB, int& side, int& count) {
  const int comId = CCompLogicBan::Instance()->GetCurComID();
  AcGePoint3d start(0, 0, 0), end(0, 0, 0);
  double width = 0.0;
  if (!CGenCommandManager::Instance()->Docommand(CMD_NAME::SelectLiangQiang, L"\n选择参考边界(墙/梁):")) return RTERROR;
  AcDbObjectIdArray ids;
  if (!ReferenceEdge(ids, start, end, width)) return RTERROR;
  if (PlanLength(start, end) < kMinEdge) {
    acutPrintf(L"\n参考边界过短,不能布置预制板");
    return RTERROR;
  }
  if (ids.isEmpty()) return CountAndSide(comId, start, end, width, cornerA, cornerB, side, count);

  TKPubFun::HighLightGJ(ids.first());
  int status = RTNORM;
  {
    CHighLightManager highlight(ids);
    status = CountAndSide(comId, start, end, width, cornerA, cornerB, side, count);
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

  return CountAndSide(CCompLogicBan::Instance()->GetCurComID(), p1, p2, 0.0, cornerA, cornerB, side, count);
}
