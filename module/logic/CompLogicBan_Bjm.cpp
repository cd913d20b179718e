// Raft variable sections: the section of two adjoining rafts asked in its dialog, and the
// "MTJCOfBJM" records that hold it on both rafts, read, found, written and copied.
#include <vector>

#include "arx/db/database.h"
#include "arx/ed/print.h"
#include "dialogs/Dlg_Fbbjmdy.h"
#include "frame/BanComn.h"
#include "frame/ProgramConst.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntData/object_data.h"
#include "suite/QzLogicData/ui_function.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/region_area_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"

namespace {

enum Key { kNeighbours = 1, kTopReaches = 2, kBottomReaches = 3, kAngles = 4 };
constexpr int kTouching = 2;

struct Section {
  int top = 500;
  int bottom = 500;
  int angle = 45;
};

// The raft's store as it is now, to put back when the other raft of a section cannot take it.
class CStoreSnapshot {
 public:
  explicit CStoreSnapshot(AcDbObjectId raft) : raft_(raft), store_(DATA_NAME::MTJCOfBJM) {
    had_ = store_.GetDataFromObj(raft) != 0;
  }
  void Restore() const {
    if (had_) store_.SetDataToObj(raft_);
    else store_.RemoveFromObj(raft_);
  }

 private:
  AcDbObjectId raft_;
  QZData_Im::CDataOP store_;
  bool had_ = false;
};

int Touching(AcDbObjectId a, AcDbObjectId b) {
  CAreaOprFast opr;
  return opr.GetAreaRelation(a, b) == kTouching;
}

double Thickness(AcDbObjectId raft) {
  int comId = -1;
  TKPubFun::GetComIdFromObjId(raft, comId);
  CString text;
  CComponentsContainer::GetComAttribute(comId, GjParam::Jc::strMTJHd, text);
  return _wtof(text.GetString());
}

// Stores the section on `first`, then on `second` (each with the other as its neighbour); when
// the second write fails the first is undone. 1 when both hold it.
int StoreOnBoth(CCompLogicBan& logic, AcDbObjectId first, AcDbObjectId second, const Section& s) {
  const CStoreSnapshot before(first);
  if (!logic.SetMtjcBjmRecord(first, second, s.top, s.bottom, s.angle)) return 0;
  if (!logic.SetMtjcBjmRecord(second, first, s.top, s.bottom, s.angle)) {
    before.Restore();
    return 0;
  }
  return 1;
}

// Writes the raft's whole record; 1 written.
int WriteRecord(AcDbObjectId raft, const AcArray<AcDbObjectId>& ids, const AcArray<int>& a2, const AcArray<int>& a3,
                const AcArray<int>& a4) {
  QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
  store.SetObjIdArr(kNeighbours, ids);
  store.SetIntArray(kTopReaches, a2);
  store.SetIntArray(kBottomReaches, a3);
  store.SetIntArray(kAngles, a4);
  return store.SetDataToObj(raft) == Acad::eOk ? 1 : 0;
}

}  // namespace

int CCompLogicBan::GetBjmGraphId(double top1, double bottom1, double top2, double bottom2) {
  const bool sameBottom = qzcommon::CompareDbl(bottom1, bottom2) == 0;
  const bool sameTop = qzcommon::CompareDbl(top1, top2) == 0;
  if (sameBottom && sameTop) return 0;
  if (sameBottom) return 50704;
  if (sameTop) return 50703;
  if ((bottom1 > bottom2 && top2 > top1) || (bottom2 > bottom1 && top1 > top2)) return 50702;
  return 50701;
}

