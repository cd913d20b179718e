// AcDbEntity and AcDbCurve: what every drawable object has (layer, colour, linetype,
// visibility, world draw, extents, transform, intersections, highlight) and what every
// curve answers (closed, start/end, parameters, area).
// REAL: layers resolve in the entity's database (or the working one before it is added);
// highlight and graphics-modified notices are RECORDING.
#pragma once

#include <vector>

#include "arx/acad.h"
#include "arx/db/color.h"
#include "arx/db/object.h"
#include "arx/ge/arrays.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/cstring.h"

class AcGiWorldDraw;
class AcDbSpline;

class AcDbExtents {
 public:
  // Empty: min above max, so the first addPoint sets both.
  AcDbExtents();
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max);

  const AcGePoint3d& minPoint() const { return min_; }
  const AcGePoint3d& maxPoint() const { return max_; }
  // eInvalidExtents (nothing changed) when min exceeds max in any coordinate.
  Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
  void addPoint(const AcGePoint3d& pt);
  void addExt(const AcDbExtents& other);
  void expandBy(const AcGeVector3d& vec);
  // The box around the eight transformed corners.
  void transformBy(const AcGeMatrix3d& mat);
  bool isEmpty() const { return min_.x > max_.x; }

 private:
  AcGePoint3d min_, max_;
};

class AcDbEntity : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbEntity);
  ~AcDbEntity() override;

  // The block table record that owns the entity.
  AcDbObjectId blockId() const { return ownerId(); }

  AcCmColor color() const { return color_; }
  Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true);
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 colorIndex, bool doSubents = true);

  // A copy of the layer name (free it with acutDelString); "" before a layer is set.
  ACHAR* layer() const;
  CString layerName() const;
  AcDbObjectId layerId() const { return layer_; }
  // The layer must exist in the entity's database (or, for an entity not added yet, the
  // working database): eKeyNotFound otherwise. A hidden layer needs allowHiddenLayer.
  Acad::ErrorStatus setLayer(const ACHAR* layerName, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId layerId, bool doSubents = true, bool allowHiddenLayer = false);

  // "BYLAYER" unless set. A copy: free it with acutDelString.
  ACHAR* linetype() const;
  CString linetypeName() const { return CString(linetype_.empty() ? L"BYLAYER" : linetype_.c_str()); }
  Acad::ErrorStatus setLinetype(const ACHAR* linetypeName, bool doSubents = true);
  double linetypeScale() const { return ltScale_; }
  Acad::ErrorStatus setLinetypeScale(double scale, bool doSubents = true);
  AcDb::Visibility visibility() const { return visibility_; }
  Acad::ErrorStatus setVisibility(AcDb::Visibility visibility, bool doSubents = true);

  // Layer, colour, linetype, linetype scale and visibility of another entity.
  Acad::ErrorStatus setPropertiesFrom(const AcDbEntity* entity, bool doSubents = true);
  // Current layer of the database (or the working one), colour ByLayer, linetype BYLAYER.
  void setDatabaseDefaults(AcDbDatabase* db = nullptr);

  // Sets the traits (layer, colour) and lets the entity draw itself.
  Adesk::Boolean worldDraw(AcGiWorldDraw* mode);
  Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const { return subGetGeomExtents(extents); }
  // Needs the entity open for write.
  Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform);
  // A transformed clone outside the database.
  Acad::ErrorStatus getTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& entity) const;
  // Points where this entity meets another (both curves of the standard kinds or derived
  // from them); kOnBothOperands only, other modes give eNotImplemented.
  Acad::ErrorStatus intersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                  Adesk::GsMarker thisGsMarker = 0, Adesk::GsMarker otherGsMarker = 0) const;

  Acad::ErrorStatus highlight() const;
  Acad::ErrorStatus unhighlight() const;
  bool isHighlighted() const { return highlighted_; }
  void recordGraphicsModified(bool setModified = true);
  int graphicsModifiedCount() const { return graphicsModified_; }

  virtual bool isPlanar() const { return false; }
  // Its extents and what it draws come from its own fields alone: it opens no other object and
  // writes nothing shared while measured, so the plan index may measure many such at once. A
  // class says so for itself only (a derived class draws what it likes).
  virtual bool measuresAlone() const { return false; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  AcDbEntity() = default;
  AcDbEntity(const AcDbEntity&) = default;
  AcDbEntity& operator=(const AcDbEntity&) = default;

  virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode);
  virtual Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const;
  virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform);
  virtual Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType,
                                             AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                             Adesk::GsMarker otherGsMarker) const;
  virtual Acad::ErrorStatus subHighlight() const;
  virtual Acad::ErrorStatus subUnhighlight() const;

 private:
  friend class AcDbDatabase;
  friend struct AcDbEntityAccess;
  AcDbObjectId layer_;
  std::wstring pendingLayer_;  // a layer name not resolved yet (read before the entity had a database)
  // Empty for BYLAYER: the name is longer than a short string holds, and nearly every entity has it.
  std::wstring linetype_;
  AcCmColor color_;
  double ltScale_ = 1.0;
  AcDb::Visibility visibility_ = AcDb::kVisible;
  mutable bool highlighted_ = false;
  int graphicsModified_ = 0;
};

// The highlight notices in order, for tests and the host's picture.
struct AcDbHighlightRecord {
  AcDbHandle handle;  // null for an entity outside the database
  bool on;
};
const std::vector<AcDbHighlightRecord>& acdbHighlightLog();
void acdbClearHighlightLog();

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& pEnt, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);
// An entity's layer read without opening it: what opening the entity for read would refuse
// gives the same status (eNotThatKindOfClass for another kind of object), with a null layer.
Acad::ErrorStatus acdbEntityLayerId(AcDbObjectId entityId, AcDbObjectId& layerId);
// The same for its visibility (kVisible when refused).
Acad::ErrorStatus acdbEntityVisibility(AcDbObjectId entityId, AcDb::Visibility& visibility);

class AcDbCurve : public AcDbEntity {
 public:
  RX_DECLARE_RUNTIME(AcDbCurve);

  virtual bool isClosed() const;
  virtual bool isPeriodic() const;
  virtual Acad::ErrorStatus getStartParam(double& param) const;
  virtual Acad::ErrorStatus getEndParam(double& param) const;
  virtual Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
  virtual Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
  // eInvalidInput for a parameter outside [start, end].
  virtual Acad::ErrorStatus getPointAtParam(double param, AcGePoint3d& point) const;
  // eInvalidInput for a point not on the curve (within the point tolerance).
  virtual Acad::ErrorStatus getParamAtPoint(const AcGePoint3d& point, double& param) const;
  virtual Acad::ErrorStatus getDistAtParam(double param, double& dist) const;
  virtual Acad::ErrorStatus getClosestPointTo(const AcGePoint3d& givenPoint, AcGePoint3d& pointOnCurve,
                                              bool extend = false) const;
  // Area enclosed, always positive; an open curve counts as closed by a straight line.
  virtual Acad::ErrorStatus getArea(double& area) const;
  virtual Acad::ErrorStatus getSpline(AcDbSpline*& spline) const;
  virtual Acad::ErrorStatus reverseCurve();

 protected:
  AcDbCurve() = default;
  AcDbCurve(const AcDbCurve&) = default;
  AcDbCurve& operator=(const AcDbCurve&) = default;
};
