// The split input by its type: beams, walls, both, a drawn line, an unknown type; the slab kinds
// it refuses; a line whose drawing is cancelled.
#include <string>

#include "input/CADInterCmnBan.h"
#include "module/logic/split_join_fixture.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"

namespace {

using namespace split_test;

// The beam at x 3000 and the wall at x 1000 both run from y -200 to 4200, so each crosses the
// slab's full 4000 and sticks out 200 on either side.
class SplitInputTest : public SplitJoinTest {
 public:
  void SetUp() override {
    SplitJoinTest::SetUp();
    QzForeignOps::Register();
    slab = Area(Rect(0, 0, 6000, 4000));
    beam = Add(new CQzAcLiang(AcGePoint3d(3000, -200, 0), AcGePoint3d(3000, 4200, 0), 300, 600));
    wall = Add(new CQzAcWall(AcGePoint3d(1000, -200, 0), AcGePoint3d(1000, 4200, 0), 200));
  }
  void TearDown() override {
    // Undoes the registration made in SetUp, in reverse order to it, so that the foreign
    // operations do not outlast this fixture.
    QzForeignOps::Unregister();
    SplitJoinTest::TearDown();
  }
  static std::wstring At(AcDbObjectId id) { return L"@" + std::wstring(id.handle().text().GetString()); }

  AcDbObjectId slab, beam, wall;
};

// Beam and wall are offered together for types 0 to 2, so the differing cuts show that the type
// does the filtering. Cancelling a drawn line gives RTERROR while cancelling a selection gives
// RTCAN.
TEST_F(SplitInputTest, WhatCutsTheSlabByType) {
  struct Case {
    const char* name;
    int type;
    std::vector<std::wstring> answers;  // after the slab pick
    const char* prompt;
    int status;
    std::vector<int> cuts;  // 0 beam, 1 wall, 2 the drawn line
  } cases[] = {
      {"beams", 0, {At(beam) + L" " + At(wall), L""}, "请选择梁:", RTNORM, {0}},
      {"walls", 1, {At(beam) + L" " + At(wall), L""}, "请选择墙:", RTNORM, {1}},
      {"beams and walls", 2, {At(beam) + L" " + At(wall), L""}, "请选择梁墙:", RTNORM, {0, 1}},
      {"a drawn line", 3, {L"5000,-100", L"5000,4100", L""}, "请输入第一点:", RTNORM, {2}},
      {"a line cancelled", 3, {L"5000,-100", L"*cancel*"}, "请输入第一点:", RTERROR, {}},
      {"beams cancelled", 0, {At(beam), L"*cancel*"}, "请选择梁:", RTCAN, {}},
  };
  for (const Case& c : cases) {
    transcript.clear();
    commandLine->Answer(At(slab));
    // Queued after the slab's answer, because the input asks for the slab before it asks what cuts
    // it.
    for (const std::wstring& a : c.answers) commandLine->Answer(a);
    AcDbObjectId picked;
    AcArray<AcDbObjectId> cuts;
    EXPECT_EQ(CCADInterCmnBan::Instance()->InputBanSplit(picked, cuts, c.type), c.status) << c.name;
    EXPECT_NE(transcript.find(c.prompt), std::string::npos) << c.name;
    // The slab is handed back even when the cut is cancelled, so a filled id is no sign of
    // success.
    EXPECT_EQ(picked, slab) << c.name;
    ASSERT_EQ(cuts.length(), static_cast<int>(c.cuts.size())) << c.name;
    for (int i = 0; i < cuts.length(); ++i) {
      if (c.cuts[static_cast<size_t>(i)] == 0) EXPECT_EQ(cuts[i], beam) << c.name;
      if (c.cuts[static_cast<size_t>(i)] == 1) EXPECT_EQ(cuts[i], wall) << c.name;
      // The drawn line is new and has no id to compare with, so it is recognised by the layer it
      // was put on.
      if (c.cuts[static_cast<size_t>(i)] != 2) continue;
      AcDbEntity* line = nullptr;
      ASSERT_EQ(acdbOpenObject(line, cuts[i], AcDb::kForRead), Acad::eOk) << c.name;
      EXPECT_EQ(line->layerName(), CString(L"tempLayerName")) << c.name;
      line->close();
    }
  }
}

// Type 4 is the first value past the known 0 to 3. It has to be turned down before the slab
// prompt, as no answer is queued here.
TEST_F(SplitInputTest, AnUnknownTypeAsksNothing) {
  AcDbObjectId picked;
  AcArray<AcDbObjectId> cuts;
  EXPECT_EQ(CCADInterCmnBan::Instance()->InputBanSplit(picked, cuts, 4), RTNONE);
  EXPECT_TRUE(transcript.empty());
  EXPECT_TRUE(picked.isNull());
}

TEST_F(SplitInputTest, OnlyCastInPlaceSlabsAreSplit) {
  auto* lx = new CQzAcBan();
  lx->SetBound(Rect(10000, 0, 12000, 2000));
  lx->SetComId(kBan);
  // This value is what makes the slab one of the refused kinds.
  lx->SetLx(1);
  const AcDbObjectId refused = Add(lx);
  commandLine->Answer(At(refused));
  AcDbObjectId picked;
  AcArray<AcDbObjectId> cuts;
  // Type 3 is used because it would next prompt for a first point. That prompt's absence shows
  // that the slab is refused before any cutting starts.
  EXPECT_EQ(CCADInterCmnBan::Instance()->InputBanSplit(picked, cuts, 3), RTERROR);
  EXPECT_NE(transcript.find("不能选择拱板与球板"), std::string::npos);
  EXPECT_EQ(transcript.find("请输入第一点:"), std::string::npos) << "no line is asked for";
  EXPECT_TRUE(cuts.isEmpty());
}

}  // namespace
