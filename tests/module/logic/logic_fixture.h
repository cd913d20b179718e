// Shared by the logic and integration tests: a drawing that is the working
// database, a project with one component of every kind on two floors, the
// command-line transcript, and helpers that put one entity of a kind into the
// drawing as the factories would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"

namespace logic_test {

// Component ids of the project below.
enum Com {
  // These values are the ids in the first column of the components rows in ProjectSql, so the two
  // must change together. The last three repeat the kind code of an earlier component: 15 shares
  // 401 with 1, 16 shares 507 with 7, and 17 shares 1301 with 10.
  kBan = 1, kYzBan = 2, kGBan = 3, kQBan = 4, kLxBan = 5, kHole = 6, kMtjc = 7, kLouTi = 8, kTiBan = 9,
  kDkw = 10, kBaseRoom = 11, kWjx = 12, kJiaYe = 13, kSTJSJ = 14, kBanOwnLayer = 15, kMtjcUpper = 16,
  kDkwOwnTop = 17,
};

// Component 16 is the only one on floor 2, and only 15 and 17 fill the last column with a name.
// The settings rows make floor 1 and component 1 current, so a test that needs another component
// must choose it itself.
inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '第2层', 3.0);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (3, 404, 'GB-1', 1, NULL),"
         L" (4, 405, 'QB-1', 1, NULL), (5, 406, 'LXB-1', 1, NULL), (6, 407, 'BD-1', 1, NULL),"
         L" (7, 507, 'MJ-1', 1, NULL), (8, 403, 'LT-1', 1, NULL), (9, 408, 'TB-1', 1, NULL),"
         L" (10, 1301, 'DKW-1', 1, NULL), (11, 1302, 'DXS-1', 1, NULL), (12, 409, 'WJX-1', 1, NULL),"
         L" (13, 410, 'JY-1', 1, NULL), (14, 511, 'JSJ-1', 1, NULL), (15, 401, 'B-150', 1, 'QZ_现浇板150'),"
         L" (16, 507, 'MJ-2', 2, NULL), (17, 1301, 'DKW-2', 1, 'QZ_基坑');"
         L"INSERT INTO component_attributes VALUES"
         L" (1, 'dbg', '6000'), (1, 'hd', '120'), (2, 'dbg', '3500'), (2, 'kd', '600'), (2, 'cd', '3900'),"
         L" (3, 'dibg', '3000'), (3, 'gc', '3000'), (4, 'dibg', '2800'), (4, 'zj', '4000'), (4, 'gg', '500'),"
         L" (5, 'dbg', '3600'), (5, 'dibg', '3000'), (7, 'jdbg', '-1500'), (7, 'hd', '500'),"
         L" (8, 'dibg', '100'), (8, 'kd', '1200'), (8, 'cd', '3000'), (9, 'dibg', '200'),"
         L" (10, 'jdbg', '-2000'), (10, 'jcdbg', '-300'), (10, 'gzmk', '300'), (15, 'dbg', '3600'),"
         L" (16, 'jdbg', '2500'), (17, 'jdbg', '-2500'), (17, 'jcdbg', '-200');"
         L"INSERT INTO component_graph_params VALUES (3, 'gc', '3000'), (3, 'gg', '400'), (4, 'zj', '4000');"
         L"INSERT INTO component_calc_items VALUES (10, '挖土方', '土方底部外伸宽度', '800');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";
}

// With x0 < x1 and y0 < y1 the corners run counter-clockwise: edge 0 is the bottom, 1 the right, 2
// the top, 3 the left. The closed flag supplies edge 3, so the first corner is not repeated.
inline AcDbPolyline Rect(double x0, double y0, double x1, double y1) {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(x0, y0));
  pl.addVertexAt(1, AcGePoint2d(x1, y0));
  pl.addVertexAt(2, AcGePoint2d(x1, y1));
  pl.addVertexAt(3, AcGePoint2d(x0, y1));
  pl.setClosed(true);
  return pl;
}

class LogicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    // A failed load leaves SetUp here, and the test body is then skipped, but TearDown still runs.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdView::reset();
    // The callback holds this fixture's address, so TearDown has to unset it before the fixture is
    // destroyed.
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  void TearDown() override {
    AcEdSession::instance().setTranscriptSink(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // An entity left open by a test shows up here. As an EXPECT it still lets the project be
    // closed.
    EXPECT_EQ(db.countOpenObjects(), 0);
    CTKComponentManager::Instance()->CloseProject();
  }

  // Appends an entity built by the test on component comId; closed.
  AcDbObjectId Add(CQzAcEntity* ent, int comId) {
    // EXPECT is used because ASSERT cannot return from a function that yields a value, so the id
    // comes back even after a failure.
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    // Appending leaves the entity open while the database takes ownership, so it is closed here
    // and never deleted.
    ent->close();
    return id;
  }
  template <class T>
  AcDbObjectId AddArea(int comId, const AcDbPolyline& outline = Rect(0, 0, 4000, 3000)) {
    auto* ent = new T();
    EXPECT_TRUE(ent->SetBound(outline));
    return Add(ent, comId);
  }
  template <class T>
  AcDbObjectId AddDot(int comId, const AcGePoint3d& at = AcGePoint3d(1000, 1000, 0)) {
    auto* ent = new T();
    ent->SetInsertPt(at);
    return Add(ent, comId);
  }
  int Entities() const {
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    return ids.length();
  }
  bool Printed(const wchar_t* text) const { return transcript.find(WideToUtf8(text)) != std::string::npos; }

  // Opens for read, runs `read`, closes.
  template <class T, class F>
  void Read(AcDbObjectId id, F read) {
    // A failed open returns from this helper only: the callback does not run and the calling test
    // goes on.
    T* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
    read(ent);
    ent->close();
  }
  template <class T, class F>
  void Write(AcDbObjectId id, F write) {
    T* ent = nullptr;
    ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
    write(ent);
    ent->close();
  }

  AcDbDatabase db;
  std::string transcript;
};

}  // namespace logic_test
