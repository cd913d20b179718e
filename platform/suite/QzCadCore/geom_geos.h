// The kernel's only door to GEOS (C API, reentrant functions): one context per thread, owning
// pointers, and a check on every returned geometry. Included by kernel sources only.
#pragma once

#include <geos_c.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "suite/QzCadCore/geom_curve.h"

namespace qzgeo::gx {

// A GEOS call that failed; the operation that made it fails with this message.
struct EngineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The calling thread's context (created on first use, finished when the thread ends).
GEOSContextHandle_t Ctx();
// The last error GEOS reported on this thread, or empty.
std::string LastError();
void ClearError();

struct GeomDeleter {
  void operator()(GEOSGeometry* g) const;
};
using Geom = std::unique_ptr<GEOSGeometry, GeomDeleter>;

struct PreparedDeleter {
  void operator()(const GEOSPreparedGeometry* g) const;
};
using Prepared = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

// Takes ownership of a GEOS result; a null result throws with what GEOS said.
Geom Check(GEOSGeometry* g, const char* what);

Geom LineString(const std::vector<Pt>& pts);
// Rings closed by repeating their first point; the first ring is the shell.
Geom Polygon(const std::vector<std::vector<Pt>>& rings);
Geom Collection(int type, std::vector<Geom>&& parts);

void Coords(const GEOSGeometry* g, std::vector<Pt>& out);  // of a line string or ring
// Calls f(polygon) for every polygon in g (polygon, multi-polygon or any collection).
template <class F>
void ForEachPolygon(const GEOSGeometry* g, F&& f) {
  GEOSContextHandle_t h = Ctx();
  int t = GEOSGeomTypeId_r(h, g);
  if (t == GEOS_POLYGON) {
    if (!GEOSisEmpty_r(h, g)) f(g);
    return;
  }
  if (t == GEOS_MULTIPOLYGON || t == GEOS_GEOMETRYCOLLECTION) {
    int n = GEOSGetNumGeometries_r(h, g);
    for (int i = 0; i < n; ++i) ForEachPolygon(GEOSGetGeometryN_r(h, g, i), f);
  }
}

// Shell and holes of a polygon as point lists (closing point dropped).
void PolygonRings(const GEOSGeometry* poly, std::vector<std::vector<Pt>>& rings);
bool IsValid(const GEOSGeometry* g, std::string* reason = nullptr);

}  // namespace qzgeo::gx
