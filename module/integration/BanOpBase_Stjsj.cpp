// The sump-pit operation behind the suite's generic editing: the outline the suite takes of a
// pit, the refresh after a change and the raft each single pit lies on.
#include "arx/db/polyline.h"
#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/stjsj.h"

namespace {

// The height of the label the pit gets back.
constexpr double kLabelHeight = 100.0;

}  // namespace

int CSTJSJOpBase::GetBoundary(AcDbObjectId id, AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  int result = 0;
  BanOp::Open<CQzAcSTJSJ>(id, AcDb::kForRead, [&](CQzAcSTJSJ* pit) {
    const int n = pit->GetSingleJSJNum();
    AcDbPolyline first;
    if (n <= 0 || !pit->GetPolyline(0, first)) return;
    if (n == 1) {
      for (unsigned int i = 0; i < first.numVerts(); ++i) {
        AcGePoint2d p;
        double bulge = 0.0;
        first.getPointAt(i, p);
        first.getBulgeAt(i, bulge);
        points.append(AcGePoint3d(p.x, p.y, 0.0));
        bulges.append(bulge);
      }
      result = 1;
      return;
    }
    AcDbExtents box;
    first.getGeomExtents(box);
    for (int j = 1; j < n; ++j) {
      AcDbPolyline outline;
      AcDbExtents more;
      if (pit->GetPolyline(j, outline) && outline.getGeomExtents(more) == Acad::eOk) box.addExt(more);
    }
    const AcGePoint3d& lo = box.minPoint();
    const AcGePoint3d& hi = box.maxPoint();
    for (const AcGePoint3d& corner : {AcGePoint3d(lo.x, lo.y, 0), AcGePoint3d(hi.x, lo.y, 0), AcGePoint3d(hi.x, hi.y, 0),
                                      AcGePoint3d(lo.x, hi.y, 0)}) {
      points.append(corner);
      bulges.append(0.0);
    }
    result = 1;
  });
  return result;
}

int CSTJSJOpBase::UpDateFromDbImp(AcDbObjectId id, int flags) {
  if (!IsMyEntity(id)) return 0;
  int result = 0;
  if (flags & 3) result = CCompLogicBan::Instance()->UpdateSTJSJFromCom(id);
  if (flags & 4) {
    if (!BanOp::Open<CQzAcSTJSJ>(id, AcDb::kForWrite, [](CQzAcSTJSJ* pit) { pit->InitTextPosition(kLabelHeight); }))
      return 0;
    result = 1;
  }
  return result;
}

void CSTJSJOpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& pits, const AcArray<AcDbObjectId>& others) {
  CCompLogicBan::Instance()->UpdateSTJSJHosts(pits, others);
}
