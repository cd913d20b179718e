// Internal: the group loop every dxfInFields of the database layer uses.
#pragma once

#include <cstring>

#include "arx/db/dbimpl.h"
#include "arx/db/filer.h"

// Feeds the groups of one subclass section to the callback until the data ends, the callback
// fails, or a subclass marker or a group of 1000 and up is pushed back for the next reader.
template <class F>
Acad::ErrorStatus acdbReadGroups(AcDbDxfFiler* filer, F&& onItem) {
  for (;;) {
    resbuf rb;
    std::memset(&rb, 0, sizeof(rb));
    Acad::ErrorStatus es = filer->readItem(&rb);
    if (es == Acad::eEndOfFile) return Acad::eOk;
    if (es != Acad::eOk) return es;
    if (rb.restype == AcDb::kDxfSubclass || rb.restype >= 1000) {
      filer->pushBackItem();
      return Acad::eOk;
    }
    es = onItem(rb);
    if (es != Acad::eOk) return es;
  }
}
