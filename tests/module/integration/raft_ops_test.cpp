// The raft operation as the suite's generic editing calls it: the erase with what depends on a
// raft, elevation planes set by point count, the tooltip, copy format onto rafts that take the
// component and one that refuses it, the upgrade of older records and the return to the
// component's elevation.
#include <string>
#include <vector>

#include "integration/BanExport.h"
#include "integration/BanOpBase.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "module/integration/editing_fixture.h"
#include "module/integration/legacy_records.h"
#include "suite/QzEntData/object_data.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

namespace {

using namespace editing_test;

// A raft that takes no raft component (507).
class CNo507Raft : public CQzAcMtjc {
 public:
  RX_DECLARE_RUNTIME(CNo507Raft);
  bool AcceptsComType(int comType) const override { return comType != 507; }
};
RX_DEFINE_RUNTIME(CNo507Raft, CQzAcMtjc, 0, 0, 0, L"TESTNO507RAFT", L"test")

class RaftOpsTest : public EditingTest {
 protected:
  CMTJCOpBase& Op() { return *CMTJCOpBase::Instance(); }
  AcDbObjectId Raft(const AcDbPolyline& outline, int comId = kMtjc) { return AddArea<CQzAcMtjc>(comId, outline); }
  CQZBanEnt RecordOf(AcDbObjectId id) {
    CQZBanEnt r;
    r.ReadFromEnt(id);
    return r;
  }
  void Lists(AcDbObjectId raft, const std::vector<AcDbObjectId>& listed) {
    QZData_Im::CDataOP store(DATA_NAME::BanOfGjModel, &db);
    AcArray<AcDbHandle> handles;
    for (const AcDbObjectId& id : listed) handles.append(id.handle());
    store.SetHandleArr(1, handles);
    ASSERT_EQ(store.SetDataToObj(raft), Acad::eOk);
  }
  std::vector<std::wstring> Forms(AcDbObjectId raft) {
    CArray<CBjsz, CBjsz&> list;
    CCompLogicBan::Instance()->GetMtjcBjsz(raft, list);
    std::vector<std::wstring> names;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) names.push_back(list[i].GetBjsz().GetString());
    return names;
  }
  AcDbObjectIdArray Sections(AcDbObjectId raft) {
    AcDbObjectIdArray neighbours;
    AcArray<int> top, bottom, angle;
    CCompLogicBan::Instance()->GetMtjcBjmRecord(raft, neighbours, top, bottom, angle);
    return neighbours;
  }
};

TEST_F(RaftOpsTest, EraseTakesTheObjectsStandingInTheRaftsAndTheirRebarsOnceEach) {
  const AcDbObjectId west = Raft(Rect(0, 0, 4000, 3000));
  const AcDbObjectId east = Raft(Rect(3000, 0, 7000, 3000));  // overlapping the west one
  const AcDbObjectId shared = Foreign(new CQzAcBanJin(Rect(3200, 100, 3800, 200)));
  const AcDbObjectId own = Foreign(new CQzAcBanJin(Rect(100, 100, 200, 200)));
  const AcDbObjectId beam = Foreign(new CQzAcLiang(AcGePoint3d(0, 2000, 0), AcGePoint3d(4000, 2000, 0), 300, 600));
  Lists(west, {shared, own, beam});
  Lists(east, {shared});
  const AcDbObjectId inBoth = Foreign(new CQzAcDljc(AcGePoint3d(3500, 1500, 0), 400, 400));
  const AcDbObjectId inEast = Foreign(new CQzAcDljc(AcGePoint3d(6000, 1500, 0), 400, 400));
  const AcDbObjectId outside = Foreign(new CQzAcDljc(AcGePoint3d(9000, 1500, 0), 400, 400));
  const AcDbObjectId column = Column(1000, 1500);  // key 61: a slab's, not a raft's

  EXPECT_EQ(Op().Erase(AcArray<AcDbObjectId>{west, east, west}), 1);

  for (const AcDbObjectId& gone : {west, east, shared, own, inBoth, inEast}) {
    EXPECT_FALSE(QzFun::ent::IsObjectValid(gone)) << QzFun::cad::Handle2Str(gone).ToUtf8();
    EXPECT_EQ(TimesAsked(gone), 1) << QzFun::cad::Handle2Str(gone).ToUtf8();
  }
  for (const AcDbObjectId& kept : {beam, outside, column}) {
    EXPECT_TRUE(QzFun::ent::IsObjectValid(kept)) << QzFun::cad::Handle2Str(kept).ToUtf8();
    EXPECT_EQ(TimesAsked(kept), 0);
  }
  EXPECT_TRUE(Printed((CString(L"\n 板板筋句柄出现重叠:") + QzFun::cad::Handle2Str(beam)).GetString()));
}

