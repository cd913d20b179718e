// Saving and opening a drawing of 50,000 slab outlines with xdata: each should
// stay well under a second, and grow linearly with the drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "arx/db/db.h"
#include "arx/dxf/dxf_file.h"

namespace {

std::unique_ptr<AcDbDatabase> MakeDrawing(int count) {
  auto db = std::make_unique<AcDbDatabase>();
  db->registerApp(L"VK_BAN");
  for (int i = 0; i < count; ++i) {
    auto* pl = new AcDbPolyline();
    const double x = (i % 250) * 4000.0, y = (i / 250) * 3000.0;
    pl->addVertexAt(0, AcGePoint2d(x, y), 0.0);
    pl->addVertexAt(1, AcGePoint2d(x + 3600, y), 0.25);
    pl->addVertexAt(2, AcGePoint2d(x + 3600, y + 2700), 0.0);
    pl->addVertexAt(3, AcGePoint2d(x, y + 2700), 0.0);
    pl->setClosed(true);
    AcDbObjectId id;
    db->appendToModelSpace(id, pl);
    resbuf* xdata = acutBuildList(1001, L"VK_BAN", 1000, L"现浇板", 1070, i % 7, 1040, 120.0, 0);
    pl->setXData(xdata);
    acutRelRb(xdata);
    pl->close();
  }
  return db;
}

void BM_SaveDrawing(benchmark::State& state) {
  auto db = MakeDrawing(static_cast<int>(state.range(0)));
  std::string text;
  for (auto _ : state) {
    dxf::Status st = dxf::WriteDrawing(db.get(), text);
    if (!st.ok) state.SkipWithError(st.error.c_str());
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OpenDrawing(benchmark::State& state) {
  auto db = MakeDrawing(static_cast<int>(state.range(0)));
  std::string text;
  dxf::WriteDrawing(db.get(), text);
  for (auto _ : state) {
    std::unique_ptr<AcDbDatabase> back;
    dxf::Status st = dxf::ReadDrawing(text, back);
    if (!st.ok) state.SkipWithError(st.error.c_str());
    benchmark::DoNotOptimize(back.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_SaveDrawing)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDrawing)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
