// Input of the raft edge commands: the raft pair of a variable section, and the edges with their
// boundary form, earthwork slope or roll-up height.
#include "arx/db/polyline.h"
#include "arx/ed/input.h"
#include "dialogs/DlgSetMJBJ.h"
#include "dialogs/DlgTFFP.h"
#include "frame/BanComn.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzComponentSvc/coms_service.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzLogicKernel/interact_gjsel.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"

namespace {

// Asks for rafts and raft edges, and for what those edges are to carry: a boundary form, an
// earthwork slope or a roll-up height. The boundary form input does the whole job itself, picking
// the raft, laying out its edges and storing forms pass by pass. The slope and roll-up inputs are
// handed the raft and its edge pieces, read recorded values as presets and return the answer as
// text without changing the raft.
const CString kSource(L".\\CADInterCmnBan_Mtjc.cpp");
constexpr int kRaftType = 507;

// The edge pick of the earthwork-slope and roll-up inputs: RTNORM with at least one edge index;
// otherwise the value the input returns (1 for Enter at once, 0 for the rest).
int PickEdgesOrEnd(const AcArray<AcDbObjectId>& edges, AcArray<int>& indices, CHighLightManager& highlight,
                   int& end) {
  const int status = CCADInterCmnBan::Instance()->PickEdges(edges, indices, highlight);
  if (status == RTNONE) {
    end = 1;
    return status;
  }
  // A pick that hit no edge becomes an error here, so callers that got RTNORM can read
  // indices.first().
  if (status != RTNORM || indices.isEmpty()) {
    end = 0;
    return RTERROR;
  }
  return RTNORM;
}

}  // namespace

int CCADInterCmnBan::SelectMtjcPairForBjm(AcDbObjectId& raft1, AcDbObjectId& raft2) {
  AcGePoint3d pick;
  int status = TKPubFun::SelectGJSingle(L"\n 请选择筏板1:", CRegistOpSingle::OP_MTJC, raft1, pick);
  if (status != RTNORM) return status;
  // Keeps the first raft marked while the second is asked for. If that second pick fails, raft1 is
  // already set, so the caller must go by the status.
  CHighLightManager first;
  first.Append(raft1);
  return TKPubFun::SelectGJSingle(L"\n 请选择筏板2:", CRegistOpSingle::OP_MTJC, raft2, pick);
}

