// A world draw that records every call, for tests of what entities draw.
#pragma once

#include <string>
#include <vector>

#include "arx/gi/worldDraw.h"

// Captures what an entity draws by being the world draw, its geometry and its traits in one
// object. The traits an entity sets stay in force until it sets them again, and add copies the
// current colour and fill into each new entry of calls, so a trait counts only for primitives
// drawn after it. Nothing clears the calls or the traits between entities; use a fresh object
// where records must not mix.
class RecordingDraw : public AcGiWorldDraw, public AcGiWorldGeometry, public AcGiSubEntityTraits {
 public:
  struct Call {
    std::string what;              // "polyline", "polygon", "circle", "arc", "text"
    std::vector<AcGePoint3d> pts;  // vertices; for circle and arc the centre
    double radius = 0, sweep = 0;
    AcGeVector3d normal, start;
    AcGiFillType fill = kAcGiFillNever;
    Adesk::UInt16 color = 256;
  };
  std::vector<Call> calls;

  // The interface is const but hands out a writable reference to this same object, so an instance
  // must not itself be declared const.
  AcGiWorldGeometry& geometry() const override { return const_cast<RecordingDraw&>(*this); }
  AcGiSubEntityTraits& subEntityTraits() const override { return const_cast<RecordingDraw&>(*this); }
  AcGiRegenType regenType() const override { return kAcGiStandardDisplay; }
  Adesk::Boolean isDragging() const override { return false; }

  Adesk::Boolean polyline(Adesk::UInt32 n, const AcGePoint3d* p, const AcGeVector3d*, Adesk::LongPtr) override {
    return add("polyline", n, p);
  }
  Adesk::Boolean polygon(Adesk::UInt32 n, const AcGePoint3d* p) override { return add("polygon", n, p); }
  Adesk::Boolean circle(const AcGePoint3d& c, double r, const AcGeVector3d& n) override {
    add("circle", 1, &c);
    // add has just pushed this entry, so back() is the circle's own record.
    calls.back().radius = r;
    calls.back().normal = n;
    return false;
  }
  Adesk::Boolean circularArc(const AcGePoint3d& c, double r, const AcGeVector3d& n, const AcGeVector3d& start,
                             double sweep, AcGiArcType) override {
    add("arc", 1, &c);
    calls.back().radius = r;
    calls.back().normal = n;
    calls.back().start = start;
    calls.back().sweep = sweep;
    return false;
  }
  Adesk::Boolean text(const AcGePoint3d& p, const AcGeVector3d&, const AcGeVector3d&, double, double, double,
                      const ACHAR*) override {
    // Only the position is kept; a test can't tell from the record which string was drawn.
    return add("text", 1, &p);
  }

  void setColor(Adesk::UInt16 c) override { color_ = c; }
  void setTrueColor(const AcCmEntityColor&) override {}
  // Readable through layerId(), but not copied into the recorded calls.
  void setLayer(AcDbObjectId id) override { layer_ = id; }
  void setLineType(AcDbObjectId) override {}
  void setFillType(AcGiFillType f) override { fill_ = f; }
  Adesk::UInt16 color() const override { return color_; }
  AcDbObjectId layerId() const override { return layer_; }
  AcDbObjectId lineTypeId() const override { return AcDbObjectId::kNull; }
  AcGiFillType fillType() const override { return fill_; }

 private:
  Adesk::Boolean add(const char* what, Adesk::UInt32 n, const AcGePoint3d* p) {
    Call c;
    c.what = what;
    // Copies the points, since the caller's array need not outlive the call.
    c.pts.assign(p, p + n);
    c.fill = fill_;
    c.color = color_;
    calls.push_back(c);
    // False lets the entity carry on drawing; true would ask it to stop.
    return false;
  }
  Adesk::UInt16 color_ = 256;
  AcDbObjectId layer_;
  AcGiFillType fill_ = kAcGiFillNever;
};
