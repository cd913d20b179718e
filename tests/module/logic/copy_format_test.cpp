// The logic behind the operations' copy format and size texts: what each kind's size text shows
// (with the component's display offset), the slope of a plane, and what copy format carries to a
// raft or a stair.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/integration/editing_fixture.h"

namespace {

using namespace editing_test;

// The tests drive the shared logic object on entities whose size texts and copied properties can
// be worked out by hand. Entities take their component's values unless a helper gives them their
// own, and the project data decides whether heights are shown with the floor's level added.
// Project data is loaded again in mid-test to change that display or to remove a component, while
// the entities already drawn stay as they are.
CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

class CopyFormatTest : public EditingTest {
 protected:
  void OwnArch(AcDbObjectId id, double start, double end, double rise) {
    // Made irregular before the record is read, so that the record starts from a slab that can
    // have two different end heights.
    Write<CQzAcGBan>(id, [](CQzAcGBan* g) { g->SetRegular(0); });
    CQZBanEnt r;
    r.ReadFromEnt(id);
    // Turns off the component's values. Without this helper the same slab shows 3000;1100 from its
    // component, as the third case of the size texts expects.
    r.useDefault = 0;
    r.gbanStartBG = start;
    r.gbanEndBG = end;
    r.gbanRise = rise;
    r.WriteToEnt(id);
  }
  // Every elevation of slabs (401) shown above the floor's level, or absolute.
  void ShowSlabsAboveTheFloor(bool above) {
    CString sql(ProjectSql());
    // Replace changes nothing when the text is not found, so this row must match the project data
    // character for character.
    if (!above) sql.Replace(L"(401, NULL, 1)", L"(401, NULL, 0)");
    CString error;
    // A failed assertion leaves only this helper, and the calling test runs on with the project as
    // it stands.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql, error)) << error.ToUtf8();
  }
};

using SizeText = int (CCompLogicBan::*)(AcDbObjectId, CString&);

// The heights shown are the entity's own plus the floor's level where the display asks for it:
// 3600 on a floor 10 up reads 3610, and 3.0 to 3.6 reads 13~13.6. The last number of a plane slab
// is its slope: 2000 / 4000 = 0.5, whereas 0.6 / 4000 = 0.00015 is shown as 0.
TEST_F(CopyFormatTest, SizeTextsOfEachKind) {
  const AcGePoint3d origin(0, 0, 0), end(6000, 0, 0);
  const AcDbObjectId irregular = Add(new CQzAcGBan(origin, end), kGBan);
  OwnArch(irregular, 3000, 3200, 500);
  const AcDbObjectId equalEnds = Add(new CQzAcGBan(origin, end), kGBan);
  OwnArch(equalEnds, 3100, 3100, 400);
  auto* dome = new CQzAcQBan();
  dome->SetBound(Rect(0, 0, 8000, 8000));
  const AcDbObjectId upperSloped = Sloped(Rect(0, 0, 4000, 3000), 3.0, 3.6, 3.0);
  Write<CQzAcBan>(upperSloped, [](CQzAcBan* b) { b->SetComId(kBanUpper); });
  const AcDbObjectId sloped = Sloped(Rect(0, 0, 4000, 3000), 0, 2000, 0);
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  const AcDbObjectId slopedRaft = AddArea<CQzAcMtjc>(kMtjc);
  Write<CQzAcMtjc>(slopedRaft, [](CQzAcMtjc* m) {
    m->SetXMTJC(1);
    // Rises 1000 over 4000 along x and is level along y, which gives the 0.25 in the raft's text.
    m->SetPtOn(AcGePoint3d(0, 0, -2000), AcGePoint3d(4000, 0, -1000), AcGePoint3d(0, 3000, -2000));
  });
  auto* noCom = new CQzAcBan();
  noCom->SetBound(Rect(0, 0, 4000, 3000));

  struct Case {
    const char* name;
    AcDbObjectId id;
    SizeText of;
    const wchar_t* text;  // null: no text (0, text unchanged)
  };
  const std::vector<Case> cases = {
      {"arched slab, ends at one height", equalEnds, &CCompLogicBan::GetSizeInfoBan, L"200;3100;400"},
      {"arched slab, ends apart", irregular, &CCompLogicBan::GetSizeInfoBan, L"200;3000~3200;500"},
      {"arched slab of the component", Add(new CQzAcGBan(origin, end), kGBan), &CCompLogicBan::GetSizeInfoBan,
       L"200;3000;1100"},
      {"spherical slab: the rise without offset", Add(dome, kQBan), &CCompLogicBan::GetSizeInfoBan, L"150;2800;2000"},
      {"precast slab", Add(new CQzAcYzBan(origin, AcGeVector3d(0, 600, 0)), kYzBan), &CCompLogicBan::GetSizeInfoBan,
       L"60;3500"},
      {"sloped slab on a floor 10 up, lowest first", upperSloped, &CCompLogicBan::GetSizeInfoBan, L"120;13~13.6;0"},
      {"sloped slab with its slope", sloped, &CCompLogicBan::GetSizeInfoBan, L"120;0~2000;0.5"},
      {"flat slab, its slope too", Slab(Rect(0, 0, 4000, 3000)), &CCompLogicBan::GetSizeInfoBan, L"120;3600;0"},
      {"flat slab on a floor 10 up", Slab(Rect(0, 0, 4000, 3000), kBanUpper), &CCompLogicBan::GetSizeInfoBan,
       L"120;3610;0"},
      {"slab of no component", Foreign(noCom), &CCompLogicBan::GetSizeInfoBan, nullptr},
      {"raft", raft, &CCompLogicBan::GetSizeInfoMtjc, L"-2000;0"},
      {"sloped raft", slopedRaft, &CCompLogicBan::GetSizeInfoMtjc, L"-2000;0.25"},
      {"raft that is not there", AcDbObjectId(), &CCompLogicBan::GetSizeInfoMtjc, nullptr},
      {"slab asked as a raft", Slab(Rect(0, 0, 4000, 3000)), &CCompLogicBan::GetSizeInfoMtjc, nullptr},
      {"stair", AddDot<CQzAcLouTi>(kLouTi), &CCompLogicBan::GetSizeInfoLouTi, L"100"},
      {"stair slab", AddDot<CQzAcTiBan>(kTiBan), &CCompLogicBan::GetSizeInfoTiBan, L"200"},
      {"excavation: bottom first", AddArea<CQzAcDkw>(kDkw), &CCompLogicBan::GetSizeInfoDkw, L"-2000;-300"},
  };
  for (const Case& c : cases) {
    // Filled beforehand to show that a call returning 0 leaves the caller's text alone.
    CString text = L"before";
    EXPECT_EQ((Logic()->*c.of)(c.id, text), c.text ? 1 : 0) << c.name;
    EXPECT_EQ(text, CString(c.text ? c.text : L"before")) << c.name;
  }

  // The slab is not touched; only the display setting changes, and its text must follow at once.
  ShowSlabsAboveTheFloor(false);
  CString text;
  ASSERT_EQ(Logic()->GetSizeInfoBan(upperSloped, text), 1);
  EXPECT_EQ(text, CString(L"120;3~3.6;0")) << "shown absolute: no offset";
}

// The slope is the steepest rise of the plane and has no sign: rising and falling 1 in 2 both give
// 0.5, and the order of the points does not matter. Rising 1 in 1 along both x and y gives sqrt(1
// + 1). Three points on one line, or two that coincide, fix no plane: the result is 0 and the
// slope stays at its starting -1.
TEST_F(CopyFormatTest, SlopeOfAPlane) {
  struct Case {
    const char* name;
    AcGePoint3d a, b, c;
    int result;
    double slope;
  } cases[] = {
      {"rising 1 in 2", {0, 0, 0}, {2, 0, 1}, {0, 1, 0}, 1, 0.5},
      {"the other way round", {0, 1, 0}, {2, 0, 1}, {0, 0, 0}, 1, 0.5},
      {"falling 1 in 2", {0, 0, 1}, {2, 0, 0}, {0, 1, 1}, 1, 0.5},
      {"level", {0, 0, 5}, {4, 0, 5}, {0, 3, 5}, 1, 0.0},
      {"at 45 degrees both ways", {0, 0, 0}, {1, 0, 1}, {0, 1, 1}, 1, std::sqrt(2.0)},
      {"on one line", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0, -1.0},
      {"two points the same", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0, -1.0},
  };
  for (const Case& c : cases) {
    double slope = -1.0;
    EXPECT_EQ(Logic()->GetPlaneSlope(c.a, c.b, c.c, slope), c.result) << c.name;
    EXPECT_NEAR(slope, c.slope, 1e-9) << c.name;
  }
}

TEST_F(CopyFormatTest, ARaftThatRefusesTheComponentKeepsItsPlane) {
  const AcDbObjectId source = AddArea<CQzAcMtjc>(kMtjcNoBottom);
  Write<CQzAcMtjc>(source, [](CQzAcMtjc* m) {
    m->SetXMTJC(1);
    m->SetPtOn(AcGePoint3d(0, 0, -2000), AcGePoint3d(4000, 0, -1000), AcGePoint3d(0, 3000, -2000));
  });
  const AcDbObjectId taking = AddArea<CQzAcMtjc>(kMtjc);
  EXPECT_EQ(Logic()->CopyFormatMtjc(taking, source), 1);
  // When the component is accepted the target gets the component, its name and the source's sloped
  // plane together.
  Read<CQzAcMtjc>(taking, [](CQzAcMtjc* m) {
    EXPECT_EQ(m->GetComId(), kMtjcNoBottom);
    EXPECT_EQ(m->GetName(), CString(L"MJ-2"));
    EXPECT_EQ(m->IsXMTJC(), 1);
    EXPECT_EQ(m->GetPtOn2(), AcGePoint3d(4000, 0, -1000));
  });

  // The source's component is gone from the project: no raft can take it.
  CString error;
  CString sql(ProjectSql());
  // The comma in front belongs to the pattern, so that the remaining rows still form a valid
  // INSERT. The component's attribute row is removed the same way.
  sql.Replace(L", (18, 507, 'MJ-2', 1, NULL)", L"");
  sql.Replace(L", (18, 'jdbg', '-1200')", L"");
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql, error)) << error.ToUtf8();
  const AcDbObjectId refusing = AddArea<CQzAcMtjc>(kMtjc);
  // The source still carries the id of the removed component. The copy must stop there and leave
  // the target's component and plane unchanged, not give it a slope without the component.
  EXPECT_EQ(Logic()->CopyFormatMtjc(refusing, source), 0);
  Read<CQzAcMtjc>(refusing, [](CQzAcMtjc* m) {
    EXPECT_EQ(m->GetComId(), kMtjc);
    EXPECT_EQ(m->IsXMTJC(), 0);
    EXPECT_NE(m->GetPtOn2(), AcGePoint3d(4000, 0, -1000));
  });
}

