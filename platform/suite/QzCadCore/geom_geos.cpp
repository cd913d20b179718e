// GEOS context per thread and checked construction of geometries; errors become EngineError.
#include "suite/QzCadCore/geom_geos.h"

namespace qzgeo::gx {

namespace {
// Each thread has its own GEOS handle and error text, reached through Ctx() and LastError(). A
// failing GEOS call returns only null or a code and hands its message to OnError, so the text must
// be read on the thread that made the call.
struct ThreadContext {
  GEOSContextHandle_t h = nullptr;
  std::string lastError;

  ThreadContext() {
    h = GEOS_init_r();
    // GEOS keeps this pointer for its callbacks, so the object must not move while the handle
    // lives; the thread_local in Thread() gives it a fixed address.
    GEOSContext_setErrorMessageHandler_r(h, &OnError, this);
    GEOSContext_setNoticeMessageHandler_r(h, &OnNotice, this);
  }
  ~ThreadContext() {
    if (h) GEOS_finish_r(h);
  }
  static void OnError(const char* msg, void* self) { static_cast<ThreadContext*>(self)->lastError = msg ? msg : ""; }
  static void OnNotice(const char*, void*) {}
};

ThreadContext& Thread() {
  thread_local ThreadContext tc;
  return tc;
}
}  // namespace

GEOSContextHandle_t Ctx() { return Thread().h; }
std::string LastError() { return Thread().lastError; }
void ClearError() { Thread().lastError.clear(); }

void GeomDeleter::operator()(GEOSGeometry* g) const {
  if (g) GEOSGeom_destroy_r(Ctx(), g);
}
void PreparedDeleter::operator()(const GEOSPreparedGeometry* g) const {
  if (g) GEOSPreparedGeom_destroy_r(Ctx(), g);
}

// Takes ownership of g, or turns null into an EngineError. The stored text is cleared before the
// throw so that a later failure without a message does not repeat it: with no text, "polygon"
// gives "polygon failed".
Geom Check(GEOSGeometry* g, const char* what) {
  if (!g) {
    std::string why = LastError();
    Thread().lastError.clear();
    throw EngineError(std::string(what) + (why.empty() ? " failed" : ": " + why));
  }
  return Geom(g);
}

namespace {
// Packs points as x, y pairs. With close set the first point is repeated, because GEOS accepts
// only closed rings: a triangle becomes 4 pairs, 8 doubles. The caller must hand the result on to
// a geometry, which then owns it.
GEOSCoordSequence* Seq(const std::vector<Pt>& pts, bool close) {
  std::vector<double> buf;
  buf.reserve(pts.size() * 2 + 2);
  for (const Pt& p : pts) {
    buf.push_back(p.x);
    buf.push_back(p.y);
  }
  if (close && !pts.empty()) {
    buf.push_back(pts[0].x);
    buf.push_back(pts[0].y);
  }
  GEOSCoordSequence* s = GEOSCoordSeq_copyFromBuffer_r(Ctx(), buf.data(), static_cast<unsigned>(buf.size() / 2), 0, 0);
  if (!s) throw EngineError("coordinate sequence: " + LastError());
  return s;
}
}  // namespace

Geom LineString(const std::vector<Pt>& pts) {
  return Check(GEOSGeom_createLineString_r(Ctx(), Seq(pts, false)), "line string");
}

// The first ring is the shell and the others are holes; rings come in without a repeated closing
// point.
Geom Polygon(const std::vector<std::vector<Pt>>& rings) {
  GEOSContextHandle_t h = Ctx();
  if (rings.empty()) return Check(GEOSGeom_createEmptyPolygon_r(h), "empty polygon");
  std::vector<GEOSGeometry*> made;
  try {
    for (const auto& r : rings) {
      GEOSGeometry* ring = GEOSGeom_createLinearRing_r(h, Seq(r, true));
      if (!ring) throw EngineError("ring: " + LastError());
      made.push_back(ring);
    }
  } catch (...) {
    // Until the polygon takes them over, the rings are raw pointers, so those already made are
    // freed here before the error goes on.
    for (GEOSGeometry* g : made) GEOSGeom_destroy_r(h, g);
    throw;
  }
  GEOSGeometry* shell = made[0];
  std::vector<GEOSGeometry*> holes(made.begin() + 1, made.end());
  return Check(GEOSGeom_createPolygon_r(h, shell, holes.data(), static_cast<unsigned>(holes.size())), "polygon");
}

Geom Collection(int type, std::vector<Geom>&& parts) {
  std::vector<GEOSGeometry*> raw;
  raw.reserve(parts.size());
  for (Geom& g : parts) raw.push_back(g.get());
  GEOSGeometry* c = GEOSGeom_createCollection_r(Ctx(), type, raw.data(), static_cast<unsigned>(raw.size()));
  if (c)
    for (Geom& g : parts) g.release();  // now owned by the collection
  return Check(c, "collection");
}

void Coords(const GEOSGeometry* g, std::vector<Pt>& out) {
  GEOSContextHandle_t h = Ctx();
  const GEOSCoordSequence* s = GEOSGeom_getCoordSeq_r(h, g);
  if (!s) throw EngineError("coordinates: " + LastError());
  unsigned n = 0;
  GEOSCoordSeq_getSize_r(h, s, &n);
  std::vector<double> buf(static_cast<size_t>(n) * 2);
  // The copy is skipped for zero points, where the buffer is empty.
  if (n && !GEOSCoordSeq_copyToBuffer_r(h, s, buf.data(), 0, 0)) throw EngineError("coordinates: " + LastError());
  out.resize(n);
  for (unsigned i = 0; i < n; ++i) out[i] = Pt{buf[2 * i], buf[2 * i + 1]};
}

void PolygonRings(const GEOSGeometry* poly, std::vector<std::vector<Pt>>& rings) {
  GEOSContextHandle_t h = Ctx();
  rings.clear();
  const GEOSGeometry* shell = GEOSGetExteriorRing_r(h, poly);
  if (!shell) throw EngineError("shell: " + LastError());
  auto take = [&](const GEOSGeometry* r) {
    std::vector<Pt> pts;
    Coords(r, pts);
    // Undoes the closing done in Seq: a square arrives as 5 points and leaves as 4. Exact
    // comparison is enough because the closing point equals the first.
    if (pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y) pts.pop_back();
    rings.push_back(std::move(pts));
  };
  take(shell);
  int nh = GEOSGetNumInteriorRings_r(h, poly);
  for (int i = 0; i < nh; ++i) take(GEOSGetInteriorRingN_r(h, poly, i));
}

// GEOS answers 1 for valid, 0 for invalid and 2 for an error, which throws instead of passing as
// invalid. The reason is written only for an invalid geometry.
bool IsValid(const GEOSGeometry* g, std::string* reason) {
  char v = GEOSisValid_r(Ctx(), g);
  if (v == 2) throw EngineError("validity check: " + LastError());
  if (!v && reason) {
    char* r = GEOSisValidReason_r(Ctx(), g);
    if (r) {
      *reason = r;
      // GEOS allocated this text, so it goes back through GEOSFree_r once copied.
      GEOSFree_r(Ctx(), r);
    }
  }
  return v == 1;
}

}  // namespace qzgeo::gx
