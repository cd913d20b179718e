// The test entities and the random drawing editor of the plan index tests.
#include "plan_test_entities.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arx/ed/entity_geometry.h"
#include "arx/gi/worldDraw.h"

// Grows a random drawing in model space and edits it one step at a time, so that a kept plan box
// can be compared with one measured afresh. Step draws the kind of edit and Pick finds its target
// in ids_, where erased entities stay listed so that they can be brought back. Every draw comes
// from the one generator rng_, so a seed repeats a run only while the calls and their order stay
// the same; an extra draw shifts the whole rest of the run.
RX_DEFINE_RUNTIME(VkLabelledLine, AcDbLine, 29, 63, 1, L"VKLABELLEDLINE", L"VornikTest")
RX_DEFINE_RUNTIME(VkBlank, AcDbEntity, 29, 63, 1, L"VKBLANK", L"VornikTest")
RX_DEFINE_RUNTIME(VkUndrawnLine, AcDbLine, 29, 63, 1, L"VKUNDRAWNLINE", L"VornikTest")

Adesk::Boolean VkLabelledLine::subWorldDraw(AcGiWorldDraw* mode) {
  AcDbLine::subWorldDraw(mode);
  // A leader from the line's middle past the label, then the label.
  const AcGePoint3d leader[3] = {startPoint() + (endPoint() - startPoint()) / 2.0, label_,
                                 label_ + AcGeVector3d(-20.0, -5.0, 0.0)};
  // For a line from (100,100) to (140,100) with its label at (250,200), the leader runs (120,100),
  // (250,200), (230,195): far past the line's own end at x = 140.
  mode->geometry().polyline(3, leader);
  mode->geometry().text(label_, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 10.0, 1.0, 0.0, L"L1");
  return true;
}

Acad::ErrorStatus VkLabelledLine::subTransformBy(const AcGeMatrix3d& xform) {
  // The label is a point the base class knows nothing of. Left out here, it would stay behind
  // while the line moved, and the drawn box would stretch between the two places.
  label_ = xform * label_;
  return AcDbLine::subTransformBy(xform);
}

namespace plantest {

AcDbObjectId Editor::Append() {
  const double x = Int(0, 1000), y = Int(0, 1000);
  AcDbEntity* e = nullptr;
  switch (Int(0, 5)) {
    case 0:
      e = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + Int(-80, 80), y + Int(-80, 80), 0));
      break;
    case 1:
      e = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, Int(1, 60));
      break;
    case 2: {
      // Arcs reach beyond their end points, and their ends fall off the grid.
      const double a0 = (Int(0, 23) * 15.0 + 7.0) * 3.14159265358979323846 / 180.0;
      // A first draw of 2 gives a start of 37 degrees; six steps of 15 then end at 127, so the arc
      // passes over its top at 90, higher than either end. The sweep stays within 15 to 300
      // degrees.
      e = new AcDbArc(AcGePoint3d(x, y, 0), Int(1, 60), a0, a0 + Int(1, 20) * 15.0 * 3.14159265358979323846 / 180.0);
      break;
    }
    case 3: {
      auto* pl = new AcDbPolyline();
      const int n = Int(2, 5);
      // Only the first segment is curved. A bulge is the tangent of a quarter of the arc's angle,
      // so 0.5 bows the segment out by a quarter of its chord, possibly past the box of the
      // vertices.
      for (int i = 0; i < n; ++i)
        pl->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(x + Int(-60, 60), y + Int(-60, 60)), i == 0 ? 0.5 : 0.0);
      pl->setClosed(Int(0, 1) == 1);
      e = pl;
      break;
    }
    case 4:
      e = new VkLabelledLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + Int(1, 40), y, 0),
                             AcGePoint3d(x + Int(-150, 150), y + Int(-150, 150), 0));
      break;
    default:
      e = new VkBlank();
      break;
  }
  AcDbObjectId id;
  // ASSERT_EQ can't be used in a function that returns a value. The new entity is still open after
  // the append and must be closed before later steps can open it.
  EXPECT_EQ(db_.appendToModelSpace(id, e), Acad::eOk);
  e->close();
  ids_.push_back(id);
  return id;
}

// Chooses evenly among the entities whose erased state matches. With none it returns a null id and
// uses up no random number, so callers must test for null.
AcDbObjectId Editor::Pick(bool erased) {
  std::vector<AcDbObjectId> from;
  for (const AcDbObjectId& id : ids_)
    if (id.isErased() == erased) from.push_back(id);
  if (from.empty()) return AcDbObjectId::kNull;
  return from[static_cast<size_t>(Int(0, static_cast<int>(from.size()) - 1))];
}

