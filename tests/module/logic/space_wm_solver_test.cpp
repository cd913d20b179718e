// The module's roof-face solver on the hipped rectangle with its pauses answered from a script:
// the same faces as the kernel service by either strategy, the trace it leaves, eaves at any
// height, and the planes it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "arx/ed/editor_session.h"
#include "logic/SpaceWMSolver.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "platform/suite/QzLogicKernel/roof_planes_fixture.h"

namespace {

using roof::EavePlanes;
using roof::PtLoop;

// The pause prompt (its leading line break is dropped where the command line already stands at a
// line's start).
const wchar_t* const kPause = L" 是否继续，是的话随便点击一个点:";
const PtLoop kRect{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};

AcDbPolyline Outline(const PtLoop& pts) {
  AcDbPolyline pl;
  for (size_t i = 0; i < pts.size(); ++i) pl.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(pts[i].x, pts[i].y));
  pl.setClosed(true);
  return pl;
}

// A face as its corners, rounded and sorted, whatever point it begins at (the solver's loops may
// pass one place twice, where two ridges end apart at one point).
std::vector<std::vector<double>> Corners(const AcGePoint3dArray& loop) {
  std::vector<std::vector<double>> out;
  for (const AcGePoint3d& p : loop) out.push_back({std::round(p.x * 1e3) / 1e3, std::round(p.y * 1e3) / 1e3, std::round(p.z * 1e3) / 1e3});
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

class SpaceWMSolver : public ::testing::Test {
 protected:
  void SetUp() override {
    AcEdSession::instance().reset();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
    acdbHostApplicationServices()->setWorkingDatabase(&db);
  }
  void TearDown() override {
    EXPECT_EQ(db.countOpenObjects(), 0);
    AcEdSession::instance().reset();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  }
  // Every pause answered with a pick.
  void Picks(int n) {
    answers = std::make_unique<interact_test::LineAnswers>(std::vector<std::wstring>(n, L"100,100"));
    AcEdSession::instance().setInputSource(answers.get());
  }
  int Pauses() const {
    const std::string p = WideToUtf8(kPause);
    int n = 0;
    for (size_t at = transcript.find(p); at != std::string::npos; at = transcript.find(p, at + 1)) ++n;
    return n;
  }
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    AcDbObjectIdArray ids;
    db.modelSpaceIds(ids);
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* e = nullptr;
      if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) continue;
      if (T* t = T::cast(e)) out.push_back(t);
      e->close();
    }
    return out;
  }
  void ExpectServiceFaces(CArray<CPlaneWM*>& planes, const CArray<AcGePoint3dArray>& faces) {
    CArray<AcGePoint3dArray> service;
    ASSERT_EQ(MultiPD::GetSpaceWM(planes, service), 1);
    ASSERT_EQ(faces.GetSize(), service.GetSize());
    for (INT_PTR i = 0; i < faces.GetSize(); ++i) EXPECT_EQ(Corners(faces[i]), Corners(service[i])) << "face " << i;
  }

  AcDbDatabase db;
  std::string transcript;
  std::unique_ptr<interact_test::LineAnswers> answers;
};

