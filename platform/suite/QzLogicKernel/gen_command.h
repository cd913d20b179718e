// The kernel's generic-command framework: command adapters that modules register by command name,
// their context of typed values, and the manager that owns them and runs the commands. REAL
// registry, inspectable by tests; SCRIPTED where a command asks the user (its selection, the
// values of a height adjustment). The manager owns what is registered with it; withdrawing a
// registration deletes the object.
#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "mfc/object.h"

// Names under which generic commands are registered and asked for.
namespace CMD_NAME {
namespace Ban {
inline constexpr const wchar_t SelectBan[] = L"Select_Ban";
inline constexpr const wchar_t SelectMTJC[] = L"Select_MTJC";
inline constexpr const wchar_t SelectSTJSJ[] = L"Select_STJSJ";
inline constexpr const wchar_t SelectLT[] = L"Select_LT";
}  // namespace Ban
inline constexpr const wchar_t Area3D[] = L"Area3D";
inline constexpr const wchar_t SelectLiangQiang[] = L"Select_LiangQiang";
inline constexpr const wchar_t GJOP_GDTZ[] = L"GJOP_GDTZ";
inline constexpr const wchar_t GJOP_AREASBTG[] = L"GJOP_AREASBTG";
inline constexpr const wchar_t GJOP_SBTG[] = L"GJOP_SBTG";
}  // namespace CMD_NAME

// Keys of a generic command's context.
namespace CMD_PARAM {
inline constexpr const wchar_t WIDTH[] = L"width";
inline constexpr const wchar_t PARAM_COMID[] = L"comid";
}  // namespace CMD_PARAM

// Key -> typed value, in insertion order; setting an existing key replaces its value in place.
class CGenCommandContext {
 public:
  using Value = std::variant<CString, AcGePoint3d, double, int>;

  void SetValue(const CString& key, const CString& value) { Put(key, Value(value)); }
  void SetValue(const CString& key, const wchar_t* value) { Put(key, Value(CString(value))); }
  void SetValue(const CString& key, const AcGePoint3d& value) { Put(key, Value(value)); }
  void SetValue(const CString& key, double value) { Put(key, Value(value)); }
  void SetValue(const CString& key, int value) { Put(key, Value(value)); }

  // Each getter answers false (and leaves `out` untouched) when the key is absent or holds
  // another type.
  bool GetValue(const CString& key, CString& out) const;
  bool GetValue(const CString& key, AcGePoint3d& out) const;
  bool GetValue(const CString& key, double& out) const;
  bool GetValue(const CString& key, int& out) const;
  bool Has(const CString& key) const;
  int GetCount() const { return static_cast<int>(items_.size()); }
  std::vector<CString> Keys() const;
  void Clear() { items_.clear(); }

 private:
  void Put(const CString& key, Value value);
  const Value* Find(const CString& key) const;
  std::vector<std::pair<CString, Value>> items_;
};

// A generic command adapter; the kernel sets the reference object before it asks.
class CGenCommand : public CObject {
  DECLARE_DYNAMIC(CGenCommand)

 public:
  CGenCommand() = default;
  virtual ~CGenCommand();
  CGenCommand(const CGenCommand&) = delete;
  CGenCommand& operator=(const CGenCommand&) = delete;

  // The reference object: the entity the command works on.
  AcDbObjectId GetObjId() const { return objId_; }
  AcDbObjectId GetObjectW() const { return objId_; }
  void SetObjId(AcDbObjectId id) { objId_ = id; }

  // Copies the values the command holds into `context`; base: none (0).
  virtual int GetValues(CGenCommandContext& context) const;

  // Whether the adapter handles `id` for the current command; base: 0.
  virtual int IsSuitObj(AcDbObjectId id);
  // Whether `id` is of the same kind / the same component as the reference object; base: 0.
  virtual int IsSameKindObj(AcDbObjectId id);
  virtual int IsSameComObj(AcDbObjectId id);
  // The adapter's work on the reference object; base: 0 (not handled).
  virtual int DoOPImp();
  int DoOP() { return DoOPImp(); }
  // Asked when the user ends the selection without an entity the command suits: a command whose
  // input can be given another way asks for it and answers 1; base: 0 (the command needs a pick).
  virtual int DoWithoutObjImp();

 private:
  AcDbObjectId objId_;
};

