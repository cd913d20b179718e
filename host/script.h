// The host's input script: one answer per line, checked as a whole before anything runs, so a
// malformed line stops the run with its line number and changes nothing. Grammar: host/README.md.
#pragma once

#include <string>
#include <vector>

#include "arx/ed/answer.h"

namespace cadhost {

struct Directive {
  enum Kind { kComponent, kFloor, kView, kOpen, kSave, kBox, kPickFirst };
  Kind kind = kComponent;
  int id = 0;                         // .component, .floor
  double p1[2] = {0, 0}, p2[2] = {0, 0};  // .view corners
  std::wstring path;                  // .open, .save
  std::wstring box;                   // .box: yes, no, ok, cancel, retry, abort, ignore (lower case)
  std::vector<std::wstring> handles;  // .pickfirst
};

struct ScriptLine {
  int number = 0;                     // 1-based line in the script
  bool isDirective = false;
  AcEdAnswer answer;                  // when not a directive (answer.line == number)
  Directive directive;                // when a directive
  std::wstring text;                  // the line as written, trimmed
};

struct ScriptError {
  int line = 0;
  std::wstring message;
};

class Script {
 public:
  // Parses UTF-8 script text. Comment lines are dropped; every other line is kept in order.
  // Returns false with `error` on the first malformed line.
  bool parse(const std::string& utf8, ScriptError& error);
  const std::vector<ScriptLine>& lines() const { return lines_; }

 private:
  std::vector<ScriptLine> lines_;
};

// Parses one line (without its line break). `skip` is set for comment lines.
bool ParseScriptLine(const std::wstring& raw, int number, ScriptLine& out, bool& skip, std::wstring& error);

}  // namespace cadhost
