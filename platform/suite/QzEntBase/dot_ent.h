// CQzAcDotEnt: the base of the placed entities (stairs, stair slabs, sump pits, ridge lines,
// columns): an insertion point with an X and a Y direction, a mirror flag, and a shape given in
// those axes. The label sits at the insertion point.
// REAL: moves, rotations and mirrors carry the axes along; a mirror sets the flag.
#pragma once

#include "arx/db/polyline.h"
#include "arx/ge/matrix3d.h"
#include "suite/QzEntBase/entity.h"

class CQzAcDotEnt : public CQzAcEntity {
 public:
  RX_DECLARE_RUNTIME(CQzAcDotEnt);
  ~CQzAcDotEnt() override;

  const AcGePoint3d& GetInsertPt() const { return insertPt_; }
  int SetInsertPt(const AcGePoint3d& pt);
  const AcGeVector3d& GetVctX() const { return vctX_; }
  // The X direction in plan (normalised); the Y direction follows it, turned +90 degrees, or
  // -90 degrees while the entity is mirrored. A zero vector is refused.
  int SetVctX(const AcGeVector3d& x);
  const AcGeVector3d& GetVctY() const { return vctY_; }
  // Angle of the X direction from the world X axis, 0 .. 2pi.
  double GetRotateAngle() const;
  bool IsMirrored() const { return mirrored_; }
  // Non-zero when the entity is mirrored; m is then the mirror about the line through the
  // insertion point along the X direction (what turns the unmirrored Y direction into its own).
  int GetMirrorMatrix(AcGeMatrix3d& m) const;

  // The shape in the entity's axes (x along X, y along Y, from the insertion point).
  const AcDbPolyline& GetLocalShape() const { return shape_; }
  int SetLocalShape(const AcDbPolyline& shape);
  // The shape placed in the drawing.
  int GetBound(AcDbPolyline& pl) const override;
  AcGePoint3d CalTextPos() const override { return insertPt_; }

  int GetEntData(CQzEntityData* data) const override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  explicit CQzAcDotEnt(std::unique_ptr<OdBGData> bg = nullptr);
  CQzAcDotEnt(const CQzAcDotEnt&) = default;
  CQzAcDotEnt& operator=(const CQzAcDotEnt&) = default;

  int DefaultBGMode() const override { return OdBGData::kBGDi; }
  // A point given in the entity's axes, placed in the drawing.
  AcGePoint3d ToWorld(double x, double y) const;
  // A rectangle of width (along X) and length (along Y) centred on the insertion point.
  static AcDbPolyline Rectangle(double width, double length);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;

 private:
  AcGePoint3d insertPt_;
  AcGeVector3d vctX_{1, 0, 0};
  AcGeVector3d vctY_{0, 1, 0};
  bool mirrored_ = false;
  AcDbPolyline shape_;
};
