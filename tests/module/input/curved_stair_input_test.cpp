// The arched slab's two points, the spherical slab, stair and stair-slab jigs, and the stair
// and stair slab placed at a point and turned: what each leaves in the drawing on every ending.
#include <functional>
#include <string>
#include <vector>

#include "input/CADInterCmnBan.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzEntBase/entities.h"

namespace {

using interact_test::InteractTest;

// Components 5 and 9 have NULL in the last column and their entities are expected on a default
// layer, while 6 and 10 name a layer of their own. Stair 8 names one too, yet its case expects
// layer 0, the current one.
const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
    L"INSERT INTO components VALUES (5, 405, 'QB-1', 1, NULL), (6, 405, 'QB-2', 1, 'QZ_球板二'),"
    L" (8, 403, 'LT-1', 1, 'QZ_楼梯'), (9, 408, 'TB-1', 1, NULL), (10, 408, 'TB-2', 1, 'QZ_梯板二');"
    L"INSERT INTO component_attributes VALUES (5, 'zj', '4000'), (5, 'gg', '500'), (6, 'zj', '3000'),"
    L" (8, 'kd', '1200'), (8, 'cd', '3000'), (9, 'kd', '1200'), (9, 'cd', '2000');";

class CurvedStairInputTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    CString error;
    // A failed load is fatal here, so the test body does not run against a project without
    // components.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(kProject, error)) << WideToUtf8(error.GetString());
    CTKComponentManager::Instance()->SetCurFloorID(1);
  }
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  // Sets the current component and then queues the answers, both before the input call that uses
  // them. The tests pass -1 for no current component.
  void Use(int comId, std::initializer_list<std::wstring> lines) {
    CTKComponentManager::Instance()->SetCurComID(comId);
    Answers(lines);
  }
  // Bound when the fixture is built, which is before SetUp loads the project. It must not be used
  // once TearDown has released the instance; the next test has a new fixture and asks for the
  // instance again.
  CCADInterCmnBan& input = *CCADInterCmnBan::Instance();
};

TEST_F(CurvedStairInputTest, ArchedSlabPointsAreRefusedWhenTooClose) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    int status;
  };
  // The first two cases close in on the limit from both sides: points 1.0 apart are accepted and
  // points 0.5 apart are refused.
  const Case cases[] = {
      {"1.0 apart", {L"100,100", L"101,100"}, RTNORM},
      {"0.5 apart", {L"100,100", L"100.5,100"}, RTERROR},
      {"Esc at the start", {L"*cancel*"}, RTCAN},
      {"Enter at the end", {L"100,100", L""}, RTNONE},
  };
  for (const Case& c : cases) {
    // The cases share one transcript. Without the clearing, the refusal printed in the second case
    // would still be found in the two after it.
    transcript.clear();
    Answers(c.answers);
    AcGePoint3d start(-1, -1, -1), end(-1, -1, -1);
    EXPECT_EQ(input.InputGBanPts(start, end), c.status) << c.name;
    EXPECT_EQ(transcript.find("起始点与终止点过于靠近,不能形成拱板") != std::string::npos, c.status == RTERROR) << c.name;
    if (c.status == RTNORM) {
      EXPECT_TRUE(start.isEqualTo(AcGePoint3d(100, 100, 0)));
      EXPECT_TRUE(end.isEqualTo(AcGePoint3d(101, 100, 0)));
    } else {
      // In the 0.5 and Enter cases a start point was given, yet it must not reach the caller
      // unless both points hold.
      EXPECT_TRUE(start.isEqualTo(AcGePoint3d(-1, -1, -1))) << c.name;
    }
  }
}