// A selection command: its work fills the context with the reference object's values.
class CGenCommandSelect : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandSelect)

 public:
  // The context's values; 1.
  int GetValues(CGenCommandContext& context) const override;
  CGenCommandContext& GetContext() { return context_; }
  const CGenCommandContext& GetContext() const { return context_; }

 private:
  CGenCommandContext context_;
};

// Height adjustment: the adapter lists parameter names with their current values; the kernel
// confirms values (and the follow flag) and asks the adapter to apply them.
class CGenCommandGDTZ : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandGDTZ)

 public:
  // Fills the names and values for the reference object; base: 0 (nothing listed).
  virtual int CollectObjParms();
  // The kernel's first step on a command; base: 0.
  virtual int DoFirstOP();

  CStringArray& GetParmNames() { return names_; }
  AcArray<double>& GetParmValues() { return values_; }
  int GetFollow() const { return follow_; }
  void SetFollow(int follow) { follow_ = follow; }

 protected:
  CStringArray names_;
  AcArray<double> values_;
  int follow_ = 0;
};

// Surface elevation of an area component: its elevation, sloped flag and plane points.
class CGenCommandSBTG : public CGenCommand {
  DECLARE_DYNAMIC(CGenCommandSBTG)

 public:
  void SetIsBan(int isBan) { isBan_ = isBan; }
  int GetIsBan() const { return isBan_; }
  double GetElevation() const { return elevation_; }
  void SetElevation(double value) { elevation_ = value; }
  int GetSloped() const { return sloped_; }
  void SetSloped(int sloped) { sloped_ = sloped; }
  AcArray<AcGePoint3d>& GetPoints() { return points_; }

 protected:
  int isBan_ = 0;
  double elevation_ = 0.0;
  int sloped_ = 0;
  AcArray<AcGePoint3d> points_;
};

class CGenCommandManager {
 public:
  static CGenCommandManager* Instance();

  // Takes `command` under `name`. Refused (0, and the caller keeps the object) for a null command,
  // an empty name, or an object that is already registered.
  int RegisterCommand(CGenCommand* command, CString name);
  // Withdraws `command` and deletes it; 0 (nothing deleted) when it is not registered.
  int UnRegisterCommand(CGenCommand* command);

  // Adapters registered under `name`, in registration order.
  std::vector<CGenCommand*> Find(const CString& name) const;
  // Every registration, in order.
  std::vector<std::pair<CString, CGenCommand*>> Registrations() const;

  // Runs the generic command `text`: its first blank-separated word names it, the other words are
  // its arguments (GetCommandName and GetArgs give them while it runs). The user selects with
  // `prompt` (picks, windows and crossings ended by Enter; a command run with the pick-first set
  // takes that set); an entity is taken when an adapter registered under the name suits it
  // (IsSuitObj, the first that does). Each taken entity gets a fresh instance of that adapter's
  // class, with the entity as its reference object, which does its work: a height adjustment lists
  // its parameters (CollectObjParms), asks their values and then applies them; any other command
  // does its work at once (DoOPImp). When the selection ends with nothing taken, the first adapter
  // registered under the name may take its input another way (DoWithoutObjImp).
  // 1 when entities were taken or the other input was given; 0 for an unknown name, on Esc, when
  // nothing suits, and when a height adjustment's value was cancelled.
  int Docommand(const CString& text, const CString& prompt);
  // The entities the last Docommand took, in selection order (replaces `ids`).
  void GetObjIdsSelected(AcDbObjectIdArray& ids) const;
  // The instances the last Docommand ran, one per taken entity, in the same order. They are the
  // manager's and live until the next Docommand or until an adapter is withdrawn.
  void GetCurrentCommands(AcArray<CGenCommand*>& commands) const;
  // The adapters registered under the name of the last Docommand, in registration order.
  const AcArray<CGenCommand*>* GetCommandArrayPtr() const { return &named_; }

  // The command the kernel is running and its arguments (the adapters read the first).
  void SetCurrent(const CString& name, const CStringArray& args);
  CString GetCommandName() const { return current_; }
  const CStringArray& GetArgs() const { return args_; }

  // Deletes every registered object and what the last Docommand ran (for tests and the end of a
  // session).
  void Clear();

 private:
  CGenCommandManager() = default;
  // Deletes the instances of the last Docommand.
  void ReleaseRun();
  std::vector<std::pair<CString, CGenCommand*>> commands_;
  CString current_;
  CStringArray args_;
  AcArray<CGenCommand*> named_;
  AcDbObjectIdArray selected_;
  AcArray<CGenCommand*> running_;
};
