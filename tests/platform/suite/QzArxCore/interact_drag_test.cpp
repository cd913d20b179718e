// The rotation drag: an angle typed or a point's direction turns the entities about the base
// point; Enter and Esc leave them as they were.
#include "suite/QzArxCore/interact_drag.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzEntBase/stair.h"

namespace {

using interact_test::InteractTest;

class DragTest : public InteractTest {};

TEST_F(DragTest, TurnsAboutTheBasePointByTheAngleGiven) {
  struct Case {
    const wchar_t* answer;
    int status;
    AcGePoint3d insert;
    AcGeVector3d x;
  };
  const Case cases[] = {
      {L"90", RTNORM, AcGePoint3d(1000, 2000, 0), AcGeVector3d(0, 1, 0)},
      {L"0,1000", RTNORM, AcGePoint3d(0, 1000, 0), AcGeVector3d(-1, 0, 0)},  // a point due west: 180 degrees
      {L"", RTNONE, AcGePoint3d(2000, 1000, 0), AcGeVector3d(1, 0, 0)},
      {L"*cancel*", RTCAN, AcGePoint3d(2000, 1000, 0), AcGeVector3d(1, 0, 0)},
  };
  for (const Case& c : cases) {
    auto* stair = new CQzAcLouTi();
    stair->SetInsertPt(AcGePoint3d(2000, 1000, 0));
    const AcDbObjectId id = Component(stair, 1);
    const AcDbObjectId line = Line(2000, 1000, 3000, 1000);
    Answers({c.answer});
    EXPECT_EQ(CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray{id, line}, AcGePoint3d(1000, 1000, 0)), c.status)
        << WideToUtf8(c.answer);
    CQzAcLouTi* placed = nullptr;
    ASSERT_EQ(acdbOpenObject(placed, id, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(placed->GetInsertPt().isEqualTo(c.insert)) << WideToUtf8(c.answer);
    EXPECT_TRUE(placed->GetVctX().isEqualTo(c.x)) << WideToUtf8(c.answer);
    placed->close();
    AcDbLine* turned = nullptr;
    ASSERT_EQ(acdbOpenObject(turned, line, AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(turned->startPoint().isEqualTo(c.insert)) << "every entity turns alike";
    turned->close();
  }
  EXPECT_EQ(CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray(), AcGePoint3d()), RTERROR);
}

}  // namespace
