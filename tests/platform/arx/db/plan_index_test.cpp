// The database's plan index against a scan of model space: after every kind of edit, the
// entities it gives for a rectangle are exactly those whose extents or drawing reach it, and
// those with nothing to measure, in model-space order.
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "arx/ed/entity_geometry.h"
#include "platform/arx/db/db_fixture.h"
#include "platform/arx/db/plan_test_entities.h"

namespace {

using plantest::Inside;
using plantest::Meets;
using plantest::ScanBox;

struct Answer {
  AcDbObjectIdArray ids;
  std::vector<bool> within;
};

Answer Index(AcDbDatabase& db, const AcDbPlanBox& r) {
  Answer a;
  db.modelSpaceIdsMeeting(r, a.ids, &a.within);
  return a;
}

// Every live model-space entity measured now, in order.
Answer Scan(AcDbDatabase& db, const AcDbPlanBox& r) {
  Answer a;
  AcDbObjectIdArray all;
  db.modelSpaceIds(all);
  for (const AcDbObjectId& id : all) {
    AcDbPlanBox box;
    const bool has = ScanBox(id, box);
    if (has && !Meets(box, r)) continue;
    a.ids.append(id);
    a.within.push_back(has && Inside(box, r));
  }
  return a;
}

std::string Text(const AcDbPlanBox& r) {
  return "rectangle " + std::to_string(r.minX) + "," + std::to_string(r.minY) + " " + std::to_string(r.maxX) + "," +
         std::to_string(r.maxY);
}

void ExpectAsScan(AcDbDatabase& db, const AcDbPlanBox& r, const std::string& when) {
  const Answer got = Index(db, r), want = Scan(db, r);
  EXPECT_EQ(got.ids, want.ids) << when << ", " << Text(r);
  EXPECT_EQ(got.within, want.within) << when << ", " << Text(r);
}

// The box held for each entity holds what a scan finds, and by no more than a hair.
constexpr double kHair = 1e-4;

void ExpectBoxesAsScan(AcDbDatabase& db, const std::string& when) {
  AcDbObjectIdArray all;
  db.modelSpaceIds(all);
  for (const AcDbObjectId& id : all) {
    AcDbPlanBox held, scanned;
    const bool has = acdbEntityPlanBox(id, held);
    ASSERT_EQ(has, ScanBox(id, scanned)) << when << ", handle " << WideToUtf8(id.handle().text().GetString());
    if (!has) continue;
    const AcDbPlanBox grown{scanned.minX - kHair, scanned.minY - kHair, scanned.maxX + kHair, scanned.maxY + kHair};
    EXPECT_TRUE(Inside(scanned, held) && Inside(held, grown)) << when;
  }
}

struct EditCase {
  const char* name;
  unsigned seed;
  int steps;
  // Weights of append, move, undo of the last move, erase, unerase, recolour, a move through
  // upgrade and downgrade of a read.
  std::vector<int> weights;
  // Entities in the drawing before the first answer: past a few thousand they are measured on
  // several threads.
  int initial = 40;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class PlanIndexEdits : public DbTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(PlanIndexEdits, AnswersAsAScanAfterEveryEdit) {
  const EditCase& c = GetParam();
  plantest::Editor editor(db, c.seed);
  for (int i = 0; i < c.initial; ++i) editor.Append();
  for (int step = 0; step < c.steps && !HasFailure(); ++step) {
    editor.Step(c.weights);
    const std::string when = "after edit " + std::to_string(step + 1);
    for (int q = 0; q < 4; ++q) ExpectAsScan(db, editor.Rect(), when);
    if (step % 10 == 9) ExpectBoxesAsScan(db, when);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edits, PlanIndexEdits,
    ::testing::Values(EditCase{"appends", 11, 60, {1, 0, 0, 0, 0, 0, 0}},
                      EditCase{"moves_and_moves_taken_back", 12, 120, {1, 4, 2, 0, 0, 1, 0}},
                      EditCase{"moves_through_upgrade_and_downgrade", 13, 80, {1, 0, 1, 0, 0, 0, 4}},
                      EditCase{"erase_and_unerase", 14, 120, {1, 1, 0, 3, 3, 0, 0}},
                      EditCase{"every_edit", 15, 200, {2, 2, 1, 1, 1, 1, 1}},
                      EditCase{"every_edit_again", 16, 200, {2, 2, 1, 1, 1, 1, 1}},
                      EditCase{"every_edit_in_a_large_drawing", 17, 40, {2, 2, 1, 1, 1, 1, 1}, 6000}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

using PlanIndexTest = DbTest;

TEST_F(PlanIndexTest, OnlyTheClassItselfVouchesForMeasuringAlone) {
  // The labelled line is a line that draws more: measured beside others only if it says so.
  EXPECT_TRUE(AcDbLine().measuresAlone());
  EXPECT_TRUE(AcDbCircle().measuresAlone());
  EXPECT_FALSE(VkLabelledLine().measuresAlone());
  EXPECT_FALSE(VkBlank().measuresAlone());
}

TEST_F(PlanIndexTest, RectangleThatIsNotFiniteGivesEveryEntity) {
  const AcDbObjectId a = addLine(0, 0, 10, 0), b = addLine(500, 500, 510, 500);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const AcDbPlanBox& r : {AcDbPlanBox{nan, 0, 10, 10}, AcDbPlanBox{0, 0, std::numeric_limits<double>::infinity(), nan}}) {
    const Answer got = Index(db, r);
    EXPECT_EQ(got.ids, (AcDbObjectIdArray{a, b}));
    EXPECT_EQ(got.within, (std::vector<bool>{false, false}));
  }
}

// An entity drawn out to infinity (a damaged drawing) cannot be boxed: it is in every answer,
// never inside a rectangle, and its selections decide by looking at it.
TEST_F(PlanIndexTest, EntityWithoutAFiniteBoxIsInEveryAnswer) {
  const AcDbObjectId near = addLine(0, 0, 10, 0);
  const AcDbObjectId far = append(new VkLabelledLine(AcGePoint3d(500, 0, 0), AcGePoint3d(510, 0, 0),
                                                      AcGePoint3d(std::numeric_limits<double>::infinity(), 0, 0)));
  const Answer got = Index(db, {-5, -5, 15, 5});
  EXPECT_EQ(got.ids, (AcDbObjectIdArray{near, far}));
  EXPECT_EQ(got.within, (std::vector<bool>{true, false}));
  AcDbPlanBox box;
  EXPECT_FALSE(acdbEntityPlanBox(far, box));
}

TEST_F(PlanIndexTest, RectangleThatTouchesABoxAtItsEdgeMeetsIt) {
  const AcDbObjectId a = addLine(0, 0, 10, 0);
  addLine(500, 500, 510, 500);
  AcDbPlanBox box;
  ASSERT_TRUE(acdbEntityPlanBox(a, box));
  // The first answers after a drawing is measured are found by a scan, later ones in the tree.
  for (int round = 0; round < 40; ++round) {
    EXPECT_EQ(Index(db, {box.maxX, box.maxY, box.maxX + 5, box.maxY + 5}).ids, (AcDbObjectIdArray{a})) << round;
    EXPECT_EQ(Index(db, {box.minX - 5, box.minY - 5, box.minX, box.minY}).ids, (AcDbObjectIdArray{a})) << round;
    EXPECT_TRUE(Index(db, {box.maxX + 1e-3, box.minY, box.maxX + 5, box.maxY}).ids.isEmpty()) << round;
  }
}

TEST_F(PlanIndexTest, CornersInEitherOrderSpanTheSameRectangle) {
  const AcDbObjectId a = addLine(0, 0, 10, 0);
  addLine(500, 500, 510, 500);
  EXPECT_EQ(Index(db, {20, 20, -5, -5}).ids, (AcDbObjectIdArray{a}));
  EXPECT_EQ(Index(db, {20, 20, -5, -5}).within, (std::vector<bool>{true}));
}

// While an entity is open for write its shape is unsettled: the index holds no box for it and
// never says it lies inside a rectangle, until it is closed.
TEST_F(PlanIndexTest, EntityOpenForWriteHasNoBoxUntilClosed) {
  const AcDbObjectId moved = addLine(0, 0, 10, 0);
  const AcDbObjectId still = addLine(100, 0, 110, 0);
  const AcDbPlanBox oldPlace{-5, -5, 15, 5}, newPlace{495, 495, 515, 505};
  ExpectAsScan(db, oldPlace, "before the open");
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, moved, AcDb::kForWrite), Acad::eOk);
  e->transformBy(AcGeMatrix3d::translation(AcGeVector3d(500, 500, 0)));
  AcDbPlanBox box;
  EXPECT_FALSE(acdbEntityPlanBox(moved, box));
  EXPECT_TRUE(acdbEntityPlanBox(still, box));
  for (const AcDbPlanBox& r : {oldPlace, newPlace}) {
    const Answer got = Index(db, r);
    for (int i = 0; i < got.ids.length(); ++i) {
      if (got.ids[i] == moved) {
        EXPECT_FALSE(got.within[static_cast<size_t>(i)]);
      }
    }
  }
  // A new entity still open for write at the first answer has no box either.
  auto* fresh = new AcDbLine(AcGePoint3d(800, 800, 0), AcGePoint3d(810, 800, 0));
  AcDbObjectId freshId;
  ASSERT_EQ(db.appendToModelSpace(freshId, fresh), Acad::eOk);
  EXPECT_FALSE(acdbEntityPlanBox(freshId, box));
  e->close();
  fresh->close();
  ExpectAsScan(db, oldPlace, "after the close");
  ExpectAsScan(db, newPlace, "after the close");
  ExpectAsScan(db, {795, 795, 815, 805}, "after the close");
  ExpectBoxesAsScan(db, "after the close");
}

// Erased is erased at once, though the entity is still open for write: answers drop it as a scan
// of model space does, and take it back when it is unerased.
TEST_F(PlanIndexTest, EraseTellsBeforeTheClose) {
  const AcDbObjectId kept = addLine(0, 0, 10, 0), gone = addLine(20, 0, 30, 0);
  const AcDbPlanBox r{-5, -5, 35, 5};
  ExpectAsScan(db, r, "before");
  AcDbEntity* e = nullptr;
  ASSERT_EQ(acdbOpenObject(e, gone, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(e->erase(), Acad::eOk);
  EXPECT_EQ(Index(db, r).ids, (AcDbObjectIdArray{kept}));
  ASSERT_EQ(e->erase(false), Acad::eOk);
  EXPECT_EQ(Index(db, r).ids, (AcDbObjectIdArray{kept, gone}));
  e->close();
  ExpectAsScan(db, r, "after");
}

// A drawing file may give entities before the model space that owns them; the index follows the
// model space the database ends up with, in its order.
TEST_F(PlanIndexTest, EntitiesReadBeforeTheirModelSpaceAreFound) {
  AcDbDatabase read(false);
  AcDbObjectId msRef;
  ASSERT_EQ(read.getAcDbObjectId(msRef, true, AcDbHandle(0x1F)), Acad::eOk);
  AcDbObjectIdArray lines;
  for (int i = 0; i < 3; ++i) {
    auto* l = new AcDbLine(AcGePoint3d(i * 100, 0, 0), AcGePoint3d(i * 100 + 10, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(read.addObjectWithHandle(l, AcDbHandle(0x30 + i), msRef, id), Acad::eOk);
    l->close();
    lines.append(id);
  }
  AcDbObjectIdArray none;
  read.modelSpaceIdsMeeting({-1e6, -1e6, 1e6, 1e6}, none);
  EXPECT_TRUE(none.isEmpty()) << "no model space yet";
  auto* table = new AcDbBlockTable();
  AcDbObjectId tableId, msId;
  ASSERT_EQ(read.addObjectWithHandle(table, AcDbHandle(0x10), AcDbObjectId::kNull, tableId), Acad::eOk);
  table->close();
  auto* ms = new AcDbBlockTableRecord();
  ms->setName(ACDB_MODEL_SPACE);
  ASSERT_EQ(read.addObjectWithHandle(ms, AcDbHandle(0x1F), tableId, msId), Acad::eOk);
  ms->close();
  ASSERT_EQ(read.completeDefaults(), Acad::eOk);
  ExpectAsScan(read, {-5, -5, 150, 5}, "after the model space arrived");
  AcDbObjectIdArray inOrder, found;
  read.modelSpaceIds(inOrder);
  read.modelSpaceIdsMeeting({-5, -5, 250, 5}, found);
  EXPECT_EQ(found.length(), lines.length());
  EXPECT_EQ(found, inOrder);
  EXPECT_EQ(read.countOpenObjects(), 0);
}

TEST_F(PlanIndexTest, ObjectLostFromItsDatabaseLeavesTheAnswers) {
  expectFaults();
  const AcDbObjectId kept = addLine(0, 0, 10, 0), lost = addLine(20, 0, 30, 0);
  ExpectAsScan(db, {-5, -5, 35, 5}, "before");
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, lost, AcDb::kForRead), Acad::eOk);
  obj->close();
  delete obj;  // a fault: the slot is cleared
  EXPECT_EQ(Index(db, {-5, -5, 35, 5}).ids, (AcDbObjectIdArray{kept}));
  AcDbPlanBox box;
  EXPECT_FALSE(acdbEntityPlanBox(lost, box));
}

// Without a measure of what entities draw, no entity has a box and every answer is all of model
// space; boxes come back with the measure.
TEST_F(PlanIndexTest, WithoutAMeasureEveryEntityIsInEveryAnswer) {
  const AcDbObjectId a = addLine(0, 0, 10, 0), b = addLine(500, 0, 510, 0);
  ExpectAsScan(db, {-5, -5, 15, 5}, "with the measure");
  const AcDbEntityMeasure measure = acdbSetEntityMeasure(nullptr);
  const Answer got = Index(db, {-5, -5, 15, 5});
  AcDbPlanBox box;
  const bool hadBox = acdbEntityPlanBox(a, box);
  acdbSetEntityMeasure(measure);
  EXPECT_EQ(got.ids, (AcDbObjectIdArray{a, b}));
  EXPECT_EQ(got.within, (std::vector<bool>{false, false}));
  EXPECT_FALSE(hadBox);
  ExpectAsScan(db, {-5, -5, 15, 5}, "with the measure back");
}

}  // namespace
