// What an entity draws, caught through its own world draw: the primitives with their traits.
// REAL: selection uses it to tell what lies inside a window or crosses it and what a pick
// point hits, the host draws its picture from it, so both see exactly what the entity shows.
#pragma once

#include <string>
#include <vector>

#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "arx/gi/worldDraw.h"

class AcDbEntity;

struct AcEdDrawnItem {
  enum Kind { kPolyline, kPolygon, kCircle, kArc, kText };
  Kind kind = kPolyline;
  std::vector<AcGePoint3d> points;   // kPolyline, kPolygon (the polygon closes itself)
  AcGePoint3d center;                // kCircle, kArc
  double radius = 0.0;
  double startAngle = 0.0;           // kArc: counter-clockwise in plan from startAngle by sweep
  double sweep = 0.0;
  AcGePoint3d position;              // kText: insertion point, direction and height
  AcGeVector3d direction = AcGeVector3d(1.0, 0.0, 0.0);
  double height = 0.0;
  std::wstring text;
  // Traits in force when it was drawn.
  Adesk::UInt16 color = 256;
  AcDbObjectId layer;
  AcGiFillType fill = kAcGiFillNever;
};

class AcEdEntityGeometry {
 public:
  std::vector<AcEdDrawnItem> items;

  bool empty() const { return items.empty(); }
  // Plan extents of everything drawn; false when nothing was.
  bool extents(double& minX, double& minY, double& maxX, double& maxY) const;
  // Everything drawn lies in the rectangle (edges included).
  bool insideRectangle(double minX, double minY, double maxX, double maxY) const;
  // Some part of what is drawn lies in the rectangle (the inside of a filled polygon counts).
  bool crossesRectangle(double minX, double minY, double maxX, double maxY) const;
  // Some part lies in the current view (always, while the view is unbounded and something is drawn).
  bool touchesView() const;
  // The plan distance from the point to the nearest drawn curve; a large number when empty.
  double distanceTo(double x, double y) const;
  // A point on what is drawn (the middle of the first piece).
  bool pointOn(AcGePoint3d& pt) const;
};

// Draws the entity (open for read at least) into `out`.
void AcEdCollectGeometry(AcDbEntity& entity, AcEdEntityGeometry& out);
// The plan extents of what the entity draws, as AcEdEntityGeometry::extents gives them, without
// keeping the drawing; false when it draws nothing (not finite when it draws no finite point).
bool AcEdDrawnExtents(AcDbEntity& entity, double& minX, double& minY, double& maxX, double& maxY);
// A point on the entity, for a pick that names no point; the origin when it draws nothing.
AcGePoint3d AcEdPointOnEntity(AcDbEntity& entity);
// The entity's layer is on, thawed and not hidden.
bool AcEdLayerShown(const AcDbEntity& entity);
// The same for a layer (one that cannot be read counts as shown, as for an entity).
bool AcEdLayerShown(AcDbObjectId layerId);
// The colour a drawn item shows as 0xRRGGBB: its own palette colour, or its layer's for ByLayer.
unsigned AcEdResolveColor(const AcEdDrawnItem& item);
