// The command stack and its registration in the system registry when the library loads.
#include "arx/ed/command_stack.h"

#include <cwctype>

// Keeps registered commands in named groups and finds them by a linear search over upper-cased
// names. The stack enters the system registry during static initialisation, and addCommand then
// creates groups as they are first named. Groups own their commands, so a pointer got from a
// lookup, from addCommand or from an iterator lasts only until the command or its group is
// removed, or the stack is destroyed. The iterator holds no copy: it walks the live lists by
// index.
RX_DEFINE_RUNTIME(AcEdCommand, AcRxObject, 0, 0, 0, nullptr, nullptr)
RX_DEFINE_RUNTIME(AcEdCommandStack, AcRxObject, 0, 0, 0, nullptr, nullptr)

namespace {

std::wstring Upper(const ACHAR* s) {
  std::wstring out = s ? s : L"";
  for (auto& c : out) c = static_cast<wchar_t>(std::towupper(c));
  return out;
}

// Refuses null, the empty string and white space anywhere in the name.
bool ValidName(const ACHAR* s) {
  if (!s || !*s) return false;
  for (const ACHAR* p = s; *p; ++p)
    if (std::iswspace(*p)) return false;
  return true;
}

// The host finds the stack in the registry from its first command on; put it there at load.
struct RegisterAtLoad {
  RegisterAtLoad() {
    AcRxDictionary* reg = acrxSysRegistry();
    // A stack that is already there is kept, since replacing the entry would hide the commands
    // registered in it.
    if (!reg->at(L"ACAD_REGISTERED_COMMANDS")) reg->atPut(L"ACAD_REGISTERED_COMMANDS", new AcEdCommandStack());
  }
} registerAtLoad;

}  // namespace

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

// The result is borrowed. Each group sits in its own allocation, so the pointer stays good when
// groups_ grows.
AcEdCommandStack::Group* AcEdCommandStack::findGroup(const std::wstring& name) const {
  std::wstring key = Upper(name.c_str());
  for (const auto& g : groups_)
    if (Upper(g->name.c_str()) == key) return g.get();
  return nullptr;
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext* uiContext, int fcode,
                                               HINSTANCE hResourceHandle, AcEdCommand** cmdPtrRet) {
  // Cleared first, so the caller sees null after any refusal.
  if (cmdPtrRet) *cmdPtrRet = nullptr;
  if (!functionAddr || !ValidName(cmdGroupName) || !ValidName(cmdGlobalName) || !ValidName(cmdLocalName))
    return Acad::eInvalidInput;
  // Global and local names are checked against each other as well, so no name can stand for two
  // commands. One command may use the same name for both, because it is not yet in the stack when
  // the lookups run.
  if (lookupGlobalCmd(cmdGlobalName) || lookupLocalCmd(cmdLocalName) || lookupGlobalCmd(cmdLocalName) ||
      lookupLocalCmd(cmdGlobalName))
    return Acad::eDuplicateKey;
  Group* group = findGroup(cmdGroupName);
  if (!group) {
    groups_.push_back(std::make_unique<Group>());
    group = groups_.back().get();
    group->name = cmdGroupName;
  }
  auto cmd = std::make_unique<AcEdCommand>();
  // The group's first spelling wins: a command added under "tools" after "TOOLS" exists reports
  // "TOOLS".
  cmd->group_ = group->name;
  cmd->global_ = cmdGlobalName;
  cmd->local_ = cmdLocalName;
  cmd->flags_ = commandFlags;
  cmd->function_ = functionAddr;
  cmd->uiContext_ = uiContext;
  cmd->fcode_ = fcode;
  cmd->resource_ = hResourceHandle;
  // The pointer has to be taken before the move below, which leaves `cmd` null.
  if (cmdPtrRet) *cmdPtrRet = cmd.get();
  group->commands.push_back(std::move(cmd));
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
  std::wstring key = Upper(groupName);
  for (auto it = groups_.begin(); it != groups_.end(); ++it) {
    if (Upper((*it)->name.c_str()) == key) {
      // The name is copied before the erase, which destroys the group and all its commands.
      removed_.push_back((*it)->name);
      groups_.erase(it);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

// Matches the global name only. A group that loses its last command stays in the list, empty, and
// is not noted in removed_.
Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName) {
  Group* group = findGroup(cmdGroupName ? cmdGroupName : L"");
  if (!group) return Acad::eKeyNotFound;
  std::wstring key = Upper(cmdGlobalName);
  for (auto it = group->commands.begin(); it != group->commands.end(); ++it) {
    if (Upper((*it)->globalName()) == key) {
      group->commands.erase(it);
      return Acad::eOk;
    }
  }
  return Acad::eKeyNotFound;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag) const {
  std::wstring key = Upper(cmdName);
  // A null or empty name finds nothing. As addCommand keeps names unique, the first hit is the
  // only one.
  if (key.empty()) return nullptr;
  for (const auto& g : groups_)
    for (const auto& c : g->commands)
      if (Upper(globalFlag ? c->globalName() : c->localName()) == key) return c.get();
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupGlobalCmd(const ACHAR* cmdName) const { return lookupCmd(cmdName, true); }
AcEdCommand* AcEdCommandStack::lookupLocalCmd(const ACHAR* cmdName) const { return lookupCmd(cmdName, false); }

AcEdCommandIterator* AcEdCommandStack::iterator() const { return new AcEdCommandIterator(*this); }

// Moves past leading empty groups at once, so command() is valid before any call of next().
AcEdCommandIterator::AcEdCommandIterator(const AcEdCommandStack& stack) : stack_(stack) { skipEmpty(); }

void AcEdCommandIterator::skipEmpty() {
  const auto& groups = stack_.groups();
  // A loop, because several empty groups may follow each other. With groups of 1, 0 and 2
  // commands, stepping past the first command lands on group 2, index 0.
  while (group_ < groups.size() && index_ >= groups[group_]->commands.size()) {
    ++group_;
    index_ = 0;
  }
}

bool AcEdCommandIterator::done() const { return group_ >= stack_.groups().size(); }

// Returns whether a command stands at the new position, not whether a step was made: the step off
// the last command gives false.
bool AcEdCommandIterator::next() {
  if (done()) return false;
  ++index_;
  skipEmpty();
  return !done();
}

const AcEdCommand* AcEdCommandIterator::command() const {
  // Indexes into the live list: removing a command during a walk shifts the later ones, and the
  // walk may then skip one.
  return done() ? nullptr : stack_.groups()[group_]->commands[index_].get();
}

const ACHAR* AcEdCommandIterator::commandGroup() const {
  return done() ? nullptr : stack_.groups()[group_]->name.c_str();
}
