// A whole cadhost process for the benchmarks that time one: started beside them, waited for.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Runs cadhost with `args`; nullptr when it ran and exited 0, else what went wrong.
// `peakKb`, when given, gets the process's peak resident size; `transcript`, when given, names
// the file its standard output goes to.
inline const char* RunCadhost(const std::vector<std::string>& args, long* peakKb = nullptr,
                              const char* transcript = nullptr) {
  std::vector<std::string> words = {std::string(VORNIK_BIN_DIR) + "/cadhost"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (transcript) posix_spawn_file_actions_addopen(&actions, 1, transcript, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return "cannot start cadhost";
  int status = 0;
  struct rusage usage = {};
  wait4(pid, &status, 0, &usage);
  if (peakKb) *peakKb = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? nullptr : "cadhost failed";
}

}  // namespace bench