int CCompLogicBan::SetMtjcBjm(AcDbObjectId raft1, AcDbObjectId raft2) {
  CGjOp* op = TKPubFun::GetGJOpSuitable(raft1);
  if (op == nullptr || !op->IsKindOf(CAreaTypeOpBase::GetThisClass())) return 0;
  auto* area = static_cast<CAreaTypeOpBase*>(op);
  int sloped1 = 0, sloped2 = 0;
  AcGePoint3dArray points1, points2;
  if (!area->GetBG(raft1, sloped1, points1) || !area->GetBG(raft2, sloped2, points2) || points1.length() < 3 ||
      points2.length() < 3)
    return 0;
  if (sloped1 == 1 || sloped2 == 1) {
    UIFunction::QZMessageBox(L"倾斜，不能形成变截面!", L"", 0);
    return 0;
  }
  const double top1 = points1[0].z, top2 = points2[0].z;
  const int graph = GetBjmGraphId(top1, top1 - Thickness(raft1), top2, top2 - Thickness(raft2));
  if (graph == 0) {
    UIFunction::QZMessageBox(L"两者高度一样，不能形成变截面!", L"", 0);
    return 0;
  }
  if (!Touching(raft1, raft2)) {
    UIFunction::QZMessageBox(L"面不相靠!", L"", 0);
    return 0;
  }

  Section s;
  FindMtjcBjmNeighbour(raft1, raft2, s.top, s.bottom, s.angle);
  if (s.angle == 0) s.angle = 45;

  CModuleResourceScope resources;
  CDlg_Fbbjmdy dlg;
  dlg.SetGraphId(graph);
  dlg.SetGwkcd(qzcommon::SimpleStr(s.top, 0));
  dlg.SetDwkcd(qzcommon::SimpleStr(s.bottom, 0));
  dlg.SetPd(qzcommon::SimpleStr(s.angle, 0));
  if (dlg.DoModal() != IDOK) return 0;
  s.top = _wtoi(dlg.GetGwkcd().GetString());
  s.bottom = _wtoi(dlg.GetDwkcd().GetString());
  s.angle = _wtoi(dlg.GetPd().GetString());
  if (graph == 50704) s.bottom = s.angle = 0;
  if (graph == 50703) s.top = 0;
  if (!StoreOnBoth(*this, raft1, raft2, s)) {
    acutPrintf(L"\n变截面未能保存到两块筏板上!");
    return 0;
  }
  return 1;
}

int CCompLogicBan::GetMtjcBjmRecord(AcDbObjectId raft, AcArray<AcDbObjectId>& neighbours, AcArray<int>& topReaches,
                                    AcArray<int>& bottomReaches, AcArray<int>& angles) {
  neighbours.setLogicalLength(0);
  topReaches.setLogicalLength(0);
  bottomReaches.setLogicalLength(0);
  angles.setLogicalLength(0);

  QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
  AcArray<AcDbHandle> handles;
  AcArray<int> a2, a3, a4;
  const bool read = store.GetDataFromObj(raft) && store.GetHandleArr(kNeighbours, handles) &&
                    store.GetIntArray(kTopReaches, a2) && store.GetIntArray(kBottomReaches, a3) &&
                    store.GetIntArray(kAngles, a4);
  AcDbDatabase* db = QzFun::ent::GetDbFromId(raft);
  if (db == nullptr) return 0;

  AcArray<AcDbObjectId> ids;
  bool changed = false;
  if (read && handles.length() == a2.length() && a2.length() == a3.length() && a3.length() == a4.length()) {
    for (int i = 0; i < handles.length();) {
      AcDbObjectId id;
      if (QzFun::cad::Handle2Id(db, handles[i], id)) {
        ids.append(id);
        ++i;
        continue;
      }
      handles.removeAt(i);
      a2.removeAt(i);
      a3.removeAt(i);
      a4.removeAt(i);
      changed = true;
    }
  }
  if (ids.length() != a2.length() || a2.length() != a3.length() || a3.length() != a4.length()) return 0;
  if (changed) {
    // The entries that went stay gone for this read; the record itself is tidied when it can be
    // (a raft held open elsewhere is tidied at a later read).
    QZData_Im::CDataOP clean(DATA_NAME::MTJCOfBJM, db);
    clean.SetObjIdArr(kNeighbours, ids);
    clean.SetIntArray(kTopReaches, a2);
    clean.SetIntArray(kBottomReaches, a3);
    clean.SetIntArray(kAngles, a4);
    clean.SetDataToObj(raft);
  }
  neighbours.append(ids);
  topReaches.append(a2);
  bottomReaches.append(a3);
  angles.append(a4);
  return 1;
}

