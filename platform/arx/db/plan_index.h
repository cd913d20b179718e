// The database's plan index: a box for every live model-space entity in a dynamic R-tree, so
// that selections and searches near a point need not draw every entity of a large drawing.
// Internal to the database layer; callers go through AcDbDatabase::modelSpaceIdsMeeting and
// acdbEntityPlanBox (database.h).
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "arx/db/database.h"

struct AcDbDatabaseImpl;
class AcDbBlockTableRecord;

class AcDbPlanIndex {
 public:
  AcDbPlanIndex();
  ~AcDbPlanIndex();
  AcDbPlanIndex(const AcDbPlanIndex&) = delete;
  AcDbPlanIndex& operator=(const AcDbPlanIndex&) = delete;

  // Something of the slot's object may have changed (its geometry, erased, gone): it is
  // measured again before the next answer. Cheap, and nothing at all before the first answer.
  void touch(std::uint32_t slot);

  // Slots of the model-space entities whose box meets the rectangle (edges included), and of
  // those without a box, in model-space order; with `within`, whether each box lies inside it.
  void meeting(AcDbDatabaseImpl& im, const AcDbPlanBox& rect, std::vector<std::uint32_t>& out,
               std::vector<bool>* within);
  // The slot's box; false when it has none (not a live model-space entity, open for write,
  // nothing to measure).
  bool box(AcDbDatabaseImpl& im, std::uint32_t slot, AcDbPlanBox& out);
  // Whether the slot's entity draws anything; false when the index cannot tell (no box).
  bool draws(AcDbDatabaseImpl& im, std::uint32_t slot, bool& out);

 private:
  enum State : std::uint8_t { kOut, kIndexed, kUnmeasured };
  static constexpr std::uint32_t kNoPos = UINT32_MAX;
  struct Entry {
    std::uint32_t pos = kNoPos;  // place in model space
    State state = kOut;
    bool dirty = false;
    bool drew = false;  // the entity draws something (the box may also hold extents alone)
    AcDbPlanBox box{};
  };
  struct Tree;

  // Follows what model space gained and measures what was touched.
  void refresh(AcDbDatabaseImpl& im);
  // Nothing touched and nothing new: the common case of callers that ask once per entity.
  bool fresh(const AcDbDatabaseImpl& im) const;
  void forget();
  void markDirty(std::uint32_t slot);
  void take(std::uint32_t slot);  // out of the tree or the unmeasured list
  // Measures the slot's entity into its entry's box: what it then is to the index.
  State measure(AcDbDatabaseImpl& im, std::uint32_t slot);
  void place(std::uint32_t slot, State state);
  // The slot's entity is live, closed and measures alone.
  bool measuresAlone(AcDbDatabaseImpl& im, std::uint32_t slot) const;
  // Measures the slots' entities (each one that measures alone) into their entries, on several
  // threads when there are many.
  void measureAtOnce(AcDbDatabaseImpl& im, const std::vector<std::uint32_t>& slots);
  // Puts every measured box into the tree at once.
  void pack();

  bool active_ = false;  // set by the first answer, which measures everything
  // Boxes measured but not in the tree yet: answers scan them until pack().
  bool unpacked_ = false;
  unsigned scans_ = 0;  // answers found by a scan since the boxes were measured
  std::vector<Entry> entries_;  // by slot
  std::vector<std::uint32_t> dirty_;
  std::set<std::uint32_t> unmeasured_;
  size_t followed_ = 0;                    // model-space entries seen so far
  std::uint32_t modelSpaceSlot_ = kNoPos;
  const AcDbBlockTableRecord* modelSpace_ = nullptr;
  unsigned measureGeneration_ = 0;
  std::unique_ptr<Tree> tree_;
};
