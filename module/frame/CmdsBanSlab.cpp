// The slab drawing commands: automatic forming, free outlines, slabs by a picked point, traced
// outlines, rectangles, circles and precast rows, each from its first prompt to the aligned
// slabs, plus the excavation test command.
#include <memory>

#include "arx/db/database.h"
#include "arx/ed/input.h"
#include "arx/ed/view.h"
#include "dialogs/DlgAutoGenBan.h"
#include "dialogs/DlgPtCreate.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzLogicKernel/project_var.h"

namespace {

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// New components go onto the axis grid, also when none was made.
void Align(const AcArray<AcDbObjectId>& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }

// The drawing's plain CAD layers turned off for the span of the scope; each one it turned off
// is on again at the end.
class CCadLayersOff {
 public:
  CCadLayersOff() {
    CStringArray cad;
    CQzLayerManager::GetCADLayer(cad);
    for (INT_PTR i = 0; i < cad.GetSize(); ++i)
      if (!QzLayer::IsLayerHide(cad[i]) && QzLayer::HideLayer(cad[i], true)) off_.Add(cad[i]);
  }
  ~CCadLayersOff() {
    for (INT_PTR i = 0; i < off_.GetSize(); ++i) QzLayer::HideLayer(off_[i], false);
  }
  CCadLayersOff(const CCadLayersOff&) = delete;
  CCadLayersOff& operator=(const CCadLayersOff&) = delete;

 private:
  CStringArray off_;
};

// A row of precast planks from the base edge, side and count that `input` asks for.
void DrawYzBanRow(int (CCADInterCmnBan::*input)(AcGePoint3d&, AcGePoint3d&, int&, int&)) {
  // No snap on the suite's components pulls the picked points for the span of the command.
  CHideQZOsnap snapsOff;
  AcGePoint3d a(0, 0, 0), b(0, 0, 0);
  int side = 1, count = 0;
  if ((CCADInterCmnBan::Instance()->*input)(a, b, side, count) != RTNORM) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->DrawYzBan(a, b, side, count, made);
  Align(made);
}

// The generation-settings bar lives as long as the command, whichever way it ends.
struct CPtCreateBarScope {
  CPtCreateBarScope() { CreatePtCreateDlg(1); }
  ~CPtCreateBarScope() { DestroyPtCreateDlg(); }
  CPtCreateBarScope(const CPtCreateBarScope&) = delete;
  CPtCreateBarScope& operator=(const CPtCreateBarScope&) = delete;
};

}  // namespace

int CCmdsBanCommands::TestBan() {
  // A scratch drawing proves that an excavation can be made and appended, and the user's drawing
  // is not given one without an outline or a component.
  AcDbDatabase scratch(true, true);
  auto* dkw = new CQzAcDkw();
  AcDbObjectId id;
  const Acad::ErrorStatus es = scratch.appendToModelSpace(id, dkw);
  if (es == Acad::eOk) dkw->close();
  else delete dkw;
  return es;
}

void CCmdsBanCommands::DrawBanAuto() {
  CModuleResourceScope resources;
  CDlgAutoGenBan dlg;
  // A dialog that could not be shown chose nothing either.
  if (dlg.DoModal() != IDOK) return;
  const int mode = dlg.GetGenMode();
  AcArray<AcDbObjectId> ids;
  if (CCADInterCmnBan::Instance()->SelectQiangLiangForBanAuto(mode, ids) != RTNORM || ids.isEmpty()) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->DrawBanAuto(mode, ids, made);
  Align(made);
}

void CCmdsBanCommands::DrawBanFree() { DrawFreeLoop(&CCADInterCmnBan::JigBanFree); }

