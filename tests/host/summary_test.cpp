// The entity summary: creation order, the component of component entities, areas of closed curves;
// and the picture draws each entity under its handle.
#include <gtest/gtest.h>

#include <memory>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "drawing_io.h"
#include "suite/QzEntBase/ban.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
        L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
        L"INSERT INTO components VALUES (7, 401, 'B1', 1, NULL);",
        error))
        << error.ToUtf8();
    db = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override {
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    CTKComponentManager::Instance()->CloseProject();
  }
  void Add(AcDbEntity* e) {
    AcDbObjectId id;
    ASSERT_EQ(db->appendToModelSpace(id, e), Acad::eOk);
    e->close();
  }
  static AcDbPolyline Square(double side) {
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0));
    pl.addVertexAt(1, AcGePoint2d(side, 0));
    pl.addVertexAt(2, AcGePoint2d(side, side));
    pl.addVertexAt(3, AcGePoint2d(0, side));
    pl.setClosed(true);
    return pl;
  }
  std::unique_ptr<AcDbDatabase> db;
};

TEST_F(SummaryTest, OneLinePerEntityInCreationOrder) {
  Add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  auto* open = new AcDbPolyline(Square(10));
  open->setClosed(false);
  Add(open);  // an open curve has no area of its own
  Add(new AcDbPolyline(Square(10)));
  auto* slab = new CQzAcBan();
  ASSERT_EQ(slab->SetBound(Square(2000)), 1);
  ASSERT_EQ(slab->SetComId(7), 1);
  Add(slab);

  std::string text = cadhost::SummaryText(*db);
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size();) {
    size_t nl = text.find('\n', at);
    lines.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  ASSERT_EQ(lines.size(), 4u) << text;
  EXPECT_NE(lines[0].find(" LINE layer=0"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("area="), std::string::npos);
  EXPECT_EQ(lines[1].find("area="), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" LWPOLYLINE layer=0 area=100.000"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find(" com=7"), std::string::npos) << lines[3];
}

TEST_F(SummaryTest, PictureGroupsWhatEachEntityDraws) {
  Add(new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d(0, 0, 1), 2.5));
  std::string svg = cadhost::SvgText(*db);
  EXPECT_NE(svg.find("class=\"CIRCLE\" data-layer=\"0\"><circle cx=\"5.000\" cy=\"5.000\" r=\"2.500\""),
            std::string::npos)
      << svg;
}

}  // namespace
