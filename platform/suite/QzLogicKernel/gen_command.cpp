// The generic-command manager, its run of a command over the user's selection, and the adapters'
// base behaviour.
#include "suite/QzLogicKernel/gen_command.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "arx/acad.h"
#include "arx/ed/input.h"
#include "suite/QzLogicKernel/interact_gjsel.h"

// Keeps command adapters in a registry by name and runs a named command over the entities a user
// selects. Registered adapters act as prototypes: they decide which entities suit, and a fresh
// object made through the MFC runtime class then does the work on each entity. A run parses the
// text, looks up the adapters, collects the selection and works through it in order. The manager
// owns both the adapters and the objects of the last run, whose results stay readable until the
// next run, a withdrawal or a clear.
IMPLEMENT_DYNAMIC(CGenCommand, CObject)
IMPLEMENT_DYNAMIC(CGenCommandSelect, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandGDTZ, CGenCommand)
IMPLEMENT_DYNAMIC(CGenCommandSBTG, CGenCommand)

void CGenCommandContext::Put(const CString& key, Value value) {
  // A linear search over a vector keeps the keys in insertion order, and replacing in place leaves
  // an existing key at its position.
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
  // The type must match exactly, with no numeric conversion: a value stored as the int 300 is not
  // given to a caller that asks for a double.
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
int CGenCommand::GetValues(CGenCommandContext&) const { return 0; }
int CGenCommand::IsSuitObj(AcDbObjectId) { return 0; }
int CGenCommand::IsSameKindObj(AcDbObjectId) { return 0; }
int CGenCommand::IsSameComObj(AcDbObjectId) { return 0; }
int CGenCommand::DoOPImp() { return 0; }
int CGenCommand::DoWithoutObjImp() { return 0; }

int CGenCommandSelect::GetValues(CGenCommandContext& context) const {
  for (const CString& key : context_.Keys()) {
    CString text;
    AcGePoint3d point;
    double real = 0.0;
    int whole = 0;
    // A value has exactly one type, so just one getter of this chain succeeds and the copy keeps
    // that type. Keys already in the target are overwritten, and its other keys stay.
    if (context_.GetValue(key, text))
      context.SetValue(key, text);
    else if (context_.GetValue(key, point))
      context.SetValue(key, point);
    else if (context_.GetValue(key, real))
      context.SetValue(key, real);
    else if (context_.GetValue(key, whole))
      context.SetValue(key, whole);
  }
  return 1;
}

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
  // One object may be registered only once, even under another name, because each registration is
  // deleted on its own and a second one would delete the object twice. Different objects may share
  // a name.
  for (const auto& c : commands_)
    if (c.second == command) return 0;
  commands_.emplace_back(name, command);
  return 1;
}

int CGenCommandManager::UnRegisterCommand(CGenCommand* command) {
  auto it = std::find_if(commands_.begin(), commands_.end(), [command](const auto& c) { return c.second == command; });
  if (!command || it == commands_.end()) return 0;
  // What the last run made may be of the withdrawn adapter's class, whose code may be unloaded next.
  ReleaseRun();
  // The entry leaves the registry before the object is deleted, so code reached from its
  // destructor no longer finds it there.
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
  ReleaseRun();
  // The list is moved out first, so a destructor that calls back into the manager meets an empty
  // registry and not half-deleted entries.
  auto commands = std::move(commands_);
  commands_.clear();
  for (auto& c : commands) delete c.second;
}

void CGenCommandManager::ReleaseRun() {
  // Only the objects in running_ belong to the run and are deleted. The pointers in named_ are
  // registered adapters, owned through commands_, so that list is merely emptied.
  for (CGenCommand* c : running_) delete c;
  running_.removeAll();
  selected_.removeAll();
  named_.removeAll();
}

namespace {

// The selection of a generic command: an entity is taken when one of the command's adapters suits it.
class CSuitSel : public CGjSelBase {
 public:
  // Keeps a reference to the caller's array, not a copy, so the array must outlive the selection
  // object.
  explicit CSuitSel(const AcArray<CGenCommand*>& adapters) : adapters_(adapters) {}
  CGenCommand* SuitedBy(const AcDbObjectId& id) const {
    for (CGenCommand* c : adapters_)
      if (c->IsSuitObj(id)) return c;
    return nullptr;
  }

 protected:
  bool Accepts(const AcDbObjectId& id) const override { return SuitedBy(id) != nullptr; }

