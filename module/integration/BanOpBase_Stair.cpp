// The stair and stair-slab operations behind the suite's generic editing: the refresh after a
// component change, return to the component's elevation, copy format, the upgrade of older
// records, size and tooltip texts, and the elevation read, set and shown.
#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

int CLTOpBase::UpDateFromDbImp(AcDbObjectId id, int) {
  if (!IsMyEntity(id)) return 0;
  return CCompLogicBan::Instance()->UpdateLouTiFromCom(id);
}

int CLTOpBase::SetUseDefaultBG(AcDbObjectId id) {
  // A stair's own record only: a record read from another class would reset that entity.
  if (!IsMyEntity(id)) return 0;
  return BanOp::BackToDefault(id);
}

int CLTOpBase::CopyFormatImp(const AcArray<AcDbObjectId>& targets, AcDbObjectId source) {
  if (!IsMyEntity(source)) return 0;
  CCompLogicBan* logic = CCompLogicBan::Instance();
  BanOp::CopyFormatTo(targets, source, [&](AcDbObjectId target) { return logic->CopyFormatLouTi(target, source) != 0; });
  return 1;
}

// Only what older records were read is written: a stair without them keeps its own elevation.
int CLTOpBase::UpdateXDataToEntImp(AcDbObjectId id) {
  CQZBanEnt record;
  return record.UpgradeFromXData(id);
}

int CLTOpBase::GetSizeInfoImp(AcDbObjectId id, CString& text) {
  return CCompLogicBan::Instance()->GetSizeInfoLouTi(id, text);
}

int CLTOpBase::GetTipInfoImp(AcDbObjectId id, CString&, CString& text2, CString&, CString&) {
  int comId = -1;
  BanOp::CTipText tip;
  if (!GetComId(id, comId) || !tip.Begin(comId)) return 0;
  tip.Set(L"dbg", [&] {
    double value = 0.0;
    CCompLogicBan::Instance()->GetLouTiBG(id, value);
    return value;
  });
  text2 = tip.Text();
  return 1;
}

// A stair whose component cannot be read has no elevation to give: the value is not made up.
int CLTOpBase::GetBG(AcDbObjectId id, double& bg) {
  int comId = -1;
  if (!GetComId(id, comId)) return 0;
  double first = 0.0, second = 0.0;
  CCompLogicBan::Instance()->GetBG(id, first, second);
  bg = first;
  return 1;
}

int CLTOpBase::SetBG(AcDbObjectId id, double bg) { return CCompLogicBan::Instance()->SetBG(id, bg, bg); }

int CTBOpBase::UpDateFromDbImp(AcDbObjectId id, int) {
  if (!IsMyEntity(id)) return 0;
  return CCompLogicBan::Instance()->UpdateTiBanFromCom(id);
}

int CTBOpBase::GetSizeInfoImp(AcDbObjectId id, CString& text) {
  return CCompLogicBan::Instance()->GetSizeInfoTiBan(id, text);
}

// The read's own answer: a stair slab that cannot be read has no elevation to give.
int CTBOpBase::GetBG(AcDbObjectId id, double& bg) { return GetTiBanBG(id, bg); }

int CTBOpBase::SetBG(AcDbObjectId id, double bg) { return CCompLogicBan::Instance()->SetBG(id, bg, bg); }

int CTBOpBase::GetBGText(AcDbObjectId id, CString& text) {
  int comId = -1, mode = 0;
  double offset = 0.0, value = 0.0;
  if (!TKPubFun::GetComIdFromObjId(id, comId) || !TKPubFun::GetBGModeFromComId(comId, mode, offset)) return 0;
  if (mode == 0) offset = 0.0;
  if (!GetBG(id, value)) return 0;
  text = qzcommon::SimpleStr(value + offset, 3);
  return 1;
}
