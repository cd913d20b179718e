// The excavation and basement-range operations behind the suite's generic editing: their bottom
// and top as a point component's two elevations, and for excavations the refresh after a
// component change, the size text and the tooltip.
#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

namespace {

// The elevations an excavation or basement range answers with: the component's defaults, whose
// mode says which of them an entity may hold itself (bit 1 bottom, bit 2 top), and what the
// entity holds.
struct Elevations {
  int comId = -1;
  int defMode = 0;
  double bottom = 0.0, top = 0.0;
  int ownMode = 0;
  double ownBottom = 0.0, ownTop = 0.0;
};

bool ReadElevations(AcDbObjectId id, Elevations& e) {
  if (!BanOp::Open<CQzAcAreaEnt>(id, AcDb::kForRead, [&](CQzAcAreaEnt* ent) {
        const OdBGData* data = ent->GetBGData();
        e.comId = ent->GetComId();
        e.ownMode = data->GetBGMode();
        e.ownBottom = data->GetDiBG();
        e.ownTop = data->GetDingBG();
      }))
    return false;
  return QzFun::GetBGDefault(e.comId, e.defMode, e.bottom, e.top) != 0;
}

int GetBottom(AcDbObjectId id, double& bottom) {
  Elevations e;
  if (!ReadElevations(id, e) || !(e.defMode & OdBGData::kBGBoth)) return 0;
  // A component given by its top alone leaves the bottom at its default.
  bottom = (e.defMode & OdBGData::kBGDi) && (e.ownMode & OdBGData::kBGDi) ? e.ownBottom : e.bottom;
  return 1;
}

int GetTop(AcDbObjectId id, double& top) {
  Elevations e;
  if (!ReadElevations(id, e)) return 0;
  if (e.defMode & OdBGData::kBGDing) {
    top = e.ownMode & OdBGData::kBGDing ? e.ownTop : e.top;
    return 1;
  }
  if (e.defMode != OdBGData::kBGDi) return 0;
  // Given by the bottom alone: the top stands the component's height above the entity's own bottom
  // whenever its mode has bit 1, so it moves with a bottom the user set, else above the default.
  const double bottom = e.ownMode & OdBGData::kBGDi ? e.ownBottom : e.bottom;
  top = bottom + TKPubFun::GetHeight(e.comId);
  return 1;
}

// Makes the value the entity's own elevation `bit`, where its component lets it hold that one:
// 1 stored; 0 (nothing changed) otherwise.
int SetOwn(AcDbObjectId id, int bit, double value) {
  int comId = -1, defMode = 0;
  double bottom = 0.0, top = 0.0;
  if (!TKPubFun::GetComIdFromObjId(id, comId) || !QzFun::GetBGDefault(comId, defMode, bottom, top)) return 0;
  if (!(defMode & bit)) return 0;
  return BanOp::Open<CQzAcAreaEnt>(id, AcDb::kForWrite, [&](CQzAcAreaEnt* ent) {
    ent->AppendBGMode(bit);
    if (bit == OdBGData::kBGDi)
      ent->SetDiBG(value);
    else
      ent->SetDingBG(value);
  }) ? 1 : 0;
}

}  // namespace

#define VORNIK_OP_BG_PAIR_IMPL(Class)                                                                  \
  int Class::GetBG(AcDbObjectId id, double& bottom) { return GetBottom(id, bottom); }                 \
  int Class::SetBG(AcDbObjectId id, double bottom) { return SetOwn(id, OdBGData::kBGDi, bottom); }    \
  int Class::GetBGOther(AcDbObjectId id, double& top) { return GetTop(id, top); }                     \
  int Class::SetBGOther(AcDbObjectId id, double top) { return SetOwn(id, OdBGData::kBGDing, top); }

VORNIK_OP_BG_PAIR_IMPL(CDKWOpBase)
VORNIK_OP_BG_PAIR_IMPL(CBaseRoomOpBase)

#undef VORNIK_OP_BG_PAIR_IMPL

int CDKWOpBase::UpDateFromDbImp(AcDbObjectId id, int) {
  if (!IsMyEntity(id)) return 0;
  return CCompLogicBan::Instance()->UpdateDkwFromCom(id);
}

int CDKWOpBase::GetSizeInfoImp(AcDbObjectId id, CString& text) {
  return CCompLogicBan::Instance()->GetSizeInfoDkw(id, text);
}

int CDKWOpBase::GetTipInfoImp(AcDbObjectId id, CString&, CString& text2, CString&, CString&) {
  int comId = -1;
  BanOp::CTipText tip;
  // The kernel's own reading of the component: the excavation supplies none of its own.
  if (!GetComId(id, comId) || !tip.Begin(comId)) return 0;
  if (tip.ComType() == 1301) {
    double top = 0.0, bottom = 0.0;
    CCompLogicBan::Instance()->GetDkwBG(id, top, bottom);
    tip.Set(L"jcdbg", [&] { return top; });
    tip.Set(L"jdbg", [&] { return bottom; });
  }
  text2 = tip.Text();
  return 1;
}
