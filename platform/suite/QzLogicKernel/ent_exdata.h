// CEntExDataManager: which objects of a drawing are tied to an entity through their extended
// data, as the suite's dependent components (holes, rebars, haunches) name their host: a database
// handle (1005) or a link record of an application (two integers, then the host's handle text,
// as CQZGeoOpr::AppendAppName writes it). REAL over the drawing; while a CRelationScope is alive
// the links are read once per drawing, for spans that change nothing in it.
#pragma once

#include "arx/db/objectid.h"

class CEntExDataManager {
 public:
  // The live model-space entities of the id's drawing whose extended data names the entity, in
  // model-space order (the entity itself left out); ids is replaced. 1 when there is any, else 0.
  static int GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& ids);

  // The drawings are only read for the scope's span (the calculation's gathering): the links
  // are indexed on the first question about a drawing and answered from there. Scopes nest.
  class CRelationScope {
   public:
    CRelationScope();
    ~CRelationScope();
    CRelationScope(const CRelationScope&) = delete;
    CRelationScope& operator=(const CRelationScope&) = delete;
  };
};