TEST_F(CurvedStairInputTest, JigsPlaceOneEntityOfTheCurrentComponentOrNothing) {
  using Jig = std::function<int(AcDbObjectId&, AcGePoint3d&)>;
  // The spherical slab's jig hands back no point, so the wrapper drops that argument and the loop
  // below checks the slab by its centre instead.
  const Jig qban = [this](AcDbObjectId& id, AcGePoint3d&) { return input.JigQBan(id); };
  const Jig louti = [this](AcDbObjectId& id, AcGePoint3d& pt) { return input.JigLouTi(id, pt); };
  const Jig tiban = [this](AcDbObjectId& id, AcGePoint3d& pt) { return input.JigTiBan(id, pt); };
  struct Case {
    const char* name;
    Jig jig;
    int comId;
    std::wstring answer;
    const wchar_t* layer;  // nullptr: nothing placed
  };
  const Case cases[] = {
      {"spherical slab on the default layer", qban, 5, L"3000,2000", L"QZ_球板"},
      {"spherical slab on its component's layer", qban, 6, L"3000,2000", L"QZ_球板二"},
      {"stair on the current layer", louti, 8, L"3000,2000", L"0"},
      {"stair slab on the default layer", tiban, 9, L"3000,2000", L"QZ_梯板"},
      {"stair slab on its component's layer", tiban, 10, L"3000,2000", L"QZ_梯板二"},
      {"Esc in the spherical slab's jig", qban, 5, L"*cancel*", nullptr},
      {"Esc in the stair's jig", louti, 8, L"*cancel*", nullptr},
      {"Esc in the stair slab's jig", tiban, 9, L"*cancel*", nullptr},
      {"no current component: no spherical slab", qban, -1, L"3000,2000", nullptr},
      {"no current component: no stair slab", tiban, -1, L"3000,2000", nullptr},
  };
  for (const Case& c : cases) {
    Use(c.comId, {c.answer});
    AcDbObjectId id;
    AcGePoint3d pt;
    const int placed = c.jig(id, pt);
    // The jig's own result is a count-like 1 or 0, unlike the RT codes of the other inputs in this
    // file.
    EXPECT_EQ(placed, c.layer ? 1 : 0) << c.name;
    if (!c.layer) {
      EXPECT_TRUE(id.isNull()) << c.name;
      EXPECT_TRUE(Live().isEmpty()) << c.name << ": something was left in the drawing";
      continue;
    }
    // The comparison is with the whole live list, so a leftover helper entity fails as surely as a
    // missing one. It relies on each case erasing what it placed.
    ASSERT_EQ(Live(), AcDbObjectIdArray{id}) << c.name;
    CQzAcEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(e->GetComId(), c.comId) << c.name;
    EXPECT_EQ(e->layerName(), CString(c.layer)) << c.name;
    // The cast sorts the cases: stair and stair slab are point entities with an insertion point
    // and a direction, and the spherical slab takes the other branch.
    if (const CQzAcDotEnt* dot = CQzAcDotEnt::cast(e)) {
      EXPECT_TRUE(pt.isEqualTo(AcGePoint3d(3000, 2000, 0))) << c.name;
      EXPECT_TRUE(dot->GetInsertPt().isEqualTo(pt)) << c.name;
      EXPECT_TRUE(dot->GetVctX().isEqualTo(AcGeVector3d(1, 0, 0))) << c.name;
    } else {
      EXPECT_TRUE(CQzAcQBan::cast(e)->GetCenter().isEqualTo(AcGePoint3d(3000, 2000, 0))) << c.name;
      EXPECT_TRUE(e->color().isByLayer()) << c.name;
    }
    // Closed before it is erased, since an entity still open for reading cannot be opened for
    // writing.
    e->close();
    QzFun::ent::Erase(id);
  }
}

TEST_F(CurvedStairInputTest, PlacedAtAPointAndTurnedTheLabelFollowsOnlyATurn) {
  struct Case {
    const char* name;
    bool slab;
    std::wstring turn;
    int status;
  };
  // A turn of 90 takes the X direction from (1, 0, 0) to (0, 1, 0). The cancelled turn has to
  // leave (1, 0, 0).
  const Case cases[] = {
      {"stair turned", false, L"90", RTNORM},
      {"stair slab turned", true, L"90", RTNORM},
      {"turn cancelled", false, L"*cancel*", RTCAN},
  };
  for (const Case& c : cases) {
    Use(c.slab ? 9 : 8, {L"3000,2000", c.turn});
    const int status = c.slab ? input.InsertTiBanRotate() : input.InsertLouTiRotate();
    EXPECT_EQ(status, c.status) << c.name;
    const AcDbObjectIdArray live = Live();
    // Cancelling the turn does not undo the placing, so one entity is expected in all three cases.
    ASSERT_EQ(live.length(), 1) << c.name << ": the entity stays as made";
    CQzAcDotEnt* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, live[0], AcDb::kForRead), Acad::eOk);
    const bool turned = c.status == RTNORM;
    EXPECT_TRUE(e->GetVctX().isEqualTo(turned ? AcGeVector3d(0, 1, 0) : AcGeVector3d(1, 0, 0))) << c.name;
    // The label height tells whether the step after the turn ran: 100 once the turn is done, 300
    // when it is cancelled.
    EXPECT_DOUBLE_EQ(e->GetTextHeight(), turned ? 100.0 : 300.0) << c.name;
    e->close();
    QzFun::ent::Erase(live[0]);
  }
  // Here the cancel comes at the point, before anything is made. The status is RTCAN just as for a
  // cancelled turn, so the status alone does not tell a caller whether an entity was left behind.
  Use(8, {L"*cancel*"});
  EXPECT_EQ(input.InsertLouTiRotate(), RTCAN);
  EXPECT_TRUE(Live().isEmpty());
}

}  // namespace
