// The data-transport manager and the selector and transporter base behaviour.
#include "suite/QzLogicKernel/data_transport.h"

#include <algorithm>

#include "suite/QzClassCore/prop_exception.h"
#include "suite/QzLogicKernel/ent_exdata.h"
#include "suite/QzProjectDb/component_manager.h"

// IMPLEMENT_DYNAMIC gives a class runtime type information but no creation, so CreateObject yields
// null for it; Transport then falls back to the registered object.
IMPLEMENT_DYNAMIC(CSelect, CObject)
IMPLEMENT_DYNAMIC(CTransportProp, CObject)

CSelect::~CSelect() = default;
int CSelect::GetAllGjIds(AcArray<AcDbObjectId>&, AcArray<int>&) { return 0; }

CTransportProp::~CTransportProp() = default;

void CTransportProp::RegistComtype(int comType) {
  if (!HasComtype(comType)) comTypes_.push_back(comType);
}

bool CTransportProp::HasComtype(int comType) const {
  return std::find(comTypes_.begin(), comTypes_.end(), comType) != comTypes_.end();
}

int CTransportProp::GetComProp(AcDbObjectId, CPropVariants&) { return 0; }
CQzEntParm* CTransportProp::CreateEntParm(int, AcDbObjectId) { return nullptr; }
int CTransportProp::ApplyShowInfo(int, int) { return 0; }

CDataTransportManager* CDataTransportManager::Instance() {
  // Never destroyed, for the same reason as the generic-command manager.
  static CDataTransportManager* manager = new CDataTransportManager;
  return manager;
}

namespace {

// Refuses both a second object for a module and the same object under a second module. The latter
// would otherwise be deleted twice by Clear.
template <class T>
int Take(std::vector<std::pair<int, T*>>& list, T* object, int module) {
  if (!object) return 0;
  for (const auto& e : list)
    if (e.second == object || e.first == module) return 0;
  list.emplace_back(module, object);
  return 1;
}

template <class T>
int Drop(std::vector<std::pair<int, T*>>& list, T* object) {
  // The pointer is only compared until it is found in the list, so an unregistered object is
  // neither read nor deleted.
  auto it = std::find_if(list.begin(), list.end(), [object](const auto& e) { return e.second == object; });
  if (!object || it == list.end()) return 0;
  // The entry goes before the object, so the list holds no dangling pointer while the destructor
  // runs.
  list.erase(it);
  delete object;
  return 1;
}

template <class T>
T* Of(const std::vector<std::pair<int, T*>>& list, int module) {
  for (const auto& e : list)
    if (e.first == module) return e.second;
  return nullptr;
}

}  // namespace

int CDataTransportManager::RegisterCommand(CSelect* select, int module) { return Take(selects_, select, module); }
int CDataTransportManager::RegisterTreeProps(CTransportProp* prop, int module) { return Take(props_, prop, module); }
int CDataTransportManager::UnRegisterCommand(CSelect* select) { return Drop(selects_, select); }
int CDataTransportManager::UnRegisterTreeProps(CTransportProp* prop) { return Drop(props_, prop); }
CSelect* CDataTransportManager::GetSelect(int module) const { return Of(selects_, module); }
CTransportProp* CDataTransportManager::GetTreeProps(int module) const { return Of(props_, module); }

CTransportProp* CDataTransportManager::GetTreePropsOfComtype(int comType) const {
  // Where two transporters list the same type, the one registered first answers.
  for (const auto& e : props_)
    if (e.second->HasComtype(comType)) return e.second;
  return nullptr;
}

void CDataTransportManager::Clear() {
  // The lists are emptied before anything is deleted, so a destructor that calls back into the
  // manager finds nothing registered and cannot cause a second deletion.
  auto selects = std::move(selects_);
  auto props = std::move(props_);
  selects_.clear();
  props_.clear();
  for (auto& e : selects) delete e.second;
  for (auto& e : props) delete e.second;
}

namespace {

// The text a CPropException carries; the exception is freed.
CString TakeMessage(CPropException* e) {
  // The text is copied out before Delete frees the exception that holds it.
  CString text = e ? e->GetMessage() : CString();
  if (e) e->Delete();
  return text;
}

}  // namespace

int CDataTransportManager::Transport(std::vector<CTransportedEnt>& out) {
  int listed = 0;
  // Nothing changes the drawing while the calculation gathers it.
  CEntExDataManager::CRelationScope relations;
  // The list may change while a module's selector runs (a module loads another); take a copy.
  const auto selects = selects_;
  for (const auto& [module, registered] : selects) {
    // `made` owns the fresh selector until the end of this module's turn. If nothing was made, or
    // the object is no CSelect, the registered selector is used and stays the manager's.
    std::unique_ptr<CObject> made(registered->GetRuntimeClass()->CreateObject());
    auto* fresh = dynamic_cast<CSelect*>(made.get());
    CSelect* select = fresh ? fresh : registered;
    AcArray<AcDbObjectId> ids;
    AcArray<int> comIds;
    select->GetAllGjIds(ids, comIds);
    for (int i = 0; i < ids.length(); ++i) {
      // Entries are appended to whatever `out` already holds, while the return value counts this
      // call's only. The entry exists before any transporter runs, so an entity without one, or
      // one that throws, is still listed.
      CTransportedEnt& ent = out.emplace_back();
      ++listed;
      ent.module = module;
      ent.id = ids[i];
      // A selector may list fewer component ids than entities: with 3 ids and 2 component ids the
      // third entity gets -1.
      ent.comId = i < comIds.length() ? comIds[i] : -1;
      ent.comType = CTKComponentManager::Instance()->GetComType(ent.comId);
      ent.prop = GetTreePropsOfComtype(ent.comType);
      if (!ent.prop) continue;
      // The two calls have separate try blocks, so a failed property list does not cost the entity
      // its parameter object.
      try {
        ent.propResult = ent.prop->GetComProp(ent.id, ent.props);
      } catch (CPropException* e) {
        ent.propError = TakeMessage(e);
      }
      try {
        ent.parm.reset(ent.prop->CreateEntParm(0, ent.id));
      } catch (CPropException* e) {
        ent.parmError = TakeMessage(e);
      }
    }
  }
  return listed;
}

int CDataTransportManager::ApplyShowInfo(int comType) {
  CTransportProp* prop = GetTreePropsOfComtype(comType);
  return prop ? prop->ApplyShowInfo(comType, 0) : 0;
}
