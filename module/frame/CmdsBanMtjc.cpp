// The raft commands: rafts drawn freely, from the areas of walls, by rectangle and by a picked
// point; the boundary forms, earthwork slopes and roll-up heights of their edges; the variable
// section between two rafts and the repair of its records.
#include <algorithm>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/print.h"
#include "frame/BanComn.h"
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "input/CADInterCmnBan.h"
#include "logic/CompLogicBan.h"
#include "mfc/mfc.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/mtjc.h"
#include "suite/QzEntData/object_data.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/interact_axis.h"
#include "suite/QzLogicKernel/layer_manager.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_interact.h"
#include "suite/QzLogicKernel/project_var.h"

namespace {

// Runs each raft command as a sequence of prompt, build and follow-up: CCADInterCmnBan asks the
// user, CCompLogicBan makes or changes the rafts, and the drawing commands hand what was made to
// Align. The two drawing loops take member pointers, so slab and excavation commands run on them
// as well. The per-edge commands share OnRaftEdges, which passes the picked raft and its edge
// pieces to a callback. The variable-section record is four parallel arrays, trimmed in memory by
// CorrectBjmData and read and written back by CorrectMtjcBjm.
const CString kSource(L".\\CmdsBanMtjc.cpp");
constexpr int kRaftType = 507;
// The keys of the four arrays in a raft's record. Entry i of each array belongs to the same
// neighbour, so entries are removed from all four together. Reading and writing must use the same
// numbers, or records already stored in drawings no longer match.
enum Key { kNeighbours = 1, kTopReaches = 2, kBottomReaches = 3, kAngles = 4 };

AcDbDatabase* WorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

void Align(const AcArray<AcDbObjectId>& ids) { CCorrectByAxis::AlignByAxis(WorkingDb(), ids); }

// A per-edge command on one raft: only the rafts' layers in sight, the raft picked, its outline
// laid out as edge pieces for `input`. Ends silently when no raft is picked.
template <class F>
void OnRaftEdges(F input) {
  CQzLayerManager layers;
  layers.ShowLayersOnly(AcArray<int>{kRaftType});
  AcDbObjectIdArray ids;
  if (TKPubFun::SelectGJ(L"\n 请选择满堂基础:", CRegistOpSingle::OP_MTJC, 1, ids) != RTNORM || ids.isEmpty()) return;
  const AcDbObjectId raft = ids.first();
  AcDbPolyline outline;
  {
    // The guard lives in its own block, so it has ended before the pieces are laid out and `input`
    // goes on to change the raft; only the local copy of the outline is used from here.
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* ent = nullptr;
    if (guard.OpenObject(ent, raft, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return;
    ent->GetBound(outline);
  }
  // Must outlive the call to `input`, which works on the ids of these pieces.
  CEdgePieceScope pieces(raft, outline);
  input(raft, pieces.GetPieces());
}

// Removes entry i from each array that has one.
void RemoveEntry(int i, AcArray<AcDbHandle>& handles, AcArray<int>& a2, AcArray<int>& a3, AcArray<int>& a4) {
  // The arrays may differ in length, so each index is tested by itself; a shorter array simply has
  // nothing to lose at i.
  if (i < handles.length()) handles.removeAt(i);
  if (i < a2.length()) a2.removeAt(i);
  if (i < a3.length()) a3.removeAt(i);
  if (i < a4.length()) a4.removeAt(i);
}

// The arrays of a record in key order, each only while the ones before it read; what does not
// read stays empty.
void ReadRecord(const QZData_Im::CDataOP& store, AcArray<AcDbHandle>& handles, AcArray<int>& a2, AcArray<int>& a3,
                AcArray<int>& a4) {
  if (!store.GetHandleArr(kNeighbours, handles)) return;
  if (!store.GetIntArray(kTopReaches, a2)) return;
  if (!store.GetIntArray(kBottomReaches, a3)) return;
  store.GetIntArray(kAngles, a4);
}

}  // namespace

// The jig's result decides whether another pass follows: zero ends the loop. Align runs before
// that test, so whatever the last pass drew is aligned too.
void CCmdsBanCommands::DrawFreeLoop(int (CCADInterCmnBan::*jig)(AcArray<AcDbObjectId>&)) {
  int more = 0;
  do {
    AcArray<AcDbObjectId> ids;
    more = (CCADInterCmnBan::Instance()->*jig)(ids);
    Align(ids);
  } while (more);
}

void CCmdsBanCommands::DrawRectLoop(void (CCompLogicBan::*build)(const AcGePoint3dArray&, AcArray<AcDbObjectId>&)) {
  int status = RTNORM;
  do {
    AcGePoint3dArray corners;
    status = CCADInterCmnBan::Instance()->InputRectCorners(corners);
    // A normal status without corners builds nothing but keeps the loop going; any other status
    // ends the command.
    if (status == RTNORM && !corners.isEmpty()) {
      AcArray<AcDbObjectId> made;
      (CCompLogicBan::Instance()->*build)(corners, made);
      Align(made);
    }
  } while (status == RTNORM);
}

void CCmdsBanCommands::MtjcDrawFree() { DrawFreeLoop(&CCADInterCmnBan::JigMtjcFree); }

void CCmdsBanCommands::MtjcGenAuto() {
  AcArray<AcDbObjectId> polylines;
  // The areas' outlines are temporary, whichever way the command ends.
  struct EraseLeft {
    // Holds a reference, not a copy, so it erases what the input added later, even when the input
    // then fails or is cancelled. It is declared after `polylines` and therefore runs while that
    // array still exists.
    AcArray<AcDbObjectId>& ids;
    ~EraseLeft() { QzFun::ent::Erase(ids); }
  } eraseLeft{polylines};
  double offset = 0.0;
  if (CCADInterCmnBan::Instance()->InputMtjcGenAuto(polylines, offset) != RTNORM) return;
  AcArray<AcDbObjectId> made;
  CCompLogicBan::Instance()->GenMtjcAuto(polylines, offset, made);
  Align(made);
}

void CCmdsBanCommands::MtjcDrawRect() { DrawRectLoop(&CCompLogicBan::DrawMtjcRect); }

void CCmdsBanCommands::MtjcDrawPt() {
  CComLayerScope layer;

  // The drawing's own layers that are in sight, the members' layers and the rafts' layer.
  CStringArray names;
  QzLayer::GetLayersAll(WorkingDb(), names);
  // Runs backwards because RemoveAt shifts the later names down. It must also come before
  // ShowLayersOnlyStrict, since it tests which layers are hidden at the start of the command.
  for (INT_PTR i = names.GetSize() - 1; i >= 0; --i)
    if (QzLayer::IsQzLayer(names[i]) || QzLayer::IsLayerHide(names[i])) names.RemoveAt(i);
  CQzLayerManager layers;
  GetWallLayers(names, 1);
  GetColumnLayers(names, 1);
  names.Add(L"QZ_满堂基础");
  layers.ShowLayersOnlyStrict(names);

  CCADInterCmnBan* input = CCADInterCmnBan::Instance();
  CCompLogicBan* logic = CCompLogicBan::Instance();
  for (;;) {
    AcGePoint3d pt(0, 0, 0);
    if (input->GetMtjcDrawPt(pt) != RTNORM) break;

    // Gathered anew for each pick, so rafts made in earlier passes and a changed view are taken
    // into account.
    AcArray<AcDbObjectId> candidates, bound;
    SelCurvesInView(candidates, 1);
    SelBoundEntsInView(bound);
    candidates.append(bound);
    RemoveEntsOnHiddenLayers(candidates);
    TKPubFun::RemoveEntNotLevelShowed(candidates);
    // A point inside a point component makes no raft and gives no message; the user is just asked
    // for the next point.
    if (IsPtInPointComponent(pt, candidates)) continue;

    AcArray<AcDbObjectId> made;
    if (logic->DrawMtjcByPt(candidates, pt, made)) Align(made);
    else AfxMessageBox(L"请检测点周围边界是否闭合且在可见区域!", MB_OK);
  }
}

int CCmdsBanCommands::MtjcBjsz() {
  AcDbObjectId raft;
  // The raft picked is not needed here; only the input's result goes back to the caller.
  return CCADInterCmnBan::Instance()->InputMtjcBjsz(raft);
}

void CCmdsBanCommands::JcTfpp() {
  OnRaftEdges([](AcDbObjectId raft, const AcArray<AcDbObjectId>& pieces) {
    AcArray<int> indices;
    int follow = 1;
    CString width, coefficient;
    // The raft is changed only when the input reports success, so a cancelled prompt leaves it as
    // it was.
    if (CCADInterCmnBan::Instance()->InputMtjcTffp(raft, pieces, indices, follow, width, coefficient))
      CCompLogicBan::Instance()->SetMtjcTffp(raft, indices, follow, width, coefficient);
  });
}

void CCmdsBanCommands::MtjcQj() {
  OnRaftEdges([](AcDbObjectId raft, const AcArray<AcDbObjectId>& pieces) {
    AcArray<int> indices;
    CString height;
    if (CCADInterCmnBan::Instance()->InputMtjcQj(raft, pieces, indices, height))
      CCompLogicBan::Instance()->SetMtjcQj(raft, indices, height);
  });
}

void CCmdsBanCommands::BanSetMtjcBjm() {
  CHighLightManager highlight;
  AcDbObjectId raft1, raft2;
  for (;;) {
    // Cleared on each pass so that no pick from a refused pair is carried into the next one.
    raft1 = raft2 = AcDbObjectId();
    if (CCADInterCmnBan::Instance()->SelectMtjcPairForBjm(raft1, raft2) != RTNORM) return;
    if (raft1 == raft2) {
      UIFunction::QZMessageBox(L"不能选择同一块板!", L"", MB_ICONINFORMATION);
      continue;
    }
    highlight.Append(raft1);
    highlight.Append(raft2);
    // Success is the only way out to the code below the loop, so both ids there name a pair that
    // was set. A refused pair loses its highlight and the user picks again.
    if (CCompLogicBan::Instance()->SetMtjcBjm(raft1, raft2)) break;
    highlight.Clear();
  }
  const int show = CProjectVar::Instance()->Get3DShow();
  if (show == 1 || show == 2) {
    TKPubFun::Set3DModified(raft1, 1);
    TKPubFun::Set3DModified(raft2, 1);
  }
}

// Trims the arrays in three steps: entries whose handle finds no object, repeated handles, then
// tails beyond the shortest array. Returns 1 if anything was removed, else 0.
int CCmdsBanCommands::CorrectBjmData(AcArray<AcDbHandle>& handles, AcArray<int>& topReaches,
                                     AcArray<int>& bottomReaches, AcArray<int>& angles) {
  const int n1 = handles.length(), n2 = topReaches.length(), n3 = bottomReaches.length(), n4 = angles.length();
  AcDbDatabase* db = WorkingDb();
  for (int i = 0; i < handles.length();) {
    AcDbObjectId id;
    if (QzFun::cad::Handle2Id(db, handles[i], id)) {
      ++i;
      continue;
    }
    // Here i stays put, because the next entry has moved into its place.
    RemoveEntry(i, handles, topReaches, bottomReaches, angles);
  }
  for (int i = 0; i < handles.length(); ++i)
    for (int j = i + 1; j < handles.length();) {
      // The first of equal handles stays with its values. For A, B, A, A the entry at 2 goes, the
      // last A slides to 2 and is tested there, leaving A, B.
      if (handles[j] == handles[i]) RemoveEntry(j, handles, topReaches, bottomReaches, angles);
      else ++j;
    }
  // With lengths 3, 3, 2, 3 the shortest gives n = 2, and index 2 is cut from the longer arrays.
  // One empty array gives n = 0 and empties them all.
  int n = handles.length();
  for (const AcArray<int>* a : {&topReaches, &bottomReaches, &angles}) n = std::min(n, a->length());
  if (handles.length() > n) handles.removeSubArray(n, handles.length() - 1);
  for (AcArray<int>* a : {&topReaches, &bottomReaches, &angles})
    if (a->length() > n) a->removeSubArray(n, a->length() - 1);
  // Comparing lengths is enough, as the steps above only remove entries and never alter a value.
  return handles.length() != n1 || topReaches.length() != n2 || bottomReaches.length() != n3 ||
                 angles.length() != n4
             ? 1
             : 0;
}

void CCmdsBanCommands::CorrectMtjcBjm() {
  AcDbObjectIdArray rafts;
  // The status is not tested: with no raft selected the loop below has nothing to do.
  TKPubFun::SelectGJ(L"\n 请选择满堂基础:", CRegistOpSingle::OP_MTJC, 0, rafts);
  for (const AcDbObjectId& raft : rafts) {
    QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
    if (!store.GetDataFromObj(raft)) continue;
    AcArray<AcDbHandle> handles;
    AcArray<int> a2, a3, a4;
    ReadRecord(store, handles, a2, a3, a4);
    // Records that needed no trimming are not written again. If the handles did not read, all four
    // arrays are empty and the record is left alone; if only a later array did not read, the
    // shortest length is 0 and the record is written back empty.
    if (!CorrectBjmData(handles, a2, a3, a4)) continue;
    QZData_Im::CDataOP repaired(DATA_NAME::MTJCOfBJM);
    repaired.SetHandleArr(kNeighbours, handles);
    repaired.SetIntArray(kTopReaches, a2);
    repaired.SetIntArray(kBottomReaches, a3);
    repaired.SetIntArray(kAngles, a4);
    // A repair that could not be written is not reported as made.
    if (repaired.SetDataToObj(raft) != Acad::eOk) continue;
    acutPrintf(L"\n 修正满基<句柄>:%s", QzFun::cad::Handle2Str(raft).GetString());
  }
}
