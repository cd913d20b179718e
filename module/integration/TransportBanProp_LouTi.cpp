// Stairs and stair slabs for the data transport: their placement (base point at
// the elevation the logic gives, rotation, mirroring) as a property list and as
// CLouTiParm and CTiBanParm.
#include <memory>

#include "frame/TypedOpenGuard.h"
#include "integration/TransportBanProp.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCalcParm/dot_parm.h"
#include "suite/QzEntBase/entities.h"

#define OPEN_HERE CString(L"TransportBanProp"), __LINE__

namespace {

// What the calculation takes of a placed stair or stair slab.
struct Placement {
  AcGePoint3d base;
  double rotation = 0.0;
  int mirrored = 0;
  AcGeMatrix3d mirror;
  AcGeVector3d vctY;
};

// Reads the entity as T and takes its elevation from the logic; false when it cannot be opened
// as T.
template <class T>
bool ReadPlacement(AcDbObjectId id, void (CCompLogicBan::*elevationOf)(AcDbObjectId, double&), Placement& out) {
  {
    TQzAcDbOpenAcTion<T> guard;
    T* ent = nullptr;
    if (guard.OpenObject(ent, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return false;
    out.base = ent->GetInsertPt();
    out.rotation = ent->GetRotateAngle();
    out.mirrored = ent->GetMirrorMatrix(out.mirror);
    out.vctY = ent->GetVctY();
  }
  double elevation = 0.0;
  (CCompLogicBan::Instance()->*elevationOf)(id, elevation);
  out.base.z = elevation;
  return true;
}

// The keys of a stair and a stair slab alike.
void PutPlacement(const Placement& p, CPropVariants& props) {
  props.AddValue(L"BASEPT///", p.base);
  props.AddValue(L"rotateAngle///", p.rotation);
  props.AddValue(L"bMirror///", p.mirrored);
}

// The Y direction of an unmirrored stair, as its mirror turns it.
AcGeVector3d MirroredY(const Placement& p) {
  AcGeVector3d y(0, 1, 0);
  y.transformBy(p.mirror);
  return y;
}

}  // namespace

int CTransportBanProp::GetLouTiComProp(AcDbObjectId id, CPropVariants& props) {
  Placement p;
  if (!ReadPlacement<CQzAcLouTi>(id, &CCompLogicBan::GetLouTiBG, p)) return 0;
  PutPlacement(p, props);
  if (p.mirrored) {
    props.AddValue(L"vctPerpY///", MirroredY(p));
    props.AddValue(L"MATRIX", p.mirror);
  }
  return 1;
}

int CTransportBanProp::GetTiBanComProp(AcDbObjectId id, CPropVariants& props) {
  Placement p;
  if (!ReadPlacement<CQzAcTiBan>(id, &CCompLogicBan::GetTiBanBG, p)) return 0;
  PutPlacement(p, props);
  props.AddValue(L"vctPerpY///", p.vctY);
  return 1;
}

CLouTiParm* CTransportBanProp::CreateLouTiParm(int, AcDbObjectId id) {
  Placement p;
  if (!ReadPlacement<CQzAcLouTi>(id, &CCompLogicBan::GetLouTiBG, p)) return nullptr;
  auto parm = std::make_unique<CLouTiParm>();
  parm->basePt = p.base;
  parm->rotateAngle = p.rotation;
  if (p.mirrored) parm->vctY = MirroredY(p);
  return parm.release();
}

CTiBanParm* CTransportBanProp::CreateTiBanParm(int, AcDbObjectId id) {
  Placement p;
  if (!ReadPlacement<CQzAcTiBan>(id, &CCompLogicBan::GetTiBanBG, p)) return nullptr;
  auto parm = std::make_unique<CTiBanParm>();
  parm->basePt = p.base;
  parm->rotateAngle = p.rotation;
  parm->vctY = p.vctY;
  return parm.release();
}
