// Appending within the coordinate limit, an entity's outline as an area, the entities of one
// component, and the colour marks of the step displays.
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

#include <memory>

#include "arx/ed/editor_session.h"

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzEntBase/ban.h"

namespace {

using interact_test::InteractTest;

// Checks the kernel's helpers for single entities, and above all that nothing beyond the
// coordinate limit of 1e9 stays in the drawing. The limit is tried at three moments: when an
// entity is appended, when a changed entity is closed, and when the command that changed it ends.
// The case tables state what should be kept; each test then reads the entity back from the
// drawing, and the two undo tests also look in the transcript for the refusal.
class TkPubFunEntTest : public InteractTest {
 protected:
  AcDbObjectId Slab(int comId, double x0, double x1) {
    auto* ban = new CQzAcBan();
    EXPECT_TRUE(ban->SetBound(Rect(x0, 0, x1, 1000)));
    return Component(ban, comId);
  }
};

TEST_F(TkPubFunEntTest, TheOutlineAsAnAreaAttachedToTheEntity) {
  const AcDbObjectId slab = Slab(1, 0, 2000);
  CGeArea area;
  ASSERT_EQ(TKPubFun::GetBound(slab, area), 1);
  EXPECT_NEAR(area.GetArea(), 2000.0 * 1000.0, 1e-6);
  for (int i = 0; i < area.GetBorderCount(); ++i) EXPECT_EQ(area.GetBorder(i).GetAttachObj(), slab);
  CGeArea untouched;
  // A line gives no area, so the result is 0 and the area passed in stays empty.
  EXPECT_EQ(TKPubFun::GetBound(Line(0, 0, 10, 0), untouched), 0);
  EXPECT_TRUE(untouched.IsEmpty());
}

TEST_F(TkPubFunEntTest, NothingIsAppendedThatReachesBeyondTheCoordinateLimit) {
  struct Case {
    double x0, x1;
    int appended;
  };
  // Exactly 1e9 on both sides still counts as within, 1.0001e9 is just past it, and -1.5e9 shows
  // that the limit holds for negative values too. The last case is small in plan and fails only
  // through the plane point set below.
  for (const Case& c : {Case{-1e9, 1e9, 1}, Case{0, 1.0001e9, 0}, Case{-1.5e9, 0, 0}, Case{0, 1000, 0}}) {
    // The test owns the slab until the append succeeds. Only then is the pointer released and the
    // entity closed as one of the drawing's; a refused slab is still deleted here, and its id
    // stays null.
    auto ban = std::make_unique<CQzAcBan>();
    ASSERT_TRUE(ban->SetBound(Rect(c.x0, 0, c.x1, 1000)));
    // Within the limit in plan, but with a plane point the drawing file could not hold.
    if (c.x1 == 1000) ban->SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, 1.5e9));
    AcDbObjectId id;
    EXPECT_EQ(TKPubFun::AppendToDb(ban.get(), id, &db), c.appended) << c.x0 << " " << c.x1;
    if (c.appended) ban.release()->close();
    else EXPECT_TRUE(id.isNull());
  }
}

TEST_F(TkPubFunEntTest, AChangeBeyondTheCoordinateLimitIsUndoneWhenTheEntityIsClosed) {
  struct Case {
    const char* name;
    bool appended;  // changed right after the append, else after opening for write
    double z;
    bool kept;
  };
  const Case cases[] = {{"opened, within", false, 1e9, true},
                        {"opened, beyond", false, 1.0001e9, false},
                        {"appended, beyond", true, -2e9, false}};
  for (const Case& c : cases) {
    transcript.clear();
    auto* ban = new CQzAcBan();
    ASSERT_TRUE(ban->SetBound(Rect(0, 0, 1000, 1000)));
    ASSERT_TRUE(ban->SetComId(1));
    AcDbObjectId id;
    ASSERT_EQ(db.appendToModelSpace(id, ban), Acad::eOk);
    // The append leaves the entity open. Closing it and opening it again makes the change one to a
    // stored entity, which has former values to go back to; without this it is still part of the
    // append.
    if (!c.appended) {
      ban->close();
      ASSERT_EQ(acdbOpenObject(ban, id, AcDb::kForWrite), Acad::eOk);
    }
    const double before = ban->GetPtOn3().z;
    ban->SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, c.z));
    // The limit is checked at this close. SetPtOn itself takes the value.
    ban->close();
    const std::string refused = c.appended ? "is not added" : "keeps its former values";
    EXPECT_EQ(transcript.find(refused) != std::string::npos, !c.kept) << c.name << ": " << transcript;
    AcDbObjectPointer<CQzAcBan> read(id, AcDb::kForRead);
    // An entity refused straight after its append has no earlier state to return to, so it is
    // erased; opening it then fails and there is nothing more to compare.
    if (c.appended) {
      EXPECT_EQ(read.openStatus(), Acad::eWasErased) << c.name;
      continue;
    }
    ASSERT_EQ(read.openStatus(), Acad::eOk) << c.name;
    // The comparison is exact because the value is stored and read back, not computed: 1e9 must
    // return as 1e9, and the refused 1.0001e9 as the z read before the change.
    EXPECT_EQ(read->GetPtOn3().z, c.kept ? c.z : before) << c.name;
    EXPECT_TRUE(acdbFiledWithinLimit(*read.object())) << c.name;
  }
}

