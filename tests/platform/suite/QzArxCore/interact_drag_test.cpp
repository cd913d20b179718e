// Turning entities about a point: by a typed angle or a picked direction, kept by Enter, left by
// Esc, and refused without an entity to turn.
#include "suite/QzArxCore/interact_drag.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"

namespace {

using interact_test::InteractTest;

// Feeds one scripted answer to the rotation prompt and reads the polyline's corners back from the
// drawing. The returned status and the final geometry are checked together, because Enter and Esc
// leave the same shape and differ only in status. A last test makes sure that a list without a
// live entity is refused before anything is asked.
class DragTest : public InteractTest {
 protected:
  AcGePoint2d Vertex(const AcDbObjectId& id, unsigned i) {
    AcDbPolyline* pl = nullptr;
    AcGePoint2d p;
    if (acdbOpenObject(pl, id, AcDb::kForRead) == Acad::eOk) {
      pl->getPointAt(i, p);
      pl->close();
    }
    return p;
  }
};

TEST_F(DragTest, AnswerDecidesTheTurnAndTheStatus) {
  // The picked point (-50, 50) lies at 135 degrees from the base point, so (1000, 0) goes to 1000
  // * (cos 135, sin 135) = (-707.1068, 707.1068).
  struct Case {
    const char* name;
    const wchar_t* answer;
    int status;
    AcGePoint2d corner;  // where (1000, 0) ends up, turned about (0, 0)
  } cases[] = {
      {"typed degrees", L"90", RTNORM, AcGePoint2d(0, 1000)},
      {"picked direction", L"-50,50", RTNORM, AcGePoint2d(-707.1068, 707.1068)},
      {"Enter keeps it", L"", RTNORM, AcGePoint2d(1000, 0)},
      {"Esc leaves it", L"*cancel*", RTCAN, AcGePoint2d(1000, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId rect = Poly(Rect(0, 0, 1000, 500));
    Answers({c.answer});
    EXPECT_EQ(CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray{rect}, AcGePoint3d(0, 0, 0)), c.status);
    // Vertex 1 is the corner at (1000, 0), since Rect starts at its first corner and goes along x.
    // The tolerance of 1e-3 allows for the expected values being rounded to four decimals.
    EXPECT_TRUE(Vertex(rect, 1).isEqualTo(c.corner, AcGeTol(1e-3, 1e-9))) << Vertex(rect, 1).x << "," << Vertex(rect, 1).y;
    EXPECT_TRUE(Vertex(rect, 0).isEqualTo(AcGePoint2d(0, 0))) << "the base point stays";
    QzFun::ent::Erase(rect);
  }
  EXPECT_NE(transcript.find("指定旋转角度<0>:"), std::string::npos);
}

TEST_F(DragTest, NothingToTurnAsksNothing) {
  const AcDbObjectId gone = Poly(Rect(0, 0, 10, 10));
  QzFun::ent::Erase(gone);
  // With no lines to give, a single prompt would set ranOut, so the last check proves nothing was
  // asked.
  Answers({});
  EXPECT_EQ(CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray{gone}, AcGePoint3d(0, 0, 0)), RTERROR);
  EXPECT_EQ(CQzDrag::DbObjDragGen_Rotate(AcDbObjectIdArray{}, AcGePoint3d(0, 0, 0)), RTERROR);
  EXPECT_FALSE(answers->ranOut);
}

}  // namespace
