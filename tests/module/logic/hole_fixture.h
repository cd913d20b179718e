// Shared by the slab-hole and slab-query tests: the logic tests' drawing, a project with the slab kinds,
// two hole components and the curve sizes the outline push reads, and builders of slabs and holes
// with their lists and links as the drawing keeps them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "frame/ProgramConst.h"
#include "logic/CompLogicBan.h"
#include "mfc/uidriver.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/region_funcs.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace hole_test {

using logic_test::Rect;

enum Com {
  kBan = 1, kYzBan = 2, kGBan = 3, kQBan = 4, kHole = 6, kMtjc = 7, kLouTi = 8, kTiBan = 9, kHole2 = 11,
  kGBanFlat = 12, kQBanNoMouth = 13, kJiaYe = 14,
};

inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (3, 404, 'GB-1', 1, NULL),"
         L" (4, 405, 'QB-1', 1, NULL), (6, 407, 'BD-1', 1, 'QZ_洞口'), (7, 507, 'MJ-1', 1, NULL),"
         L" (8, 403, 'LT-1', 1, NULL), (9, 408, 'TB-1', 1, NULL), (11, 407, 'BD-2', 1, NULL),"
         L" (12, 404, 'GB-2', 1, NULL), (13, 405, 'QB-2', 1, NULL), (14, 410, 'JY-1', 1, NULL);"
         L"INSERT INTO component_attributes VALUES"
         L" (1, 'dbg', '3600'), (2, 'dbg', '3500'), (2, 'kd', '600'), (2, 'cd', '3900'),"
         L" (3, 'dibg', '3000'), (3, 'gc', '6000'), (3, 'Width', '200'),"
         L" (4, 'dibg', '2800'), (4, 'zj', '8000'), (4, 'gg', '2000'), (4, 'Width', '150'),"
         L" (7, 'jdbg', '-1500'), (8, 'dibg', '100'), (9, 'dibg', '200'),"
         L" (12, 'gc', '6000'), (12, 'Width', '200'), (13, 'Width', '150');"
         L"INSERT INTO component_graph_params VALUES (3, 'gc', '6000'), (3, 'gg', '1100'), (4, 'zj', '8000'),"
         L" (12, 'gc', '6000'), (12, 'gg', '100');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '6');";
}

// Answers every message box with `answer` and keeps their texts.
class BoxAnswers : public CUiDriver {
 public:
  int MessageBox(const CString& text, const CString&, UINT) override {
    shown.push_back(text);
    return answer;
  }
  int answer = IDNO;
  std::vector<CString> shown;
};

// The logic tests' drawing and transcript, with the project above.
class HoleTest : public logic_test::LogicTest {
 public:
  void SetUp() override {
    previousDriver = AfxSetUiDriver(&boxes);
    LogicTest::SetUp();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
  }
  void TearDown() override {
    LogicTest::TearDown();
    AfxSetUiDriver(previousDriver);
  }

  using LogicTest::Add;
  using LogicTest::db;
  template <class T = CQzAcBan>
  AcDbObjectId Slab(const AcDbPolyline& outline, int comId = kBan) {
    auto* ban = new T();
    EXPECT_TRUE(ban->SetBound(outline));
    return Add(ban, comId);
  }
  // A hole as the drawing holds it; listed by `listedBy` and linked to `linkedTo` when given.
  AcDbObjectId Hole(const AcDbPolyline& outline, AcDbObjectId listedBy = AcDbObjectId(),
                    AcDbObjectId linkedTo = AcDbObjectId(), bool subEnt = false) {
    auto* hole = new CQzAcBanHole();
    EXPECT_TRUE(hole->SetBound(outline));
    if (subEnt) hole->SetSubEnt(1);
    const AcDbObjectId id = Add(hole, kHole);
    if (!listedBy.isNull()) List(listedBy, id);
    if (!linkedTo.isNull()) Link(id, linkedTo);
    return id;
  }
  void List(AcDbObjectId slab, AcDbObjectId hole) {
    CQzAcBan* ban = nullptr;
    ASSERT_EQ(acdbOpenObject(ban, slab, AcDb::kForWrite), Acad::eOk);
    ban->AppendHole(hole);
    ban->close();
  }
  void Link(AcDbObjectId hole, AcDbObjectId slab) {
    ASSERT_EQ(CQZGeoOpr::Instance()->AppendAppName(hole, APP_NAME::BANHOLE, 1, -1, QzFun::cad::Handle2Str(slab)), 1);
  }
  // The slab the hole's link names, null without one.
  AcDbObjectId LinkOf(AcDbObjectId hole) { return GetBanHoleLink(hole, &db); }
  AcDbObjectIdArray ListOf(AcDbObjectId slab) {
    AcDbObjectIdArray holes;
    GetBanHoles(slab, holes);
    return holes;
  }
  // The live holes of the drawing, in creation order.
  AcDbObjectIdArray LiveHoles() {
    AcDbObjectIdArray all, holes;
    db.modelSpaceIds(all);
    for (const AcDbObjectId& id : all)
      if (!id.isErased() && id.objectClass()->isDerivedFrom(CQzAcBanHole::desc())) holes.append(id);
    return holes;
  }
  double AreaOf(AcDbObjectId id) {
    CGeArea area;
    return QzFun::GetArea(id, area) ? area.GetArea() : -1.0;
  }
  // A closed polyline outline in the drawing, as the hole commands hand them over.
  AcDbObjectId Outline(const AcDbPolyline& pl) {
    auto* curve = new AcDbPolyline(pl);
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, curve), Acad::eOk);
    curve->close();
    return id;
  }

  BoxAnswers boxes;
  CUiDriver* previousDriver = nullptr;
};

}  // namespace hole_test
