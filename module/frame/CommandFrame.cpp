// The frame every command callback runs, and the commands' registration.
// The crash filter is a C++ exception boundary: a fault unwinds the body first,
// so its open guards and scopes are closed before the crash handler decides.
#include <exception>
#include <string>

#include "arx/ed/command_stack.h"
#include "arx/rx/runtime.h"
#include "frame/CmdsBanCommands.h"
#include "frame/CommandTable.h"
#include "mfc/exceptions.h"
#include "suite/QzArxCore/arx_info.h"
#include "suite/QzClassCore/try_catch.h"
#include "suite/QzLogicData/ui_function.h"

namespace BanCommands {
namespace {

void RunGuardedBody(const Row& row, const std::function<void(CCmdsBanCommands&)>& body) {
  if (row.component == Component::Required && !CCmdsBanCommands::HasCurComponent()) {
    if (row.missing == Missing::Tell) UIFunction::QZMessageBox(L"请先添加构件!", L"", 64);
    return;
  }
  if (body) body(*CCmdsBanCommands::Instance());
}

// Names the exception being handled, for the crash handler's report.
std::string DescribeCurrentException() {
  try {
    throw;
  } catch (CException* e) {
    wchar_t text[512] = L"";
    if (e->GetErrorMessage(text, 512)) return WideToUtf8(text);
    return "framework exception";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Frees what a handled exception owns (framework exceptions are thrown by pointer).
void ReleaseCurrentException() {
  try {
    throw;
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

// The crash handler's answer for the exception being handled: 1 handled, 0 pass it on.
int FilterCurrentException() {
  const std::string what = DescribeCurrentException();
  EXCEPTION_RECORD record;
  record.ExceptionCode = EXCEPTION_CPP_THROW;
  record.what = what.c_str();
  CONTEXT context;
  EXCEPTION_POINTERS info;
  info.ExceptionRecord = &record;
  info.ContextRecord = &context;
  return CQZTryCatch::Instance()->ExceptFun(&info, CGUtilDb::SaveCurDb);
}

// Registers one command; a refusal leaves that command unavailable and the rest go on.
void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName, int flags,
                void (*callback)()) {
  if (AcEdCommandStack* stack = acedRegCmds)
    stack->addCommand(group, globalName, localName, flags, callback, nullptr, -1, nullptr, nullptr);
}

}  // namespace

void RunFrame(const Row& row, const std::function<void(CCmdsBanCommands&)>& body) {
  if (row.filter == Filter::None) {
    RunGuardedBody(row, body);
    return;
  }
  try {
    (void)CQZTryCatch::Instance();  // the handler is in place before the body runs
    RunGuardedBody(row, body);
  } catch (const AcRxFatalError&) {
    throw;  // the host's own stop, not a fault of the command
  } catch (...) {
    // Only "handled" ends the command here; resuming at the fault cannot be done after unwinding.
    if (FilterCurrentException() != EXCEPTION_EXECUTE_HANDLER) throw;
    ReleaseCurrentException();
  }
}

void RegisterAll() {
  for (std::size_t i = 0; i < TableSize(); ++i) {
    const Row& row = Table()[i];
    AddCommand(row.group, row.name, row.name, kCommandFlags, CallbackOf(i));
  }
}

void RemoveAll() {
  if (AcEdCommandStack* stack = acedRegCmds) {
    for (const wchar_t* group : kGroups) stack->removeGroup(group);
  }
}

}  // namespace BanCommands
