// Entity names, selection sets and entity picks.
// SCRIPTED where the user selects (acedSSGet without a mode, acedEntSel: picks by handle,
// windows and crossings from the script); REAL where the program selects ("X" with a filter
// over the whole drawing, "W"/"C" with given corners, the pick-first set "I", the previous set
// "P", the last entity "L"). What a user can select is what they can see: model-space entities
// that are visible, on a layer that is on and not frozen, and (for picks, windows and
// crossings) inside the current view.
#pragma once

#include <string>
#include <vector>

#include "arx/acad.h"
#include "arx/db/objectid.h"

// Filters: result-buffer lists with group 0 (entity type, written RTDXF0 in a built list, where
// 0 ends it), 8 (layer), 6 (linetype),
// 62 (colour number), 1001 (has xdata of the application) and -4 "<OR" "OR>" "<AND" "AND>"
// "<NOT" "NOT>" "<XOR" "XOR>". Texts are wildcard patterns, compared ignoring case. A filter with
// any other group is refused with RTERROR, never half applied.
int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* length);
int acedSSName(const ads_name ss, Adesk::Int32 index, ads_name entity);
// With ss null: a new set (holding `entity` when given). Otherwise `entity` is added to ss
// (once) and result names ss.
int acedSSAdd(const ads_name entity, const ads_name ss, ads_name result);
int acedSSDel(const ads_name entity, const ads_name ss);
// RTNORM when the entity is in the set, RTERROR otherwise.
int acedSSMemb(const ads_name entity, const ads_name ss);
// Makes the set the pick-first set (null clears it).
int acedSSSetFirst(const ads_name pickSet, const ads_name unused);
// A new set holding the pick-first entities in *pickSet (nullptr when there are none);
// grips are not kept, so *gripSet is always nullptr.
int acedSSGetFirst(resbuf** gripSet, resbuf** pickSet);

// One pick: "@HANDLE [x,y]" from the script. RTNORM, RTNONE (Enter), RTCAN, and RTERROR for a
// pick that hits nothing the user could pick (the caller decides whether to ask again).
int acedEntSel(const ACHAR* prompt, ads_name entity, ads_point pickPoint);

// The drawing's entities in creation order: the first with a null name, then the one after.
int acdbEntNext(const ads_name entity, ads_name next);
int acdbEntLast(ads_name entity);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);

// The pattern match of filters: RTNORM when `text` matches one of the comma-separated patterns
// (* ? # @ . ~ [..] and ` to quote), RTERROR otherwise. Case counts.
int acutWcMatch(const ACHAR* text, const ACHAR* patterns);

// Host and tests.
class AcEdSelection {
 public:
  // Frees every selection set and clears the pick-first and previous sets (a new drawing).
  static void clearAll();
  static void clearPickFirst();
  // Sets the pick-first set to the live model-space entities with these handles; false with the
  // first handle that names none (nothing changes then).
  static bool setPickFirstByHandles(const std::vector<std::wstring>& handles, std::wstring& bad);
  static std::vector<AcDbObjectId> pickFirst();
  // Selection sets allocated and not freed.
  static size_t liveSets();
  // The ids of a set, or an empty list for a name that is no set.
  static std::vector<AcDbObjectId> members(const ads_name ss);
};
