// Entities for the tests of the database's plan index and of the selections that ask it: one
// that draws beyond its geometric extents, one with nothing to measure, and random drawings of
// the standard curves with their edits.
#pragma once

#include <random>
#include <vector>

#include "arx/db/db.h"

// A line with a label and its leader drawn off it, outside the line's extents (as slabs and
// members label themselves). The label moves with the line.
class VkLabelledLine : public AcDbLine {
 public:
  RX_DECLARE_RUNTIME(VkLabelledLine);
  VkLabelledLine() = default;
  VkLabelledLine(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& label)
      : AcDbLine(start, end), label_(label) {}

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d label_;
};

// A line that draws nothing (hidden by its own rule): it has the line's extents all the same.
class VkUndrawnLine : public AcDbLine {
 public:
  RX_DECLARE_RUNTIME(VkUndrawnLine);
  using AcDbLine::AcDbLine;

 protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw*) override { return true; }
};

// Draws nothing and has no extents.
class VkBlank : public AcDbEntity {
 public:
  RX_DECLARE_RUNTIME(VkBlank);
  VkBlank() = default;
};

namespace plantest {

// Random edits of a working drawing on a 1000 x 1000 field: appends of every kind above and of
// the standard curves, moves, a move taken back, erase, unerase, changes that move nothing, a
// read opened for write and given back. Coordinates are whole numbers, so no box edge falls on
// a rectangle edge of Rect().
class Editor {
 public:
  Editor(AcDbDatabase& db, unsigned seed) : db_(db), rng_(seed) {}
  enum Kind { kAppend, kMove, kUndoMove, kErase, kUnerase, kRecolour, kUpgradeMove, kCount };
  // One edit of a kind drawn with these weights (one per Kind).
  void Step(const std::vector<int>& weights);
  // A rectangle with half-unit corners, somewhere over the field (or past its edge).
  AcDbPlanBox Rect();
  AcDbObjectId Append();
  std::mt19937& rng() { return rng_; }

 private:
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  AcDbObjectId Pick(bool erased);
  void Move(AcDbObjectId id, const AcGeVector3d& by, bool throughUpgrade);

  AcDbDatabase& db_;
  std::mt19937 rng_;
  std::vector<AcDbObjectId> ids_;
  AcDbObjectId lastMoved_;
  AcGeVector3d lastMove_;
};

// What an entity is to a scan right now: open it, take its extents and what it draws. False
// when it has neither (or cannot be read).
bool ScanBox(AcDbObjectId id, AcDbPlanBox& box);
bool Meets(const AcDbPlanBox& a, const AcDbPlanBox& b);
bool Inside(const AcDbPlanBox& inner, const AcDbPlanBox& outer);

}  // namespace plantest
