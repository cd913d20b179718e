// The raft operations behind the suite's generic editing: return to the component's elevation,
// the elevation plane set, the upgrade of older records, size and tooltip texts, copy format with
// the edge records and variable sections, and the erase with what depends on a raft.
#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

// Insertion-point objects of another module that go with the raft they stand in.
constexpr int kKeyStandingIn = 71;

}  // namespace

int CMTJCOpBase::SetUseDefaultBG(AcDbObjectId id) {
  // A raft's own record only: a record read from another class would reset that entity.
  if (!IsMyEntity(id)) return 0;
  return BanOp::BackToDefault(id);
}

int CMTJCOpBase::SetBG(AcDbObjectId id, int sloped, const AcGePoint3dArray& points) {
  return BanOp::SetPlane<CQzAcMtjc>(id, sloped, points);
}

// Only what older records were read is written, and the raft's boundary forms and earthwork
// slopes are rebuilt only from older ones: a raft without them keeps its own.
int CMTJCOpBase::UpdateXDataToEntImp(AcDbObjectId id) {
  CQZBanEnt record;
  return record.UpgradeFromXData(id);
}

int CMTJCOpBase::GetSizeInfoImp(AcDbObjectId id, CString& text) {
  return CCompLogicBan::Instance()->GetSizeInfoMtjc(id, text);
}

int CMTJCOpBase::GetTipInfoImp(AcDbObjectId id, CString&, CString& text2, CString&, CString&) {
  int comId = -1;
  BanOp::CTipText tip;
  if (!GetComId(id, comId) || !tip.Begin(comId)) return 0;
  tip.Set(L"jdbg", [&] {
    double low = 0.0, high = 0.0;
    CCompLogicBan::Instance()->GetMtjcAbsBG(id, low, high);
    return low;
  });
  text2 = tip.Text();
  return 1;
}

int CMTJCOpBase::CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) {
  if (!IsMyEntity(source)) return 0;
  CCompLogicBan* logic = CCompLogicBan::Instance();
  BanOp::CopyFormatTo(targets, source, [&](AcDbObjectId target) {
    // A target that refused the component keeps its edges and sections too.
    if (!logic->CopyFormatMtjc(target, source)) return false;
    logic->CopyFormatMtjcEdge(target, source);
    logic->CopyFormatMtjcBjm(target, source);
    return true;
  });
  return 1;
}

int CMTJCOpBase::EraseImp(const AcArray<AcDbObjectId>& ids) {
  AcDbObjectIdArray erase;
  // Each object goes with the first raft it stands in.
  for (const auto& [o, at] : BanOp::InsertPoints(kKeyStandingIn))
    for (const AcDbObjectId& raft : ids)
      if (CQZGeoOpr::Instance()->IsPtIn(at, raft)) {
        erase.append(o);
        break;
      }
  CCompLogicBan* logic = CCompLogicBan::Instance();
  for (const AcDbObjectId& raft : ids) logic->GetBanJinOfEnt(raft, erase);
  erase.append(ids);
  // Two rafts can list one rebar (or a raft be given twice): each is erased once.
  QzFun::ent::RemoveSameObjs(erase);
  QzFun::ent::Erase(erase);
  return 1;
}
