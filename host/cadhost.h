// cadhost: the headless CAD application. It loads the module, opens the project and the drawing,
// runs the script through the command stack and writes what was asked for. The command line,
// the transcript and the exit statuses are described in host/README.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cadhost {

struct Options {
  std::string module;     // empty: Vornik18_x64.arx beside the executable
  std::string project;    // .sql text or an SQLite file; empty: none
  std::string open;       // the drawing; empty: a new one
  std::string script;     // "-" for standard input; empty: no script
  std::string save;
  std::string svg;
  std::string summary;
  bool help = false;      // --help: the usage on standard output, nothing else
};

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitScriptError = 1;
constexpr int kExitFileError = 2;

// False with `error` (a usage message) for a command line that does not fit.
bool ParseCommandLine(int argc, char** argv, Options& options, std::string& error);
std::string UsageText();

// Runs one whole session; returns the exit status. Transcript to stdout, errors to stderr.
int RunHost(const Options& options, const std::string& executablePath);

}  // namespace cadhost
