// The precast-slab preview entity: the polyline a jig drags to show a row of
// precast planks. Its drawing and filing come with the jig; here is its class.
#pragma once

#include "arx/db/polyline.h"

class CQzDbYZBanPreview : public AcDbPolyline {
 public:
  CQzDbYZBanPreview();
  ~CQzDbYZBanPreview() override;

  // Registers the class unless the kept descriptor is already the one in the
  // class dictionary; a different class under the same name stops with "Class mismatch".
  static void rxInit();
  // The class descriptor, looked up in the class dictionary on first use and kept.
  static AcRxClass* desc();
  // Forgets the kept descriptor, so an unload leaves nothing that points at a deleted class.
  static void rxForget();
  AcRxClass* isA() const override;
};