 private:
  const AcArray<CGenCommand*>& adapters_;
};

// A fresh object of the adapter's class, or null when the class cannot be made.
CGenCommand* FreshOf(const CGenCommand& adapter) {
  // CreateObject gives null for a class declared without dynamic creation, such as one with only
  // DECLARE_DYNAMIC. An adapter class therefore needs DECLARE_DYNCREATE or DECLARE_SERIAL to be
  // run on entities.
  CObject* made = adapter.GetRuntimeClass()->CreateObject();
  auto* command = dynamic_cast<CGenCommand*>(made);
  if (!command) delete made;
  return command;
}

// A value as the command line shows a default: up to three decimals, no trailing zeros.
CString ShownValue(double v) {
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.3f", v);
  CString text(buf);
  // Zeros go before the point: 500.000 becomes "500." and then "500", while 1250.500 becomes
  // "1250.5". Zeros left of the point are out of reach because trimming stops at it.
  if (text.Find(L'.') >= 0) {
    text.TrimRight(L"0");
    text.TrimRight(L".");
  }
  // A tiny negative such as -0.0001 prints as "-0.000" and is trimmed to "-0", so the sign is
  // removed here.
  if (text == L"-0") text = L"0";
  return text;
}

// Asks each listed parameter's value, the current one offered as the default. A typed value
// becomes the entity's own, so it no longer follows its component. false on Esc.
bool AskHeights(CGenCommandGDTZ& command) {
  CStringArray& names = command.GetParmNames();
  AcArray<double>& values = command.GetParmValues();
  for (int i = 0; i < names.GetSize(); ++i) {
    // There may be fewer values than names; a name without a value is asked without a default.
    const bool listed = i < values.length();
    CString prompt = L"\n" + names[i];
    if (listed) prompt += L"<" + ShownValue(values[i]) + L">";
    prompt += L":";
    double v = 0.0;
    const int st = acedGetReal(prompt.GetString(), &v);
    // Enter alone keeps both the current value and the follow flag.
    if (st == RTNONE) continue;
    if (st != RTNORM) return false;
    if (listed) {
      values[i] = v;
    } else if (i == values.length()) {
      values.append(v);
    }
    command.SetFollow(0);
  }
  return true;
}

// Restores the running command's name and arguments when a run ends.
class CurrentScope {
 public:
  // The old name is copied in the initializer list, before the body overwrites the same string
  // through name_. The arguments go through Copy because an MFC array has no copy assignment.
  CurrentScope(CString& name, CStringArray& args, const CString& newName, const CStringArray& newArgs)
      : name_(name), args_(args), oldName_(name) {
    oldArgs_.Copy(args);
    name_ = newName;
    args_.Copy(newArgs);
  }
  ~CurrentScope() {
    name_ = oldName_;
    args_.Copy(oldArgs_);
  }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  CString& name_;
  CStringArray& args_;
  CString oldName_;
  CStringArray oldArgs_;
};

}  // namespace

int CGenCommandManager::Docommand(const CString& text, const CString& prompt) {
  // The previous run's results go first, so a run that fails early leaves empty lists and not
  // stale ones.
  ReleaseRun();
  CString name;
  CStringArray args;
  int pos = 0;
  // The text "Select_Ban 1 2" gives the name Select_Ban and the arguments "1" and "2". Blank text
  // leaves the name empty, which matches nothing since empty names are refused at registration.
  for (CString word = text.Tokenize(L" \t", pos); !word.IsEmpty(); word = text.Tokenize(L" \t", pos)) {
    if (name.IsEmpty())
      name = word;
    else
      args.Add(word);
  }
  for (CGenCommand* c : Find(name)) named_.append(c);
  if (named_.isEmpty()) return 0;

  // Set before the selection starts, because IsSuitObj is asked during it and may depend on the
  // running command's name. The destructor restores the old state on every return below.
  CurrentScope running(current_, args_, name, args);
  CSuitSel sel(named_);
  sel.SetSelPromp(prompt);
  if (sel.DoUserMultiSel() == RTCAN) return 0;
  AcDbObjectIdArray picked;
  sel.GetSelIdArr(picked);
  // Here the registered adapter itself is asked, not a fresh object, so the lists of entities and
  // run objects stay empty even when the answer is 1.
  if (picked.isEmpty()) return named_.first()->DoWithoutObjImp() ? 1 : 0;

  for (const AcDbObjectId& id : picked) {
    const CGenCommand* adapter = sel.SuitedBy(id);
    CGenCommand* command = adapter ? FreshOf(*adapter) : nullptr;
    if (!command) continue;
    command->SetObjId(id);
    // The object is handed to the manager before it does any work, so it is released later even if
    // the run stops. Both lists grow together, which keeps their indexes paired.
    running_.append(command);
    selected_.append(id);
    if (auto* heights = dynamic_cast<CGenCommandGDTZ*>(command)) {
      heights->CollectObjParms();
      // Esc ends the whole run. If it comes at the third entity, the first two keep their
      // adjustments, the third is listed but not worked on, and the rest are not reached.
      if (!AskHeights(*heights)) return 0;
    }
    command->DoOPImp();
  }
  return selected_.isEmpty() ? 0 : 1;
}

void CGenCommandManager::GetObjIdsSelected(AcDbObjectIdArray& ids) const { ids = selected_; }

void CGenCommandManager::GetCurrentCommands(AcArray<CGenCommand*>& commands) const { commands = running_; }
