// The line entities: CQzAcLineEnt (a centre polyline with a width, part of it on the left),
// CQzAcMultiLineEnt (the base of haunches), CQzAcOneLineEnt (one straight or arc segment with
// its start and end elevations: beams and walls) and CQzAcTrimableEnt (its centre border and
// end directions). Elevation data per vertex (OdBGLine_JD).
// REAL: the outline is the strip the width sweeps along the centre line, arcs included (a
// wall's follows the faces its joints give it).
#pragma once

#include <utility>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "arx/db/polyline.h"
#include "suite/QzCadCore/border.h"
#include "suite/QzEntBase/entity.h"

class CQzAcLineEnt : public CQzAcEntity {
 public:
  RX_DECLARE_RUNTIME(CQzAcLineEnt);
  ~CQzAcLineEnt() override;

  // The centre line (open or closed) as stored. 1, or 0 when it has no vertex.
  int GetPolyCent(AcDbPolyline& pl) const;
  // Needs at least two vertices.
  int SetPolyCent(const AcDbPolyline& pl);
  unsigned int numVerts() const { return cent_.numVerts(); }
  double GetWidth() const { return width_; }
  // The whole width (not negative); the left width is kept within it.
  int setWidth(double width);
  int SetWidth(double width) { return setWidth(width); }
  // The part of the width on the left of the centre line's direction.
  double GetLeftWidth() const { return leftWidth_; }
  int SetLeftWidth(double leftWidth);

  // The outline (MakeOutline); a line of width 0 gives its centre line. Final: the extents below
  // are those of this outline and of the centre line.
  int GetBound(AcDbPolyline& pl) const final;
  // The middle of the centre line (by length).
  AcGePoint3d CalTextPos() const override;

  OdBGLine_JD& GetBGLine() { return *static_cast<OdBGLine_JD*>(GetBGData()); }
  const OdBGLine_JD& GetBGLine() const { return *static_cast<const OdBGLine_JD*>(GetBGData()); }

  int GetEntData(CQzEntityData* data) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  CQzAcLineEnt();
  CQzAcLineEnt(const CQzAcLineEnt&) = default;
  CQzAcLineEnt& operator=(const CQzAcLineEnt&) = default;

  const AcDbPolyline& Cent() const { return cent_; }
  void SetCentRaw(const AcDbPolyline& pl);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

  // The closed outline of a line with a width: the strip the width sweeps along the centre line.
  virtual bool MakeOutline(AcDbPolyline& out) const;
  // A class whose outline depends on more than the centre line and the widths calls this when
  // that more changes.
  void OutlineChanged() const { strip_.valid = false; }

 private:
  // Brings strip_ up to the centre line and widths; false when the line has no strip (too few
  // vertices or no width).
  bool RefreshStrip() const;

  AcDbPolyline cent_;
  double width_ = 0.0;
  double leftWidth_ = 0.0;
  // The last strip outline and the centre line and widths it was built from: selections ask a
  // floor's members for their bounds many times over, and the strip is rebuilt only on a change.
  struct StripMemo {
    // Held inline for a straight member (two centre points, an outline of up to six), so that
    // measuring a plan of them allocates nothing that stays.
    boost::container::small_vector<std::pair<AcGePoint2d, double>, 2> centre;
    boost::container::small_vector<std::pair<AcGePoint2d, double>, 6> outline;
    double elevation = 0.0, left = 0.0, right = 0.0;
    bool valid = false, built = false;
    // The outline's extents, once asked for.
    bool haveExtents = false;
    AcDbExtents extents;
    Acad::ErrorStatus extentsStatus = Acad::eOk;
  };
  mutable StripMemo strip_;
};

class CQzAcMultiLineEnt : public CQzAcLineEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcMultiLineEnt);
  ~CQzAcMultiLineEnt() override;

 protected:
  CQzAcMultiLineEnt() = default;
  CQzAcMultiLineEnt(const CQzAcMultiLineEnt&) = default;
};

// One segment from a start to an end point (bulge for an arc), with the elevation mode of the
// line (bit 1 own bottoms, bit 2 own tops) and the bottom and top at each end.
class CQzAcOneLineEnt : public CQzAcLineEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcOneLineEnt);
  ~CQzAcOneLineEnt() override;

  // Refused (0) for coincident ends.
  int SetLine(const AcGePoint3d& start, const AcGePoint3d& end, double bulge = 0.0);
  AcGePoint3d GetStartPt() const;
  AcGePoint3d GetEndPt() const;
  double GetBulge() const;

  int GetBGMode() const { return GetBGData()->GetBGMode(); }
  double GetStartDibg() const { return EndValue(GetBGLine().GetDiBGArr(), 0); }
  double GetEndDibg() const { return EndValue(GetBGLine().GetDiBGArr(), 1); }
  double GetStartDingbg() const { return EndValue(GetBGLine().GetDingBGArr(), 0); }
  double GetEndDingbg() const { return EndValue(GetBGLine().GetDingBGArr(), 1); }
  // Own bottoms (mode bit 1) and tops (bit 2) at the two ends.
  int SetDibg(double start, double end);
  int SetDingbg(double start, double end);

 protected:
  CQzAcOneLineEnt() = default;
  CQzAcOneLineEnt(const CQzAcOneLineEnt&) = default;

 private:
  static double EndValue(const AcGeDoubleArray& values, int i) { return i < values.length() ? values[i] : 0.0; }
};

class CQzAcTrimableEnt : public CQzAcOneLineEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcTrimableEnt);
  ~CQzAcTrimableEnt() override;

  // The centre line as a border (a null border when the line is not set).
  CGeBorder GetLCent() const;
  // Directions of travel at the start and at the end (unit, in plan).
  AcGeVector3d GetVectorBegin() const;
  AcGeVector3d GetVectorEnd() const;

 protected:
  CQzAcTrimableEnt() = default;
  CQzAcTrimableEnt(const CQzAcTrimableEnt&) = default;

  // The centre border moved by d to its left (lines parallel, arcs about the same centre).
  CGeBorder OffsetCent(double d) const;
};
