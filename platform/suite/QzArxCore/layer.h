// Layer records and helpers of the suite: the appearance of a layer, a component layer record,
// the scope that makes a layer current, the guard that removes the unused layers a span made, and
// QzLayer's queries on the working database's layer table.
// REAL: everything works on the drawing's layer table.
#pragma once

#include <set>

#include "arx/db/color.h"
#include "arx/db/database.h"
#include "arx/db/objectid.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

namespace QzCls::cad {

// A layer's appearance.
struct LayerParam_T {
  LayerParam_T();
  AcCmColor color;                      // colour index 7 unless set
  CString lineType = L"CONTINUOUS";
};

}  // namespace QzCls::cad

namespace TKPubCls {

// A component's layer: its name and appearance.
struct GjLayerParam_T {
  CString layerName;
  QzCls::cad::LayerParam_T param;
};

// For its span, the record's layer is the current layer of the working database (created with the
// record's appearance when missing); the layer that was current before is current again at the end.
// A layer the scope created is removed at the end when nothing was drawn on it (no entity of any
// block, erased ones too, is on it, and it is not current): a command ended early leaves the layer
// table as it was. A record without a name changes nothing.
class CSetMyLayer {
 public:
  explicit CSetMyLayer(const GjLayerParam_T& record);
  ~CSetMyLayer();
  CSetMyLayer(const CSetMyLayer&) = delete;
  CSetMyLayer& operator=(const CSetMyLayer&) = delete;
  // Whether the record's layer became current.
  bool IsSet() const { return set_; }

 private:
  AcDbDatabase* db_ = nullptr;
  AcDbObjectId previous_;
  AcDbObjectId created_;  // the layer, when the scope made it
  bool set_ = false;
};

// For code that makes layers for the entities it is making: each layer of the working database
// made during the span is removed at the end when nothing was drawn on it, as CSetMyLayer removes
// the layer it made. A layer that was there before is left alone.
class CNewLayerGuard {
 public:
  CNewLayerGuard();
  ~CNewLayerGuard();
  CNewLayerGuard(const CNewLayerGuard&) = delete;
  CNewLayerGuard& operator=(const CNewLayerGuard&) = delete;

 private:
  AcDbDatabase* db_ = nullptr;
  std::set<AcDbObjectId> before_;  // the layer records as the span began
};

}  // namespace TKPubCls

namespace QzLayer {

// All functions work on the working database unless given one.
bool HasLayer(const CString& name, AcDbDatabase* db = nullptr);
// Creates the layer with `appearance` when missing (an existing layer keeps its own appearance).
// Returns its id, or a null id when the name is not a valid layer name.
AcDbObjectId CreateNewLayer(const CString& name, const QzCls::cad::LayerParam_T& appearance,
                            AcDbDatabase* db = nullptr);
// The entity's layer name; empty when the entity cannot be opened.
CString GetEntLayer(AcDbObjectId id);
// Puts the entity on `layer` (created with the default appearance when missing); false on failure.
bool SetLayer(AcDbObjectId id, const CString& layer);
// A layer is hidden when it is off or frozen; an unknown layer is not hidden.
bool IsLayerHide(const CString& name, AcDbDatabase* db = nullptr);
// Turns the layer off (hide = true) or on; false when the layer is unknown.
bool HideLayer(const CString& name, bool hide, AcDbDatabase* db = nullptr);
// Turns the named layers on (`show` nonzero) or off; returns how many layers changed.
int ShowLayers(const CStringArray& names, int show);
// The suite's own layers are named "QZ_...".
bool IsQzLayer(const CString& name);
// Layer names in table order.
void GetLayersAll(AcDbDatabase* db, CStringArray& names);
void GetLayersHide(AcDbDatabase* db, CStringArray& names);
// The current layer's name.
CString GetCurLayer(AcDbDatabase* db = nullptr);
// The live model-space entities on the layer, in model-space order; none for an unknown layer.
AcDbObjectIdArray GetObjectsOnLayer(const CString& name, AcDbDatabase* db = nullptr);

}  // namespace QzLayer
