// GetBanRepeated, the duplicate check other modules run over every cast-in-place slab: a grid of
// slabs that touch their neighbours (as slabs meet on beam centre lines), every 100th of them
// drawn twice. Overlaps are found through the region kernel's spatial index, so the time should
// grow as n log n; the counters say how many duplicates were found.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/db/database.h"
#include "arx/ed/editor_session.h"
#include "integration/BanExport.h"
#include "module_in_process.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr double kSlab = 4000.0;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120');";

// n slabs in all: a near-square grid, every 100th cell holding a second slab. Returns how many
// cells are doubled.
int FillGrid(AcDbDatabase* db, int n) {
  const int doubled = n / 101;
  const int cells = n - doubled;
  const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells))));
  int twice = 0;
  for (int k = 0; k < cells; ++k) {
    const double x = (k % cols) * kSlab, y = (k / cols) * kSlab;
    bench::AppendSlab(db, x, y, x + kSlab, y + kSlab, 1);
    if (k % 100 == 0 && twice < doubled) {
      bench::AppendSlab(db, x, y, x + kSlab, y + kSlab, 1);
      ++twice;
    }
  }
  return twice;
}

void BM_GetBanRepeated(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  AcEdSession::instance().setTranscriptSink([](const std::string&) {});
  bench::Module module;
  size_t found = 0;
  int doubled = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>(true, true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    doubled = FillGrid(db.get(), n);
    std::vector<TKPubFun::ErrorInfo> errors;
    state.ResumeTiming();

    CBanExport::GetBanRepeated(errors);

    state.PauseTiming();
    found = errors.size();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  AcEdSession::instance().setTranscriptSink(nullptr);
  CTKComponentManager::Instance()->CloseProject();
  if (found != static_cast<size_t>(doubled)) state.SkipWithError("the duplicates found are not the slabs drawn twice");
  state.counters["duplicates"] = static_cast<double>(found);
  state.SetComplexityN(n);
}
BENCHMARK(BM_GetBanRepeated)->RangeMultiplier(2)->Range(1250, 10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
