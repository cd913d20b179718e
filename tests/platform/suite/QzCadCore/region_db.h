// A working drawing per test for the region face tests, with helpers that add outlines and
// curves, and a check that every entity the kernel opened was closed again.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "arx/db/db.h"

struct PV {
  double x, y, bulge = 0.0;
};

class RegionDb : public ::testing::Test {
 public:

  static AcDbPolyline Poly(std::initializer_list<PV> verts, bool closed = true) {
    AcDbPolyline pl;
    unsigned i = 0;
    for (const PV& v : verts) pl.addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
    pl.setClosed(closed);
    return pl;
  }
  static AcDbPolyline Rect(double x0, double y0, double x1, double y1) {
    return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  }

 protected:
  RegionDb() { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~RegionDb() override {
    EXPECT_EQ(db.countOpenObjects(), 0) << "an entity was left open";
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  AcDbObjectId Add(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbObjectId AddPoly(const AcDbPolyline& pl) {
    auto* p = new AcDbPolyline();
    const auto& v = pl.vertices();
    for (unsigned i = 0; i < v.size(); ++i) p->addVertexAt(i, v[i].pt, v[i].bulge);
    p->setClosed(pl.isClosed());
    return Add(p);
  }
  AcDbObjectId AddLine(double x0, double y0, double x1, double y1) {
    return Add(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }

  AcDbDatabase db;
};
