// Older drawings' elevation records, as a test puts them into an entity's extension dictionary.
#pragma once

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "arx/db/dictionary.h"
#include "arx/db/object.h"
#include "arx/db/resbuf.h"
#include "arx/db/xrecord.h"

namespace legacy_test {

// Puts an older settings record into the entity's extension dictionary.
inline void AddLegacy(AcDbObjectId id, const wchar_t* name, resbuf* chain) {
  AcRbHolder hold(chain);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  if (obj->extensionDictionary().isNull()) {
    ASSERT_EQ(obj->createExtensionDictionary(), Acad::eOk);
  }
  const AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  AcDbDictionary* dict = nullptr;
  ASSERT_EQ(acdbOpenObject(dict, dictId, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbXrecord();
  AcDbObjectId recordId;
  ASSERT_EQ(dict->setAt(name, record, recordId), Acad::eOk);
  ASSERT_EQ(record->setFromRbChain(*hold.get()), Acad::eOk);
  record->close();
  dict->close();
}

// "COMMON": kind, follow flag, elevation, then the old boundary forms (name, type, a, b).
inline resbuf* Common(int kind, int follow, double bg, std::vector<std::tuple<const wchar_t*, int, double, double>> forms = {}) {
  resbuf* head = acutBuildList(70, kind, 70, follow, 40, bg, 70, static_cast<int>(forms.size()), 0);
  resbuf* tail = head;
  while (tail->rbnext) tail = tail->rbnext;
  for (const auto& [name, type, a, b] : forms) {
    tail->rbnext = acutBuildList(1, name, 70, type, 40, a, 41, b, 0);
    while (tail->rbnext) tail = tail->rbnext;
  }
  return head;
}

}  // namespace legacy_test
