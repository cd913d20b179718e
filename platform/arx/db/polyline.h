// AcDbPolyline: the plan outline of (x, y, bulge, widths) vertices at one elevation, the
// shape every slab and hole is drawn with.
// REAL: bulge arcs count everywhere (area, length, extents, intersections, drawing).
#pragma once

#include <vector>

#include "arx/db/entity.h"
#include "arx/ge/point2d.h"

class AcGeLineSeg2d;
class AcGeLineSeg3d;
class AcGeCircArc2d;
class AcGeCircArc3d;

class AcDbPolyline : public AcDbCurve {
 public:
  RX_DECLARE_RUNTIME(AcDbPolyline);
  // Drawn from its own fields (a derived class is not vouched for).
  bool measuresAlone() const override { return isA() == desc(); }

  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  AcDbPolyline() = default;
  explicit AcDbPolyline(unsigned int numVerts);  // room reserved, no vertices yet

  unsigned int numVerts() const { return static_cast<unsigned int>(verts_.size()); }
  // index == numVerts() appends; a larger index is eInvalidIndex. Negative widths mean
  // "the constant width" (0 unless set).
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0,
                                double startWidth = -1.0, double endWidth = -1.0,
                                Adesk::Int32 vertexIdentifier = 0);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  // Keeps the first numVerts vertices when reuse is true; clears all otherwise.
  Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);

  // 3d points are in world coordinates (the plane of elevation and normal).
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const;
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const;
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  Acad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
  Acad::ErrorStatus getVertexIdentifierAt(unsigned int index, Adesk::Int32& id) const;

  // Segment index runs from vertex index to the next (the last one closes a closed polyline).
  SegType segType(unsigned int index) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg2d& seg) const;
  Acad::ErrorStatus getLineSegAt(unsigned int index, AcGeLineSeg3d& seg) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc2d& arc) const;
  Acad::ErrorStatus getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const;
  unsigned int numSegments() const;

  bool isClosed() const override { return closed_; }
  void setClosed(bool closed);
  bool hasPlinegen() const { return plinegen_; }
  void setPlinegen(bool plinegen);
  double elevation() const { return elevation_; }
  void setElevation(double elevation);
  double thickness() const { return thickness_; }
  Acad::ErrorStatus setThickness(double thickness);
  AcGeVector3d normal() const { return normal_; }
  // A zero vector is refused (eInvalidInput).
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  Acad::ErrorStatus getConstantWidth(double& width) const;
  Acad::ErrorStatus setConstantWidth(double width);
  bool isOnlyLines() const;
  bool hasBulges() const;
  bool hasWidth() const;

  // Parameter: vertex index plus the fraction along the segment (0 .. numSegments()).
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getEndParam(double& param) const override;
  Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
  Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const override;
  Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const override;
  Acad::ErrorStatus getDistAtParam(double param, double& dist) const override;
  Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                      bool extend = false) const override;
  // With bulges; an open polyline counts as closed by a straight segment.
  Acad::ErrorStatus getArea(double& area) const override;
  // Reverses vertex order, bulge signs and widths.
  Acad::ErrorStatus reverseCurve() override;
  // Length of all segments.
  double length() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Lines and arcs; segments with width as filled bands.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Uniform scale, rotation, translation, mirror (bulges flip with the orientation).
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 public:
  struct Vertex {
    AcGePoint2d pt;
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    Adesk::Int32 id = 0;
  };
  // The vertices, for code that walks the outline in bulk.
  const std::vector<Vertex>& vertices() const { return verts_; }

 private:
  std::vector<Vertex> verts_;
  bool closed_ = false;
  bool plinegen_ = false;
  double elevation_ = 0.0;
  double thickness_ = 0.0;
  double constantWidth_ = 0.0;
  AcGeVector3d normal_{0, 0, 1};
};
