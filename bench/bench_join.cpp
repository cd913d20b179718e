// JOIN_BAN over a grid of touching slabs of one component: from the window pick through the
// suite's generic slab selection to the one merged slab in the drawing. Each round starts from
// a fresh drawing of the grid. The anchor beside it: GEOS's unary union of the same outlines,
// taken from the slabs of the same drawing.
#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <deque>
#include <memory>
#include <string>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/answer.h"
#include "arx/ed/editor_session.h"
#include "frame/CmdsBanCommands.h"
#include "mfc/uidriver.h"
#include "module_in_process.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Merges a grid of square slabs twice over: through the interactive command with scripted answers,
// and through GEOS on outlines read back from an identical grid. FillGrid supplies both cases, so
// their times can be compared at equal sizes. The command consumes its input, so its drawing and
// answers are renewed untimed in each round; the GEOS input is built once and reused. Both cases
// check the resulting area after the loop.
constexpr double kSlab = 1000.0;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120');"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";

// The user's answers: a window over the whole grid, then Enter; every other prompt Esc.
class Answers : public AcEdInputSource {
 public:
  // Parses the lines up front. Called while timing is paused, it keeps parsing out of the measured
  // run, where next() only copies an answer.
  void Set(std::initializer_list<std::wstring> lines) {
    queue_.clear();
    for (const std::wstring& line : lines) {
      AcEdAnswer a;
      std::wstring error;
      AcEdParseAnswer(line, a, error);
      queue_.push_back(a);
    }
  }
  bool next(AcEdAnswer& answer) override {
    if (queue_.empty()) return false;
    answer = queue_.front();
    queue_.pop_front();
    return true;
  }
  // Drops what is left after a failure, so an answer meant for a later prompt cannot be taken by a
  // different one.
  void fail(int, const std::wstring&) override { queue_.clear(); }

 private:
  std::deque<AcEdAnswer> queue_;
};

// The user takes note of what the merge says.
class NoteTaker : public CUiDriver {
 public:
  // Answers at once, so a message from the command cannot hold up the timed run.
  int MessageBox(const CString&, const CString&, UINT) override { return IDOK; }
};


// Neighbours compute their shared edge from the same product, so its coordinates match exactly:
// slab 0 ends and slab 1 begins at 1000.
void FillGrid(AcDbDatabase* db, int cols, int rows) {
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) bench::AppendSlab(db, i * kSlab, j * kSlab, (i + 1) * kSlab, (j + 1) * kSlab, 1);
}

void BM_JoinBanGrid(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  bench::Module module;
  Answers answers;
  NoteTaker user;
  // Kept for restoring later, since the driver installed here is a local object.
  CUiDriver* previous = AfxSetUiDriver(&user);
  AcEdSession::instance().setInputSource(&answers);
  AcEdSession::instance().setTranscriptSink([](const std::string&) {});
  // The margin of 10 on every side puts the outer slabs wholly inside the window: 20 by 25 slabs
  // give -10,-10 to 20010,25010.
  const std::wstring window = L"W -10,-10 " + std::to_wstring(cols * kSlab + 10) + L"," + std::to_wstring(rows * kSlab + 10);
  int left = 0;
  double area = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new drawing every round, because a successful join leaves one slab and nothing for a
    // second run to merge.
    auto db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    FillGrid(db.get(), cols, rows);
    answers.Set({window, L""});
    state.ResumeTiming();

    CCmdsBanCommands::Instance()->JoinBan();

    state.PauseTiming();
    AcDbObjectIdArray live;
    db->modelSpaceIds(live);
    left = live.length();
    CGeArea merged;
    // The count is tested first, so live[0] is not touched in an empty drawing. If several objects
    // remain or no area can be read, 0.0 makes the final check fail.
    area = left == 1 && QzFun::GetArea(live[0], merged) ? merged.GetArea() : 0.0;
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  AfxSetUiDriver(previous);
  AcEdSession::instance().setInputSource(nullptr);
  AcEdSession::instance().setTranscriptSink(nullptr);
  CTKComponentManager::Instance()->CloseProject();
  // Both values come from the last round. For 500 slabs the area must reach 500,000,000 less 1,
  // the 1 allowing for rounding.
  if (left != 1 || area < cols * rows * kSlab * kSlab - 1.0) state.SkipWithError("the grid did not become one slab");
  state.counters["slabs"] = cols * rows;
}
BENCHMARK(BM_JoinBanGrid)->Args({20, 25})->Args({40, 50})->Unit(benchmark::kMillisecond);

void BM_GeosUnaryUnionGrid(benchmark::State& state) {
  const int cols = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  bench::Module module;
  auto db = std::make_unique<AcDbDatabase>(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  FillGrid(db.get(), cols, rows);
  // The slabs' outlines as they are in the drawing, one polygon each.
  GEOSContextHandle_t h = GEOS_init_r();
  std::vector<GEOSGeometry*> polygons;
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  for (const AcDbObjectId& id : ids) {
    CGeArea a;
    // Objects without a readable area, or with fewer than three borders, cannot form a ring and
    // are passed over.
    if (!QzFun::GetArea(id, a) || a.GetBorderCount() < 3) continue;
    // One point more than there are borders, because GEOS wants a ring's last point to equal its
    // first. A square has four borders and five points; at i = 4 the remainder leads back to
    // border 0.
    GEOSCoordSequence* seq = GEOSCoordSeq_create_r(h, static_cast<unsigned>(a.GetBorderCount() + 1), 2);
    for (int i = 0; i <= a.GetBorderCount(); ++i) {
      const AcGePoint3d p = a.GetBorder(i % a.GetBorderCount()).GetPointBegin();
      GEOSCoordSeq_setXY_r(h, seq, static_cast<unsigned>(i), p.x, p.y);
    }
    // The ring takes over the sequence and the polygon takes over the ring, so neither is
    // destroyed separately.
    polygons.push_back(GEOSGeom_createPolygon_r(h, GEOSGeom_createLinearRing_r(h, seq), nullptr, 0));
  }
  // The collection takes over the polygons but not the vector's array; destroying the collection
  // later frees them all.
  GEOSGeometry* all = GEOSGeom_createCollection_r(h, GEOS_MULTIPOLYGON, polygons.data(), static_cast<unsigned>(polygons.size()));
  double area = 0.0;
  for (auto _ : state) {
    // The result is a new geometry owned by the caller and the input is unchanged, so each round
    // can use the same collection. Measuring and destroying the result are timed too.
    GEOSGeometry* u = GEOSUnaryUnion_r(h, all);
    if (u) GEOSArea_r(h, u, &area);
    GEOSGeom_destroy_r(h, u);
  }
  GEOSGeom_destroy_r(h, all);
  // Comes after the last geometry is destroyed, since those calls need the context.
  GEOS_finish_r(h);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  CTKComponentManager::Instance()->CloseProject();
  // If no union succeeded, area is still 0.0 and this check reports it.
  if (area < cols * rows * kSlab * kSlab - 1.0) state.SkipWithError("the union does not cover the grid");
  state.counters["slabs"] = cols * rows;
}
BENCHMARK(BM_GeosUnaryUnionGrid)->Args({20, 25})->Args({40, 50})->Unit(benchmark::kMillisecond);

}  // namespace
