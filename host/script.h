// The host's input script: one answer per line, checked as a whole before anything runs, so a
// malformed line stops the run with its line number and changes nothing. Dialog answers stand in
// `.dialog ID` ... `.end` blocks. Grammar: host/README.md.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "arx/ed/answer.h"
#include "mfc/dlg_script.h"

namespace cadhost {

struct Directive {
  enum Kind { kComponent, kFloor, kView, kOpen, kSave, kBox, kPickFirst, kShow, kPending };
  Kind kind = kComponent;
  int id = 0;                         // .component, .floor; .show: the control (-1: all)
  double p1[2] = {0, 0}, p2[2] = {0, 0};  // .view corners
  std::wstring path;                  // .open, .save
  std::wstring box;                   // .box: yes, no, ok, cancel, retry, abort, ignore (lower case)
  std::vector<std::wstring> handles;  // .pickfirst
};

struct ScriptLine {
  enum Kind {
    kAnswer,        // an answer for a prompt, or a command name
    kDirective,     // .component, .box, .pending ...
    kDialogBegin,   // .dialog ID
    kDialogEnd,     // .end
    kDialogAction,  // click, text, select ... inside a block
  };
  int number = 0;                     // 1-based line in the script
  Kind kind = kAnswer;
  AcEdAnswer answer;                  // kAnswer (answer.line == number)
  Directive directive;                // kDirective
  UINT dialog = 0;                    // kDialogBegin, kDialogEnd: the template id
  DialogAction action;                // kDialogAction (action.line == number)
  size_t partner = 0;                 // kDialogBegin: index of its .end; kDialogEnd: of its .dialog
  int depth = 0;                      // blocks around the line (a block's own .dialog and .end: outside it)
  std::wstring text;                  // the line as written, trimmed

  bool isDirective() const { return kind == kDirective; }
};

struct ScriptError {
  int line = 0;
  std::wstring message;
};

class Script {
 public:
  // Parses UTF-8 script text. Comment lines are dropped; every other line is kept in order.
  // Returns false with `error` on the first malformed line, or a block without its .end.
  bool parse(const std::string& utf8, ScriptError& error);
  const std::vector<ScriptLine>& lines() const { return lines_; }

 private:
  std::vector<ScriptLine> lines_;
};

// Parses one line (without its line break). `skip` is set for comment lines. `inBlock` tells
// whether the line stands inside a .dialog block, where a bare action word is malformed.
bool ParseScriptLine(const std::wstring& raw, int number, ScriptLine& out, bool& skip, std::wstring& error,
                     bool inBlock = false);

}  // namespace cadhost
