// What the operation objects hand to the logic for the suite's generic editing: copy format
// from one entity to another of its kind, the size texts, the slope of a plane and the slab
// rebars that go with a slab or raft when it is erased.
#include <cmath>

#include "arx/db/database.h"
#include "arx/ed/print.h"
#include "frame/ProgramConst.h"
#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/geo_line.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzEntData/object_data.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"

namespace {

const CString kSource(L"CompLogicBan_CopyFormat");

// Three decimals at most, as the suite shows numbers.
CString Num(double value) { return qzcommon::SimpleStr(value, 3); }

// What copy format takes from a slab or raft.
struct Format {
  int comId = -1;
  AcGePoint3d p1, p2, p3;
  int sloped = 0;
};

template <class T>
bool ReadFormat(AcDbObjectId id, Format& f) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return false;
  f.comId = ent->GetComId();
  f.p1 = ent->GetPtOn1();
  f.p2 = ent->GetPtOn2();
  f.p3 = ent->GetPtOn3();
  f.sloped = ent->IsLean() ? 1 : 0;
  return true;
}

// Gives the target the source's component, and its plane and sloped flag only when the target
// took the component, so a refused copy leaves it as it was. 1 when the component was taken.
template <class T>
int WriteFormat(AcDbObjectId target, const Format& f, int (CCompLogicBan::*refresh)(AcDbObjectId)) {
  {
    TQzAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    if (guard.OpenObject(ent, target, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
    if (!ent->SetComId(f.comId)) return 0;
    ent->SetPtOn(f.p1, f.p2, f.p3);
    ent->SetLean(f.sloped);
  }
  (CCompLogicBan::Instance()->*refresh)(target);
  return 1;
}

// The component's display offset for the size texts: 0 in mode 0. False when the component
// is unknown.
bool DisplayOffset(int comId, double& offset) {
  int mode = 0;
  offset = 0.0;
  if (!TKPubFun::GetBGModeFromComId(comId, mode, offset)) return false;
  if (mode == 0) offset = 0.0;
  return true;
}

// The three plane points of a slab or raft; (0, 0, 0) each when it cannot be read.
template <class T>
bool ReadPlanePoints(AcDbObjectId id, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, int* comId = nullptr) {
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return false;
  p1 = ent->GetPtOn1();
  p2 = ent->GetPtOn2();
  p3 = ent->GetPtOn3();
  if (comId) *comId = ent->GetComId();
  return true;
}

// The size text of a stair or stair slab: its one elevation with the display offset.
int SingleElevationText(AcDbObjectId id, CString& text, void (CCompLogicBan::*elevationOf)(AcDbObjectId, double&)) {
  const int comId = TKPubFun::GetComIdFromObjId(id);
  double offset = 0.0;
  if (comId < 0 || !DisplayOffset(comId, offset)) return 0;
  double elevation = 0.0;
  (CCompLogicBan::Instance()->*elevationOf)(id, elevation);
  text = Num(elevation + offset);
  return 1;
}

}  // namespace

int CCompLogicBan::CopyFormatBan(AcDbObjectId target, AcDbObjectId source) {
  Format f;
  if (!ReadFormat<CQzAcBan>(source, f)) return 0;
  return WriteFormat<CQzAcBan>(target, f, &CCompLogicBan::UpdateBanFromCom);
}

// The raft's copy leaves a target that refuses the component whole, as the slab's does: a
// plane without its component would be a half-made copy reported as not made.
int CCompLogicBan::CopyFormatMtjc(AcDbObjectId target, AcDbObjectId source) {
  Format f;
  if (!ReadFormat<CQzAcMtjc>(source, f)) return 0;
  return WriteFormat<CQzAcMtjc>(target, f, &CCompLogicBan::UpdateMtjcFromCom);
}

int CCompLogicBan::CopyFormatLouTi(AcDbObjectId target, AcDbObjectId source) {
  int comId = -1;
  {
    TQzAcDbOpenAcTion<CQzAcLouTi> guard;
    CQzAcLouTi* stair = nullptr;
    if (guard.OpenObject(stair, source, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk) return 0;
    comId = stair->GetComId();
  }
  {
    TQzAcDbOpenAcTion<CQzAcLouTi> guard;
    CQzAcLouTi* stair = nullptr;
    if (guard.OpenObject(stair, target, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk) return 0;
    if (!stair->SetComId(comId)) return 0;
  }
  UpdateLouTiFromCom(target);
  return 1;
}

int CCompLogicBan::GetSizeInfoBan(AcDbObjectId id, CString& text) {
  const int comId = TKPubFun::GetComIdFromObjId(id);
  if (comId < 0) return 0;
  double offset = 0.0;
  if (!DisplayOffset(comId, offset)) return 0;
  CString width;
  CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Width, width);
  width = qzcommon::SimpleStr(width);
  AcGePoint3d p1(0, 0, 0), p2(0, 0, 0), p3(0, 0, 0);
  ReadPlanePoints<CQzAcBan>(id, p1, p2, p3);
  double slope = 0.0;
  GetPlaneSlope(p1, p2, p3, slope);
  const CString s = Num(slope);

  CGenCommandBan* kinds = CGenCommandBan::Instance();
  double a = 0.0, b = 0.0, c = 0.0;
  if (kinds->IsGBan(id)) {
    GetGBanBG(id, a, b, c);
    a += offset;
    b += offset;
    text = a == b ? width + L";" + Num(a) + L";" + Num(c) : width + L";" + Num(a) + L"~" + Num(b) + L";" + Num(c);
  } else if (kinds->IsQBan(id)) {
    GetQBanBG(id, a, b);
    // The rise is a height, not an elevation: no offset.
    text = width + L";" + Num(a + offset) + L";" + Num(b);
  } else if (kinds->IsYzBan(id)) {
    GetBanBG(id, a, b);
    text = width + L";" + Num(a + offset);
  } else if (kinds->IsXBan(id)) {
    GetBanBG(id, a, b);
    text = width + L";" + Num(a + offset) + L"~" + Num(b + offset) + L";" + s;
  } else {
    GetBanBG(id, a, b);
    text = width + L";" + Num(a + offset) + L";" + s;
  }
  return 1;
}

// A raft that cannot be read, or that names no component, gets no text: a slope of 0 and an
// empty elevation would be a size made up for it.
int CCompLogicBan::GetSizeInfoMtjc(AcDbObjectId id, CString& text) {
  AcGePoint3d p1(0, 0, 0), p2(0, 0, 0), p3(0, 0, 0);
  int comId = -1;
  if (!ReadPlanePoints<CQzAcMtjc>(id, p1, p2, p3, &comId) || comId < 0) return 0;
  double slope = 0.0;
  GetPlaneSlope(p1, p2, p3, slope);
  CString bottom;
  CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::TK_ParmType, L"jdibg", bottom);
  text = bottom + L";" + Num(slope);
  return 1;
}

int CCompLogicBan::GetSizeInfoLouTi(AcDbObjectId id, CString& text) {
  return SingleElevationText(id, text, &CCompLogicBan::GetLouTiBG);
}

int CCompLogicBan::GetSizeInfoTiBan(AcDbObjectId id, CString& text) {
  return SingleElevationText(id, text, &CCompLogicBan::GetTiBanBG);
}

int CCompLogicBan::GetSizeInfoDkw(AcDbObjectId id, CString& text) {
  const int comId = TKPubFun::GetComIdFromObjId(id);
  double offset = 0.0;
  if (comId < 0 || !DisplayOffset(comId, offset)) return 0;
  double top = 0.0, bottom = 0.0;
  GetDkwBG(id, top, bottom);
  text = Num(bottom + offset) + L";" + Num(top + offset);
  return 1;
}

int CCompLogicBan::GetPlaneSlope(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                 double& slope) {
  if (QzFun::geo::IsSameLine(p1, p2, p3, 0.001)) return 0;
  const AcGeVector3d n = AcGePlane(p1, p2, p3).normal();
  const AcGeVector3d up(0, 0, 1);
  // The inclination, whichever way the normal points (the points may run either way round).
  double angle = qzcommon::GetRationalAngle(n.angleTo(up, n.crossProduct(up)));
  constexpr double kPi = 3.141592653589793;
  if (angle >= kPi) angle -= kPi;
  slope = qzcommon::GetAbs(std::tan(angle));
  return 1;
}

int CCompLogicBan::GetBanJinOfEnt(AcDbObjectId id, AcDbObjectIdArray& rebars) {
  AcDbDatabase* db = QzFun::ent::GetDbFromId(id);
  QZData_Im::CDataOP store(DATA_NAME::BanOfGjModel, db);
  store.GetDataFromObj(id);
  AcArray<AcDbHandle> handles;
  store.GetHandleArr(1, handles);
  for (const AcDbHandle& handle : handles) {
    AcDbObjectId listed;
    if (!db || db->getAcDbObjectId(listed, false, handle) != Acad::eOk || !QzFun::ent::IsObjectValid(listed)) continue;
    if (QzFun::ent::IsKindOf(listed, CQzAcBanJin::desc()))
      rebars.append(listed);
    else
      acutPrintf(L"\n 板板筋句柄出现重叠:%s", QzFun::cad::Handle2Str(handle).GetString());
  }
  return 0;
}
