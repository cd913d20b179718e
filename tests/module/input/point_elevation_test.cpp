// The elevation of a picked point: typed against the floor or the project, the element's own on
// Enter, taken from a floor finish, ceiling or roof under the point or picked, for a slab and for
// a raft on a floor other than the current one; the value stored and the prompts shown.
#include <string>
#include <vector>

#include "input/CADInterCmnBan.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzEntBase/entities.h"

namespace {

using interact_test::InteractTest;

// Floor 2 lies at 2.9 m. A slab (top 3600), a raft (top -1000: "jdbg" -1500 and 500 thick), a
// floor finish over part of each, a roof and a ceiling apart from them.
const wchar_t* kProject =
    L"INSERT INTO floors VALUES (1, 'F1', 0.0), (2, 'F2', 2.9);"
    L"INSERT INTO components VALUES (1, 401, 'B-120', 2, NULL), (12, 507, 'MJ-1', 2, NULL),"
    L" (20, 701, 'LDM-1', 2, NULL), (21, 801, 'TP-1', 2, NULL), (22, 901, 'WM-1', 2, NULL);"
    L"INSERT INTO component_attributes VALUES (1, 'dbg', '3600'), (1, 'hd', '120'), (12, 'jdbg', '-1500'),"
    L" (12, 'hd', '500'), (20, 'dbg', '50'), (21, 'dbg', '2800'), (22, 'dbg', '9000');";

struct Case {
  const char* name;
  AcGePoint3d pt;
  std::vector<std::wstring> answers;
  int result;
  double value;                     // when the result is 1
  std::vector<std::string> shown;   // in this order in the transcript
};

class PointElevationTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    CString error;
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(kProject, error)) << WideToUtf8(error.GetString());
    CTKComponentManager::Instance()->SetCurFloorID(2);
    // What lies under a point is found before the slab or raft it is asked for.
    Area(new CQzAcLouDiMian(), 20, Rect(500, 500, 1500, 1500));
    Area(new CQzAcLouDiMian(), 20, Rect(500, -3500, 1500, -2500));
    slab = Area(new CQzAcBan(), 1, Rect(0, 0, 4000, 3000));
    raft = Area(new CQzAcMtjc(), 12, Rect(0, -5000, 4000, -2000));
    roof = Area(new CQzAcWuMian(), 22, Rect(5000, 0, 8000, 3000));
    ceiling = Area(new CQzAcTianPeng(), 21, Rect(9000, 0, 12000, 3000));
  }
  void TearDown() override {
    CCADInterCmnBan::ReleaseInstance();
    InteractTest::TearDown();
  }
  AcDbObjectId Area(CQzAcAreaEnt* e, int comId, const AcDbPolyline& outline) {
    EXPECT_TRUE(e->SetBound(outline));
    return Component(e, comId);
  }
  void Expect(const Case& c, int result, double value) {
    EXPECT_EQ(result, c.result) << c.name << "\n" << transcript;
    if (c.result == 1) EXPECT_NEAR(value, c.value, 1e-9) << c.name;
    size_t at = 0;
    for (const std::string& text : c.shown) {
      const size_t found = transcript.find(text, at);
      EXPECT_NE(found, std::string::npos) << c.name << ": \"" << text << "\" not shown in order in\n" << transcript;
      if (found != std::string::npos) at = found + text.size();
    }
    EXPECT_TRUE(answers->failures.empty()) << c.name;
    EXPECT_EQ(answers->used(), c.answers.size()) << c.name << ": answers left";
    EXPECT_FALSE(answers->ranOut) << c.name << ": asked again after its last answer";
  }
  std::wstring H(const AcDbObjectId& id) const { return Handle(id); }

  CCADInterCmnBan& input = *CCADInterCmnBan::Instance();
  AcDbObjectId slab, raft, roof, ceiling;
};

