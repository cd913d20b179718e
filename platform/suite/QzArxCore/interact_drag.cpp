// Turning entities about a point with one drag answer.
#include "suite/QzArxCore/interact_drag.h"

#include <vector>

#include "arx/acad.h"
#include "arx/db/entity.h"
#include "arx/ed/jig.h"
#include "arx/ge/matrix3d.h"

namespace {

class CRotateJig : public AcEdJig {
 public:
  explicit CRotateJig(const AcGePoint3d& base) : base_(base) {
    setDispPrompt(L"\n指定旋转角度<0>:");
    setUserInputControls(kNullResponseAccepted);
  }
  DragStatus sampler() override { return acquireAngle(angle_, base_); }
  Adesk::Boolean update() override { return Adesk::kTrue; }
  AcDbEntity* entity() const override { return nullptr; }
  double Angle() const { return angle_; }

 private:
  AcGePoint3d base_;
  double angle_ = 0.0;
};

bool Writable(const AcDbObjectId& id) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) return false;
  ent->close();
  return true;
}

}  // namespace

int CQzDrag::DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base) {
  std::vector<AcDbObjectId> turnable;
  for (const AcDbObjectId& id : ids)
    if (Writable(id)) turnable.push_back(id);
  if (turnable.empty()) return RTERROR;

  CRotateJig jig(base);
  const AcEdJig::DragStatus status = jig.drag();
  if (status == AcEdJig::kCancel) return RTCAN;
  if (status == AcEdJig::kNull) return RTNORM;
  if (status != AcEdJig::kNormal) return RTERROR;
  if (jig.Angle() == 0.0) return RTNORM;

  const AcGeMatrix3d turn = AcGeMatrix3d::rotation(jig.Angle(), AcGeVector3d::kZAxis, base);
  for (const AcDbObjectId& id : turnable) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
    ent->transformBy(turn);
    ent->close();
  }
  return RTNORM;
}
