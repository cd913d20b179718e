// Shared by the haunch tests: the logic tests' drawing with a project of flat slabs on two floors,
// frame, upturned and secondary beams and haunch components of both drawings, builders of slabs
// and beams, and what a test reads back of the haunches made.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "integration/BanOpBase.h"
#include "logic/CompLogicBan.h"
#include "logic/JiaYeLogic_LB.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace jiaye_test {

using logic_test::Rect;

// Slab B-120 lies from 3480 to 3600; the frame beam hangs from 3600 to 3000, the upturned beam
// stands from 3600 to 4200, the secondary beam reaches from 3000 to 4000.
enum Com {
  kSlab = 1, kUpperSlab = 2, kFrameBeam = 34, kUpBeam = 36, kSecondary = 37,
  kBottom = 41,     // 41001, B 200, H 150
  kTop = 42,        // 41002, B 250, H 150
  kNoDrawing = 43,  // a haunch component without a section drawing
  kBottom2 = 44,    // 41001, B 300, H 200
  kRaft = 7,
};

inline const wchar_t* ProjectSql() {
  return L"INSERT INTO floors VALUES (1, '首层', 0.0), (2, '第2层', 3.6);"
         L"INSERT INTO components VALUES (1, 401, 'B-120', 1, NULL), (2, 401, 'B-2F', 2, NULL),"
         L" (34, 101, 'KL-300', 1, NULL), (36, 101, 'SKL-300', 1, NULL), (37, 102, 'CL-250', 1, NULL),"
         L" (41, 410, 'JY-底', 1, NULL), (42, 410, 'JY-面', 1, NULL), (43, 410, 'JY-X', 1, NULL),"
         L" (44, 410, 'JY-底2', 1, NULL), (7, 507, 'MJ-1', 1, NULL);"
         L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120'), (2, 'dbg', '3600'),"
         L" (2, 'hd', '120'), (34, 'dbg', '3600'), (36, 'dbg', '4200'), (37, 'dbg', '4000');"
         L"INSERT INTO component_graphs VALUES (41, 41001), (42, 41002), (44, 41001);"
         L"INSERT INTO component_graph_params VALUES (41, 'B', '200'), (41, 'H', '150'), (42, 'B', '250'),"
         L" (42, 'H', '150'), (44, 'B', '300'), (44, 'H', '200');"
         L"INSERT INTO settings VALUES ('current_floor', '1'), ('current_component', '41');";
}

inline AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }

// A haunch as the drawing holds it.
struct Haunch {
  AcDbObjectId id;
  int comId = -1;
  std::vector<AcGePoint2d> vertices;
  bool closed = false;
  double width = 0.0, leftWidth = 0.0;
  AcDbHandle slab;
  CString layer;
};

class JiaYeTest : public logic_test::LogicTest {
 public:
  void SetUp() override {
    LogicTest::SetUp();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(ProjectSql(), error)) << error.ToUtf8();
    CTKComponentManager::Instance()->SetCurComID(kBottom);
    QzForeignOps::Register();
    // The duplicate check asks the haunch operation the module registers.
    ownOp = CRegistOpSingle::GetMe(CRegistOpSingle::OP_JIAYE_LB) == nullptr;
    if (ownOp) CJiaYe_LB_OpBase::Instance();
  }
  void TearDown() override {
    if (ownOp) CJiaYe_LB_OpBase::ReleaseInstance();
    LogicTest::TearDown();
  }
  using LogicTest::AddArea;
  using LogicTest::Read;
  using LogicTest::Write;

  // The builders below put what they make into the working database, the fixture's drawing
  // unless a test works in another.
  static AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }
  AcDbObjectId Put(CQzAcEntity* ent, int comId) {
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(Working()->appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbObjectId Slab(const AcDbPolyline& outline, int comId = kSlab) {
    auto* ban = new CQzAcBan();
    EXPECT_TRUE(ban->SetBound(outline));
    return Put(ban, comId);
  }
  AcDbObjectId Beam(AcGePoint3d a, AcGePoint3d b, int comId = kFrameBeam, double width = 300.0, double height = 600.0,
                    double bulge = 0.0) {
    return Put(new CQzAcLiang(a, b, width, height, -1.0, bulge), comId);
  }
  // A beam from `bottom` to `top` by its own elevations.
  AcDbObjectId BeamFromTo(double bottom, double top) {
    auto* liang = new CQzAcLiang(P(0, 0), P(1000, 0), 300.0, top - bottom);
    liang->SetDibg(bottom, bottom);
    return Put(liang, kFrameBeam);
  }

  // The haunches of the working database, in the order they were made.
  std::vector<Haunch> Haunches() {
    std::vector<Haunch> out;
    AcDbObjectIdArray all;
    Working()->modelSpaceIds(all);
    for (const AcDbObjectId& id : all) {
      CQzAcJiaYe_LB* jiaye = nullptr;
      if (acdbOpenObject(jiaye, id, AcDb::kForRead) != Acad::eOk) continue;
      Haunch h;
      h.id = id;
      h.comId = jiaye->GetComId();
      AcDbPolyline centre;
      jiaye->GetPolyCent(centre);
      for (unsigned i = 0; i < centre.numVerts(); ++i) {
        AcGePoint2d p;
        centre.getPointAt(i, p);
        h.vertices.push_back(p);
      }
      h.closed = centre.isClosed();
      h.width = jiaye->GetWidth();
      h.leftWidth = jiaye->GetLeftWidth();
      h.slab = jiaye->GetBanHandle();
      h.layer = jiaye->layerName();
      jiaye->close();
      out.push_back(h);
    }
    return out;
  }

  // The vertices rounded to whole units and sorted, so that a strip compares whatever way it runs.
  static std::vector<std::pair<long, long>> Corners(const std::vector<AcGePoint2d>& vertices) {
    std::vector<std::pair<long, long>> out;
    for (const AcGePoint2d& p : vertices) out.emplace_back(std::lround(p.x), std::lround(p.y));
    std::sort(out.begin(), out.end());
    return out;
  }

  // The beam lies on the left of every segment of the haunch, and the strip on the slab.
  void ExpectBeamOnLeftAndStripOnSlab(const Haunch& h, const AcDbObjectIdArray& beams, const AcDbPolyline& slab,
                                      const char* name) {
    const size_t n = h.vertices.size();
    for (size_t i = 0; i + 1 < n || (h.closed && i < n); ++i) {
      const AcGePoint2d a = h.vertices[i], b = h.vertices[(i + 1) % n];
      const AcGeVector2d d = (b - a).normal();
      const AcGePoint3d probe(0.5 * (a.x + b.x) - 10 * d.y, 0.5 * (a.y + b.y) + 10 * d.x, 0);
      bool onBeam = false;
      for (const AcDbObjectId& beam : beams) {
        AcDbPolyline outline;
        TKPubFun::GetBound(beam, outline);
        onBeam = onBeam || !CQZGeoOpr::Instance()->IsPtOut(probe, outline, 1.0);
      }
      EXPECT_TRUE(onBeam) << name << ": segment " << i << " has no beam on its left";
    }
    AcDbPolyline strip;
    ASSERT_TRUE(TKPubFun::GetBound(h.id, strip)) << name;
    CGeArea slabArea, stripArea;
    slabArea.ResignFrom(slab);
    stripArea.ResignFrom(strip);
    EXPECT_TRUE(slabArea.IsCover(stripArea, 1.0)) << name << ": the strip leaves the slab";
  }

  bool ownOp = false;
};

}  // namespace jiaye_test
