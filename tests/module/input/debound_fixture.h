// Shared by the boundary-search tests: a drawing to put walls, beams, columns and curves in,
// and small measures of the areas that come back.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/dxf/dxf_file.h"
#include "input/DeBound.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/foreign.h"

namespace debound_test {

inline AcGePoint3d Pt(double x, double y) { return AcGePoint3d(x, y, 0); }

// Walls, beams and columns reach the kernel through the entity library's own registration.
class BoundTest : public ::testing::Test {
 protected:
  AcDbObjectId Append(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, entity), Acad::eOk);
    entity->close();
    ids.append(id);
    return id;
  }
  AcDbObjectId Wall(AcGePoint3d a, AcGePoint3d b, double thickness = 200, bool beginCap = true, bool endCap = true,
                    double bulge = 0.0) {
    auto* w = new CQzAcWall(a, b, thickness, -1.0, bulge);
    w->SetCaps(beginCap, endCap);
    return Append(w);
  }
  AcDbObjectId Beam(AcGePoint3d a, AcGePoint3d b, double width = 200) {
    return Append(new CQzAcLiang(a, b, width, 500));
  }
  AcDbObjectId Column(AcGePoint3d centre, double width = 400, double length = 400) {
    return Append(new CQzAcPole(centre, width, length));
  }
  // A column of any outline (x, y, bulge about its insertion point).
  struct Vertex {
    double x, y, bulge;
  };
  AcDbObjectId Column(AcGePoint3d at, std::initializer_list<Vertex> outline) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(at);
    AcDbPolyline shape;
    unsigned i = 0;
    for (const Vertex& v : outline) shape.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
    shape.setClosed(true);
    c->SetLocalShape(shape);
    return Append(c);
  }
  AcDbObjectId Line(AcGePoint3d a, AcGePoint3d b) { return Append(new AcDbLine(a, b)); }
  AcDbObjectId Polyline(std::initializer_list<std::pair<double, double>> points, bool closed = true) {
    auto* pl = new AcDbPolyline();
    unsigned i = 0;
    for (const auto& [x, y] : points) pl->addVertexAt(i++, AcGePoint2d(x, y));
    pl->setClosed(closed);
    return Append(pl);
  }
  // Four walls round the centre-line rectangle (x0, y0) - (x1, y1), their corners joined.
  void Room(double x0, double y0, double x1, double y1, double thickness = 200) {
    Wall(Pt(x0, y0), Pt(x1, y0), thickness);
    Wall(Pt(x1, y0), Pt(x1, y1), thickness);
    Wall(Pt(x1, y1), Pt(x0, y1), thickness);
    Wall(Pt(x0, y1), Pt(x0, y0), thickness);
  }
  // A drawing from tests/module/input/data; its model-space entities become the candidates.
  void Open(const std::string& name) {
    std::unique_ptr<AcDbDatabase> read;
    const dxf::Status st = dxf::ReadDrawingFile(std::string(VORNIK_TEST_DATA) + "/module/input/data/" + name, read);
    ASSERT_TRUE(st.ok) << st.error;
    opened = std::move(read);
    db = opened.get();
    ids.setLogicalLength(0);
    AcDbObjectIdArray all;
    db->modelSpaceIds(all);
    ids.append(all);
  }

  // The region round pt, as the slab-by-point logic asks for it.
  int Find(AcGePoint3d pt, CGeArea& outer) {
    CDeBound bound;
    bound.SetIncludeColumns(1);
    bound.SetIds(ids);
    CGeAreaArray inner;
    return bound.FindBoundArea(pt, outer, inner);
  }

  AcDbDatabase own;
  AcDbDatabase* db = &own;
  std::unique_ptr<AcDbDatabase> opened;
  AcArray<AcDbObjectId> ids;
};

// The area's loop closes and bounds what it claims.
inline void ExpectClosedLoop(const CGeArea& area) {
  const int n = area.GetBorderCount();
  for (int i = 0; i < n; ++i)
    EXPECT_LT(area.GetBorder(i).GetPointEnd().distanceTo(area.GetBorder((i + 1) % n).GetPointBegin()), 1e-6)
        << "joint " << i;
}

}  // namespace debound_test
