// The generic-command manager and the adapters' base behaviour.
#include "suite/QzLogicKernel/gen_command.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CGenCommand, CObject)
IMPLEMENT_DYNAMIC(CGenCommandSelect, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandGDTZ, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandSBTG, CGenCommand)

void CGenCommandContext::Put(const CString& key, Value value) {
  for (auto& item : items_) {
    if (item.first == key) {
      item.second = std::move(value);
      return;
    }
  }
  items_.emplace_back(key, std::move(value));
}

const CGenCommandContext::Value* CGenCommandContext::Find(const CString& key) const {
  for (const auto& item : items_)
    if (item.first == key) return &item.second;
  return nullptr;
}

namespace {
template <class T>
bool Take(const CGenCommandContext::Value* v, T& out) {
  if (!v || !std::holds_alternative<T>(*v)) return false;
  out = std::get<T>(*v);
  return true;
}
}  // namespace

bool CGenCommandContext::GetValue(const CString& key, CString& out) const { return Take(Find(key), out); }
bool CGenCommandContext::GetValue(const CString& key, AcGePoint3d& out) const { return Take(Find(key), out); }
bool CGenCommandContext::GetValue(const CString& key, double& out) const { return Take(Find(key), out); }
bool CGenCommandContext::GetValue(const CString& key, int& out) const { return Take(Find(key), out); }
bool CGenCommandContext::Has(const CString& key) const { return Find(key) != nullptr; }

std::vector<CString> CGenCommandContext::Keys() const {
  std::vector<CString> keys;
  for (const auto& item : items_) keys.push_back(item.first);
  return keys;
}

CGenCommand::~CGenCommand() = default;
int CGenCommand::IsSuitObj(AcDbObjectId) { return 0; }
int CGenCommand::IsSameKindObj(AcDbObjectId) { return 0; }
int CGenCommand::IsSameComObj(AcDbObjectId) { return 0; }
int CGenCommand::DoOPImp() { return 0; }

int CGenCommandGDTZ::CollectObjParms() { return 0; }
int CGenCommandGDTZ::DoFirstOP() { return 0; }

CGenCommandManager* CGenCommandManager::Instance() {
  // Never destroyed: a module unloaded without withdrawing its adapters must not have their
  // destructors run from here at process exit.
  static CGenCommandManager* manager = new CGenCommandManager;
  return manager;
}

int CGenCommandManager::RegisterCommand(CGenCommand* command, CString name) {
  if (!command || name.IsEmpty()) return 0;
  for (const auto& c : commands_)
    if (c.second == command) return 0;
  commands_.emplace_back(name, command);
  return 1;
}

int CGenCommandManager::UnRegisterCommand(CGenCommand* command) {
  auto it = std::find_if(commands_.begin(), commands_.end(), [command](const auto& c) { return c.second == command; });
  if (!command || it == commands_.end()) return 0;
  commands_.erase(it);
  delete command;
  return 1;
}

std::vector<CGenCommand*> CGenCommandManager::Find(const CString& name) const {
  std::vector<CGenCommand*> found;
  for (const auto& c : commands_)
    if (c.first == name) found.push_back(c.second);
  return found;
}

std::vector<std::pair<CString, CGenCommand*>> CGenCommandManager::Registrations() const { return commands_; }

void CGenCommandManager::SetCurrent(const CString& name, const CStringArray& args) {
  current_ = name;
  args_.Copy(args);
}

void CGenCommandManager::Clear() {
  auto commands = std::move(commands_);
  commands_.clear();
  for (auto& c : commands) delete c.second;
}
