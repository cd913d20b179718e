// The entity factories: what each one returns, prints, leaves in the drawing and
// on which layer, for a point outline, an outline of no width, a component of another
// kind, one the project does not hold, a failed append and success (a failure leaves the caller's earlier entity alone);
// the cleaning of the caller's outline.
#include <functional>
#include <optional>

#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"
#include "suite/QzArxCore/layer.h"

namespace {

using namespace logic_test;

enum class Case { kPointOutline, kFlatOutline, kOtherKind, kUnknownComponent, kFailedAppend, kSuccess };

struct Factory {
  const char* name;
  int com, otherKind;  // a component of the factory's kind, and one of another kind
  const char* comName;
  int ok, failed;
  const wchar_t* failureText;  // printed when the append fails
  const wchar_t* layer;        // on success ("" the layer current while it was made)
  bool takesOutline;
  std::pair<CQzAcEntity*, int> (*earlier)();  // the caller's earlier entity, for the failures
  // A slab's label, refreshed once it is in the drawing, moves from its calculated place by its
  // height (arched and precast slabs count as height 0); no value for the other kinds.
  std::optional<double> labelOffset;
  // Runs the factory on a component with the given outline.
  std::function<int(int comId, AcDbPolyline& outline, AcDbObjectId& id)> run;
};

CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

// The caller's earlier entity: one of the kind the factory refreshes, on its component, named
// apart from it so that a refresh would show.
template <class T, int kCom>
std::pair<CQzAcEntity*, int> Earlier() {
  auto* ent = new T();
  ent->SetBound(Rect(10000, 0, 14000, 3000));
  ent->SetName(L"earlier");
  return {ent, kCom};
}
constexpr auto EarlierSlab = Earlier<CQzAcBan, kBan>;
constexpr auto EarlierHole = Earlier<CQzAcBanHole, kHole>;
constexpr auto EarlierRaft = Earlier<CQzAcMtjc, kMtjc>;
constexpr auto EarlierExcavation = Earlier<CQzAcDkw, kDkw>;

const std::vector<Factory>& Factories() {
  static const std::vector<Factory> table = {
      {"CreateBanFromPoly", kBan, kMtjc, "B-120", 5100, -5001, L"创建板失败！", L"", true, EarlierSlab, 800.0,
       [](int c, AcDbPolyline& pl, AcDbObjectId& id) { return Logic()->CreateBanFromPoly(c, pl, id); }},
      {"CreateBanHole", kHole, kBan, "BD-1", 1, 0, L"创建板洞失败！", L"", true, EarlierHole, {},
       [](int c, AcDbPolyline& pl, AcDbObjectId& id) { return Logic()->CreateBanHole(c, pl, id); }},
      {"CreateMtjc", kMtjc, kBan, "MJ-1", 5100, -5001, L"创建板失败！", L"", true, EarlierRaft, {},
       [](int c, AcDbPolyline& pl, AcDbObjectId& id) { return Logic()->CreateMtjc(c, pl, id); }},
      {"CreateDkw", kDkw, kBaseRoom, "DKW-1", 5100, -5001, L"创建大开挖失败！", L"QZ_大开挖土方", true, EarlierExcavation, {},
       [](int c, AcDbPolyline& pl, AcDbObjectId& id) { return Logic()->CreateDkw(c, pl, id); }},
      {"CreateGBan", kGBan, kBan, "GB-1", 5100, -5001, L"创建拱板失败！", L"", false, EarlierSlab, -800.0,
       [](int c, AcDbPolyline&, AcDbObjectId& id) {
         return Logic()->CreateGBan(c, AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0), id);
       }},
      {"CreateYzBan", kYzBan, kBan, "YB-1", 5100, -5001, L"创建预制板失败！", L"", false, EarlierSlab, -800.0,
       [](int c, AcDbPolyline&, AcDbObjectId& id) {
         return Logic()->CreateYzBan(c, AcGePoint3d(0, 0, 0), AcGeVector3d(0, 600, 0), id);
       }},
      {"AppendWjx", kWjx, kBan, "WJX-1", 5100, -5001, nullptr, L"QZ_屋脊线", false, EarlierSlab, {},
       [](int c, AcDbPolyline&, AcDbObjectId& id) {
         auto* ridge = new CQzAcWjx();
         ridge->AddBorder(AcGePoint3d(0, 0, 3000), AcGePoint3d(5000, 0, 3000));
         const int r = Logic()->AppendWjx(c, ridge, id);
         if (r != 5100) delete ridge;  // still the caller's after a failure
         return r;
       }},
  };
  return table;
}

