// Shared by the raft tests: a drawing that is the working database, a project with raft
// components (one on a layer of its own, with thicknesses), 240 walls and a slab, the raft
// operation (key 4), and builders of rafts and walls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace mtjc_test {

// Rafts by top and thickness: kRaft 0 / 500, kRaftOwnLayer 0 / 800, kThickRaft 0 / 1000,
// kLowRaft -500 / 500, kThinRaft -200 / 300.
enum Com { kBan = 1, kRaft = 7, kRaftOwnLayer = 8, kThickRaft = 9, kLowRaft = 10, kThinRaft = 11, kWall = 31 };

// The ids in the first column must match the Com enum, since Raft and Wall pass those numbers to
// SetComId. For each raft, 'jdbg' holds the elevation and 'hd' the thickness, so component 10
// stands at -500 and is 500 thick. Component 7 is the current one when a test starts.
inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0);"
         L"INSERT INTO components VALUES"
         L" (1, 401, 'B-120', 1, NULL), (7, 507, 'MJ-500', 1, NULL), (8, 507, 'MJ-800', 1, 'QZ_筏板二'),"
         L" (9, 507, 'MJ-1000', 1, NULL), (10, 507, 'MJ-L500', 1, NULL), (11, 507, 'MJ-300', 1, NULL),"
         L" (31, 302, 'WQ-240', 1, 'QZ_砼外墙');"
         L"INSERT INTO component_attributes VALUES"
         L" (1, 'dbg', '3600'), (7, 'jdbg', '0'), (7, 'hd', '500'), (8, 'jdbg', '0'), (8, 'hd', '800'),"
         L" (9, 'jdbg', '0'), (9, 'hd', '1000'), (10, 'jdbg', '-500'), (10, 'hd', '500'), (11, 'jdbg', '-200'),"
         L" (11, 'hd', '300'), (31, 'Width', '240');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '7');";
}

inline AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

// Closing the polyline supplies the last side, so callers give each corner once and don't repeat
// the first point.
inline AcDbPolyline Outline(std::initializer_list<AcGePoint3d> pts) {
  AcDbPolyline pl;
  unsigned int i = 0;
  for (const AcGePoint3d& p : pts) pl.addVertexAt(i++, AcGePoint2d(p.x, p.y));
  pl.setClosed(true);
  return pl;
}

inline AcDbPolyline Rect(double x0, double y0, double x1, double y1) {
  return Outline({P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1)});
}

// GoogleTest builds a new fixture object for each test, so the drawing, the members and the
// transcript start empty, while the component manager and the logic are shared instances that
// outlive it. That is why SetUp loads the project each time and TearDown closes it.
class MtjcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QzForeignOps::Register();
    // The module's raft operation, as the duplicate check, the selections and the elevations ask it.
    if (CRegistOpSingle::GetMe(CRegistOpSingle::OP_MTJC) == nullptr) {
      CMTJCOpBase::Instance();
      // Remembers that this fixture created the operation, so TearDown releases only that one and
      // leaves an operation registered elsewhere alone.
      ownOp = true;
    }
    CString error;
    // A failed load ends SetUp here and the test body is skipped, but TearDown still runs.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdView::reset();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  void TearDown() override {
    // The sink captures this fixture, so it has to go before the fixture is destroyed.
    AcEdSession::instance().setTranscriptSink(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Every object a test opened must be closed again by now; a forgotten close() shows up here as
    // a count above zero.
    EXPECT_EQ(db.countOpenObjects(), 0);
    CTKComponentManager::Instance()->CloseProject();
    if (ownOp) CMTJCOpBase::ReleaseInstance();
  }

  // The database owns the entity once it is appended. It is closed at once so that later code can
  // open it through the returned id.
  AcDbObjectId Add(AcDbEntity* ent) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbObjectId Raft(const AcDbPolyline& outline, int comId = kRaft) {
    auto* raft = new CQzAcMtjc(outline);
    EXPECT_TRUE(raft->SetComId(comId));
    return Add(raft);
  }
  AcDbObjectId Polyline(const AcDbPolyline& outline) { return Add(new AcDbPolyline(outline)); }
  // A wall whose ends join other walls (no caps), as in a floor plan.
  AcDbObjectId Wall(AcGePoint3d a, AcGePoint3d b) {
    auto* w = new CQzAcWall(a, b, 240.0);
    w->SetCaps(false, false);
    EXPECT_TRUE(w->SetComId(kWall));
    AcDbObjectId id = Add(w);
    members.append(id);
    return id;
  }

  // If the bound can't be read, the check is recorded as a failure and the test carries on with an
  // empty polyline.
  AcDbPolyline BoundOf(AcDbObjectId id) {
    AcDbPolyline pl;
    EXPECT_TRUE(TKPubFun::GetBound(id, pl));
    return pl;
  }
  double AreaOf(AcDbObjectId id) {
    CGeArea area;
    area.ResignFrom(BoundOf(id));
    return area.GetArea();
  }
  std::vector<AcGePoint3d> VerticesOf(AcDbObjectId id) {
    AcDbPolyline pl = BoundOf(id);
    std::vector<AcGePoint3d> v;
    for (unsigned int i = 0; i < pl.numVerts(); ++i) {
      AcGePoint3d p;
      pl.getPointAt(i, p);
      v.push_back(p);
    }
    return v;
  }
  CString LayerOf(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    EXPECT_EQ(acdbOpenObject(e, id, AcDb::kForRead), Acad::eOk);
    ACHAR* name = e ? e->layer() : nullptr;  // the caller's copy
    // The name is copied before acutDelString frees it, and a null entity or name becomes an empty
    // string.
    CString layer(name ? name : L"");
    acutDelString(name);
    if (e) e->close();
    return layer;
  }
  // One leading newline is dropped from the text, so "\nabc" is looked up as "abc" and matches
  // wherever the transcript has those words. An empty text always counts as printed.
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

}  // namespace mtjc_test
