// Shared by the slab-forming tests: a drawing that is the working database, a project with the
// slab components and the members' components (walls, beams, columns with their widths), the
// kernel's and the registry's view of the members and of the module's slabs, and builders of
// walls, beams and columns.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace slab_test {

enum Com { kBan = 1, kYzBan = 2, kYzBanNoWidth = 3, kOuterWall = 31, kInnerWall = 32, kBrickWall = 33, kBeam = 34,
           kColumn = 35 };

inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (2, 402, 'YB-1', 1, NULL), (3, 402, 'YB-2', 1, NULL),"
         L" (31, 302, 'WQ-250', 1, 'QZ_砼外墙'), (32, 303, 'NQ-200', 1, 'QZ_砼内墙'),"
         L" (33, 305, 'ZQ-120', 1, 'QZ_砖内墙'), (34, 101, 'KL-300', 1, 'QZ_框架梁'), (35, 201, 'KZ-500', 1, 'QZ_砼柱');"
         L"INSERT INTO component_attributes VALUES"
         L" (1, 'dbg', '3600'), (1, 'hd', '120'), (2, 'dbg', '3600'), (2, 'kd', '600'), (2, 'cd', '3900'),"
         L" (3, 'dbg', '3600'), (3, 'cd', '3900'),"
         L" (31, 'Width', '250'), (32, 'Width', '200'), (33, 'Width', '120'), (34, 'Width', '300'), (35, 'Width', '500');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '1');";
}

inline double WidthOf(int com) {
  switch (com) {
    case kOuterWall: return 250.0;
    case kInnerWall: return 200.0;
    case kBrickWall: return 120.0;
    default: return 300.0;
  }
}

inline AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

class SlabTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QzForeignOps::Register();
    // The duplicate check asks the slab operation the module registers.
    ownOp = CRegistOpSingle::GetMe(CRegistOpSingle::OP_PTBAN) == nullptr;
    if (ownOp) CPTBanOpBase::Instance();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdView::reset();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  void TearDown() override {
    AcEdSession::instance().setTranscriptSink(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(db.countOpenObjects(), 0);
    CTKComponentManager::Instance()->CloseProject();
    if (ownOp) CPTBanOpBase::ReleaseInstance();
  }

  AcDbObjectId Add(CQzAcEntity* ent, int comId) {
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  // A wall whose ends join other walls (no caps), as in a floor plan.
  AcDbObjectId Wall(AcGePoint3d a, AcGePoint3d b, int com = kInnerWall, double bulge = 0.0) {
    auto* w = new CQzAcWall(a, b, WidthOf(com), -1.0, bulge);
    w->SetCaps(false, false);
    AcDbObjectId id = Add(w, com);
    members.append(id);
    return id;
  }
  AcDbObjectId Beam(AcGePoint3d a, AcGePoint3d b) {
    AcDbObjectId id = Add(new CQzAcLiang(a, b, 300, 600), kBeam);
    members.append(id);
    return id;
  }
  AcDbObjectId Column(AcGePoint3d c, double size = 500) {
    AcDbObjectId id = Add(new CQzAcPole(c, size, size), kColumn);
    members.append(id);
    return id;
  }
  // A closed loop of walls through the points.
  void WallLoop(std::initializer_list<AcGePoint3d> pts, int com = kOuterWall) {
    std::vector<AcGePoint3d> v(pts);
    for (size_t i = 0; i < v.size(); ++i) Wall(v[i], v[(i + 1) % v.size()], com);
  }

  // The plan area of a slab's outline (holes aside).
  double AreaOf(AcDbObjectId id) {
    CGeArea area;
    CQzAcBan* ban = nullptr;
    if (acdbOpenObject(ban, id, AcDb::kForRead) != Acad::eOk) return -1.0;
    AcDbPolyline pl;
    ban->GetBound(pl);
    ban->close();
    area.ResignFrom(pl);
    return area.GetArea();
  }
  int LiveSlabs() {
    AcArray<AcDbObjectId> ids;
    CCompLogicBan::Instance()->GetAllBan(ids);
    return ids.length();
  }
  // A print that begins a line loses its leading line break on the command line.
  bool Printed(const wchar_t* text) const {
    std::string t = WideToUtf8(text);
    if (!t.empty() && t[0] == '\n') t.erase(0, 1);
    return transcript.find(t) != std::string::npos;
  }

  CCompLogicBan& logic = *CCompLogicBan::Instance();
  bool ownOp = false;
  AcDbDatabase db;
  AcArray<AcDbObjectId> members;
  std::string transcript;
};

}  // namespace slab_test
