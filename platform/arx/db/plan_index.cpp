// The plan index on boost's R-tree: boxes follow the model-space list and are measured again
// lazily, before the next answer, for every entity touched since the last one.
#include "arx/db/plan_index.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>

#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

#include "arx/db/dbimpl.h"
#include "arx/db/entity.h"
#include "arx/db/tables.h"

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {

using Point = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<Point>;
using Value = std::pair<Box, std::uint32_t>;

AcDbEntityMeasure g_measure = nullptr;
unsigned g_measureGeneration = 0;

Box ToBox(const AcDbPlanBox& b) { return Box(Point(b.minX, b.minY), Point(b.maxX, b.maxY)); }

bool Finite(const AcDbPlanBox& b) {
  return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY);
}

void Add(AcDbPlanBox& into, bool& any, double minX, double minY, double maxX, double maxY) {
  if (!any) {
    into = {minX, minY, maxX, maxY};
    any = true;
    return;
  }
  into = {std::min(into.minX, minX), std::min(into.minY, minY), std::max(into.maxX, maxX), std::max(into.maxY, maxY)};
}

// The entity's geometric extents and what it draws, widened by a hair so that a test on the same
// numbers that rounds the other way still finds it inside. False when there is nothing to measure
// or a number is not finite.
bool Measure(AcDbEntity& entity, AcDbPlanBox& box, bool& drew) {
  drew = false;
  if (!g_measure) return false;
  bool any = false;
  AcDbExtents ext;
  if (entity.getGeomExtents(ext) == Acad::eOk && !ext.isEmpty())
    Add(box, any, ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y);
  AcDbPlanBox drawn{};
  drew = g_measure(entity, drawn);
  if (drew) Add(box, any, drawn.minX, drawn.minY, drawn.maxX, drawn.maxY);
  if (!any || !Finite(box) || box.minX > box.maxX || box.minY > box.maxY) return false;
  const double pad =
      1e-9 * (1.0 + std::max({std::fabs(box.minX), std::fabs(box.minY), std::fabs(box.maxX), std::fabs(box.maxY)}));
  box = {box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad};
  return true;
}

}  // namespace

AcDbEntityMeasure acdbSetEntityMeasure(AcDbEntityMeasure measure) {
  AcDbEntityMeasure old = g_measure;
  g_measure = measure;
  ++g_measureGeneration;
  return old;
}

struct AcDbPlanIndex::Tree {
  bgi::rtree<Value, bgi::quadratic<16>> rtree;
};

AcDbPlanIndex::AcDbPlanIndex() : tree_(std::make_unique<Tree>()) {}
AcDbPlanIndex::~AcDbPlanIndex() = default;

void AcDbPlanIndex::touch(std::uint32_t slot) {
  if (!active_ || slot >= entries_.size()) return;
  // An entry model space has not reached yet gets measured when it is reached.
  if (entries_[slot].pos != kNoPos) markDirty(slot);
}

void AcDbPlanIndex::markDirty(std::uint32_t slot) {
  Entry& e = entries_[slot];
  if (e.dirty) return;
  e.dirty = true;
  dirty_.push_back(slot);
}

void AcDbPlanIndex::forget() {
  entries_.clear();
  dirty_.clear();
  unmeasured_.clear();
  tree_->rtree.clear();
  unpacked_ = false;
  scans_ = 0;
  followed_ = 0;
}

void AcDbPlanIndex::take(std::uint32_t slot) {
  Entry& e = entries_[slot];
  if (e.state == kIndexed && !unpacked_) tree_->rtree.remove(Value(ToBox(e.box), slot));
  else if (e.state == kUnmeasured) unmeasured_.erase(slot);
  e.state = kOut;
}

AcDbPlanIndex::State AcDbPlanIndex::measure(AcDbDatabaseImpl& im, std::uint32_t slot) {
  Entry& e = entries_[slot];
  AcDbSlot& s = im.slots[slot];
  if (e.pos == kNoPos || !s.obj || s.erased) return kOut;
  // While it is open for write its shape is in the making; its close touches it again.
  auto* entity = s.writer ? nullptr : AcDbEntity::cast(s.obj);
  if (!entity) return kUnmeasured;
  // Measured as a reader would see it, so the entity's own read checks pass.
  im.markOpened(s, AcDb::kForRead);
  const bool measured = Measure(*entity, e.box, e.drew);
  im.markClosed(s);
  return measured ? kIndexed : kUnmeasured;
}

void AcDbPlanIndex::place(std::uint32_t slot, State state) {
  Entry& e = entries_[slot];
  e.state = state;
  if (state == kIndexed && !unpacked_) tree_->rtree.insert(Value(ToBox(e.box), slot));
  else if (state == kUnmeasured) unmeasured_.insert(slot);
}

bool AcDbPlanIndex::measuresAlone(AcDbDatabaseImpl& im, std::uint32_t slot) const {
  const AcDbSlot& s = im.slots[slot];
  if (entries_[slot].pos == kNoPos || !s.obj || s.erased || s.writer) return false;
  const AcDbEntity* entity = AcDbEntity::cast(s.obj);
  return entity && entity->measuresAlone();
}