TEST_F(RaftOpsTest, ElevationPlanesSetByPointCount) {
  const AcGePoint3d a(0, 0, -1000), b(4000, 0, -1200), c(0, 3000, -900), d(4000, 3000, -1100);
  ExpectPlanesSet(Op(), [&] { return Raft(Rect(0, 0, 4000, 3000)); }, {
      {"level", 0, {AcGePoint3d(0, 0, -800), AcGePoint3d(9, 9, -800), AcGePoint3d(1, 1, 0)}, 1, 0, 0,
       {-800, -800, -800}},
      {"plane of three", 1, {a, b, c}, 1, 1, 0, {-1000, -1200, -900}},
      {"plane of five", 1, {a, b, c, d, d}, 1, 1, 0, {-1000, -1200, -900}},
      {"LX of four", 1, {a, b, d, c}, 1, 0, 1, {-1500, -1500, -1500, -900}},
      {"level of four", 0, {AcGePoint3d(0, 0, -700), AcGePoint3d(0, 0, -700), a, b}, 1, 0, 0, {-700, -700, -700}},
      {"two points", 1, {a, b}, 0, 0, 0, {-1500, -1500, -1500}},
  });

  // A sloped raft keeps its heights in its plane: a level has nowhere to go.
  const AcDbObjectId sloped = Raft(Rect(0, 0, 4000, 3000));
  ASSERT_EQ(Op().SetBG(sloped, 1, AcGePoint3dArray{a, b, c}), 1);
  OwnElevation(sloped, 0);
  EXPECT_EQ(Op().SetBG(sloped, 0, AcGePoint3dArray{AcGePoint3d(0, 0, -800), AcGePoint3d(0, 0, -800),
                                                    AcGePoint3d(0, 0, -800)}), 0);
  EXPECT_EQ(Op().SetBG(Slab(Rect(0, 0, 4000, 3000)), 1, AcGePoint3dArray{a, b, c}), 0) << "a slab's plane";
}

TEST_F(RaftOpsTest, TipTextShowsTheRaftsProjectElevation) {
  ReloadProject({507});
  const AcDbObjectId own = Raft(Rect(0, 0, 4000, 3000));
  OwnElevation(own, -900);
  auto* noCom = new CQzAcMtjc();
  noCom->SetBound(Rect(0, 0, 4000, 3000));
  ExpectTips(Op(), {
      {"raft", Raft(Rect(0, 0, 4000, 3000)), 1, L"基底标高=-1500;基底标高=-2000;"},
      {"raft, current floor shown 10 above its level", Raft(Rect(0, 0, 4000, 3000)), 2, L"基底标高=-1490;基底标高=-2000;"},
      {"own elevation", own, 1, L"基底标高=-900;基底标高=-2000;"},
      {"component without the parameter", Raft(Rect(0, 0, 4000, 3000), kMtjcNoTop), 2, L"基底标高=-1800;"},
      {"raft of no component", Foreign(noCom), 1, nullptr},
      {"a slab", Slab(Rect(0, 0, 4000, 3000)), 1, nullptr},
  });
}

TEST_F(RaftOpsTest, CopyFormatGoesOnlyWhereTheTargetTakesTheComponent) {
  const AcDbObjectId source = Raft(Rect(0, 0, 6000, 4000), kMtjcNoBottom);
  OwnElevation(source, -900);
  Write<CQzAcMtjc>(source, [](CQzAcMtjc* m) { m->AddPD(CBjsz(0, L"南", 1, 250, 200)); });
  const AcDbObjectId east = Raft(Rect(6000, 0, 12000, 4000));
  CCompLogicBan* logic = CCompLogicBan::Instance();
  ASSERT_EQ(logic->SetMtjcBjmRecord(source, east, 100, 200, 30), 1);
  ASSERT_EQ(logic->SetMtjcBjmRecord(east, source, 100, 200, 30), 1);
  // Both drawn over the source: their edges lie on its edges, and they touch the east raft.
  const AcDbObjectId taking = Raft(Rect(0, 0, 6000, 4000));
  auto* refusingRaft = new CNo507Raft();
  refusingRaft->SetBound(Rect(0, 0, 6000, 4000));
  const AcDbObjectId refusing = Foreign(refusingRaft);

  EXPECT_EQ(Op().CopyFormat(AcArray<AcDbObjectId>{refusing, taking}, source), 1);
  Read<CQzAcMtjc>(taking, [](CQzAcMtjc* m) {
    EXPECT_EQ(m->GetComId(), kMtjcNoBottom);
    EXPECT_EQ(m->GetName(), CString(L"MJ-2"));
  });
  EXPECT_EQ(Forms(taking), std::vector<std::wstring>{L"南"});
  EXPECT_EQ(Sections(taking), AcDbObjectIdArray{east});
  EXPECT_EQ(RecordOf(taking).useDefault, 0);
  EXPECT_DOUBLE_EQ(RecordOf(taking).bg, -900);

  Read<CQzAcMtjc>(refusing, [](CQzAcMtjc* m) { EXPECT_EQ(m->GetComId(), -1); });
  EXPECT_TRUE(Forms(refusing).empty()) << "a refusing raft keeps its edges";
  EXPECT_TRUE(Sections(refusing).isEmpty()) << "and takes no section";
  EXPECT_EQ(RecordOf(refusing).useDefault, 1) << "nor the elevation record";

  // From a sloped raft: its plane, onto a target that had its own elevation.
  const AcDbObjectId sloped = Raft(Rect(0, 10000, 4000, 13000));
  ASSERT_EQ(Op().SetBG(sloped, 1, AcGePoint3dArray{AcGePoint3d(0, 0, -1000), AcGePoint3d(4000, 0, -1200),
                                                   AcGePoint3d(0, 3000, -900)}), 1);
  EXPECT_EQ(Op().CopyFormat(AcArray<AcDbObjectId>{taking}, sloped), 1);
  Read<CQzAcMtjc>(taking, [](CQzAcMtjc* m) {
    EXPECT_EQ(m->IsXMTJC(), 1);
    EXPECT_EQ(m->GetPtOn2(), AcGePoint3d(4000, 0, -1200));
  });

  EXPECT_EQ(Op().CopyFormat(AcArray<AcDbObjectId>{taking}, Slab(Rect(0, 0, 4000, 3000))), 0) << "a slab as source";
}

