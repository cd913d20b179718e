// Excavations, basement ranges, ridge lines and haunches for the data transport:
// their parameter objects (they have no property list).
#include <memory>

#include "frame/TypedOpenGuard.h"
#include "integration/TransportBanProp.h"
#include "suite/QzArxCore/plseg_dir.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCalcParm/area_parm.h"
#include "suite/QzCalcParm/dot_parm.h"
#include "suite/QzEntBase/entities.h"

#define OPEN_HERE CString(), 0

CDkwParm* CTransportBanProp::CreateDkwParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CDkwParm>();
  TQzAcDbOpenAcTion<CQzAcDkw> guard;
  CQzAcDkw* dkw = nullptr;
  if (guard.OpenObject(dkw, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return nullptr;
  parm->gzmkWidth = dkw->GetGZMK();
  CArray<CDkwEdgeInfo> infos;
  // An excavation whose widened outline cannot be made still gives what it has.
  dkw->GetGzmkBoundEdgeInfo(parm->gzmkOutline, infos);
  for (INT_PTR i = 0; i < infos.GetSize(); ++i) parm->edgeInfos.Add(infos[i]);
  dkw->GetBound(parm->outline);
  return parm.release();
}

CBaseRoomParm* CTransportBanProp::CreateBaseRoomParm(int, AcDbObjectId id) {
  TQzAcDbOpenAcTion<CQzAcBaseRoom> guard;
  CQzAcBaseRoom* room = nullptr;
  if (guard.OpenObject(room, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return nullptr;
  return new CBaseRoomParm();
}

CWjxParm* CTransportBanProp::CreateWjxParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CWjxParm>();
  TQzAcDbOpenAcTion<CQzAcWjx> guard;
  CQzAcWjx* wjx = nullptr;
  if (guard.OpenObject(wjx, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return nullptr;
  wjx->GetEntData(parm->GetEntData());
  return parm.release();
}

CJiaye_LBParm* CTransportBanProp::CreateJiaYe_LBParm(int, AcDbObjectId id) {
  auto parm = std::make_unique<CJiaye_LBParm>();
  AcDbPolyline centre;
  {
    TQzAcDbOpenAcTion<CQzAcJiaYe_LB> guard;
    CQzAcJiaYe_LB* haunch = nullptr;
    if (guard.OpenObject(haunch, id, AcDb::kForRead, false, OPEN_HERE) != Acad::eOk) return nullptr;
    parm->SetComId(haunch->GetComId());
    int comType = 0;
    haunch->GetComtype(comType);
    parm->SetComtype(static_cast<short>(comType));
    parm->SetHandle(id.handle());
    haunch->GetPolyCent(centre);
  }
  AcGeVector3d direction;
  if (GetFirstSegDir(centre, direction)) {
    QzPoly::AssignPoly(centre, parm->centreLine);
    parm->direction = direction;
  }
  return parm.release();
}

int CTransportBanProp::GetFirstSegDir(const AcDbPolyline& polyline, AcGeVector3d& direction) {
  // A line of one vertex (or none) has no segment to give a direction.
  if (polyline.numVerts() < 2) return 0;
  AcGePoint3d start;
  AcGePoint2d next;
  polyline.getPointAt(0, start);
  polyline.getPointAt(1, next);
  double bulge = 0.0;
  polyline.getBulgeAt(0, bulge);
  AcGeVector2d dir;
  if (!QzFun::geo::GetDirectOfPlSeg(start, AcGePoint3d(next.x, next.y, 0.0), bulge, start, dir))
    return 0;
  dir.normalize(AcGeContext::gTol);
  direction = AcGeVector3d(dir.x, dir.y, 0.0);
  return 1;
}
