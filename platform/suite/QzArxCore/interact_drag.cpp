// The rotation drag: a jig that shows the first entity turned while the angle is asked.
#include "suite/QzArxCore/interact_drag.h"

#include <memory>

#include "arx/acad.h"
#include "arx/db/entity.h"
#include "arx/ed/jig.h"
#include "arx/ge/matrix3d.h"

namespace {

AcGeMatrix3d TurnAbout(const AcGePoint3d& base, double angle) {
  return AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, base);
}

class CRotateJig : public AcEdJig {
 public:
  CRotateJig(const AcDbObjectId& shown, const AcGePoint3d& base) : shown_(shown), base_(base) {}

  DragStatus sampler() override {
    setUserInputControls(kNullResponseAccepted);
    return acquireAngle(angle_, base_);
  }
  Adesk::Boolean update() override {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, shown_, AcDb::kForRead) != Acad::eOk) return false;
    AcDbEntity* copy = nullptr;
    if (ent->getTransformedCopy(TurnAbout(base_, angle_), copy) == Acad::eOk) preview_.reset(copy);
    ent->close();
    return true;
  }
  AcDbEntity* entity() const override { return preview_.get(); }
  double angle() const { return angle_; }

 private:
  AcDbObjectId shown_;
  AcGePoint3d base_;
  double angle_ = 0.0;
  std::unique_ptr<AcDbEntity> preview_;
};

}  // namespace

int CQzDrag::DbObjDragGen_Rotate(const AcDbObjectIdArray& ids, const AcGePoint3d& base) {
  if (ids.isEmpty()) return RTERROR;
  CRotateJig jig(ids.first(), base);
  jig.setDispPrompt(L"\n指定旋转角度:");
  const AcEdJig::DragStatus status = jig.drag();
  if (status == AcEdJig::kNull) return RTNONE;
  if (status != AcEdJig::kNormal) return RTCAN;
  const AcGeMatrix3d turn = TurnAbout(base, jig.angle());
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForWrite) != Acad::eOk) continue;
    ent->transformBy(turn);
    ent->close();
  }
  return RTNORM;
}