TEST_F(RaftOpsTest, OlderRecordsAreBroughtInOnlyWhereTheRaftKeepsThem) {
  const AcDbObjectId current = Raft(Rect(0, 0, 4000, 3000));
  OwnElevation(current, -900);
  Write<CQzAcMtjc>(current, [](CQzAcMtjc* m) {
    m->AddPD(CBjsz(0, L"南", 1, 250, 200));
    m->AddTFFP(CTffp(1, 400, 0.5));
  });
  const AcDbObjectId older = Raft(Rect(5000, 0, 9000, 3000));
  legacy_test::AddLegacy(older, L"COMMON", legacy_test::Common(0, 0, -1100));

  EXPECT_EQ(Op().UpdateXDataToEnt(current), 0);
  EXPECT_EQ(Op().UpdateXDataToEnt(older), 1);
  EXPECT_EQ(RecordOf(current).useDefault, 0) << "no older data: the own elevation stays";
  EXPECT_DOUBLE_EQ(RecordOf(current).bg, -900);
  EXPECT_EQ(Forms(current), std::vector<std::wstring>{L"南"}) << "and the boundary forms";
  Read<CQzAcMtjc>(current, [](CQzAcMtjc* m) {
    CArray<CTffp, CTffp&> slopes;
    m->GetTFFP(slopes);
    EXPECT_EQ(slopes.GetSize(), 1) << "and the earthwork slopes";
  });
  EXPECT_DOUBLE_EQ(RecordOf(older).bg, -1100);
}

TEST_F(RaftOpsTest, ReturnToTheComponentsElevationIsForRaftsOnly) {
  const AcDbObjectId raft = Raft(Rect(0, 0, 4000, 3000));
  OwnElevation(raft, -900);
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000));
  OwnElevation(slab, 4200);
  EXPECT_EQ(Op().SetUseDefaultBG(raft), 1);
  EXPECT_EQ(RecordOf(raft).useDefault, 1);
  EXPECT_EQ(Op().SetUseDefaultBG(slab), 0);
  EXPECT_EQ(RecordOf(slab).useDefault, 0);
}

TEST_F(RaftOpsTest, VariableSectionsForAnotherModuleInRadiansAppended) {
  const AcDbObjectId raft = Raft(Rect(0, 0, 6000, 4000));
  const AcDbObjectId east = Raft(Rect(6000, 0, 12000, 4000));
  const AcDbObjectId north = Raft(Rect(0, 4000, 6000, 8000));
  CCompLogicBan* logic = CCompLogicBan::Instance();
  ASSERT_EQ(logic->SetMtjcBjmRecord(raft, east, 100, 200, 30), 1);
  ASSERT_EQ(logic->SetMtjcBjmRecord(raft, north, 300, 400, 45), 1);
  AcDbObjectIdArray ids;
  AcArray<int> top, bottom;
  AcArray<double> angles;
  angles.append(9.0);
  EXPECT_EQ(CBanExport::GetMTJCBJMInfo(raft, ids, top, bottom, angles), 1);
  EXPECT_EQ(ids, (AcDbObjectIdArray{east, north}));
  EXPECT_EQ(top, (AcArray<int>{100, 300}));
  EXPECT_EQ(bottom, (AcArray<int>{200, 400}));
  ASSERT_EQ(angles.length(), 3);
  EXPECT_DOUBLE_EQ(angles[0], 9.0);
  EXPECT_DOUBLE_EQ(angles[1], 30 / 180.0 * 3.141592653589793);
  EXPECT_DOUBLE_EQ(angles[2], 0.25 * 3.141592653589793);
  EXPECT_EQ(CBanExport::GetMTJCBJMInfo(raft, ids, top, bottom, angles), 1);
  EXPECT_EQ(angles.length(), 5) << "asked again: the angles again";
  EXPECT_EQ(ids.length(), 2);
}

}  // namespace
