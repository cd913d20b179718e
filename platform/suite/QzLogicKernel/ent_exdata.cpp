// Extended-data relations between entities.
#include "suite/QzLogicKernel/ent_exdata.h"

#include <cwchar>
#include <map>
#include <unordered_map>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/object.h"
#include "arx/db/resbuf.h"
#include "suite/QzArxCore/ent_link.h"

namespace {

using Links = std::unordered_map<Adesk::UInt64, std::vector<AcDbObjectId>>;

// Accepts both integer widths of extended data, 16-bit (1070) and 32-bit (1071). A null item
// answers false, so a chain that ends early needs no check of its own.
bool IsInt(const resbuf* rb) { return rb && (rb->restype == 1070 || rb->restype == 1071); }

void AddHandleText(const ACHAR* text, std::vector<Adesk::UInt64>& named) {
  AcDbHandle h;
  if (text && QzFun::cad::Str2Handle(CString(text), h)) named.push_back(h.value());
}

// The handles an object's extended data names: 1005 items anywhere, and the text of every
// application whose items are exactly two integers and one text.
std::vector<Adesk::UInt64> NamedHandles(const AcDbObject* obj) {
  std::vector<Adesk::UInt64> named;
  AcRbHolder chain(obj->xData());
  for (const resbuf* app = chain.get(); app;) {
    // An application's section runs from its 1001 name item up to the next 1001 or the end of the
    // chain, so next is the exclusive end for the item loop.
    const resbuf* next = app->rbnext;
    while (next && next->restype != 1001) next = next->rbnext;
    int items = 0;
    for (const resbuf* p = app->rbnext; p != next; p = p->rbnext) {
      ++items;
      if (p->restype == 1005) AddHandleText(p->resval.rstring, named);
    }
    const resbuf* a = app->rbnext;
    // The count is tested first because it guarantees that the two rbnext steps land on real
    // items. For example 1001, 1070, 1071, 1000 counts three and its text is read; one item more
    // and the text is ignored.
    if (items == 3 && IsInt(a) && IsInt(a->rbnext) && a->rbnext->rbnext->restype == 1000)
      AddHandleText(a->rbnext->rbnext->resval.rstring, named);
    app = next;
  }
  return named;
}

// With only null every link of the drawing is collected; otherwise just the links to that one
// handle are kept.
void Scan(AcDbDatabase* db, const Adesk::UInt64* only, Links& links) {
  AcDbObjectIdArray ids;
  db->modelSpaceIds(ids);
  for (const AcDbObjectId& id : ids) {
    AcDbObject* obj = nullptr;
    if (acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk || !obj) continue;
    std::vector<Adesk::UInt64> named = NamedHandles(obj);
    obj->close();
    for (Adesk::UInt64 h : named) {
      if (only && h != *only) continue;
      // Objects are scanned one at a time, so repeats of an id are adjacent in a list and
      // comparing with the last entry is enough.
      std::vector<AcDbObjectId>& list = links[h];
      // An object that names the entity twice is listed once.
      if (list.empty() || list.back() != id) list.push_back(id);
    }
  }
}

int g_scopes = 0;
std::map<AcDbDatabase*, Links>& Indexed() {
  static std::map<AcDbDatabase*, Links> indexed;
  return indexed;
}

}  // namespace

CEntExDataManager::CRelationScope::CRelationScope() { ++g_scopes; }

CEntExDataManager::CRelationScope::~CRelationScope() {
  // The index is not updated when a drawing changes, so it is dropped as soon as the outermost
  // scope ends.
  if (--g_scopes == 0) Indexed().clear();
}

int CEntExDataManager::GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& ids) {
  ids.setLogicalLength(0);
  AcDbDatabase* db = QzFun::ent::GetDbFromId(id);
  if (!db) return 0;
  const Adesk::UInt64 handle = id.handle().value();
  Links scanned;
  const Links* links = &scanned;
  if (g_scopes > 0) {
    // The map entry itself marks a drawing as indexed. A drawing without links keeps an empty
    // entry and is not scanned again within the scope.
    auto [it, fresh] = Indexed().try_emplace(db);
    if (fresh) Scan(db, nullptr, it->second);
    links = &it->second;
  } else {
    Scan(db, &handle, scanned);
  }
  auto found = links->find(handle);
  if (found == links->end()) return 0;
  for (const AcDbObjectId& other : found->second)
    if (other != id) ids.append(other);
  return ids.isEmpty() ? 0 : 1;
}
