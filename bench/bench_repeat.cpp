// GetBanRepeated, the duplicate check other modules run over every cast-in-place slab: a grid of
// slabs that touch their neighbours (as slabs meet on beam centre lines), every 100th of them
// drawn twice. Overlaps are found through the region kernel's spatial index, so the time should
// grow as n log n; the counters say how many duplicates were found.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "frame/ModuleEntry.h"
#include "integration/BanExport.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

constexpr double kSlab = 4000.0;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120');";

// The module loaded in this process, as the host loads it (its operations registered).
class Module {
 public:
  Module() {
    DllMain(reinterpret_cast<HINSTANCE>(&instance_), DLL_PROCESS_ATTACH, nullptr);
    acrxEntryPoint(AcRx::kInitAppMsg, &appId_);
  }
  ~Module() {
    acrxEntryPoint(AcRx::kUnloadAppMsg, &appId_);
    DllMain(reinterpret_cast<HINSTANCE>(&instance_), DLL_PROCESS_DETACH, nullptr);
  }

 private:
  int instance_ = 0;
  int appId_ = 0;
};

void AddSlab(AcDbDatabase* db, double x, double y) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(x, y));
  pl.addVertexAt(1, AcGePoint2d(x + kSlab, y));
  pl.addVertexAt(2, AcGePoint2d(x + kSlab, y + kSlab));
  pl.addVertexAt(3, AcGePoint2d(x, y + kSlab));
  pl.setClosed(true);
  auto* ban = new CQzAcBan();
  ban->SetBound(pl);
  ban->SetComId(1);
  AcDbObjectId id;
  db->appendToModelSpace(id, ban);
  ban->close();
}

// n slabs in all: a near-square grid, every 100th cell holding a second slab. Returns how many
// cells are doubled.
int FillGrid(AcDbDatabase* db, int n) {
  const int doubled = n / 101;
  const int cells = n - doubled;
  const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(cells))));
  int twice = 0;
  for (int k = 0; k < cells; ++k) {
    const double x = (k % cols) * kSlab, y = (k / cols) * kSlab;
    AddSlab(db, x, y);
    if (k % 100 == 0 && twice < doubled) {
      AddSlab(db, x, y);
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
  Module module;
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
