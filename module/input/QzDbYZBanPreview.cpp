// Class registration of the precast-slab preview entity.
#include "input/QzDbYZBanPreview.h"

#include "arx/rx/rx.h"

namespace {

// The descriptor, kept after the first lookup or registration; cleared at unload
// because the library may stay mapped while its class is deleted.
AcRxClass* g_previewClass = nullptr;

constexpr const ACHAR* kClassName = L"CQzDbYZBanPreview";

AcRxObject* MakePreview() { return new CQzDbYZBanPreview(); }

AcRxClass* FindInDictionary() {
  AcRxDictionary* classes = acrxClassDictionary;
  return classes ? AcRxClass::cast(classes->at(kClassName)) : nullptr;
}

}  // namespace

CQzDbYZBanPreview::CQzDbYZBanPreview() = default;
CQzDbYZBanPreview::~CQzDbYZBanPreview() = default;

void CQzDbYZBanPreview::rxInit() {
  if (g_previewClass != nullptr) {
    if (AcRxClass* registered = FindInDictionary()) {
      if (registered == g_previewClass) return;
      acrx_abort(L"Class mismatch");
    }
  }
  g_previewClass = newAcRxClass(kClassName, L"AcDbPolyline", AcDb::kDHL_1021, AcDb::kMReleaseCurrent,
                                AcDb::kEraseAllowed, &MakePreview, L"QZDBYZBANPREVIEW", L"Vornik");
}

AcRxClass* CQzDbYZBanPreview::desc() {
  if (g_previewClass == nullptr) g_previewClass = FindInDictionary();
  return g_previewClass;
}

void CQzDbYZBanPreview::rxForget() { g_previewClass = nullptr; }

AcRxClass* CQzDbYZBanPreview::isA() const { return desc(); }
