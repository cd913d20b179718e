// Excavations round foundations and by rectangle: one per foundation that can be served, each with
// the foundation's outline, its outward width and a bottom below the foundation's by its cushion;
// every other foundation counted and named with its reason, the run going on past it.
#include "dkw_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace dkw_test {
namespace {

const wchar_t* const kAboveTop = L" 生成大开挖失败,基础底标高不能高于大开挖顶标高!";

CString HandleLine(AcDbObjectId foundation, const wchar_t* reason) {
  return L"\n 基础句柄: " + QzFun::cad::Id2Handle(foundation) + reason;
}

// What was printed, and what is expected, apart from a line break at the very start (the command
// line drops one that would leave an empty line).
std::string Lines(std::string text) {
  if (!text.empty() && text[0] == '\n') text.erase(0, 1);
  return text;
}

TEST_F(DkwTest, ThreeFoundationsOneWithItsBottomAboveTheTopGiveTwoAndNameTheThird) {
  const AcDbObjectId a = Foundation(0, 0, 2000);
  const AcDbObjectId cap = Foundation(6000, 0, 1500, kPileCap);
  const AcDbObjectId b = Foundation(12000, 0, 2000);
  AcArray<AcDbObjectId> out;
  ASSERT_EQ(logic.GenDkwFromJc({a, cap, b}, out), 1);

  EXPECT_EQ(Lines(transcript), Lines((CString(L"\n 成功2个,失败1个") + HandleLine(cap, kAboveTop)).ToUtf8()));
  ASSERT_EQ(out.length(), 2);
  EXPECT_EQ(OfKey(CRegistOpSingle::OP_DKW), AcDbObjectIdArray(out)) << "the failed excavation is not left behind";
  for (const AcDbObjectId& id : out) {
    double top = 0.0, bottom = 0.0;
    ASSERT_EQ(logic.GetDkwBG(id, top, bottom), 1);
    EXPECT_DOUBLE_EQ(top, -300.0);
    EXPECT_DOUBLE_EQ(bottom, -1800.0 - 250.0) << "the foundation's bottom less both cushions";
    Read<CQzAcDkw>(id, [](CQzAcDkw* d) {
      EXPECT_EQ(d->GetComId(), kDkw);
      EXPECT_EQ(d->IsUseWskd(), 1);
      EXPECT_DOUBLE_EQ(d->GetWskd(), 400.0) << "the foundation's outward width";
      AcDbPolyline drawn;
      d->GetBoundOrignal(drawn);
      EXPECT_EQ(drawn.numVerts(), 4u);
    });
  }
}

// The middle foundation cannot be served; the ones before and after it still get excavations.
TEST_F(DkwTest, AFoundationThatCannotBeServedIsCountedWithItsOwnReasonAndTheRunGoesOn) {
  struct Case {
    const char* name;
    double side;
    int comId;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {"point-like outline", 0.5, kDljc, L" 生成大开挖失败,基础轮廓不能形成大开挖!"},
      {"no outline", 0.0, kDljc, L" 生成大开挖失败,读取不到基础轮廓!"},
      {"bottom above the top", 1500.0, kPileCap, kAboveTop},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    transcript.clear();
    QzFun::ent::Erase(OfKey(CRegistOpSingle::OP_DKW));
    const AcDbObjectId first = Foundation(0, 0, 2000);
    const AcDbObjectId bad = Foundation(6000, 0, c.side, c.comId);
    const AcDbObjectId last = Foundation(12000, 0, 2000);
    AcArray<AcDbObjectId> out;
    ASSERT_EQ(logic.GenDkwFromJc({first, bad, last}, out), 1);
    EXPECT_EQ(out.length(), 2);
    EXPECT_EQ(OfKey(CRegistOpSingle::OP_DKW).length(), 2);
    const CString told = c.side == 0.5 ? L"\n创建失败！" : L"";
    EXPECT_EQ(Lines(transcript), Lines((told + L"\n 成功2个,失败1个" + HandleLine(bad, c.reason)).ToUtf8()));
  }
}

TEST_F(DkwTest, GenerationWithoutACurrentComponentMakesNothingAndSaysNothing) {
  const AcDbObjectId a = Foundation(0, 0, 2000);
  CTKComponentManager::Instance()->SetCurComID(-1);
  AcArray<AcDbObjectId> out;
  EXPECT_EQ(logic.GenDkwFromJc({a}, out), 0);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_TRUE(OfKey(CRegistOpSingle::OP_DKW).isEmpty());
  EXPECT_EQ(transcript, "");
}

TEST_F(DkwTest, TheWidthTakenFromTheFoundationStaysThroughRefreshesFromTheComponent) {
  const AcDbObjectId a = Foundation(0, 0, 2000);
  // A foundation without calculation items has no outward width: 0, not the component's.
  const AcDbObjectId plain = Foundation(8000, 0, 2000, kDljcNoItems);
  AcArray<AcDbObjectId> out;
  ASSERT_EQ(logic.GenDkwFromJc({a, plain}, out), 1);
  ASSERT_EQ(out.length(), 2);
  for (int round = 0; round < 2; ++round) {
    ASSERT_EQ(logic.UpdateDkwFromCom(out[0]), 1);
    ASSERT_EQ(logic.UpdateDkwFromCom(out[1]), 1);
  }
  Read<CQzAcDkw>(out[0], [](CQzAcDkw* d) {
    EXPECT_DOUBLE_EQ(d->GetWskd(), 400.0);
    EXPECT_DOUBLE_EQ(d->GetGZMK(), 400.0);
  });
  Read<CQzAcDkw>(out[1], [](CQzAcDkw* d) { EXPECT_DOUBLE_EQ(d->GetGZMK(), 0.0); });
}

TEST_F(DkwTest, ARectangleGivesAnExcavationThroughItsCornersInTheirOrder) {
  AcGePoint3dArray corners;
  for (const AcGePoint3d& p :
       {AcGePoint3d(0, 0, 5), AcGePoint3d(3000, 0, 5), AcGePoint3d(3000, 2000, 5), AcGePoint3d(0, 2000, 5)})
    corners.append(p);
  AcArray<AcDbObjectId> out;
  logic.DrawDkwRect(corners, out);
  ASSERT_EQ(out.length(), 1);
  Read<CQzAcDkw>(out[0], [&](CQzAcDkw* d) {
    EXPECT_EQ(d->GetComId(), kDkw);
    ACHAR* layer = d->layer();  // the caller's copy
    EXPECT_EQ(CString(layer), CString(L"QZ_大开挖土方"));
    acutDelString(layer);
    AcDbPolyline drawn;
    d->GetBoundOrignal(drawn);
    ASSERT_EQ(drawn.numVerts(), 4u);
    for (unsigned i = 0; i < 4; ++i) {
      AcGePoint2d p;
      drawn.getPointAt(i, p);
      EXPECT_TRUE(p.isEqualTo(AcGePoint2d(corners[static_cast<int>(i)].x, corners[static_cast<int>(i)].y))) << i;
    }
  });
  // Two equal corners make no excavation.
  AcGePoint3dArray flat;
  for (int i = 0; i < 4; ++i) flat.append(AcGePoint3d(100, 100, 0));
  AcArray<AcDbObjectId> none;
  logic.DrawDkwRect(flat, none);
  EXPECT_TRUE(none.isEmpty());
}

}  // namespace
}  // namespace dkw_test
