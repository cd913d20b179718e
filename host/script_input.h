// The script as the editor's input source and as the answerer of message boxes and dialogs: one
// cursor over the checked script lines, shared by the command prompt, the command's prompts, its
// boxes and its dialogs, so every answer is taken at the point where the script gives it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "arx/ed/editor_session.h"
#include "mfc/uidriver.h"
#include "script.h"

namespace cadhost {

class ScriptInput : public AcEdInputSource, public CUiDriver {
 public:
  // `report(line, message)` is told every script error as it happens.
  ScriptInput(const Script& script, std::function<void(int, const std::wstring&)> report);

  // The command prompt: the next line, or nullptr at the end of the script or once it stopped.
  // A `.dialog` line comes back taken; runModelessBlock then runs its block.
  const ScriptLine* nextCommandLine();
  // Tells the input which command is running ("" between commands), for its messages.
  void setCommand(const std::wstring& name) { command_ = name; }

  // The `.dialog` line `begin` was just taken where no modal dialog asked for it: its actions go
  // to the live modeless dialog of that template, in order; the cursor ends after its `.end`.
  void runModelessBlock(const ScriptLine& begin);
  // Dialogs that were left without closing (a command ended by an exception) take no more
  // answers: the script goes on after the outermost block that was being answered.
  void abandonDialogs();

  // AcEdInputSource. A `.dialog` block met by a prompt is a modeless dialog's, run while the
  // prompt waits; the line after it answers the prompt.
  bool next(AcEdAnswer& answer) override;
  void fail(int line, const std::wstring& message) override;
  // A `.pending` line right here: it is taken and input is pending; otherwise it is not.
  bool inputPending() override;

  // CUiDriver: a `.box` line right here answers the box; otherwise it gets the unattended answer,
  // and a question (a box with more than one button) left unanswered is a script error.
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  // A modal dialog's block must be the next line when it opens; each request takes its next
  // action line. Anything else (its `.end`, a stray answer) cancels the dialog with an error.
  bool NextDialogAction(UINT template_id, DialogAction& action) override;
  void DialogOpened(UINT template_id, const CString& caption, bool modal) override;
  void DialogClosed(UINT template_id, int result) override;
  void DialogError(UINT template_id, const CString& message) override;

  // An error the host found itself (a bad directive target ...): reported, and the script stops.
  void stop(int line, const std::wstring& message) { fail(line, message); }
  bool stopped() const { return stopped_; }
  // The line of the last script line taken (0 before any).
  int currentLine() const { return current_; }

 private:
  // A dialog being answered from a block: modal from its opening to its closing, modeless for
  // the span of one block.
  struct Frame {
    UINT id = 0;
    bool modal = false;
    bool answered = false;  // a block was found for it
    size_t end = 0;         // index of its block's .end (when answered)
    CString caption;
  };

  void error(int line, const std::wstring& message);
  // What a directive line is where nothing takes it ("a message-box answer where no box was shown").
  static std::wstring strayDirective(const ScriptLine& line);
  // The next line that is not a `.show` (those are run on the way), not taken; null at the end.
  const ScriptLine* peek();
  const ScriptLine& take();
  void show(const ScriptLine& line);
  void write(const std::wstring& text) const;
  std::wstring indent(size_t level) const { return std::wstring(2 * level, L' '); }
  std::wstring dialogName(UINT id, const CString& caption) const;

  const Script& script_;
  std::function<void(int, const std::wstring&)> report_;
  size_t cursor_ = 0;
  int current_ = 0;
  bool stopped_ = false;
  bool exhaustedReported_ = false;
  std::wstring command_;
  std::vector<Frame> frames_;
  std::map<UINT, std::vector<UINT>> controls_;  // control ids by template, as each dialog opened
};

// The text of a box's buttons ("Yes/No") and the name of an answer ("No"), for the transcript.
std::wstring BoxButtons(UINT type);
std::wstring BoxAnswerName(int id);
// The name of a dialog's result ("OK", "Cancel", else the number).
std::wstring DialogResultName(int result);
// One line per control state, as `.show` writes it (without indentation; rows follow as "| a | b").
std::vector<std::wstring> DescribeControl(const DialogProbe::ControlState& state);

}  // namespace cadhost