// A blank has nothing to move (it refuses), which changes nothing either.
void Editor::Move(AcDbObjectId id, const AcGeVector3d& by, bool throughUpgrade) {
  AcDbEntity* e = nullptr;
  if (throughUpgrade) {
    // Read, then write, then read again: the new place holds while it is still open for read.
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(e->upgradeOpen(), Acad::eOk);
    e->transformBy(AcGeMatrix3d::translation(by));
    ASSERT_EQ(e->downgradeOpen(), Acad::eOk);
    AcDbPlanBox held, scanned;
    const bool has = acdbEntityPlanBox(id, held);
    // Both sides must agree that there is a box at all, which for a blank means neither has one.
    // ScanBox can open the entity a second time because the downgrade left it open only for read.
    EXPECT_EQ(has, ScanBox(id, scanned));
    if (has) {
      EXPECT_TRUE(Inside(scanned, held));
      // The held box may exceed the scanned one by up to 1e-4 on each side but may not fall short
      // of it: a scanned maxX of 140 allows 140 to 140.0001.
      EXPECT_TRUE(Inside(held, {scanned.minX - 1e-4, scanned.minY - 1e-4, scanned.maxX + 1e-4, scanned.maxY + 1e-4}));
    }
  } else {
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    e->transformBy(AcGeMatrix3d::translation(by));
  }
  e->close();
}

// Weights go by position in Kind: {1, 0, 0, 0, 0, 0, 3} moves through an upgrade three times in
// four and otherwise appends. A step without a fitting target changes nothing.
void Editor::Step(const std::vector<int>& weights) {
  std::discrete_distribution<int> draw(weights.begin(), weights.end());
  const int kind = draw(rng_);
  switch (kind) {
    case kAppend:
      Append();
      return;
    case kMove:
    case kUpgradeMove: {
      const AcDbObjectId id = Pick(false);
      if (id.isNull()) return;
      lastMoved_ = id;
      lastMove_ = AcGeVector3d(Int(-300, 300), Int(-300, 300), 0);
      Move(id, lastMove_, kind == kUpgradeMove);
      return;
    }
    case kUndoMove:
      // Taken back: the entity returns to where it was.
      if (lastMoved_.isNull() || lastMoved_.isErased()) return;
      Move(lastMoved_, -lastMove_, false);
      // Forgotten once undone, or a second undo would push the entity past its old place. An
      // erased entity is not forgotten, so its move can still be taken back after an unerase.
      lastMoved_.setNull();
      return;
    case kErase: {
      const AcDbObjectId id = Pick(false);
      AcDbEntity* e = nullptr;
      if (id.isNull() || acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return;
      EXPECT_EQ(e->erase(), Acad::eOk);
      e->close();
      return;
    }
    case kUnerase: {
      const AcDbObjectId id = Pick(true);
      AcDbEntity* e = nullptr;
      if (id.isNull() || acdbOpenObject(e, id, AcDb::kForWrite, true) != Acad::eOk) return;
      EXPECT_EQ(e->erase(false), Acad::eOk);
      e->close();
      return;
    }
    case kRecolour: {
      const AcDbObjectId id = Pick(false);
      AcDbEntity* e = nullptr;
      if (id.isNull() || acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return;
      e->setColorIndex(static_cast<Adesk::UInt16>(Int(1, 7)));
      e->close();
      return;
    }
    default:
      return;
  }
}

AcDbPlanBox Editor::Rect() {
  const double x = Int(-100, 1000) + 0.5, y = Int(-100, 1000) + 0.5;
  return {x, y, x + Int(0, 400), y + Int(0, 400)};
}

bool ScanBox(AcDbObjectId id, AcDbPlanBox& box) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  bool any = false;
  auto add = [&](double a, double b, double c, double d) {
    // The first box replaces whatever the caller passed in and later ones widen it. When nothing
    // is added, box keeps its old contents.
    box = any ? AcDbPlanBox{std::min(box.minX, a), std::min(box.minY, b), std::max(box.maxX, c), std::max(box.maxY, d)}
              : AcDbPlanBox{a, b, c, d};
    any = true;
  };
  AcDbExtents ext;
  if (e->getGeomExtents(ext) == Acad::eOk && !ext.isEmpty())
    add(ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y);
  AcEdEntityGeometry g;
  AcEdCollectGeometry(*e, g);
  double a, b, c, d;
  if (g.extents(a, b, c, d)) add(a, b, c, d);
  e->close();
  return any;
}

bool Meets(const AcDbPlanBox& a, const AcDbPlanBox& b) {
  // Edges count, so boxes that only touch meet.
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

bool Inside(const AcDbPlanBox& inner, const AcDbPlanBox& outer) {
  return inner.minX >= outer.minX && inner.maxX <= outer.maxX && inner.minY >= outer.minY && inner.maxY <= outer.maxY;
}

}  // namespace plantest