// Inside a command the check waits for the command's end: an entity changed at several opens is
// put back to what it held before the command's first change, and one the command added is erased.
TEST_F(TkPubFunEntTest, InACommandAChangeBeyondTheCoordinateLimitIsUndoneWhenTheCommandEnds) {
  struct Case {
    const char* name;
    bool added;      // added by the command itself
    double zFirst;   // the change at the first open
    double zSecond;  // the change at a second open
    bool kept;
  };
  const Case cases[] = {{"opened twice, within", false, 5e8, 1e9, true},
                        {"opened twice, beyond at the second", false, 5e8, 2e9, false},
                        {"added, grown beyond at a second open", true, 5e8, -2e9, false}};
  for (const Case& c : cases) {
    transcript.clear();
    auto* ban = new CQzAcBan();
    ASSERT_TRUE(ban->SetBound(Rect(0, 0, 1000, 1000)));
    ASSERT_TRUE(ban->SetComId(1));
    AcDbObjectId id;
    // An entity that is to count as already there is appended and closed before the command
    // begins, so that the command sees only its changes.
    if (!c.added) {
      ASSERT_EQ(db.appendToModelSpace(id, ban), Acad::eOk);
      ban->close();
    }
    // The third plane point lies at z = 0 before the command. In the refused case the first
    // change, 5e8, was within the limit, yet 0 is expected back and not 5e8, since the whole
    // command is undone for this entity.
    const double before = 0.0;
    ASSERT_TRUE(AcEdSession::instance().beginCommand(L"TEST", 0));
    if (c.added) {
      ASSERT_EQ(db.appendToModelSpace(id, ban), Acad::eOk);
    } else {
      ASSERT_EQ(acdbOpenObject(ban, id, AcDb::kForWrite), Acad::eOk);
    }
    ban->SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, c.zFirst));
    ban->close();
    ASSERT_EQ(acdbOpenObject(ban, id, AcDb::kForWrite), Acad::eOk);
    ban->SetPtOn(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), AcGePoint3d(0, 1000, c.zSecond));
    ban->close();
    // Both closes have passed and the second value may already be beyond the limit, but nothing
    // may be reported until endCommand.
    EXPECT_EQ(transcript.find("coordinate limit"), std::string::npos) << c.name << ": told before the end";
    AcEdSession::instance().endCommand();
    const std::string refused = c.added ? "is not added" : "keeps its former values";
    EXPECT_EQ(transcript.find(refused) != std::string::npos, !c.kept) << c.name << ": " << transcript;
    AcDbObjectPointer<CQzAcBan> read(id, AcDb::kForRead);
    if (c.added && !c.kept) {
      EXPECT_EQ(read.openStatus(), Acad::eWasErased) << c.name;
      continue;
    }
    ASSERT_EQ(read.openStatus(), Acad::eOk) << c.name;
    EXPECT_EQ(read->GetPtOn3().z, c.kept ? c.zSecond : before) << c.name;
    EXPECT_TRUE(acdbFiledWithinLimit(*read.object())) << c.name;
  }
}

TEST_F(TkPubFunEntTest, TheEntitiesOfOneComponentInTheirOrder) {
  const AcDbObjectId a = Slab(2, 0, 100), b = Slab(1, 200, 300), c = Slab(2, 400, 500), line = Line(0, 0, 1, 1);
  AcArray<AcDbObjectId> out;
  // The result follows the order of the list passed in, c before a, although a was created first.
  // The line has no component and b belongs to component 1, so both drop out.
  EXPECT_EQ(TKPubFun::GetObjsOfComId(AcArray<AcDbObjectId>{line, c, b, a}, 2, out), 2);
  EXPECT_EQ(out, (AcArray<AcDbObjectId>{c, a}));
}

TEST_F(TkPubFunEntTest, AColourMarkAndBackToTheLayersColour) {
  const AcDbObjectId line = Line(0, 0, 10, 0);
  // Opens the line anew for each look and closes it again, since an entity left open for read
  // could not be opened for write by the next colour call.
  auto colour = [&] {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, line, AcDb::kForRead), Acad::eOk);
    const int index = e->colorIndex();
    e->close();
    return index;
  };
  EXPECT_EQ(TKPubFun::SetEntColor(line, 2), 1);
  EXPECT_EQ(colour(), 2);
  // Index 0 means by block and 256 by layer; neither is a colour of its own, so both are refused
  // as marks and the 2 stays. Going back to the layer's colour is left to SetDefaultColor, which
  // does set 256.
  EXPECT_EQ(TKPubFun::SetEntColor(line, 0), 0);
  EXPECT_EQ(TKPubFun::SetEntColor(line, 256), 0);
  EXPECT_EQ(colour(), 2);
  EXPECT_EQ(TKPubFun::SetDefaultColor(line), 1);
  EXPECT_EQ(colour(), 256);
}

}  // namespace
