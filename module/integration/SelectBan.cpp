// The selector: the module's entities of model space with their components.
#include "integration/SelectBan.h"

#include <memory>

#include "arx/db/database.h"
#include "arx/db/tables.h"
#include "suite/QzArxCore/db_util.h"
#include "suite/QzEntBase/entities.h"

// Walks the working database's model space once and gathers the entities of ten module classes.
// Ids and component ids go into two arrays that grow together, so equal indexes describe the same
// entity.
IMPLEMENT_DYNCREATE(CSelectBan, CSelect)

CSelectBan::~CSelectBan() = default;

namespace {

// isKindOf also accepts derived classes, so the CQzAcGBan and CQzAcQBan forms pass through the
// CQzAcBan entry.
bool IsModuleEntity(const AcDbEntity* ent) {
  for (const AcRxClass* cls :
       {CQzAcBan::desc(), CQzAcMtjc::desc(), CQzAcLouTi::desc(), CQzAcTiBan::desc(), CQzAcBanHole::desc(),
        CQzAcSTJSJ::desc(), CQzAcDkw::desc(), CQzAcBaseRoom::desc(), CQzAcWjx::desc(), CQzAcJiaYe_LB::desc()})
    if (ent->isKindOf(cls)) return true;
  return false;
}

}  // namespace

int CSelectBan::GetAllGjIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) {
  std::unique_ptr<AcDbBlockTableRecordIterator> it(
      CGUtilDb::GetModelSpaceRecordIterator(acdbHostApplicationServices()->workingDatabase()));
  if (!it) return 0;
  for (it->start(); !it->done(); it->step()) {
    AcDbEntity* ent = nullptr;
    // An entity that cannot be opened is left out, and the walk still returns 1.
    if (it->getEntity(ent, AcDb::kForRead) != Acad::eOk || !ent) continue;
    if (IsModuleEntity(ent)) {
      ids.append(ent->objectId());
      // The cast is unchecked and relies on the class test above.
      comIds.append(static_cast<const CQzAcEntity*>(ent)->GetComId());
    }
    ent->close();
  }
  return 1;
}
