// The editor's state while a host runs: where answers come from, where the transcript goes,
// the running command and its prompt budget, and the editor calls that only notify.
// SCRIPTED (answers come from the installed input source) and RECORDING (display calls).
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arx/ed/answer.h"

// Where answers come from. The host installs one over its script; with none installed
// every prompt answers Esc.
class AcEdInputSource {
 public:
  virtual ~AcEdInputSource() = default;
  // The next answer for a prompt; false when none is left.
  virtual bool next(AcEdAnswer& answer) = 0;
  // The editor refused an answer (or gave up on input) at script line `line`: the source
  // reports it and gives no more answers, so the rest of the command sees Esc.
  virtual void fail(int line, const std::wstring& message) = 0;
  // Whether the user has typed ahead, asked where a command checks (acedIsInputPending): the
  // source answers from its input, taking what said so.
  virtual bool inputPending() { return false; }
};

// Thrown at a prompt when a command keeps asking long after its budget ran out, so that a
// command which re-asks on Esc still ends.
class AcEdPromptBudgetExceeded : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AcEdSession {
 public:
  static AcEdSession& instance();

  // Input. Passing nullptr uninstalls.
  void setInputSource(AcEdInputSource* source) { source_ = source; }
  AcEdInputSource* inputSource() const { return source_; }

  // The transcript: every prompt, echoed answer and print, in UTF-8. The default sink is stdout.
  void setTranscriptSink(std::function<void(const std::string&)> sink);
  // Writes to the transcript. A text that starts with a line break while the transcript already
  // stands at the start of a line loses that one break, as on a CAD command line.
  void write(const std::wstring& text);
  bool atLineStart() const { return atLineStart_; }

  // The command that runs now (set by whoever starts it; nested starts are refused).
  bool beginCommand(const std::wstring& name, int flags);
  void endCommand();
  bool inCommand() const { return inCommand_; }
  const std::wstring& commandName() const { return commandName_; }
  int commandFlags() const { return commandFlags_; }

  // Prompts a single command may ask before its input is cut off with Esc.
  void setPromptBudget(long budget) { budget_ = budget; }
  long promptBudget() const { return budget_; }
  long promptsInCommand() const { return prompts_; }

  // Shows `prompt` and fetches the answer. False means Esc: no source, the source ran out or
  // failed, or the command went over its budget.
  bool ask(const wchar_t* prompt, AcEdAnswer& answer);
  // Echoes the answer the prompt took, as the user would have seen it typed.
  void echo(const AcEdAnswer& answer);
  void echoCancel();
  // A prompt refused the answer's form: reported through the source; the prompt then answers Esc.
  void reject(const AcEdAnswer& answer, const std::wstring& expected);
  // The script line of the latest answer (0 before any).
  int lastLine() const { return lastLine_; }

  // acedInitGet arms exactly the next input call.
  void armInitGet(int flags, const wchar_t* keywords);
  struct InitGet {
    int flags = 0;
    std::vector<std::wstring> local;    // what the user may type
    std::vector<std::wstring> global;   // what the caller gets back (same as local without "_")
  };
  InitGet takeInitGet();
  // The keyword list split into what the user types and what the caller gets back.
  static InitGet parseKeywords(int flags, const wchar_t* keywords);
  // The keyword (or free text) of the latest RTKWORD answer, for acedGetInput.
  void setLastKeyword(const std::wstring& keyword) { lastKeyword_ = keyword; hasKeyword_ = true; }
  bool lastKeyword(std::wstring& out) const;

  // Recorded display calls.
  struct Display {
    long updateDisplay = 0;
    long redraws = 0;
    long flushGraphics = 0;
  };
  Display& display() { return display_; }

  // Back to the state of a fresh host (tests).
  void reset();

 private:
  AcEdSession() = default;

  AcEdInputSource* source_ = nullptr;
  std::function<void(const std::string&)> sink_;
  bool atLineStart_ = true;

  bool inCommand_ = false;
  std::wstring commandName_;
  int commandFlags_ = 0;
  long budget_ = 10000;
  long prompts_ = 0;
  bool budgetReported_ = false;
  int lastLine_ = 0;

  bool armed_ = false;
  InitGet initGet_;
  std::wstring lastKeyword_;
  bool hasKeyword_ = false;

  Display display_;
};

// The ask-and-retry loop of every prompt: asks until `take` settles an answer with a status
// (nullopt asks again). Esc, and a prompt that cannot be asked, echo the cancel and give
// `cancelled`; `take` never sees them.
template <class Status, class Take>
Status AcEdAskUntil(const wchar_t* prompt, Status cancelled, Take take) {
  AcEdSession& session = AcEdSession::instance();
  AcEdAnswer a;
  for (;;) {
    if (!session.ask(prompt, a) || a.kind == AcEdAnswer::kCancel) {
      session.echoCancel();
      return cancelled;
    }
    if (std::optional<Status> status = take(a)) return *status;
  }
}

// Keyword matching shared by every prompt that takes keywords: a typed word matches a keyword
// when it equals it, or equals its capital letters (its abbreviation), ignoring case. The first
// keyword in list order wins. Returns the index, or -1.
int AcEdMatchKeyword(const std::vector<std::wstring>& keywords, const std::wstring& typed);