void AcDbPlanIndex::measureAtOnce(AcDbDatabaseImpl& im, const std::vector<std::uint32_t>& slots) {
  // Below this many, starting threads costs more than it saves.
  constexpr size_t kAtOnce = 2048, kBlock = 256;
  const unsigned threads = std::min(16u, std::thread::hardware_concurrency());
  if (slots.size() < kAtOnce || threads < 2) {
    for (std::uint32_t slot : slots) entries_[slot].state = measure(im, slot);
    return;
  }
  // Open for read meanwhile, as one at a time would be; the threads change no slot.
  for (std::uint32_t slot : slots) im.markOpened(im.slots[slot], AcDb::kForRead);
  std::vector<char> failed(slots.size(), 0);
  std::atomic<size_t> next{0};
  auto run = [&] {
    for (size_t begin; (begin = next.fetch_add(kBlock)) < slots.size();) {
      for (size_t i = begin; i < std::min(slots.size(), begin + kBlock); ++i) {
        Entry& e = entries_[slots[i]];
        try {
          e.state = Measure(*AcDbEntity::cast(im.slots[slots[i]].obj), e.box, e.drew) ? kIndexed : kUnmeasured;
        } catch (...) {
          failed[i] = 1;
        }
      }
    }
  };
  {
    std::vector<std::jthread> pool;
    try {
      for (unsigned t = 1; t < threads; ++t) pool.emplace_back(run);
    } catch (const std::exception&) {
      // Fewer threads, or none (a thread or room for one refused): this one takes what is left,
      // and every entity opened above is closed below.
    }
    run();
  }
  for (std::uint32_t slot : slots) im.markClosed(im.slots[slot]);
  // Measured again one at a time, so that what it throws reaches the caller as it would have.
  for (size_t i = 0; i < slots.size(); ++i)
    if (failed[i]) entries_[slots[i]].state = measure(im, slots[i]);
}

bool AcDbPlanIndex::fresh(const AcDbDatabaseImpl& im) const {
  return active_ && dirty_.empty() && measureGeneration_ == g_measureGeneration && modelSpace_ &&
         !im.modelSpace.isNull() && im.modelSpace.slot() == modelSpaceSlot_ && im.slots[modelSpaceSlot_].obj == modelSpace_ &&
         followed_ == modelSpace_->entityIds().size();
}

void AcDbPlanIndex::refresh(AcDbDatabaseImpl& im) {
  const std::uint32_t ms = im.modelSpace.isNull() ? kNoPos : im.modelSpace.slot();
  const AcDbObject* msObject = ms == kNoPos ? nullptr : im.slots[ms].obj;
  if (!active_ || ms != modelSpaceSlot_ || msObject != modelSpace_ || measureGeneration_ != g_measureGeneration) {
    forget();
    active_ = true;
    modelSpaceSlot_ = ms;
    modelSpace_ = dynamic_cast<const AcDbBlockTableRecord*>(msObject);
    measureGeneration_ = g_measureGeneration;
  }
  if (!modelSpace_) return;
  const std::vector<AcDbObjectId>& list = modelSpace_->entityIds();
  const bool first = followed_ == 0 && tree_->rtree.empty() && !unpacked_;
  for (; followed_ < list.size(); ++followed_) {
    const AcDbObjectId& id = list[followed_];
    if (id.dbSerial() != im.serial || id.slot() >= im.slots.size()) continue;
    if (entries_.size() <= id.slot()) entries_.resize(im.slots.size());
    Entry& e = entries_[id.slot()];
    if (e.pos != kNoPos) continue;  // listed twice: the first place counts
    e.pos = static_cast<std::uint32_t>(followed_);
    markDirty(id.slot());
  }
  std::vector<std::uint32_t> work;
  work.swap(dirty_);  // a measure that writes to the database touches the next round
  if (first) {
    // A whole drawing at once; what measures alone after the rest, on several threads.
    std::vector<std::uint32_t> alone;
    for (std::uint32_t slot : work) {
      Entry& e = entries_[slot];
      e.dirty = false;
      if (measuresAlone(im, slot)) alone.push_back(slot);
      else e.state = measure(im, slot);
    }
    measureAtOnce(im, alone);
    for (std::uint32_t slot : work)
      if (entries_[slot].state == kUnmeasured) unmeasured_.insert(slot);
    // Packed when answers keep coming; a pick's few are found by a scan of the boxes.
    unpacked_ = true;
    scans_ = 0;
    return;
  }
  for (std::uint32_t slot : work) {
    entries_[slot].dirty = false;
    take(slot);
    place(slot, measure(im, slot));
  }
}

void AcDbPlanIndex::pack() {
  std::vector<Value> values;
  values.reserve(entries_.size());
  for (std::uint32_t slot = 0; slot < entries_.size(); ++slot)
    if (entries_[slot].state == kIndexed) values.emplace_back(ToBox(entries_[slot].box), slot);
  decltype(tree_->rtree) packed(values.begin(), values.end());
  tree_->rtree = std::move(packed);
  unpacked_ = false;
}

