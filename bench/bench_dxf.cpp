// Saving and opening a drawing of 50,000 slab outlines with xdata: each should
// stay well under a second, and grow linearly with the drawing. And opening a
// floor plan of 50,000 lines (about 8 MB): the read alone, and the whole cadhost
// process that opens it, loads the module and ends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "arx/db/db.h"
#include "arx/dxf/dxf_file.h"
#include "cadhost_process.h"

namespace {

// Times the DXF writer and reader on drawings generated in memory. The save and open cases each
// build their own outlines here, before their timed loops. The two line-plan cases share one text,
// built on first use, which is read directly in one and written to a temporary file for a separate
// process in the other. Databases handed to the reader are new in each round.
std::unique_ptr<AcDbDatabase> MakeDrawing(int count) {
  auto db = std::make_unique<AcDbDatabase>();
  db->registerApp(L"VK_BAN");
  for (int i = 0; i < count; ++i) {
    auto* pl = new AcDbPolyline();
    // 250 outlines to a row: i = 251 starts at (4000, 3000). Each outline is 3600 by 2700, leaving
    // gaps of 400 and 300.
    const double x = (i % 250) * 4000.0, y = (i / 250) * 3000.0;
    pl->addVertexAt(0, AcGePoint2d(x, y), 0.0);
    // The bulge belongs to the edge leaving this vertex, so the right side is an arc. Its rise is
    // 0.25 * 2700 / 2 = 337.5, which stays inside the 400 gap.
    pl->addVertexAt(1, AcGePoint2d(x + 3600, y), 0.25);
    pl->addVertexAt(2, AcGePoint2d(x + 3600, y + 2700), 0.0);
    pl->addVertexAt(3, AcGePoint2d(x, y + 2700), 0.0);
    pl->setClosed(true);
    AcDbObjectId id;
    db->appendToModelSpace(id, pl);
    // Group codes and values alternate, the application name comes first and the final 0 ends the
    // list. The list remains the caller's, hence the release after setXData.
    resbuf* xdata = acutBuildList(1001, L"VK_BAN", 1000, L"现浇板", 1070, i % 7, 1040, 120.0, 0);
    pl->setXData(xdata);
    acutRelRb(xdata);
    // Once appended, the polyline belongs to the database, so it is closed here and not deleted.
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
    // Declared inside the loop, so destroying the drawing read is part of the measured time.
    std::unique_ptr<AcDbDatabase> back;
    dxf::Status st = dxf::ReadDrawing(text, back);
    if (!st.ok) state.SkipWithError(st.error.c_str());
    benchmark::DoNotOptimize(back.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Walls of rooms 3.6 m by 2.7 m, as lines on two layers, saved as a file.
std::string LinePlan(int count) {
  auto db = std::make_unique<AcDbDatabase>();
  for (const ACHAR* name : {L"WALLS", L"DOORS"}) {
    AcDbLayerTable* table = nullptr;
    db->getLayerTable(table, AcDb::kForWrite);
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name);
    table->add(rec);
    rec->close();
    table->close();
  }
  for (int i = 0; i < count; ++i) {
    const double x = (i / 4 % 250) * 3600.0, y = (i / 1000) * 2700.0;
    const double dx[] = {0, 3600, 3600, 0}, dy[] = {0, 0, 2700, 2700};
    const int k = i % 4;
    // Wraps from 3 to 0, so the fourth line returns to the room's first corner.
    const int n = (k + 1) % 4;
    auto* line = new AcDbLine(AcGePoint3d(x + dx[k], y + dy[k], 0), AcGePoint3d(x + dx[n], y + dy[n], 0));
    line->setLayer(i % 10 == 0 ? L"DOORS" : L"WALLS");
    AcDbObjectId id;
    db->appendToModelSpace(id, line);
    line->close();
  }
  std::string text;
  dxf::WriteDrawing(db.get(), text);
  return text;
}

const std::string& LinePlanText() {
  // A function-local static: whichever case asks first builds the text, and later calls return the
  // same string.
  static const std::string text = LinePlan(50000);
  return text;
}

void BM_ReadLinePlan(benchmark::State& state) {
  const std::string& text = LinePlanText();
  for (auto _ : state) {
    std::unique_ptr<AcDbDatabase> db;
    dxf::Status st = dxf::ReadDrawing(text, db);
    if (!st.ok) state.SkipWithError(st.error.c_str());
    benchmark::DoNotOptimize(db.get());
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

void BM_CadhostOpensLinePlan(benchmark::State& state) {
  // The plan as a file for the run, removed at the end.
  static const struct PlanFile {
    std::string path;
    PlanFile() {
      // A writable array, because mkstemps replaces the X's in place; the 4 is the length of the
      // ".dxf" suffix it must leave alone.
      char name[] = "/tmp/bench_dxf_plan_XXXXXX.dxf";
      const int fd = mkstemps(name, 4);
      // The descriptor only reserves the name; the stream below opens the file again by path.
      if (fd >= 0) close(fd);
      std::ofstream(name, std::ios::binary) << LinePlanText();
      path = name;
    }
    ~PlanFile() { std::remove(path.c_str()); }
  } plan;
  for (auto _ : state) {
    if (const char* error = bench::RunCadhost({"--open", plan.path})) {
      state.SkipWithError(error);
      break;
    }
  }
}

// The tenfold step between the two sizes shows whether time grows in line with the drawing.
BENCHMARK(BM_SaveDrawing)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLinePlan)->Unit(benchmark::kMillisecond);
// Wall-clock time, because the work happens in a child process whose CPU time is not counted as
// this thread's.
BENCHMARK(BM_CadhostOpensLinePlan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDrawing)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
