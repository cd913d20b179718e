// The script as the editor's input source and as the answerer of message boxes: one cursor over
// the checked script lines, shared by the command prompt, the command's prompts and its boxes.
#pragma once

#include <functional>
#include <string>

#include "arx/ed/editor_session.h"
#include "mfc/uidriver.h"
#include "script.h"

namespace cadhost {

class ScriptInput : public AcEdInputSource, public CUiDriver {
 public:
  // `report(line, message)` is told every script error as it happens.
  ScriptInput(const Script& script, std::function<void(int, const std::wstring&)> report);

  // The command prompt: the next line, or nullptr at the end of the script or once it stopped.
  const ScriptLine* nextCommandLine();
  // Tells the input which command is running ("" between commands), for its messages.
  void setCommand(const std::wstring& name) { command_ = name; }

  // AcEdInputSource.
  bool next(AcEdAnswer& answer) override;
  void fail(int line, const std::wstring& message) override;

  // CUiDriver: a `.box` line right here answers the box; otherwise it gets the unattended answer,
  // and a question (a box with more than one button) left unanswered is a script error.
  int MessageBox(const CString& text, const CString& caption, UINT type) override;

  // An error the host found itself (a bad directive target ...): reported, and the script stops.
  void stop(int line, const std::wstring& message) { fail(line, message); }
  bool stopped() const { return stopped_; }
  // The line of the last script line taken (0 before any).
  int currentLine() const { return current_; }

 private:
  void error(int line, const std::wstring& message);
  const Script& script_;
  std::function<void(int, const std::wstring&)> report_;
  size_t cursor_ = 0;
  int current_ = 0;
  bool stopped_ = false;
  bool exhaustedReported_ = false;
  std::wstring command_;
};

// The text of a box's buttons ("Yes/No") and the name of an answer ("No"), for the transcript.
std::wstring BoxButtons(UINT type);
std::wstring BoxAnswerName(int id);

}  // namespace cadhost
