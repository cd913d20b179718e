// Shared by the drawing-file tests: a custom entity class as an application
// registers one, a database holding every kind of content, and fixture access.
#pragma once

#include <memory>
#include <string>

#include "arx/db/db.h"

// An application's entity: a polyline with its own subclass of fields.
class VkTestSlab : public AcDbPolyline {
 public:
  RX_DECLARE_RUNTIME(VkTestSlab);
  VkTestSlab() = default;

  CString name;
  double thickness = 0.0;
  Adesk::Int16 kind = 0;

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
};

namespace dxftest {

// Layers (one Chinese, one off, one frozen), LINE, ARC, CIRCLE, a closed
// LWPOLYLINE with bulges, xdata of two applications on the polyline, its
// extension dictionary with an xrecord of mixed types, and a custom entity.
std::unique_ptr<AcDbDatabase> MakeFullDrawing();

std::string ReadFixture(const std::string& name);

// The record of `text` that starts with "0 type" and "5 handle", up to the next 0 group.
std::string RecordText(const std::string& text, const std::string& type, const std::string& handle);

}  // namespace dxftest
