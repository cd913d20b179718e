// A whole floor as an estimator opens it: 182 x 182 rooms of 4 m between concrete walls, a column at
// every node (100,101 walls and columns, about 51 MB), written once by the plan generator. Each case
// is a whole cadhost process: the open alone, then the open and one command answered as a user
// answers it, several times, each beside a run of the open alone. Counters: the time past the open
// (the case's shortest run less the shortest open beside it: the machine's other work only ever
// adds) and the peak resident size of the process. After the timed runs each command runs once more with a summary,
// and the case fails when the command did not make what it should.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cadhost_process.h"

namespace {

constexpr int kRooms = 182;
constexpr double kRoom = 4000.0;

// A folder for the run, removed at the end, holding the floor and the scripts.
struct Work {
  std::string dir;
  std::string floor;
  bool ok = false;
  Work() {
    char name[] = "/tmp/bench_floor_XXXXXX";
    if (!mkdtemp(name)) return;
    dir = name;
    floor = dir + "/floor.dxf";
    const std::string gen = std::string(VORNIK_BIN_DIR) + "/../examples/tools/gen_plans grid " +
                            std::to_string(kRooms) + " " + floor + " > /dev/null";
    ok = std::system(gen.c_str()) == 0;
  }
  ~Work() {
    if (!dir.empty()) std::system(("rm -rf " + dir).c_str());
  }
  std::string File(const std::string& name, const std::string& text) const {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

const Work& TheWork() {
  static const Work work;
  return work;
}

// The raft cases' project holds the slab, raft and wall components the floor uses.
std::string Project() { return std::string(VORNIK_SOURCE_DIR) + "/tests/scripts/mtjc-plans/project.sql"; }

// Whole-plan window and the middle room of the floor.
const std::string kWholePlan = "W -1000,-1000 729000,729000";
const double kMid = (kRooms / 2 + 0.5) * kRoom;

std::string At(double dx, double dy) {
  std::ostringstream s;
  s.precision(12);
  s << kMid + dx << "," << kMid + dy;
  return s.str();
}

struct Run {
  double seconds = 0;
  long peakKb = 0;
  const char* error = nullptr;
};

Run Cadhost(const std::vector<std::string>& extra) {
  const Work& work = TheWork();
  std::vector<std::string> args = {"--project", Project(), "--open", work.floor};
  args.insert(args.end(), extra.begin(), extra.end());
  const auto start = std::chrono::steady_clock::now();
  Run run;
  run.error = bench::RunCadhost(args, &run.peakKb, (work.dir + "/transcript.txt").c_str());
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

void Counters(benchmark::State& state, double best, double openBest, long peakKb) {
  state.counters["past_open_s"] = best - openBest;
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
  state.counters["entities"] = 100101;
}

void BM_FloorOpen(benchmark::State& state) {
  if (!TheWork().ok) {
    state.SkipWithError("the floor could not be written");
    return;
  }
  double total = 0, best = 1e9;
  long peak = 0;
  for (auto _ : state) {
    const Run run = Cadhost({});
    if (run.error) {
      state.SkipWithError(run.error);
      return;
    }
    total += run.seconds;
    best = std::min(best, run.seconds);
    peak = std::max(peak, run.peakKb);
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["KB_per_entity"] = static_cast<double>(peak) / 100101.0;
  state.counters["open_s"] = mean;
  state.counters["open_shortest_s"] = best;
}
BENCHMARK(BM_FloorOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// One command on the floor: its script, and the entity type and count it must leave in the summary.
struct Command {
  const char* name;
  std::string script;
  const char* made;  // the summary's type name of what it makes
  int count;         // how many it makes at least
};

std::vector<Command> Commands() {
  return {
      // Forming on the walls' centre lines over the whole plan (the options dialog's defaults but
      // the three checks the slab cases clear).
      {"DRAW_BAN_AUTO",
       ".component 1\nDRAW_BAN_AUTO\n.dialog 201\nselect 204 0\nselect 205 0\nselect 240 0\nclick 1\n.end\n" +
           kWholePlan + "\n\n",
       "QZACBAN", kRooms * kRooms},
      // A window inside the middle room, then Enter builds its slab, Enter ends.
      {"DRAW_BAN_AREA", ".component 1\nDRAW_BAN_AREA\n" + At(-100, -100) + "\n" + At(100, 100) + "\n\n\n",
       "QZACBAN", 1},
      // A point in the middle room, then Enter ends.
      {"QZ_BAN_DRAW_PT", ".component 1\nQZ_BAN_DRAW_PT\n" + At(0, 0) + "\n\n", "QZACBAN", 1},
      // Rafts round the walls of the whole plan, the offset taken as offered.
      {"QZ_MTJC_GEN_AUTO", ".component 7\nQZ_MTJC_GEN_AUTO\n" + kWholePlan + "\n\n\n", "QZACMTJC", 1},
      // Roof edges from the walls of the whole plan, the offset taken as offered.
      {"DRAWWMEDGEAUTO", ".component -1\nDRAWWMEDGEAUTO\n" + kWholePlan + "\n\n\n", "LWPOLYLINE", 1},
  };
}

int CountInSummary(const std::string& path, const std::string& type) {
  std::ifstream in(path);
  std::string line;
  int n = 0;
  const std::string word = " " + type + " ";
  while (std::getline(in, line))
    if (line.find(word) != std::string::npos) ++n;
  return n;
}

void BM_FloorCommand(benchmark::State& state) {
  const Work& work = TheWork();
  if (!work.ok) {
    state.SkipWithError("the floor could not be written");
    return;
  }
  const Command c = Commands()[static_cast<size_t>(state.range(0))];
  state.SetLabel(c.name);
  const std::string script = work.File(std::string(c.name) + ".scr", c.script);
  double best = 1e9, openBest = 1e9;
  long peak = 0;
  for (auto _ : state) {
    // The open alone beside each run, untimed, so that both see the same machine.
    state.PauseTiming();
    const Run open = Cadhost({});
    state.ResumeTiming();
    if (open.error) {
      state.SkipWithError(open.error);
      return;
    }
    openBest = std::min(openBest, open.seconds);
    const Run run = Cadhost({"--script", script});
    if (run.error) {
      state.SkipWithError(run.error);
      return;
    }
    best = std::min(best, run.seconds);
    peak = std::max(peak, run.peakKb);
  }
  Counters(state, best, openBest, peak);
  // The check, untimed: what the command left in the drawing.
  const std::string summary = work.dir + "/" + c.name + ".txt";
  if (Cadhost({"--script", script, "--summary", summary}).error) {
    state.SkipWithError("the checked run failed");
    return;
  }
  const int made = CountInSummary(summary, c.made);
  state.counters["made"] = made;
  if (made < c.count) state.SkipWithError("the command made less than it should");
}
// The whole-plan commands three times; the one-room ones, whose time past the open is a few
// hundredths of the open's, nine times.
BENCHMARK(BM_FloorCommand)->Arg(0)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FloorCommand)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

}  // namespace
