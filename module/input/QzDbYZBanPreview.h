// The precast-slab preview entity: the polyline a jig drags to show a row of precast planks
// along a reference edge, with an arrow towards the side the row is laid on. Registered while
// the module is loaded; it files itself like any entity though the module never appends it.
#pragma once

#include "arx/db/polyline.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/cstring.h"

class CQzDbYZBanPreview : public AcDbPolyline {
 public:
  CQzDbYZBanPreview();
  // A preview of the edge start -> end, side 1 (the left of the edge).
  CQzDbYZBanPreview(const AcGePoint3d& start, const AcGePoint3d& end, double offset, double width, double length);
  ~CQzDbYZBanPreview() override;

  // Registers the class unless the kept descriptor is already the one in the class
  // dictionary; a different class under the same name stops with "Class mismatch".
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);
  // The class descriptor, looked up in the class dictionary on first use and kept.
  static AcRxClass* desc();
  // Forgets the kept descriptor, so an unload leaves nothing that points at a deleted class.
  static void rxForget();
  static CQzDbYZBanPreview* cast(const AcRxObject* obj);
  AcRxClass* isA() const override;

  // +1 lays the row on the left of start -> end, -1 on the right (any negative value is -1).
  void SetSide(int side);
  int GetSide() const { return m_side; }
  // The row's near corners: centred on the edge's midpoint, one plank length apart along the
  // edge, half the reference width off the edge on the chosen side. On an edge without length
  // both are the midpoint.
  AcGePoint3d GetCornerA() const;
  AcGePoint3d GetCornerB() const;
  const AcGePoint3d& GetStart() const { return m_start; }
  const AcGePoint3d& GetEnd() const { return m_end; }
  double GetOffset() const { return m_offset; }
  double GetWidth() const { return m_width; }
  double GetLength() const { return m_length; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  bool isPlanar() const override { return true; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;

 protected:
  // The row outline (colour 1, 50 wide) and a filled arrow (colour 3) towards the chosen side.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  // The box of what it draws: the row and the arrow are drawn, not held as its vertices.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  // The unit edge direction and its left normal; both zero for an edge without length.
  void Axes(AcGeVector3d& dir, AcGeVector3d& perp) const;

  CString m_marker;
  int m_side = 1;
  AcGePoint3d m_start;
  AcGePoint3d m_end;
  double m_offset = 0.0;
  double m_width = 0.0;
  double m_length = 0.0;
};