TEST_F(SpaceWMSolver, RidgeSearchOnTheRectangle) {
  EavePlanes rect(roof::AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
  CSpaceWMSolver solver;
  AcDbPolyline outline = Outline(kRect);
  solver.SetOutline(outline);
  Picks(6);
  CArray<AcGePoint3dArray> faces;
  ASSERT_EQ(solver.GetSpaceWM(rect.planes, faces), 1);
  ExpectServiceFaces(rect.planes, faces);
  // The search starts at the corner ray whose pair meets lowest (the first of two), ends it on
  // the far long side, and its second child's children end on the remaining corners; a pause
  // for each of the two planes met and for each face closed.
  EXPECT_EQ(Pauses(), 6);
  EXPECT_EQ(answers->used(), 6u);
  const wchar_t* trace[] = {L" 面0面1交线正在区间[2-3:1] 寻找相交平面", L" 面0面2交线正在区间[3-3:1] 寻找相交平面",
                            L" 退出面0面2交线的搜索成功", L" 退出面0面1交线的搜索成功"};
  size_t at = 0;
  for (const wchar_t* line : trace) {
    at = transcript.find(WideToUtf8(line), at);
    ASSERT_NE(at, std::string::npos) << WideToUtf8(line);
  }
  // Its trace stays in the drawing: the four eaves on layer "0", the five ridges in red.
  std::vector<AcDbPolyline*> polys = Live<AcDbPolyline>();
  std::vector<AcDbLine*> lines = Live<AcDbLine>();
  EXPECT_EQ(polys.size(), 4u);
  ASSERT_EQ(lines.size(), 5u);
  for (AcDbLine* l : lines) EXPECT_EQ(l->colorIndex(), 1);
  // Each face was shown in colour 4 as it closed.
  for (AcDbPolyline* p : polys) {
    EXPECT_EQ(p->colorIndex(), 4);
    EXPECT_TRUE(p->isHighlighted());
  }
}

TEST_F(SpaceWMSolver, BothStrategiesOnWingsAndOddSlopes) {
  // Wings with their valleys and a rectangle of four slopes: the service's faces by either strategy.
  struct Case {
    const char* name;
    PtLoop corners;
    std::vector<double> slopes;
  };
  const Case cases[] = {
      {"L", {{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {1000, 2000}, {0, 2000}}, std::vector<double>(6, 0.5)},
      {"U", {{0, 0}, {3000, 0}, {3000, 3000}, {2000, 3000}, {2000, 1000}, {1000, 1000}, {1000, 3000}, {0, 3000}},
       std::vector<double>(8, 0.7)},
      {"rectangle, four slopes", kRect, {0.5, 0.8, 0.3, 1.2}},
      {"hexagon", {{0, 0}, {5000, -500}, {8000, 2000}, {7000, 6000}, {2000, 7000}, {-1500, 3000}}, std::vector<double>(6, 0.5)},
  };
  Picks(200);
  for (const Case& c : cases) {
    EavePlanes eaves(roof::AtHeight(c.corners, 3000), c.slopes);
    AcDbPolyline outline = Outline(c.corners);
    for (int strategy = 0; strategy < 2; ++strategy) {
      CSpaceWMSolver solver;
      solver.SetOutline(outline);
      CArray<AcGePoint3dArray> faces;
      AcArray<CRidgeWM*> ridges;
      ASSERT_EQ(strategy == 0 ? solver.GetSpaceWM(eaves.planes, faces) : solver.GetSpaceWMStep(eaves.planes, faces, ridges), 1)
          << c.name << ", strategy " << strategy;
      SCOPED_TRACE(std::string(c.name) + ", strategy " + std::to_string(strategy));
      ExpectServiceFaces(eaves.planes, faces);
    }
  }
}

TEST_F(SpaceWMSolver, ClosingThreeFacesAtATimeOnTheRectangle) {
  EavePlanes rect(roof::AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
  CSpaceWMSolver solver;
  AcDbPolyline outline = Outline(kRect);
  solver.SetOutline(outline);
  Picks(2);
  CArray<AcGePoint3dArray> faces;
  AcArray<CRidgeWM*> ridges;
  ASSERT_EQ(solver.GetSpaceWMStep(rect.planes, faces, ridges), 1);
  ExpectServiceFaces(rect.planes, faces);
  // Two steps: the short side's hips meet and a ridge runs on; then the far hips close the rest.
  EXPECT_EQ(Pauses(), 2);
  // The eave segments, the corner rays and the one ridge the steps made.
  ASSERT_EQ(ridges.length(), 9);
  EXPECT_EQ(std::count_if(ridges.begin(), ridges.end(), [](CRidgeWM* r) { return r->m_eave == 1; }), 4);
  for (CRidgeWM* r : ridges) EXPECT_NE(r->m_end, nullptr);
}

TEST_F(SpaceWMSolver, EscAtAPauseEndsTheSolve) {
  // A pick goes on, Esc ends the solve and gives no faces: by either strategy.
  EavePlanes rect(roof::AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
  AcDbPolyline outline = Outline(kRect);
  for (int strategy = 0; strategy < 2; ++strategy) {
    transcript.clear();
    answers = std::make_unique<interact_test::LineAnswers>(std::vector<std::wstring>{L"100,100", L"*cancel*"});
    AcEdSession::instance().setInputSource(answers.get());
    CSpaceWMSolver solver;
    solver.SetOutline(outline);
    CArray<AcGePoint3dArray> faces;
    AcArray<CRidgeWM*> ridges;
    EXPECT_EQ(strategy == 0 ? solver.GetSpaceWM(rect.planes, faces) : solver.GetSpaceWMStep(rect.planes, faces, ridges), 0)
        << strategy;
    EXPECT_EQ(Pauses(), 2) << strategy << ": nothing asked after the Esc";
    EXPECT_EQ(faces.GetSize(), 0) << strategy;
  }
}

TEST_F(SpaceWMSolver, EavesAtAnyHeight) {
  // Candidates must stand above the lowest eave, not above a fixed zero.
  Picks(100);
  for (double h : {3000.0, 0.0, -3000.0}) {
    EavePlanes rect(roof::AtHeight(kRect, h), {0.5, 0.5, 0.5, 0.5});
    CArray<AcGePoint3dArray> search, step;
    AcArray<CRidgeWM*> ridges;
    {
      CSpaceWMSolver solver;
      AcDbPolyline outline = Outline(kRect);
      solver.SetOutline(outline);
      ASSERT_EQ(solver.GetSpaceWM(rect.planes, search), 1) << "eaves at " << h;
    }
    CSpaceWMSolver solver;
    AcDbPolyline outline = Outline(kRect);
    solver.SetOutline(outline);
    ASSERT_EQ(solver.GetSpaceWMStep(rect.planes, step, ridges), 1) << "eaves at " << h;
    ExpectServiceFaces(rect.planes, search);
    ExpectServiceFaces(rect.planes, step);
  }
}

TEST_F(SpaceWMSolver, PlanesWithoutThreeRecordedLines) {
  // One plane with a line short (as a build that records only its neighbours' would leave it),
  // one with a line too many.
  for (int extra : {-1, 1}) {
    EavePlanes rect(roof::AtHeight(kRect, 3000), {0.5, 0.5, 0.5, 0.5});
    if (extra > 0) rect.planes[2]->AppendIntersectLine(AcGeLine3d(AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0)));
    CPlaneWM shortOne(rect.planes[2]->GetPoint(0), rect.planes[2]->GetPoint(1), rect.planes[2]->GetPoint(2));
    shortOne.AppendIntersectLine(rect.planes[2]->GetIntersectLines()[1]);
    CArray<CPlaneWM*> planes;
    for (CPlaneWM* p : rect.planes) planes.Add(p);
    if (extra < 0) planes[2] = &shortOne;
    CArray<AcGePoint3dArray> faces;
    AcArray<CRidgeWM*> ridges;
    CSpaceWMSolver solver;
    AcDbPolyline outline = Outline(kRect);
    solver.SetOutline(outline);
    EXPECT_EQ(solver.BuildFaces(planes), 0) << extra;
    EXPECT_EQ(solver.GetSpaceWM(planes, faces), 0) << extra;
    EXPECT_EQ(solver.GetSpaceWMStep(planes, faces, ridges), 0) << extra;
    EXPECT_EQ(Pauses(), 0);
  }
}

}  // namespace
