// The command stack: the commands applications register, in groups, under the system registry
// entry "ACAD_REGISTERED_COMMANDS". REAL: the host looks commands up here and runs them.
// Names are matched ignoring case; a name (global or local) can be registered only once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "arx/rx/registry.h"

using AcRxFunctionPtr = void (*)();

class AcEdUIContext;

// Command flags.
constexpr int ACRX_CMD_MODAL = 0x00000000;
constexpr int ACRX_CMD_TRANSPARENT = 0x00000001;
constexpr int ACRX_CMD_USEPICKSET = 0x00000002;
constexpr int ACRX_CMD_REDRAW = 0x00000004;
constexpr int ACRX_CMD_NOPERSPECTIVE = 0x00000008;
constexpr int ACRX_CMD_NOMULTIPLE = 0x00000010;
constexpr int ACRX_CMD_NOTILEMODE = 0x00000020;
constexpr int ACRX_CMD_NOPAPERSPACE = 0x00000040;
constexpr int ACRX_CMD_SESSION = 0x00200000;

class AcEdCommand : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcEdCommand);

  AcEdCommand() = default;
  AcRxFunctionPtr functionAddr() const { return function_; }
  Adesk::Int32 commandFlags() const { return flags_; }
  const ACHAR* globalName() const { return global_.c_str(); }
  const ACHAR* localName() const { return local_.c_str(); }
  const ACHAR* groupName() const { return group_.c_str(); }
  AcEdUIContext* UIContext() const { return uiContext_; }
  int functionCode() const { return fcode_; }
  HINSTANCE resourceHandle() const { return resource_; }

 private:
  friend class AcEdCommandStack;
  std::wstring group_, global_, local_;
  Adesk::Int32 flags_ = 0;
  AcRxFunctionPtr function_ = nullptr;
  AcEdUIContext* uiContext_ = nullptr;
  int fcode_ = -1;
  HINSTANCE resource_ = nullptr;
};

class AcEdCommandIterator;

class AcEdCommandStack : public AcRxObject {
 public:
  RX_DECLARE_RUNTIME(AcEdCommandStack);

  AcEdCommandStack();
  ~AcEdCommandStack() override;

  // Refused: a null function or an empty name or one with blanks (eInvalidInput), a global or
  // local name that any group already holds (eDuplicateKey). Nothing changes when refused.
  Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName, const ACHAR* cmdLocalName,
                               Adesk::Int32 commandFlags, AcRxFunctionPtr functionAddr,
                               AcEdUIContext* uiContext = nullptr, int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                               AcEdCommand** cmdPtrRet = nullptr);
  // eKeyNotFound when the group (or the command in it) is not there.
  Acad::ErrorStatus removeGroup(const ACHAR* groupName);
  // The groups removed so far, in the order they went (for tests of an application's unload).
  const std::vector<std::wstring>& removedGroups() const { return removed_; }
  void clearRemovedGroups() { removed_.clear(); }
  Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);

  AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName) const;
  AcEdCommand* lookupLocalCmd(const ACHAR* cmdName) const;
  AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag) const;

  // Groups in registration order, each with its commands in registration order.
  struct Group {
    std::wstring name;
    std::vector<std::unique_ptr<AcEdCommand>> commands;
  };
  const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }
  // Caller deletes the iterator; it walks every command of every group in that order.
  AcEdCommandIterator* iterator() const;

 private:
  Group* findGroup(const std::wstring& name) const;
  std::vector<std::unique_ptr<Group>> groups_;
  std::vector<std::wstring> removed_;
};

class AcEdCommandIterator {
 public:
  explicit AcEdCommandIterator(const AcEdCommandStack& stack);
  bool done() const;
  bool next();
  const AcEdCommand* command() const;
  const ACHAR* commandGroup() const;

 private:
  const AcEdCommandStack& stack_;
  size_t group_ = 0, index_ = 0;
  void skipEmpty();
};

#define acedRegCmds AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS"))