TEST_F(CopyFormatTest, AStairTakesOnlyTheComponent) {
  const AcDbObjectId source = AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(0, 0, 0));
  const AcDbObjectId target = AddDot<CQzAcLouTi>(kLouTi, AcGePoint3d(5000, 0, 0));
  CString error;
  int other = -1;
  ASSERT_TRUE(CTKComponentManager::Instance()->AddComponent(403, L"LT-2", 1, other, error)) << error.ToUtf8();
  // Both stairs start with the same component, so the source is moved to the new one; otherwise
  // the check on the target would pass without any copying.
  Write<CQzAcLouTi>(source, [&](CQzAcLouTi* s) { s->SetComId(other); });
  EXPECT_EQ(Logic()->CopyFormatLouTi(target, source), 1);
  Read<CQzAcLouTi>(target, [&](CQzAcLouTi* s) {
    EXPECT_EQ(s->GetComId(), other);
    EXPECT_EQ(s->GetName(), CString(L"LT-2"));
    // The stairs stand 5000 apart, so a copy that also took the position would show here.
    EXPECT_EQ(s->GetInsertPt(), AcGePoint3d(5000, 0, 0));
  });
  // A slab is no source for a stair, and the copy reports 0.
  EXPECT_EQ(Logic()->CopyFormatLouTi(target, Slab(Rect(0, 0, 10, 10))), 0);
}

}  // namespace