// Returns 1 when Enter ends the edge loop and 0 for Esc there. Each OK is stored at once, so Esc
// in a later pass does not undo the earlier ones.
int CCADInterCmnBan::InputMtjcBjsz(AcDbObjectId& raft) {
  // The current layer first, so that the edge pieces drawn on it stay in sight.
  CComLayerScope layer;
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kRaftType});

  CGjSelBase sel;
  sel.SetSelPromp(L"\n 请选择设置放坡的满堂基础:");
  sel.SetGjOp(AcArray<CGjOp*>{CRegistOpSingle::GetMe(CRegistOpSingle::OP_MTJC)});
  const int status = sel.DoUserSingleSel(0);
  if (status != RTNORM) return status;
  AcDbObjectIdArray picked;
  sel.GetSelIdArr(picked);
  if (picked.isEmpty()) return 0;
  raft = picked.first();

  AcDbPolyline outline;
  {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* ent = nullptr;
    if (guard.OpenObject(ent, raft, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    ent->GetBound(outline);
  }
  // Lives across all passes, so an index means the same edge throughout the loop.
  CEdgePieceScope pieces(raft, outline);

  for (;;) {
    // The highlight and the index list are new in each pass; PickEdges appends, and a kept list
    // would change the edges of earlier passes again.
    CHighLightManager highlight;
    AcArray<int> indices;
    const int pick = PickEdges(pieces.GetPieces(), indices, highlight);
    if (pick == RTCAN) return 0;
    if (pick == RTNONE) return 1;
    if (pick != RTNORM) continue;

    CModuleResourceScope resources;
    CArray<CBjsz, CBjsz&> forms;
    CCompLogicBan::Instance()->GetMtjcBjsz(raft, forms);
    CDlgSetMJBJ dlg;
    // The first picked edge alone decides which form the dialog opens with.
    if (!indices.isEmpty()) {
      for (INT_PTR i = 0; i < forms.GetSize(); ++i)
        if (forms[i].GetEdge() == indices.first()) {
          dlg.SetCurBjszName(forms[i].GetBjsz());
          break;
        }
    }
    dlg.SetBjszArray(forms);
    if (dlg.DoModal() != IDOK) continue;
    CBjsz form;
    dlg.GetCurBjsz(form);
    // Opened only after OK, so the raft is not held for write while the dialog is up.
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* ent = nullptr;
    if (guard.OpenObject(ent, raft, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) continue;
    // Type 0 stands for no form and removes what the picked edges carry. Any other type is stored
    // once per edge, the same form renumbered before each AddPD.
    if (form.GetFpType() != 0) {
      for (int index : indices) {
        form.SetEdge(index);
        ent->AddPD(form);
      }
    } else {
      ent->RemovePD(indices);
    }
  }
}

// The result 1 covers both OK and Enter at the pick; after Enter no index has been added and the
// texts are untouched.
int CCADInterCmnBan::InputMtjcTffp(AcDbObjectId raft, const AcArray<AcDbObjectId>& edges, AcArray<int>& indices,
                                   int& follow, CString& workWidth, CString& slopeCoefficient) {
  const int comId = TKPubFun::GetComIdFromObjId(raft);
  CHighLightManager highlight;
  int end = 0;
  if (PickEdgesOrEnd(edges, indices, highlight, end) != RTNORM) return end;

  AcArray<int> recorded;
  AcArray<double> widths, coefficients;
  CCompLogicBan::Instance()->GetMtjcTffp(raft, recorded, widths, coefficients);
  double width = 300.0, coefficient = 0.0;
  // The three arrays run in parallel. With recorded {4, 2} and edge 2 picked first, at is 1, so
  // widths[1] and coefficients[1] are shown and follow becomes 0. An edge without a record starts
  // from the component's values with follow 1.
  const int at = recorded.find(indices.first());
  if (at >= 0) {
    width = widths[at];
    coefficient = coefficients[at];
    follow = 0;
  } else {
    follow = 1;
    int both = 0;
    CComsService::Instance()->GetMTJ_WTFFJCC(comId, width, coefficient, both);
  }
  slopeCoefficient = qzcommon::CStr(coefficient, 3);
  workWidth = qzcommon::CStr(width, 3);

  CModuleResourceScope resources;
  CDlgTFFP dlg;
  dlg.SetFpxs(slopeCoefficient);
  dlg.SetWorkWidth(workWidth);
  dlg.SetFpWithAttr(follow);
  // On cancel the output parameters already hold the presets, so only the return value tells that
  // nothing was confirmed.
  if (dlg.DoModal() != IDOK) return 0;
  workWidth = dlg.GetWorkWidth();
  slopeCoefficient = dlg.GetFpxs();
  follow = dlg.GetFpWithAttr();
  return 1;
}

int CCADInterCmnBan::InputMtjcQj(AcDbObjectId raft, const AcArray<AcDbObjectId>& edges, AcArray<int>& indices,
                                 CString& height) {
  CHighLightManager highlight;
  int end = 0;
  if (PickEdgesOrEnd(edges, indices, highlight, end) != RTNORM) return end;

  AcArray<int> recorded;
  AcArray<double> heights;
  CCompLogicBan::Instance()->GetMtjcQj(raft, recorded, heights);
  const int at = recorded.find(indices.first());
  const double preset = at >= 0 ? heights[at] : 0.0;
  const CString shown = qzcommon::SimpleStr(preset, 3);
  double value = 0.0;
  const int status = acedGetReal(L"\n 请输入起卷高度<" + shown + L">:", &value);
  if (status == RTNORM) {
    height = qzcommon::SimpleStr(value, 3);
    return 1;
  }
  // Enter accepts the preset in the prompt, which is 0 for an edge without a recorded height.
  if (status == RTNONE) {
    height = shown;
    return 1;
  }
  return 0;
}
