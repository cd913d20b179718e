// A whole cadhost process for the benchmarks that time one: started beside them, waited for.
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Runs cadhost with `args`; nullptr when it ran and exited 0, else what went wrong.
inline const char* RunCadhost(const std::vector<std::string>& args) {
  std::vector<std::string> words = {std::string(VORNIK_BIN_DIR) + "/cadhost"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return "cannot start cadhost";
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? nullptr : "cadhost failed";
}

}  // namespace bench