TEST_F(PointElevationTest, SlabPointTakesTheAnswersValue) {
  const AcGePoint3d underFinish(1000, 1000, 0), bare(3000, 2500, 0);
  const std::string prompt = "确定该点标高[楼层标高(F)<3600>,工程标高(G)<6500>,提取标高(P)]<F>:";
  const Case cases[] = {
      {"a number under F", underFinish, {L"1200"}, 1, 1200, {prompt + "1200"}},
      {"a number under G", underFinish, {L"G", L"3000"}, 1, 100, {"<F>:G", "<G>:3000"}},
      {"a keyword in lower case", underFinish, {L"g", L"3000"}, 1, 100, {"<G>:3000"}},
      {"Enter takes the slab's own", underFinish, {L""}, 1, 3600, {"<F>:", "\n3600"}},
      {"Enter under G shows it as a project value", underFinish, {L"G", L""}, 1, 3600, {"<G>:", "\n6500"}},
      {"P with a floor finish under the point", underFinish, {L"P", L""}, 1, 50,
       {"当前提取标高为50.000:[R-重新提取]<回车确定>"}},
      {"P with nothing under the point picks", bare, {L"P", H(roof), L"6000,1000", L""}, 1, 9000,
       {"请选择板、楼地面、天棚、屋面:", "选择板上的一点:", "当前提取标高为9000.000"}},
      {"R picks another", underFinish, {L"P", L"R", H(ceiling), L"10000,1000", L""}, 1, 2800,
       {"当前提取标高为50.000", "当前提取标高为2800.000"}},
      {"a point off the picked component picks again", bare,
       {L"P", H(roof), L"100,100", H(ceiling), L"10000,1000", L""}, 1, 2800,
       {"选择板上的一点:", "请选择板、楼地面、天棚、屋面:", "当前提取标高为2800.000"}},
      {"R at the picked elevation picks again", bare, {L"P", H(roof), L"6000,1000", L"R", H(ceiling), L"9500,500", L""},
       1, 2800, {"9000.000", "2800.000"}},
      {"Enter where the slab has no elevation says so", AcGePoint3d(6000, 6000, 0), {L""}, 0, 0,
       {"<F>:", "该点取不到构件的标高"}},
      {"Esc", underFinish, {L"*cancel*"}, 0, 0, {}},
      {"a failed input ends it as Esc does", underFinish, {L"*error*"}, 0, 0, {}},
      {"Esc at the pick", bare, {L"P", L"*cancel*"}, 0, 0, {}},
      {"another answer to the picked elevation", underFinish, {L"P", L"*cancel*"}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    transcript.clear();
    answers = std::make_unique<interact_test::LineAnswers>(c.answers);
    AcEdSession::instance().setInputSource(answers.get());
    double value = -1;
    const int result = input.InputPtBG(c.pt, slab, 0, input.FormatPtBGPrompt(c.pt, slab), value);
    Expect(c, result, value);
    if (c.result != 1) EXPECT_EQ(value, -1) << c.name;
  }
}

TEST_F(PointElevationTest, TheKeywordOfTheLastTypedValueIsTheDefaultWhereAsked) {
  const AcGePoint3d pt(3000, 2500, 0);
  double value = 0;
  Answers({L"G", L"3000"});
  ASSERT_EQ(input.InputPtBG(pt, slab, 0, L"\n 起始点标高", value), 1);
  transcript.clear();
  Answers({L"3100"});
  ASSERT_EQ(input.InputPtBG(pt, slab, 1, L"\n 终止点标高", value), 1);
  EXPECT_NE(transcript.find("终止点标高<G>:3100"), std::string::npos) << transcript;
  EXPECT_EQ(value, 200);
  // Where the default is not asked for it stays F; a value typed there makes F the last one.
  transcript.clear();
  Answers({L"3100"});
  ASSERT_EQ(input.InputPtBG(pt, slab, 0, L"\n 起始点标高", value), 1);
  EXPECT_NE(transcript.find("<F>:3100"), std::string::npos) << transcript;
  transcript.clear();
  Answers({L""});
  ASSERT_EQ(input.InputPtBG(pt, slab, 1, L"\n 终止点标高", value), 1);
  EXPECT_NE(transcript.find("<F>:"), std::string::npos) << transcript;
}

TEST_F(PointElevationTest, ProjectElevationsAreTheDefaultWhereTheTypeShowsThem) {
  CString error;
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
      CString(kProject) + L"INSERT INTO type_settings VALUES (401, NULL, 1);", error));
  CTKComponentManager::Instance()->SetCurFloorID(2);
  Answers({L"3000"});
  double value = 0;
  ASSERT_EQ(input.InputPtBG(AcGePoint3d(3000, 2500, 0), slab, 0, L"\n 标高", value), 1);
  EXPECT_EQ(value, 100);
  EXPECT_NE(transcript.find("标高<G>:3000"), std::string::npos) << transcript;
}

TEST_F(PointElevationTest, RaftPointTakesProjectElevationsOfTheRaftsFloor) {
  // The user works on the floor at 0.0; the raft's floor lies at 2.9 m.
  CTKComponentManager::Instance()->SetCurFloorID(1);
  const AcGePoint3d underFinish(1000, -3000, 0), bare(3000, -4500, 0);
  const std::string prompt = "确定该点标高[工程标高(G)<1900>,提取标高(P)]<G>:<1900>:";
  const Case cases[] = {
      {"a typed 3000 stores 100", bare, {L"3000"}, 1, 100, {prompt + "3000"}},
      {"Enter takes the raft's own", bare, {L""}, 1, -1000, {prompt, "\n1900"}},
      {"P with a floor finish under the point", underFinish, {L"P", L""}, 1, 50, {"当前提取标高为2950.000"}},
      {"P with nothing under the point picks", bare, {L"P", H(roof), L"6000,1000", L""}, 1, 9000,
       {"请选择板、楼地面、天棚、屋面:", "当前提取标高为9000.000"}},
      {"R picks another", underFinish, {L"P", L"R", H(ceiling), L"10000,1000", L""}, 1, 2800, {"2800.000"}},
      {"Esc", bare, {L"*cancel*"}, 0, 0, {}},
      {"a failed input", bare, {L"*error*"}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    transcript.clear();
    answers = std::make_unique<interact_test::LineAnswers>(c.answers);
    AcEdSession::instance().setInputSource(answers.get());
    double value = -1;
    const int result = input.InputMtjcPtBG(c.pt, raft, input.FormatMtjcPtBGPrompt(c.pt, raft), value);
    Expect(c, result, value);
  }
}

TEST_F(PointElevationTest, UnderThePointMeansInTheSmallSquareRoundIt) {
  struct Probe {
    const char* name;
    double x;
    bool found;     // the finish lies in the square
    bool elevated;  // and has an elevation at the point itself
  };
  // The finish's west edge runs along x = 500; the square reaches sqrt(2) either way.
  const Probe probes[] = {
      {"inside", 1000, true, true},
      {"beside the edge", 499.2, true, true},
      {"within the square, off the finish", 498.7, true, false},
      {"just outside the square", 498.5, false, false},
  };
  for (const Probe& p : probes) {
    AcDbObjectId found;
    double value = -1;
    const int result = input.GetBGOfGjUnderPt(AcGePoint3d(p.x, 1000, 0), slab, found, value);
    EXPECT_EQ(!found.isNull(), p.found) << p.name;
    EXPECT_EQ(result != 0, p.elevated) << p.name;
    if (p.elevated) EXPECT_EQ(value, 50) << p.name;
  }
}

}  // namespace
