// The calculation's gathering over a floor of 5,000 slabs with two holes each and 500 rafts: the
// module's selector and transporter, registered as the module registers them, through the
// data-transport manager, every property list and every parameter object (holes included), as
// SUITE_TRANSPORT runs it.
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
    L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (6, 407, 'BD-1', 1, NULL),"
    L" (7, 507, 'MJ-1', 1, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'Width', '120'), (7, 'jdbg', '-1500');"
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

// Rafts of 6 x 4 m south of the slabs, 100 to a row, each with a needless vertex halfway along its
// south edge, a boundary form at a corner and earthwork slopes on two edges.
void Rafts(AcDbDatabase* db, int rafts) {
  for (int k = 0; k < rafts; ++k) {
    const double x = (k % 100) * 8000.0, y = -10000.0 - (k / 100) * 6000.0;
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(x, y));
    pl.addVertexAt(1, AcGePoint2d(x + 3000, y));
    pl.addVertexAt(2, AcGePoint2d(x + 6000, y));
    pl.addVertexAt(3, AcGePoint2d(x + 6000, y + 4000));
    pl.addVertexAt(4, AcGePoint2d(x, y + 4000));
    pl.setClosed(true);
    auto* raft = new CQzAcMtjc(pl);
    raft->SetComId(7);
    raft->AddPD(CBjsz(0, L"上部放坡", 1, 250, 200));
    raft->AddTFFP(CTffp(2, 300, 0.5));
    raft->AddTFFP(CTffp(3, 400, 0.33));
    AcDbObjectId id;
    db->appendToModelSpace(id, raft);
    raft->close();
  }
}

void BM_TransportSlabsWithHoles(benchmark::State& state) {
  const int slabs = static_cast<int>(state.range(0));
  const int rafts = static_cast<int>(state.range(1));
  CString error;
  CTKComponentManager::Instance()->LoadProjectSql(kProject, error);
  auto db = std::make_unique<AcDbDatabase>(true, true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  Floor(db.get(), slabs);
  Rafts(db.get(), rafts);
  bench::Module module;

  size_t listed = 0, exported = 0;
  for (auto _ : state) {
    std::vector<CTransportedEnt> ents;
    ents.reserve(static_cast<size_t>(slabs) * 3 + static_cast<size_t>(rafts));
    listed = static_cast<size_t>(CDataTransportManager::Instance()->Transport(ents));
    benchmark::DoNotOptimize(ents.data());
    state.PauseTiming();
    exported = 0;
    for (const CTransportedEnt& e : ents) exported += e.parm && e.parmError.IsEmpty() ? 1 : 0;
    state.ResumeTiming();
  }
  state.counters["entities"] = static_cast<double>(listed);
  // Every entity gives a parameter object; fewer means a kind was refused.
  state.counters["parameters"] = static_cast<double>(exported);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  db.reset();
  CTKComponentManager::Instance()->CloseProject();
}
BENCHMARK(BM_TransportSlabsWithHoles)
    ->ArgNames({"slabs", "rafts"})
    ->Args({500, 0})
    ->Args({5000, 0})
    ->Args({5000, 500})
    ->Unit(benchmark::kMillisecond);

}  // namespace
