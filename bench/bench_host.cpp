// Start-up cost of the host: load the module, run an empty script, unload (target: under 100 ms).
// Measured in process (the host's own work) and as a whole cadhost process.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "cadhost.h"
#include "cadhost_process.h"

namespace {

std::string EmptyScript() {
  static const std::string path = [] {
    char tmpl[] = "/tmp/bench_host_XXXXXX.scr";
    int fd = mkstemps(tmpl, 4);
    if (fd >= 0) close(fd);
    return std::string(tmpl);
  }();
  return path;
}

void BM_LoadRunUnloadInProcess(benchmark::State& state) {
  cadhost::Options options;
  options.module = std::string(VORNIK_BIN_DIR) + "/Vornik18_x64.arx";
  options.script = EmptyScript();
  const std::string exe = std::string(VORNIK_BIN_DIR) + "/cadhost";
  for (auto _ : state) {
    int rc = cadhost::RunHost(options, exe);
    if (rc != 0) state.SkipWithError("cadhost reported an error");
    benchmark::DoNotOptimize(rc);
  }
}
BENCHMARK(BM_LoadRunUnloadInProcess)->Unit(benchmark::kMillisecond);

void BM_CadhostProcess(benchmark::State& state) {
  const std::string script = EmptyScript();
  for (auto _ : state) {
    if (const char* error = bench::RunCadhost({"--script", script})) {
      state.SkipWithError(error);
      break;
    }
  }
}
BENCHMARK(BM_CadhostProcess)->Unit(benchmark::kMillisecond);

}  // namespace
