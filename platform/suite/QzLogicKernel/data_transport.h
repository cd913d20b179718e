// The kernel's data-transport framework: each module registers one selector (its entities with
// their component ids) and one property transporter (its component types' property lists) under
// its module number, and the calculation gathers every module's entities through them. REAL
// registry, inspectable by tests; the manager owns what it holds and deletes an object when its
// registration is withdrawn.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/cstring.h"
#include "mfc/object.h"
#include "suite/QzCalcParm/ent_parm.h"
#include "suite/QzLogicKernel/prop_variants.h"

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

  // Base answers: 0 / null (not handled). GetComProp and CreateEntParm may throw CPropException*;
  // the parameter object belongs to the caller.
  virtual int GetComProp(AcDbObjectId id, CPropVariants& props);
  virtual CQzEntParm* CreateEntParm(int reserved, AcDbObjectId id);
  virtual int ApplyShowInfo(int comType, int reserved);

 private:
  std::vector<int> comTypes_;
};

// One entity as the calculation gathers it: what the selector listed, which transporter answers
// for its component type, its property list and parameter object, or the text of the
// CPropException either of them threw.
struct CTransportedEnt {
  int module = 0;
  AcDbObjectId id;
  int comId = -1;
  int comType = 0;
  CTransportProp* prop = nullptr;  // null: no transporter answers for the type
  int propResult = 0;
  CPropVariants props;
  CString propError;
  std::unique_ptr<CQzEntParm> parm;
  CString parmError;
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

  // The calculation's gathering: each module's selector in the order they were registered (a
  // fresh one made from its class where the class can be made), then per entity the transporter
  // of its component type: GetComProp into a fresh list, then CreateEntParm. A CPropException
  // either throws is kept as text and freed; other exceptions pass on. Returns how many entities
  // were listed.
  int Transport(std::vector<CTransportedEnt>& out);
  // The layer display of a component type, by the transporter that answers for it; 0 when none
  // does or it has no layer information.
  int ApplyShowInfo(int comType);

  // Deletes every registered object (for tests and the end of a session).
  void Clear();

 private:
  CDataTransportManager() = default;
  std::vector<std::pair<int, CSelect*>> selects_;
  std::vector<std::pair<int, CTransportProp*>> props_;
};
