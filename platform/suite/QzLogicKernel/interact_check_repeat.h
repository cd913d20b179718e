// CCheckRepeat: the suite's duplicate check of new components. An entity duplicates another
// when their plan outlines overlap by more than the area tolerance (and, where asked, they stand
// at the same elevations, or have the same outline); a line component (a haunch) duplicates one
// that it lies on: their centre lines share a stretch and their strips overlap. Under erase
// style 1 the entity checked is erased when it duplicates one that stays. REAL over the drawing
// and the region kernel.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "arx/db/objectid.h"

class CCheckRepeat {
 public:
  CCheckRepeat() = default;

  // How the area tolerance reads: 0 (default) an overlap in mm², 1 a share of the checked
  // entity's own area (a small slab inside a large one never makes the large one a duplicate).
  void SetAreaTolStyle(int style) { tolStyle_ = style; }
  // Overlaps up to this much are not duplicates; 100 (mm²) unless set.
  void SetAreaTol(double tol) { tol_ = tol; }
  // 1: only outlines that are the same (each covers the other within 1.0) are duplicates.
  void SetAreaBoundStyle(int style) { boundStyle_ = style; }
  // 1: the elevations are always compared (as the check's elevation flag 1 asks).
  void SetAreaBgStyle(int style) { bgStyle_ = style; }
  // How line components are compared; the suite's one style (1, lying on each other) is the
  // only one, whatever is set.
  void SetLineBoundStyle(int style) { lineStyle_ = style; }

  // Each entity against every other live entity that the operation registered under `key`
  // claims. sameBg 1: duplicates must also stand at the same elevations (within 10). Returns
  // the number of entities found duplicated; under eraseStyle 1 those are erased.
  int CheckAreaRepeat(int key, const AcDbObjectId& id, int sameBg, int eraseStyle);
  int CheckAreaRepeat(int key, const AcDbObjectIdArray& ids, int sameBg, int eraseStyle);
  // The entity against the given others only.
  int CheckAreaRepeat(const AcDbObjectId& id, const AcDbObjectIdArray& others, int sameBg, int eraseStyle);
  // Whether `other` duplicates `id`; nothing is erased.
  bool CheckAreaRepeat(const AcDbObjectId& id, const AcDbObjectId& other, int sameBg);
  // Line components (haunches and the like) against the live entities of `key`: a line
  // component duplicates one whose centre line it runs along for more than 1.0 (within 1.0 of it)
  // with their strips overlapping by more than the area tolerance. Lines that only cross, or lie
  // side by side, are no duplicates. sameBg 1: they must also stand at the same elevations; a
  // haunch stands at the face of its slab, the underside for a bottom-haunch drawing (41001), the
  // top for a top-haunch drawing (41002).
  int CheckMLineRepeat(int key, const AcDbObjectIdArray& ids, int sameBg, int eraseStyle);
  // The same against the given others only.
  int CheckMLineRepeat(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, int sameBg, int eraseStyle);

  // What a check reads of an entity: its outline, extents and elevations.
  struct Facts;
  // From now on what this object's checks read of an entity (and of its component and slab) is
  // kept for its later checks, for a caller that runs one check after another and changes no
  // entity in between but by adding new ones; the erasures of the checks are seen all the same.
  void KeepReadings();

  // (entity checked, the one it duplicates) of the checks run on this object, in order.
  const std::vector<std::pair<AcDbObjectId, AcDbObjectId>>& GetRepeated() const { return repeated_; }

 private:
  int Check(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& others, int sameBg, int eraseStyle,
            bool lines = false);
  bool Duplicates(const Facts& checked, const Facts& other, int sameBg, bool lines) const;
  int tolStyle_ = 0;
  double tol_ = 100.0;
  int boundStyle_ = 0;
  int bgStyle_ = 0;
  int lineStyle_ = 0;
  struct Readings;
  std::shared_ptr<Readings> kept_;  // null unless KeepReadings was called
  std::vector<std::pair<AcDbObjectId, AcDbObjectId>> repeated_;
};
