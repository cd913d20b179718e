// Shared by the benchmarks that drive the module directly: the module initialised in this
// process as the host initialises it, and slabs appended as a drawing holds them.
#pragma once

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "frame/ModuleEntry.h"
#include "suite/QzEntBase/ban.h"

namespace bench {

// The module loaded in this process, as the host loads it, for the span of a benchmark.
class Module {
 public:
  Module() {
    DllMain(reinterpret_cast<HINSTANCE>(&instance_), DLL_PROCESS_ATTACH, nullptr);
    acrxEntryPoint(AcRx::kInitAppMsg, &appId_);
  }
  ~Module() {
    acrxEntryPoint(AcRx::kUnloadAppMsg, &appId_);
    DllMain(reinterpret_cast<HINSTANCE>(&instance_), DLL_PROCESS_DETACH, nullptr);
  }
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

 private:
  int instance_ = 0;
  int appId_ = 0;
};

// A rectangular outline entity (a slab unless told) of the component, closed; its id.
template <class T = CQzAcBan>
inline AcDbObjectId AppendSlab(AcDbDatabase* db, double x0, double y0, double x1, double y1, int comId) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(x0, y0));
  pl.addVertexAt(1, AcGePoint2d(x1, y0));
  pl.addVertexAt(2, AcGePoint2d(x1, y1));
  pl.addVertexAt(3, AcGePoint2d(x0, y1));
  pl.setClosed(true);
  auto* ban = new T();
  ban->SetBound(pl);
  ban->SetComId(comId);
  AcDbObjectId id;
  db->appendToModelSpace(id, ban);
  ban->close();
  return id;
}

}  // namespace bench
