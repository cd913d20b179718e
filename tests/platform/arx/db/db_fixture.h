// A fresh working database per test, helpers to add entities, and a check that every open
// was closed and no database fault was reported.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "arx/db/db.h"

struct Vert {
  double x, y, bulge = 0.0;
};

// A new polyline outside any database (the caller owns it).
inline AcDbPolyline* makePolyline(std::initializer_list<Vert> verts, bool closed = true) {
  auto* pl = new AcDbPolyline();
  unsigned i = 0;
  for (const Vert& v : verts) pl->addVertexAt(i++, AcGePoint2d(v.x, v.y), v.bulge);
  pl->setClosed(closed);
  return pl;
}

class DbTest : public ::testing::Test {
 protected:
  DbTest() {
    faults().clear();
    previous_ = acdbSetFaultHandler(&DbTest::record);
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  ~DbTest() override {
    EXPECT_EQ(db.countOpenObjects(), 0) << "an open was not closed";
    acdbSetFaultHandler(previous_);
  }
  void TearDown() override {
    if (!expectFaults_) {
      for (const auto& f : faults()) ADD_FAILURE() << "database fault: " << WideToUtf8(f);
    }
  }

  static std::vector<std::wstring>& faults() {
    static std::vector<std::wstring> list;
    return list;
  }
  static void record(const ACHAR* message) { faults().push_back(message ? message : L""); }
  void expectFaults() { expectFaults_ = true; }

  // Appends and closes; returns the id.
  AcDbObjectId append(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    EXPECT_EQ(ent->close(), Acad::eOk);
    return id;
  }
  AcDbObjectId addLine(double x0, double y0, double x1, double y1) {
    return append(new AcDbLine(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0)));
  }
  Acad::ErrorStatus addLayer(const ACHAR* name) {
    AcDbLayerTable* table = nullptr;
    Acad::ErrorStatus es = db.getLayerTable(table, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    auto* rec = new AcDbLayerTableRecord();
    rec->setName(name);
    es = table->add(rec);
    if (es == Acad::eOk) rec->close(); else delete rec;
    table->close();
    return es;
  }

  AcDbDatabase db;

 private:
  AcDbFaultHandler previous_ = nullptr;
  bool expectFaults_ = false;
};