void AcDbPlanIndex::meeting(AcDbDatabaseImpl& im, const AcDbPlanBox& rect, std::vector<std::uint32_t>& out,
                            std::vector<bool>* within) {
  out.clear();
  if (within) within->clear();
  refresh(im);
  if (!modelSpace_) return;
  const std::vector<AcDbObjectId>& list = modelSpace_->entityIds();
  // An id's place in model space, as the index follows it (an id listed twice counts once).
  auto listed = [this, &list](size_t i) {
    const std::uint32_t slot = list[i].slot();
    return slot < entries_.size() && entries_[slot].pos == i && entries_[slot].state != kOut;
  };
  const AcDbPlanBox r{std::min(rect.minX, rect.maxX), std::min(rect.minY, rect.maxY), std::max(rect.minX, rect.maxX),
                      std::max(rect.minY, rect.maxY)};
  const bool finite = Finite(r);
  // Packing a whole drawing costs as much as a few dozen scans of its boxes.
  constexpr unsigned kScansBeforePack = 24;
  if (finite && unpacked_ && ++scans_ > kScansBeforePack) pack();
  if (finite && unpacked_) {
    // Every box tested, in model-space order: what the tree and the sort below would give.
    for (size_t i = 0; i < list.size(); ++i) {
      if (!listed(i)) continue;
      const Entry& e = entries_[list[i].slot()];
      if (e.state == kUnmeasured ||
          (e.box.minX <= r.maxX && e.box.maxX >= r.minX && e.box.minY <= r.maxY && e.box.maxY >= r.minY))
        out.push_back(list[i].slot());
    }
  } else if (const Box bounds = tree_->rtree.bounds();
             !finite || tree_->rtree.empty() ||
             (r.minX <= bounds.min_corner().get<0>() && r.minY <= bounds.min_corner().get<1>() &&
              r.maxX >= bounds.max_corner().get<0>() && r.maxY >= bounds.max_corner().get<1>())) {
    // Every entity: no walk down the tree (the whole floor in view, say).
    for (size_t i = 0; i < list.size(); ++i)
      if (listed(i)) out.push_back(list[i].slot());
  } else {
    tree_->rtree.query(bgi::intersects(ToBox(r)),
                       boost::make_function_output_iterator([&out](const Value& v) { out.push_back(v.second); }));
    out.insert(out.end(), unmeasured_.begin(), unmeasured_.end());
    if (out.size() < list.size() / 8) {
      std::sort(out.begin(), out.end(), [this](std::uint32_t a, std::uint32_t b) { return entries_[a].pos < entries_[b].pos; });
    } else {
      // Most of model space: picked out in its own order instead of sorted.
      std::vector<bool> hit(entries_.size(), false);
      for (std::uint32_t slot : out) hit[slot] = true;
      out.clear();
      for (size_t i = 0; i < list.size(); ++i)
        if (listed(i) && hit[list[i].slot()]) out.push_back(list[i].slot());
    }
  }
  if (!within) return;
  within->reserve(out.size());
  for (std::uint32_t slot : out) {
    const Entry& e = entries_[slot];
    within->push_back(finite && e.state == kIndexed && !im.slots[slot].writer && e.box.minX >= r.minX &&
                      e.box.maxX <= r.maxX && e.box.minY >= r.minY && e.box.maxY <= r.maxY);
  }
}

bool AcDbPlanIndex::box(AcDbDatabaseImpl& im, std::uint32_t slot, AcDbPlanBox& out) {
  if (!fresh(im)) refresh(im);
  if (slot >= entries_.size() || entries_[slot].state != kIndexed || im.slots[slot].writer) return false;
  out = entries_[slot].box;
  return true;
}

void AcDbDatabase::modelSpaceIdsMeeting(const AcDbPlanBox& rect, AcDbObjectIdArray& ids,
                                        std::vector<bool>* within) const {
  ids.setLogicalLength(0);
  std::vector<std::uint32_t> slots;
  impl_->planIndex.meeting(*impl_, rect, slots, within);
  ids.setPhysicalLength(static_cast<int>(slots.size()));
  for (std::uint32_t slot : slots) ids.append(impl_->idOf(slot));
}

bool acdbEntityPlanBox(AcDbObjectId entityId, AcDbPlanBox& box) {
  AcDbDatabase* db = entityId.isNull() ? nullptr : acdbDatabaseBySerial(entityId.dbSerial());
  return db && db->impl().planIndex.box(db->impl(), entityId.slot(), box);
}

bool AcDbPlanIndex::draws(AcDbDatabaseImpl& im, std::uint32_t slot, bool& out) {
  AcDbPlanBox unused;
  if (!box(im, slot, unused)) return false;
  out = entries_[slot].drew;
  return true;
}

bool acdbEntityDrawsInPlan(AcDbObjectId entityId, bool& draws) {
  AcDbDatabase* db = entityId.isNull() ? nullptr : acdbDatabaseBySerial(entityId.dbSerial());
  return db && db->impl().planIndex.draws(db->impl(), entityId.slot(), draws);
}
