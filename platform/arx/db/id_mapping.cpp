// The pairs of a copy, source to copy.
#include "arx/db/id_mapping.h"

#include <algorithm>

// Keeps at most one pair per source id in a plain vector: each method searches it from the front
// by key, so a replaced pair keeps its place and a removed one closes the gap.
void AcDbIdMapping::assign(const AcDbIdPair& pair) {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const AcDbIdPair& p) { return p.key() == pair.key(); });
  if (it != pairs_.end())
    *it = pair;
  else
    pairs_.push_back(pair);
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const AcDbIdPair& p) { return p.key() == pair.key(); });
  if (it == pairs_.end()) return false;
  pair = *it;
  return true;
}

bool AcDbIdMapping::del(const AcDbObjectId& key) {
  auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const AcDbIdPair& p) { return p.key() == key; });
  if (it == pairs_.end()) return false;
  pairs_.erase(it);
  return true;
}
