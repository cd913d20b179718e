// The ridge-line and roof commands from their input to what they leave in the drawing: the
// ridge lines replaced only on the user's word and only onto a ridge-line component, the edge
// pick repeated slab after slab, and roofs whose outline goes only once the roof stands.
#include "arx/db/curves.h"
#include "arx/ed/sysvars.h"
#include "arx/ed/view.h"
#include "frame/CmdsBanCommands.h"
#include "input/CADInterCmnBan.h"
#include "module/logic/roof_fixture.h"
#include "mfc/uidriver.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace {

using namespace roof_test;

// Answers every message box with one answer and keeps what was asked.
class Boxes : public CUiDriver {
 public:
  explicit Boxes(int answer) : answer_(answer), previous_(AfxSetUiDriver(this)) {}
  ~Boxes() override { AfxSetUiDriver(previous_); }
  int MessageBox(const CString& text, const CString&, UINT type) override {
    asked.push_back({text, type});
    return answer_;
  }
  std::vector<std::pair<CString, UINT>> asked;

 private:
  int answer_;
  CUiDriver* previous_;
};

const AcGePoint3dArray kRisesEast = Pts({P(0, 0, 3000), P(0, 6000, 3000), P(4000, 0, 5000)});
const AcGePoint3dArray kFallsWest = Pts({P(8000, 0, 3000), P(8000, 6000, 3000), P(4000, 6000, 5000)});

class RoofCommandsTest : public RoofTest {
 protected:
  AcDbObjectId OldRidge(int comId) {
    auto* w = new CQzAcWjx();
    w->AddBorder(P(0, 20000, 0), P(1000, 20000, 0));
    AcDbObjectId id;
    EXPECT_EQ(Logic()->AppendWjx(comId, w, id), 5100);
    return id;
  }
  CCmdsBanCommands& Cmds() { return *CCmdsBanCommands::Instance(); }
};

TEST_F(RoofCommandsTest, GenAutoReplacesTheRidgeLinesOnlyWhenTheUserAgrees) {
  Slab(Rect(0, 0, 4000, 6000), kRisesEast);
  Slab(Rect(4000, 0, 8000, 6000), kFallsWest);
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(kWjx));
  struct Case {
    const char* name;
    bool oldOne;
    int answer;
    bool asked;
    bool replaced;
  } cases[] = {
      {"none there: no question", false, IDNO, false, true},
      {"No keeps them", true, IDNO, true, false},
      {"Yes replaces them", true, IDYES, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Ridge& r : Ridges()) QzFun::ent::Erase(r.id, true);
    const AcDbObjectId old = c.oldOne ? OldRidge(kWjxOtherFloor) : AcDbObjectId();
    Boxes boxes(c.answer);
    Cmds().WjxGenAuto();
    ASSERT_EQ(boxes.asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(boxes.asked[0].first, L"将删除现有屋脊线，是否继续!");
      EXPECT_EQ(boxes.asked[0].second, 68u);
    }
    const std::vector<Ridge> ridges = Ridges();
    if (c.oldOne) EXPECT_EQ(old.isErased(), c.replaced);
    ASSERT_EQ(ridges.size(), 1u) << "the new ridge line, or the old one";
    EXPECT_EQ(ridges[0].comId, c.replaced ? kWjx : kWjxOtherFloor);
  }
}

TEST_F(RoofCommandsTest, GenAutoOnAComponentOfAnotherKindChangesNothing) {
  Slab(Rect(0, 0, 4000, 6000), kRisesEast);
  Slab(Rect(4000, 0, 8000, 6000), kFallsWest);
  const AcDbObjectId old = OldRidge(kWjx);
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(kBan));
  Boxes boxes(IDYES);
  Cmds().WjxGenAuto();
  ASSERT_EQ(boxes.asked.size(), 1u);
  EXPECT_EQ(boxes.asked[0].first, L"当前构件不是屋脊线,不能生成屋脊线!");
  EXPECT_FALSE(old.isErased());
  EXPECT_EQ(Ridges().size(), 1u);
}

TEST_F(RoofCommandsTest, RidgesFromEdgesSlabAfterSlabUntilEsc) {
  const AcDbObjectId a = Slab(Rect(0, 0, 4000, 6000), kRisesEast);
  const AcDbObjectId b = Slab(Rect(4000, 0, 8000, 6000), kFallsWest);
  ASSERT_TRUE(CTKComponentManager::Instance()->SetCurComID(kWjx));
  const int before = Entities();
  // Slab a: its east edge picked by a crossing at its middle; slab b: Enter at the edges; then Esc.
  Answers({At(a, 1000, 1000), L"C 3990,2990 4010,3010", L"", At(b, 5000, 1000), L"", L"*cancel*"});
  Cmds().WjxGenByBanEdge();
  EXPECT_EQ(answers->used(), 6u);
  const std::vector<Ridge> ridges = Ridges();
  ASSERT_EQ(ridges.size(), 1u);
  EXPECT_EQ(ridges[0].comId, kWjx);
  ASSERT_EQ(ridges[0].segments.size(), 1u);
  EXPECT_TRUE(Joins(ridges[0].segments[0], P(4000, 0, 5000), P(4000, 6000, 5000)));
  EXPECT_EQ(Entities(), before + 1) << "no temporary edge is left";
  for (const AcDbObjectId& id : {a, b}) {
    AcDb::Visibility v = AcDb::kInvisible;
    acdbEntityVisibility(id, v);
    EXPECT_EQ(v, AcDb::kVisible);
  }
}

TEST_F(RoofCommandsTest, ARoofsOutlineGoesOnlyOnceItsRoofStands) {
  QzLayer::CreateNewLayer(L"QZ_屋面板边线", QzCls::cad::LayerParam_T());
  struct Case {
    const char* name;
    void (CCmdsBanCommands::*command)();
    std::vector<std::wstring> answers;  // after the pick of the outline's south edge
    int slabs;
  } cases[] = {
      {"single slope", &CCmdsBanCommands::DrawWmSingleSlope, {L"3000", L"30"}, 1},
      {"two slopes", &CCmdsBanCommands::DrawWmTwoSlope, {L"3000", L"30", L"north", L"3000", L"30"}, 2},
      // Opposite eaves, one rising inward and one falling at the same slope: parallel planes.
      {"two parallel slopes", &CCmdsBanCommands::DrawWmTwoSlope, {L"3000", L"30", L"north", L"3000", L"-30"}, 0},
      {"Esc", &CCmdsBanCommands::DrawWmSingleSlope, {L"*cancel*"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearDrawing();
    const AcDbObjectId outline = Poly(Rect(0, 0, 8000, 6000));
    QzLayer::SetLayer(outline, L"QZ_屋面板边线");
    const unsigned long long h = std::stoull(std::wstring(outline.handle().text().GetString()), nullptr, 16);
    std::vector<std::wstring> lines = {At(outline, 4000, 0)};
    for (const std::wstring& a : c.answers) {
      if (a != L"north") {
        lines.push_back(a);
        continue;
      }
      // The north edge is the third of the exploded edges, made right after the outline.
      wchar_t text[32];
      swprintf(text, 32, L"@%llX 4000,6000", h + 3);
      lines.push_back(text);
    }
    Answers(lines);
    (Cmds().*c.command)();
    EXPECT_EQ(answers->used(), lines.size());
    EXPECT_EQ(Slabs().length(), c.slabs);
    EXPECT_EQ(outline.isErased(), c.slabs > 0);
    EXPECT_EQ(Entities(), c.slabs > 0 ? c.slabs : 1) << "nothing temporary is left";
  }
}

}  // namespace
