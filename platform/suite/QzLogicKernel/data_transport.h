// The kernel's data-transport framework: each module registers one selector (its entities with
// their component ids) and one property transporter (its component types' property lists) under
// its module number. REAL registry, inspectable by tests; the manager owns what it holds and
// deletes an object when its registration is withdrawn.
#pragma once

#include <utility>
#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/object.h"

class CPropVariants;
class CQzEntParm;

// Lists a module's component entities.
class CSelect : public CObject {
  DECLARE_DYNAMIC(CSelect)

 public:
  CSelect() = default;
  virtual ~CSelect();
  CSelect(const CSelect&) = delete;
  CSelect& operator=(const CSelect&) = delete;

  // Appends every entity of the module with its component id; base: 0 (nothing listed).
  virtual int GetAllGjIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds);
};

// Turns a module's entities into property lists and calculation parameters.
class CTransportProp : public CObject {
  DECLARE_DYNAMIC(CTransportProp)

 public:
  CTransportProp() = default;
  virtual ~CTransportProp();
  CTransportProp(const CTransportProp&) = delete;
  CTransportProp& operator=(const CTransportProp&) = delete;

  // Adds a component type this transporter answers for; a type already listed is not added again.
  void RegistComtype(int comType);
  const std::vector<int>& GetComtypes() const { return comTypes_; }
  bool HasComtype(int comType) const;

  // Base answers: 0 / null (not handled).
  virtual int GetComProp(AcDbObjectId id, CPropVariants& props);
  virtual CQzEntParm* CreateEntParm(int kind, AcDbObjectId id);
  virtual int ApplyShowInfo(int comType, int flags);

 private:
  std::vector<int> comTypes_;
};

class CDataTransportManager {
 public:
  static CDataTransportManager* Instance();

  // Takes `select` as the selector of `module`. Refused (0, the caller keeps it) for null, for an
  // object already registered, or when the module already has a selector.
  int RegisterCommand(CSelect* select, int module);
  // Takes `prop` as the transporter of `module`; refused on the same terms.
  int RegisterTreeProps(CTransportProp* prop, int module);
  // Withdraw and delete; 0 (nothing deleted) when the object is not registered.
  int UnRegisterCommand(CSelect* select);
  int UnRegisterTreeProps(CTransportProp* prop);

  CSelect* GetSelect(int module) const;
  CTransportProp* GetTreeProps(int module) const;
  // The transporter that answers for a component type, or null.
  CTransportProp* GetTreePropsOfComtype(int comType) const;
  // Registrations in the order they were made: (module, object).
  std::vector<std::pair<int, CSelect*>> Selects() const { return selects_; }
  std::vector<std::pair<int, CTransportProp*>> TreeProps() const { return props_; }

  // Deletes every registered object (for tests and the end of a session).
  void Clear();

 private:
  CDataTransportManager() = default;
  std::vector<std::pair<int, CSelect*>> selects_;
  std::vector<std::pair<int, CTransportProp*>> props_;
};
