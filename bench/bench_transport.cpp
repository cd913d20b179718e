// The calculation's gathering over a floor of 5,000 slabs with two holes each: the module's
// selector and transporter, registered as the module registers them, through the data-transport
// manager, every property list and every parameter object (holes included), as SUITE_TRANSPORT
// runs it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "arx/db/database.h"
#include "frame/ProgramConst.h"
#include "module_in_process.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/data_transport.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

constexpr double kPitch = 5000.0;

const wchar_t* const kProject =
    L"INSERT INTO floors VALUES (1, '首层', 0.0);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (6, 407, 'BD-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'Width', '120');"
    L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";

// Slabs of 4 x 3 m on a 5 m grid, 100 to a row, each with two holes it lists and that link to it.
void Floor(AcDbDatabase* db, int slabs) {
  for (int k = 0; k < slabs; ++k) {
    const double x = (k % 100) * kPitch, y = (k / 100) * kPitch;
    const AcDbObjectId slab = bench::AppendSlab(db, x, y, x + 4000, y + 3000, 1);
    for (double dx : {500.0, 2500.0}) {
      const AcDbObjectId hole = bench::AppendSlab<CQzAcBanHole>(db, x + dx, y + 1000, x + dx + 800, y + 1800, 6);
      CQzAcBan* ban = nullptr;
      acdbOpenObject(ban, slab, AcDb::kForWrite);
      ban->AppendHole(hole);
      ban->close();
      CQZGeoOpr::Instance()->AppendAppName(hole, APP_NAME::BANHOLE, 1, -1, QzFun::cad::Handle2Str(slab));
    }
  }
}

void BM_TransportSlabsWithHoles(benchmark::State& state) {
  const int slabs = static_cast<int>(state.range(0));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  auto db = std::make_unique<AcDbDatabase>(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  Floor(db.get(), slabs);
  bench::Module module;

  size_t listed = 0;
  for (auto _ : state) {
    std::vector<CTransportedEnt> ents;
    ents.reserve(static_cast<size_t>(slabs) * 3);
    listed = static_cast<size_t>(CDataTransportManager::Instance()->Transport(ents));
    benchmark::DoNotOptimize(ents.data());
  }
  state.counters["entities"] = static_cast<double>(listed);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  CTKComponentManager::Instance()->CloseProject();
}
BENCHMARK(BM_TransportSlabsWithHoles)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