class FactoryTest : public LogicTest, public ::testing::WithParamInterface<std::tuple<int, Case>> {};

TEST_P(FactoryTest, ResultMessageLayerAndWhatIsLeft) {
  const Factory& f = Factories()[static_cast<size_t>(std::get<0>(GetParam()))];
  const Case c = std::get<1>(GetParam());

  TKPubCls::GjLayerParam_T current;
  current.layerName = L"QZ_现浇板";
  TKPubCls::CSetMyLayer layerScope(current);
  AcDbPolyline outline = c == Case::kPointOutline  ? Rect(100, 100, 100.5, 100.5)
                         : c == Case::kFlatOutline ? Rect(100, 100, 100, 3000)
                                                   : Rect(0, 0, 4000, 3000);
  const int comId = c == Case::kOtherKind ? f.otherKind : c == Case::kUnknownComponent ? 999 : f.com;
  // A failure leaves the id the caller holds, and the entity it names, as they were.
  AcDbObjectId earlier;
  if (c != Case::kSuccess) {
    auto [ent, com] = f.earlier();
    earlier = Add(ent, com);
  }
  if (c == Case::kFailedAppend) acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  AcDbObjectId id = earlier;
  const int result = f.run(comId, outline, id);
  acdbHostApplicationServices()->setWorkingDatabase(&db);

  if (c == Case::kSuccess) {
    EXPECT_EQ(result, f.ok) << f.name;
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(Entities(), 1);
    Read<CQzAcEntity>(id, [&](CQzAcEntity* ent) {
      EXPECT_EQ(ent->GetComId(), f.com);
      EXPECT_EQ(ent->layerName(), CString(*f.layer ? f.layer : L"QZ_现浇板")) << f.name;
      EXPECT_EQ(ent->GetName().ToUtf8(), f.comName) << f.name;
      if (f.labelOffset) EXPECT_NEAR(ent->GetTextPos().y - ent->CalTextPos().y, *f.labelOffset, 1e-6) << f.name;
    });
    EXPECT_EQ(transcript, "") << f.name;
    return;
  }
  EXPECT_EQ(result, f.failed) << f.name;
  EXPECT_EQ(id, earlier) << f.name;
  EXPECT_EQ(Entities(), 1) << f.name;
  Read<CQzAcEntity>(earlier, [&](CQzAcEntity* ent) { EXPECT_EQ(ent->GetName().ToUtf8(), "earlier") << f.name; });
  const bool printed = f.failureText && Printed(f.failureText);
  EXPECT_EQ(printed, c == Case::kFailedAppend && f.failureText != nullptr) << f.name << ": " << transcript;
  // A refused component is named, so the user knows why nothing was made.
  const bool refused = c == Case::kOtherKind || c == Case::kUnknownComponent;
  EXPECT_EQ(Printed(L"不是此类构件,不能创建！"), refused) << f.name << ": " << transcript;
  if (c == Case::kOtherKind) EXPECT_TRUE(Printed(CTKComponentManager::Instance()->GetComName(f.otherKind))) << transcript;
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Case>>& info) {
  static const char* cases[] = {"PointOutline", "FlatOutline", "OtherKind", "UnknownComponent", "FailedAppend",
                                "Success"};
  return std::string(Factories()[static_cast<size_t>(std::get<0>(info.param))].name) + "_" +
         cases[static_cast<int>(std::get<1>(info.param))];
}

