// The ridge-line operation behind the suite's generic editing: its elevation, the height of its
// highest vertex.
#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "suite/QzEntBase/wjx.h"

int CWjxOpBase::GetBG(AcDbObjectId id, double& bg) {
  AcGePoint3dArray vertices;
  // The suite's diagnostics name no source for the ridge line's read.
  if (!BanOp::Open<CQzAcWjx>(id, AcDb::kForRead, [&](CQzAcWjx* ridge) { ridge->GetVertexAll(vertices); }, CString(),
                             std::source_location()))
    return 0;
  if (vertices.isEmpty()) return 0;
  int highest = 0;
  for (int i = 1; i < vertices.length(); ++i)
    if (vertices[i].z > vertices[highest].z) highest = i;
  bg = vertices[highest].z;
  return 1;
}

int CWjxOpBase::SetBG(AcDbObjectId, double) { return 0; }