void CCmdsBanCommands::BanDrawPt() {
  CComLayerScope layer;

  CStringArray axisLayers;
  axisLayers.Add(LAYER_NAME::ZhouWang);
  axisLayers.Add(LAYER_NAME::ZhouWangDim);
  axisLayers.Add(LAYER_NAME::ZhouWangAid);

  CPtCreateBarScope bar;
  std::unique_ptr<CCadLayersOff> cadOff;
  if (PtCreateDlgIncludeCadLine() == 0) cadOff = std::make_unique<CCadLayersOff>();

  CCADInterCmnBan* input = CCADInterCmnBan::Instance();
  CCompLogicBan* logic = CCompLogicBan::Instance();
  for (;;) {
    AcGePoint3d pt(0, 0, 0);
    if (input->GetBanDrawPt(pt) != RTNORM) break;

    // What is seen round the point, asked of the drawing's plan index window by window: a pick
    // among a whole building looks at the rooms near it only.
    auto seenNear = [&](const AcDbPlanBox& window, AcArray<AcDbObjectId>& ids) {
      SelBoundEntsInViewNear(window, ids);
      RemoveEntsOnHiddenLayers(ids);
      TKPubFun::RemoveEntNotLevelShowed(ids);
    };
    // A point component the point lies in holds the point in its box.
    AcArray<AcDbObjectId> atPoint;
    seenNear(AcDbPlanBox{pt.x - 1.0, pt.y - 1.0, pt.x + 1.0, pt.y + 1.0}, atPoint);
    if (IsPtInPointComponent(pt, atPoint)) continue;

    const int centreLine = PtCreateDlgGenMode() == 0 ? 1 : 0;
    const bool suiteOnly = PtCreateDlgIncludeCadLine() == 0;
    auto keep = [&](AcArray<AcDbObjectId>& ids) {
      if (suiteOnly) RemoveEntsNotOnSuiteLayers(ids);
      RemoveEntsOnLayers(ids, axisLayers);
    };
    const AcEdView::Window& view = AcEdView::current();
    int live = -1;  // the model-space entities, counted when an unbounded view first needs it
    auto candidates = [&](const AcDbPlanBox& window, AcArray<AcDbObjectId>& ids, bool& whole) {
      if (view.bounded) {
        // Everything seen touches the view, so a window over the whole view leaves nothing out.
        whole = window.minX <= view.minX && window.minY <= view.minY && window.maxX >= view.maxX &&
                window.maxY >= view.maxY;
      } else {
        AcDbObjectIdArray all;
        if (live < 0) {
          WorkingDb()->modelSpaceIds(all);
          live = all.length();
        }
        AcDbObjectIdArray meeting;
        WorkingDb()->modelSpaceIdsMeeting(window, meeting);
        whole = meeting.length() >= live;
      }
      seenNear(window, ids);
      keep(ids);
    };
    AcArray<AcDbObjectId> made;
    if (logic->DrawBanByPtNear(candidates, pt, centreLine, made)) Align(made);
    else AfxMessageBox(L"请检测点周围边界是否闭合且在可见区域!", MB_OK);
  }
}

void CCmdsBanCommands::DrawBanArea() {
  // The boundary tracing may explode the suite's entities; that is allowed for the command's span
  // only, also when it ends by an exception.
  struct PermitExplode {
    PermitExplode() { CProjectVar::Instance()->SetPermitExplode(1); }
    ~PermitExplode() { CProjectVar::Instance()->SetPermitExplode(0); }
  } permit;
  AcArray<AcDbObjectId> outlines;
  // The outlines are temporary, whichever way the command ends.
  struct EraseLeft {
    AcArray<AcDbObjectId>& ids;
    ~EraseLeft() { QzFun::ent::Erase(ids); }
  } eraseLeft{outlines};
  CCADInterCmnBan* input = CCADInterCmnBan::Instance();
  while (input->InputBanArea(outlines) == RTNONE && !outlines.isEmpty()) {
    AcArray<AcDbObjectId> made;
    CCompLogicBan::Instance()->DrawBanArea(outlines, made);
    Align(made);
    QzFun::ent::Erase(outlines);
    outlines.setLogicalLength(0);
  }
}

void CCmdsBanCommands::DrawBanRect() { DrawRectLoop(&CCompLogicBan::DrawBanRect); }

void CCmdsBanCommands::DrawBanCircle() {
  int status = RTNORM;
  do {
    AcDbObjectId circle;
    status = CCADInterCmnBan::Instance()->InputCircle(circle);
    if (status == RTNORM) {
      AcArray<AcDbObjectId> made;
      CCompLogicBan::Instance()->DrawBanCircle(circle, made);
      Align(made);
    }
    if (!circle.isNull()) QzFun::ent::Erase(circle, true);
  } while (status == RTNORM);
}

void CCmdsBanCommands::DrawYzBan() { DrawYzBanRow(&CCADInterCmnBan::InputYzBanByRefEdge); }

void CCmdsBanCommands::DrawYzBan2Pt() { DrawYzBanRow(&CCADInterCmnBan::InputYzBanBy2Pt); }