// Every factory in every case; the point and flat outlines only where the factory takes an outline.
std::vector<std::tuple<int, Case>> AllCases() {
  std::vector<std::tuple<int, Case>> all;
  for (int i = 0; i < static_cast<int>(Factories().size()); ++i)
    for (Case c : {Case::kPointOutline, Case::kFlatOutline, Case::kOtherKind, Case::kUnknownComponent,
                   Case::kFailedAppend, Case::kSuccess})
      if ((c != Case::kPointOutline && c != Case::kFlatOutline) || Factories()[static_cast<size_t>(i)].takesOutline)
        all.emplace_back(i, c);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Factories, FactoryTest, ::testing::ValuesIn(AllCases()), CaseName);

TEST_F(LogicTest, SlabOutlineIsCleanedInPlaceWhileTheRaftsIsLeftAlone) {
  // A needless vertex in the middle of the bottom edge, and the outline left open.
  AcDbPolyline slab = Rect(0, 0, 4000, 3000);
  slab.addVertexAt(1, AcGePoint2d(2000, 0));
  slab.setClosed(false);
  AcDbPolyline raft = slab;
  AcDbObjectId a, b;
  ASSERT_EQ(CCompLogicBan::Instance()->CreateBanFromPoly(kBan, slab, a), 5100);
  EXPECT_EQ(slab.numVerts(), 4u);
  EXPECT_TRUE(slab.isClosed());
  ASSERT_EQ(CCompLogicBan::Instance()->CreateMtjc(kMtjc, raft, b), 5100);
  EXPECT_EQ(raft.numVerts(), 5u);
  EXPECT_FALSE(raft.isClosed());
}

TEST_F(LogicTest, PointsAndBulgesOfDifferentCountsCreateNothing) {
  AcGePoint3dArray pts;
  AcGeDoubleArray bulges;
  for (auto [x, y] : {std::pair{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}) pts.append(AcGePoint3d(x, y, 0));
  for (int i = 0; i < 3; ++i) bulges.append(0.0);
  AcDbObjectId id;
  EXPECT_EQ(CCompLogicBan::Instance()->CreateBanFromPts(kBan, pts, bulges, id), -5001);
  EXPECT_EQ(Entities(), 0);
  bulges.append(0.0);
  EXPECT_EQ(CCompLogicBan::Instance()->CreateBanFromPts(kBan, pts, bulges, id), 5100);
}

TEST_F(LogicTest, ExcavationGoesOnItsComponentsOwnLayer) {
  AcDbPolyline outline = Rect(0, 0, 4000, 3000);
  AcDbObjectId id;
  ASSERT_EQ(CCompLogicBan::Instance()->CreateDkw(kDkwOwnTop, outline, id), 5100);
  Read<CQzAcDkw>(id, [](CQzAcDkw* dkw) { EXPECT_EQ(dkw->layerName(), CString(L"QZ_基坑")); });
}

TEST_F(LogicTest, RidgeLineTakesItsFirstVertexAsInsertionPointWhenItHasOne) {
  auto* ridge = new CQzAcWjx();
  ridge->AddBorder(AcGePoint3d(100, 200, 3000), AcGePoint3d(5000, 200, 3000));
  AcDbObjectId id;
  ASSERT_EQ(CCompLogicBan::Instance()->AppendWjx(kWjx, ridge, id), 5100);
  Read<CQzAcWjx>(id, [](CQzAcWjx* w) { EXPECT_TRUE(w->GetInsertPt().isEqualTo(AcGePoint3d(100, 200, 3000))); });

  auto* bare = new CQzAcWjx();
  bare->SetInsertPt(AcGePoint3d(7, 8, 0));
  ASSERT_EQ(CCompLogicBan::Instance()->AppendWjx(kWjx, bare, id), 5100);
  Read<CQzAcWjx>(id, [](CQzAcWjx* w) { EXPECT_TRUE(w->GetInsertPt().isEqualTo(AcGePoint3d(7, 8, 0))); });
}

}  // namespace
