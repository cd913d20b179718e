// The drawing context an entity draws itself into (world draw): geometry primitives and
// the traits (colour, layer, linetype, fill) they are drawn with.
// Abstract: the host draws into its picture, tests record the calls.
#pragma once

#include "arx/acad.h"
#include "arx/db/color.h"
#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"

enum AcGiRegenType {
  kAcGiStandardDisplay = 0,
  kAcGiHideOrShadeCommand = 1,
  kAcGiRenderCommand = 2,
  kAcGiForExplode = 3,
  kAcGiSaveWorldDrawForProxy = 4,
};

// setFillType(1) is written as a number by module code.
enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };

class AcGiSubEntityTraits {
 public:
  virtual ~AcGiSubEntityTraits() = default;
  // A palette index (256 ByLayer, 0 ByBlock).
  virtual void setColor(Adesk::UInt16 colorIndex) = 0;
  virtual void setTrueColor(const AcCmEntityColor& color) = 0;
  virtual void setLayer(AcDbObjectId layerId) = 0;
  virtual void setLineType(AcDbObjectId linetypeId) = 0;
  virtual void setFillType(AcGiFillType fillType) = 0;
  virtual void setSelectionMarker(Adesk::LongPtr marker) { (void)marker; }
  virtual void setLineWeight(int lineWeight) { (void)lineWeight; }

  virtual Adesk::UInt16 color() const = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual AcGiFillType fillType() const = 0;
};

class AcGiWorldGeometry {
 public:
  virtual ~AcGiWorldGeometry() = default;
  // Each call returns true when the drawing should stop (regeneration aborted).
  virtual Adesk::Boolean polyline(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                  const AcGeVector3d* pNormal = nullptr, Adesk::LongPtr lBaseSubEntMarker = -1) = 0;
  // A closed outline; filled when the fill type is kAcGiFillAlways.
  virtual Adesk::Boolean polygon(Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) = 0;
  virtual Adesk::Boolean circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
  // Counter-clockwise about normal by sweepAngle (radians) from center + startVector * radius.
  virtual Adesk::Boolean circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, double sweepAngle,
                                     AcGiArcType arcType = kAcGiArcSimple) = 0;
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal,
                              const AcGeVector3d& direction, double height, double width, double oblique,
                              const ACHAR* pMsg) = 0;
};

class AcGiWorldDraw {
 public:
  virtual ~AcGiWorldDraw() = default;
  virtual AcGiWorldGeometry& geometry() const = 0;
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiRegenType regenType() const = 0;
  virtual Adesk::Boolean regenAbort() const { return false; }
  virtual Adesk::Boolean isDragging() const = 0;
  // Chord deviation for curves drawn as segments, in drawing units.
  virtual double deviation() const { return 1.0; }
};
