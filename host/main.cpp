// cadhost's entry: the command line, then one host session.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "cadhost.h"

int main(int argc, char** argv) {
  cadhost::Options options;
  std::string error;
  if (!cadhost::ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "cadhost: %s\n%s", error.c_str(), cadhost::UsageText().c_str());
    return cadhost::kExitFileError;
  }
  if (options.help) {
    std::fputs(cadhost::UsageText().c_str(), stdout);
    return cadhost::kExitOk;
  }
  // The module is looked for beside the executable, wherever it was started from.
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
  std::string exe = n > 0 ? std::string(self, static_cast<size_t>(n)) : std::string(argv[0]);
  return cadhost::RunHost(options, exe);
}