int CCompLogicBan::FindMtjcBjmNeighbour(AcDbObjectId raft, AcDbObjectId neighbour, int& topReach, int& bottomReach,
                                        int& angle) {
  AcArray<AcDbObjectId> ids;
  AcArray<int> a2, a3, a4;
  if (!GetMtjcBjmRecord(raft, ids, a2, a3, a4)) return 0;
  const int at = ids.find(neighbour);
  if (at < 0) return 0;
  topReach = a2[at];
  bottomReach = a3[at];
  angle = a4[at];
  return 1;
}

int CCompLogicBan::SetMtjcBjmRecord(AcDbObjectId raft, AcDbObjectId neighbour, int topReach, int bottomReach,
                                    int angle) {
  AcArray<AcDbObjectId> ids;
  AcArray<int> a2, a3, a4;
  if (!GetMtjcBjmRecord(raft, ids, a2, a3, a4)) return 0;
  const int at = ids.find(neighbour);
  if (at >= 0) {
    a2[at] = topReach;
    a3[at] = bottomReach;
    a4[at] = angle;
  } else {
    ids.append(neighbour);
    a2.append(topReach);
    a3.append(bottomReach);
    a4.append(angle);
  }
  return WriteRecord(raft, ids, a2, a3, a4);
}

void CCompLogicBan::CopyFormatMtjcBjm(AcDbObjectId target, AcDbObjectId source) {
  AcArray<AcDbObjectId> ids;
  AcArray<int> a2, a3, a4;
  GetMtjcBjmRecord(source, ids, a2, a3, a4);
  for (int i = ids.length() - 1; i >= 0; --i) {
    // A raft has no section with itself: the target may be one of the source's neighbours.
    if (ids[i] == target || !Touching(target, ids[i])) {
      ids.removeAt(i);
      a2.removeAt(i);
      a3.removeAt(i);
      a4.removeAt(i);
    }
  }
  for (int i = 0; i < ids.length(); ++i) StoreOnBoth(*this, ids[i], target, Section{a2[i], a3[i], a4[i]});
}

void CCompLogicBan::MoveMtjcBjm(const AcArray<AcDbObjectId>& replaced, const AcArray<AcDbObjectId>& made) {
  // The sections the replaced rafts hold with rafts outside them, the first one per neighbour: a
  // section between two rafts merged into one is gone with the edge they shared.
  AcArray<AcDbObjectId> neighbours;
  std::vector<Section> sections;
  for (const AcDbObjectId& raft : replaced) {
    AcArray<AcDbObjectId> ids;
    AcArray<int> a2, a3, a4;
    GetMtjcBjmRecord(raft, ids, a2, a3, a4);
    for (int i = 0; i < ids.length(); ++i) {
      if (replaced.contains(ids[i]) || neighbours.contains(ids[i])) continue;
      neighbours.append(ids[i]);
      sections.push_back(Section{a2[i], a3[i], a4[i]});
    }
  }
  // Every new raft is a copy of a replaced one, store and all: it starts with none of its own.
  const QZData_Im::CDataOP none(DATA_NAME::MTJCOfBJM);
  for (const AcDbObjectId& raft : made) none.RemoveFromObj(raft);
  for (int n = 0; n < neighbours.length(); ++n) {
    AcArray<AcDbObjectId> ids;
    AcArray<int> a2, a3, a4;
    if (GetMtjcBjmRecord(neighbours[n], ids, a2, a3, a4)) {
      for (int i = ids.length() - 1; i >= 0; --i) {
        if (!replaced.contains(ids[i])) continue;
        ids.removeAt(i);
        a2.removeAt(i);
        a3.removeAt(i);
        a4.removeAt(i);
      }
      WriteRecord(neighbours[n], ids, a2, a3, a4);
    }
    // The new rafts along the edge the section was on take it.
    for (const AcDbObjectId& raft : made)
      if (Touching(raft, neighbours[n])) StoreOnBoth(*this, raft, neighbours[n], sections[static_cast<size_t>(n)]);
  }
}
