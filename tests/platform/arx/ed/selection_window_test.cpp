// Window and crossing selections that the program makes ("W" and "C" with corners), which ask
// the database's plan index, against a scan of every model-space entity, over random drawings
// and their edits.
#include <string>
#include <vector>

#include "arx/ed/entity_geometry.h"
#include "arx/ed/selection.h"
#include "arx/ed/view.h"
#include "platform/arx/db/db_fixture.h"
#include "platform/arx/db/plan_test_entities.h"

namespace {

// What the user could select (visible, on a layer that is shown, drawn partly in the view) and
// the window holds or the crossing meets, in model-space order.
std::vector<AcDbObjectId> Scan(AcDbDatabase& db, const AcDbPlanBox& r, bool crossing) {
  std::vector<AcDbObjectId> out;
  AcDbObjectIdArray all;
  db.modelSpaceIds(all);
  for (const AcDbObjectId& id : all) {
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
    AcEdEntityGeometry g;
    AcEdCollectGeometry(*e, g);
    const bool usable = e->visibility() == AcDb::kVisible && AcEdLayerShown(*e) && g.touchesView();
    e->close();
    const bool hit = crossing ? g.crossesRectangle(r.minX, r.minY, r.maxX, r.maxY)
                              : g.insideRectangle(r.minX, r.minY, r.maxX, r.maxY);
    if (usable && hit) out.push_back(id);
  }
  return out;
}

std::vector<AcDbObjectId> Select(bool crossing, const AcDbPlanBox& r) {
  // Corners given the other way round than min and max, as a user drags them.
  const double a[3] = {r.maxX, r.minY, 0}, b[3] = {r.minX, r.maxY, 0};
  ads_name ss = {0, 0};
  if (acedSSGet(crossing ? L"C" : L"W", a, b, nullptr, ss) != RTNORM) return {};
  std::vector<AcDbObjectId> ids = AcEdSelection::members(ss);
  acedSSFree(ss);
  return ids;
}

struct WindowCase {
  const char* name;
  unsigned seed;
  bool bounded;  // a view window over part of the field, or the unbounded view
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowSelection : public DbTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    AcEdView::reset();
    AcEdSelection::clearAll();
    ASSERT_EQ(addLayer(L"OFF"), Acad::eOk);
    AcDbLayerTableRecord* off = nullptr;
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(db.getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbObjectId offId;
    table->getAt(L"OFF", offId);
    table->close();
    ASSERT_EQ(acdbOpenObject(off, offId, AcDb::kForWrite), Acad::eOk);
    off->setIsOff(true);
    off->close();
  }
  void TearDown() override {
    AcEdView::reset();
    AcEdSelection::clearAll();
    DbTest::TearDown();
  }
  // Some entities go on the layer that is off, some are made invisible.
  void Hide(plantest::Editor& editor) {
    AcDbObjectIdArray all;
    db.modelSpaceIds(all);
    for (const AcDbObjectId& id : all) {
      const int roll = std::uniform_int_distribution<int>(0, 9)(editor.rng());
      if (roll > 1) continue;
      AcDbEntity* e = nullptr;
      ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
      if (roll == 0) e->setLayer(L"OFF", true, true);
      else e->setVisibility(AcDb::kInvisible);
      e->close();
    }
  }
};

TEST_P(WindowSelection, TakesWhatAScanTakes) {
  const WindowCase& c = GetParam();
  plantest::Editor editor(db, c.seed);
  for (int i = 0; i < 60; ++i) editor.Append();
  Hide(editor);
  if (c.bounded) AcEdView::set(150.5, 100.5, 850.5, 900.5);
  const std::vector<int> edits = {2, 3, 1, 1, 1, 1, 1};
  for (int round = 0; round < 40 && !HasFailure(); ++round) {
    for (int q = 0; q < 3; ++q) {
      const AcDbPlanBox r = editor.Rect();
      EXPECT_EQ(Select(false, r), Scan(db, r, false)) << "window, round " << round;
      EXPECT_EQ(Select(true, r), Scan(db, r, true)) << "crossing, round " << round;
    }
    editor.Step(edits);
  }
}

// Inside the window by its extents but drawing nothing: neither the window nor a crossing takes
// it, while a line drawn beside it is taken.
TEST_F(DbTest, WhatDrawsNothingIsNotTakenByAWindowRoundIt) {
  AcEdView::reset();
  AcEdSelection::clearAll();
  AcDbObjectId undrawn, drawn;
  auto* u = new VkUndrawnLine(AcGePoint3d(10, 10, 0), AcGePoint3d(90, 10, 0));
  ASSERT_EQ(db.appendToModelSpace(undrawn, u), Acad::eOk);
  u->close();
  auto* d = new AcDbLine(AcGePoint3d(10, 50, 0), AcGePoint3d(90, 50, 0));
  ASSERT_EQ(db.appendToModelSpace(drawn, d), Acad::eOk);
  d->close();
  for (bool bounded : {false, true}) {
    if (bounded) AcEdView::set(-500, -500, 500, 500);
    EXPECT_EQ(Select(false, {0, 0, 100, 100}), std::vector<AcDbObjectId>{drawn}) << bounded;
    EXPECT_EQ(Select(true, {0, 0, 100, 100}), std::vector<AcDbObjectId>{drawn}) << bounded;
  }
  AcEdView::reset();
  AcEdSelection::clearAll();
}

INSTANTIATE_TEST_SUITE_P(Drawings, WindowSelection,
                         ::testing::Values(WindowCase{"view_over_part", 21, true}, WindowCase{"view_over_part_again", 22, true},
                                           WindowCase{"unbounded_view", 23, false}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
