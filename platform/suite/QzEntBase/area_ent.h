// CQzAcAreaEnt: the base of the outline entities (slabs, holes, rafts, excavations, basement
// ranges): a closed plan outline of lines and arcs with polyline-like access to its vertices,
// and the plane points of a sloped or "LX" shape in its elevation data (OdBGArea).
// REAL: an outline that is not closed is refused; areas are exact on arcs.
#pragma once

#include "arx/db/polyline.h"
#include "suite/QzEntBase/entity.h"

class CGeArea;

class CQzAcAreaEnt : public CQzAcEntity {
 public:
  RX_DECLARE_RUNTIME(CQzAcAreaEnt);
  ~CQzAcAreaEnt() override;

  // ---- Outline ----
  // Takes a copy of the outline: 1, or 0 (nothing changes) when it is not closed, has fewer
  // than three vertices (two for a loop of arcs), or holds a coordinate that is not finite.
  // From then on a class that builds its shape from parameters keeps this outline instead.
  virtual int SetBound(const AcDbPolyline& outline);
  // The outline was given (SetBound) rather than built by the class.
  bool IsBoundGiven() const { return boundGiven_; }
  int GetBound(AcDbPolyline& pl) const override;
  // The plan outline as a polyline (the same as GetBound).
  int GetPoly(AcDbPolyline& pl) const { return GetBound(pl); }
  // The outline as a region; 0 when the entity has no outline.
  int GetArea(CGeArea& area) const;
  // The plan area of the outline (arcs included), 0 without one.
  double GetAreaValue() const;
  // Readies the entity for a new outline (SetBound): the label follows the outline again and
  // the shape is drawn anew. Nothing else changes (the outline itself, the component, layer,
  // holes, plane and edge records stay). Needs the entity open for write.
  void reset();

  // Polyline-like access to the entity's own vertices (edge i runs from vertex i to i + 1).
  unsigned int numVerts() const { return poly_.numVerts(); }
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& pt) const { return poly_.getPointAt(index, pt); }
  Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& pt) const { return poly_.getPointAt(index, pt); }
  Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const { return poly_.getBulgeAt(index, bulge); }
  // Needs the entity open for write.
  Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge = 0.0);
  Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& pt);
  Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
  Acad::ErrorStatus removeVertexAt(unsigned int index);
  // The entity's own polyline as stored.
  const AcDbPolyline& Poly() const { return poly_; }

  // ---- Plane (elevation data) ----
  OdBGArea& GetBGArea() { return *static_cast<OdBGArea*>(GetBGData()); }
  const OdBGArea& GetBGArea() const { return *static_cast<const OdBGArea*>(GetBGData()); }
  bool IsLean() const { return GetBGArea().IsLean(); }
  bool IsLx() const { return GetBGArea().IsLx(); }
  AcGePoint3d GetPtOn1() const { return GetBGArea().GetPtOn1(); }
  AcGePoint3d GetPtOn2() const { return GetBGArea().GetPtOn2(); }
  AcGePoint3d GetPtOn3() const { return GetBGArea().GetPtOn3(); }
  AcGePoint3d GetPtOn4() const { return GetBGArea().GetPtOn4(); }
  int SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  int SetLean(int lean);
  int SetLx(int lx);
  int SetLxPt(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4);
  void GetLxPt(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, AcGePoint3d& p4) const {
    GetBGArea().GetLxPt(p1, p2, p3, p4);
  }

  int GetEntData(CQzEntityData* data) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  CQzAcAreaEnt();
  CQzAcAreaEnt(const CQzAcAreaEnt& other);
  CQzAcAreaEnt& operator=(const CQzAcAreaEnt& other);

  // Whether the outline may be stored (SetBound's rules).
  static bool IsValidOutline(const AcDbPolyline& outline);
  // Replaces the stored polyline without the outline rules (shapes a class builds itself).
  void SetPolyRaw(const AcDbPolyline& pl);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcDbPolyline poly_;
  bool boundGiven_ = false;
};
