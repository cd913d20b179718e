// The slab operations as the suite's generic editing calls them: the erase with what depends on
// a slab, the pieces kept after an area operation, elevation planes set and read, tooltip texts,
// copy format, the copy of a floor and the upgrade of older elevation records.
#include <map>
#include <string>
#include <vector>

#include "arx/db/id_mapping.h"
#include "integration/BanOpBase.h"
#include "integration/QZBanEnt.h"
#include "module/integration/editing_fixture.h"
#include "module/integration/legacy_records.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzEntData/object_data.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

namespace {

using namespace editing_test;

// A slab of a kind that takes no cast-in-place slab component (401).
class CNo401Slab : public CQzAcBan {
 public:
  RX_DECLARE_RUNTIME(CNo401Slab);
  bool AcceptsComType(int comType) const override { return comType != 401; }
};
RX_DEFINE_RUNTIME(CNo401Slab, CQzAcBan, 0, 0, 0, L"TESTNO401SLAB", L"test")

class SlabOpsTest : public EditingTest {
 protected:
  CPTBanOpBase& Pt() { return *CPTBanOpBase::Instance(); }
  bool Alive(AcDbObjectId id) const { return QzFun::ent::IsObjectValid(id); }
  CQZBanEnt RecordOf(AcDbObjectId id) {
    CQZBanEnt r;
    r.ReadFromEnt(id);
    return r;
  }
  int Printed(const std::string& text) const {
    int n = 0;
    for (size_t at = transcript.find(text); at != std::string::npos; at = transcript.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(SlabOpsTest, EraseTakesHolesRebarsAndTheObjectsStandingOrLyingInTheSlabsOnceEach) {
  const AcDbObjectId sloped = Sloped(Rect(0, 0, 4000, 3000), 3000, 3300, 3000);
  const AcDbObjectId next = Sloped(Rect(4000, 0, 8000, 3000), 3300, 3600, 3300);
  const AcDbObjectId flat = Slab(Rect(10000, 0, 14000, 3000));
  const AcDbObjectId hole = Hole(Rect(500, 500, 1000, 1000), sloped, sloped);
  const AcDbObjectId rebar = Foreign(new CQzAcBanJin(Rect(100, 100, 200, 200)));
  const AcDbObjectId beam = Foreign(new CQzAcLiang(AcGePoint3d(0, 2000, 0), AcGePoint3d(4000, 2000, 0), 300, 600));
  // Each slab lists the rebar; the sloped one also a beam and a handle that names nothing.
  for (const AcDbObjectId& slab : {sloped, flat}) {
    QZData_Im::CDataOP store(DATA_NAME::BanOfGjModel, &db);
    AcArray<AcDbHandle> handles;
    handles.append(rebar.handle());
    if (slab == sloped) {
      handles.append(beam.handle());
      handles.append(db.handseed() + 1000);
    }
    store.SetHandleArr(1, handles);
    ASSERT_EQ(store.SetDataToObj(slab), Acad::eOk);
  }
  const AcDbObjectId inSlopedPit = Pit(Rect(1000, 1000, 2000, 2000));
  const AcDbObjectId acrossPit = Pit(Rect(3500, 1000, 4500, 2000));  // in both sloped slabs
  const AcDbObjectId inFlatPit = Pit(Rect(11000, 1000, 12000, 2000));
  const AcDbObjectId columnInFlat = Column(12500, 1500);
  const AcDbObjectId columnInSloped = Column(3000, 500);
  const AcDbObjectId columnOutside = Column(9000, 1500);

  EXPECT_EQ(Pt().Erase(AcArray<AcDbObjectId>{sloped, next, flat}), 1);

  for (const AcDbObjectId& gone : {sloped, next, flat, hole, rebar, inSlopedPit, acrossPit, columnInFlat, columnInSloped}) {
    EXPECT_FALSE(Alive(gone)) << QzFun::cad::Handle2Str(gone).ToUtf8();
    EXPECT_EQ(TimesAsked(gone), 1) << QzFun::cad::Handle2Str(gone).ToUtf8();
  }
  for (const AcDbObjectId& kept : {beam, inFlatPit, columnOutside}) {
    EXPECT_TRUE(Alive(kept)) << QzFun::cad::Handle2Str(kept).ToUtf8();
    EXPECT_EQ(TimesAsked(kept), 0);
  }
  EXPECT_EQ(Printed((CString(L" 板板筋句柄出现重叠:") + QzFun::cad::Handle2Str(beam)).ToUtf8()), 1);
  EXPECT_EQ(Printed(WideToUtf8(L"板板筋句柄出现重叠")), 1) << "the dangling handle is passed over quietly";
}

TEST_F(SlabOpsTest, PiecesOfAnAreaOperationAreKeptWhenLargerThan100) {
  struct Case {
    const char* name;
    AcDbObjectId id;
    bool kept;
    bool alive;
  };
  auto* tinyArch = new CQzAcGBan();
  tinyArch->SetBound(Rect(0, 0, 5, 5));
  auto* tinyDome = new CQzAcQBan();
  tinyDome->SetBound(Rect(0, 0, 5, 5));
  std::vector<Case> slabs = {
      {"slab of 100", Slab(Rect(0, 0, 10, 10)), false, false},
      {"slab of 100.01", Slab(Rect(0, 0, 10, 10.001)), true, true},
      {"arched slab of 25", Add(tinyArch, kGBan), true, true},
      {"spherical slab of 25", Add(tinyDome, kQBan), true, true},
      {"raft of 4", AddArea<CQzAcMtjc>(kMtjc, Rect(0, 0, 2, 2)), false, true},
      {"null id", AcDbObjectId(), false, false},
  };
  std::vector<Case> holes = {
      {"hole of 100", Hole(Rect(0, 0, 10, 10)), false, false},
      {"hole of 100.01", Hole(Rect(0, 0, 10, 10.001)), true, true},
      {"slab of 4", Slab(Rect(0, 0, 2, 2)), false, true},
  };
  for (auto [op, cases] : {std::pair<CGjOp*, std::vector<Case>*>{&Pt(), &slabs}, {CBanHoleOpBase::Instance(), &holes}}) {
    AcArray<AcDbObjectId> in, out;
    for (const Case& c : *cases) in.append(c.id);
    EXPECT_EQ(op->ValideOperate(in, out), 1);
    for (const Case& c : *cases) {
      EXPECT_EQ(out.contains(c.id), c.kept) << c.name;
      if (!c.id.isNull()) EXPECT_EQ(Alive(c.id), c.alive) << c.name;
    }
  }
}

TEST_F(SlabOpsTest, ElevationPlanesSetByPointCount) {
  const AcGePoint3d a(0, 0, 3000), b(4000, 0, 3200), c(0, 3000, 3100), d(4000, 3000, 3300);
  ExpectPlanesSet(Pt(), [&] { return Slab(Rect(0, 0, 4000, 3000)); }, {
      {"level", 0, {AcGePoint3d(0, 0, 4200), AcGePoint3d(9, 9, 4200), AcGePoint3d(1, 1, 0)}, 1, 0, 0, {4200, 4200, 4200}},
      {"plane of three", 1, {a, b, c}, 1, 1, 0, {3000, 3200, 3100}},
      {"plane of five", 1, {a, b, c, d, d}, 1, 1, 0, {3000, 3200, 3100}},
      {"LX of four", 1, {a, b, d, c}, 1, 0, 1, {3600, 3600, 3600, 3100}},
      {"level of four", 0, {AcGePoint3d(0, 0, 3900), AcGePoint3d(0, 0, 3900), a, b}, 1, 0, 0, {3900, 3900, 3900}},
      {"two points", 1, {a, b}, 0, 0, 0, {3600, 3600, 3600}},
      {"three points on a line in plan", 1, {a, AcGePoint3d(2000, 0, 3600), b}, 0, 0, 0, {3600, 3600, 3600}},
  });
}

TEST_F(SlabOpsTest, ALevelForASlopedSlabIsRefusedAndItKeepsItsPlane) {
  const AcDbObjectId slab = Sloped(Rect(0, 0, 4000, 3000), 3000, 3300, 3000);
  OwnElevation(slab, 0);  // the plane is the slab's own
  ASSERT_EQ(RecordOf(slab).kind, CQZBanEnt::kXBan);
  AcGePoint3dArray level;
  for (int i = 0; i < 3; ++i) level.append(AcGePoint3d(0, 0, 4200));
  EXPECT_EQ(Pt().SetBG(slab, 0, level), 0);
  AcGePoint3dArray got;
  int sloped = 0;
  ASSERT_EQ(Pt().GetBG(slab, sloped, got), 1);
  EXPECT_EQ(sloped, 1);
  EXPECT_DOUBLE_EQ(got[1].z, 3300);
}

TEST_F(SlabOpsTest, TipTextShowsTheSlabsElevationInItsParameter) {
  struct Case {
    const char* name;
    AcDbObjectId id;
    int floor;               // current floor
    const wchar_t* text;     // text2
  };
  auto* dome = new CQzAcQBan();
  dome->SetBound(Rect(0, 0, 8000, 8000));
  auto* arch = new CQzAcGBan(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
  const AcDbObjectId own = Slab(Rect(0, 0, 4000, 3000), kBanUpper);
  OwnElevation(own, 3450);
  const std::vector<Case> cases = {
      {"slab", Slab(Rect(0, 0, 4000, 3000)), 1, L"宽度=120.0;顶标高=3600;"},
      {"slab, current floor shown above its level", Slab(Rect(0, 0, 4000, 3000)), 2, L"宽度=120.0;顶标高=3610;"},
      {"own elevation", own, 2, L"宽度=120;顶标高=3460;"},
      {"component without its parameter", Slab(Rect(0, 0, 4000, 3000), kBanNoTop), 2, L"宽度=90;"},
      {"spherical slab", Add(dome, kQBan), 1, L"宽度=150;底标高=2800;gg=2000;zj=8000;"},
      {"arched slab", Add(arch, kGBan), 1, L"宽度=200;底标高=3000;gc=6000;"},
  };
  for (const Case& c : cases) {
    CTKComponentManager::Instance()->SetCurFloorID(c.floor);
    CString t1 = L"1", t2, t3 = L"3", t4 = L"4";
    CGjOp* op = TKPubFun::GetGJOpSuitable(c.id);
    ASSERT_NE(op, nullptr) << c.name;
    EXPECT_EQ(op->GetTipInfo(c.id, t1, t2, t3, t4), 1) << c.name;
    EXPECT_EQ(t2, CString(c.text)) << c.name;
    EXPECT_EQ(t1 + t3 + t4, CString(L"134")) << c.name;
  }
  CString t1, t2 = L"unchanged", t3, t4;
  EXPECT_EQ(Pt().GetTipInfo(AddArea<CQzAcMtjc>(kMtjc), t1, t2, t3, t4), 0) << "a raft is not this operation's";
  EXPECT_EQ(t2, CString(L"unchanged"));
}

TEST_F(SlabOpsTest, CopyFormatFromASlopedSlabGivesItsPlaneComponentAndRecord) {
  const AcDbObjectId source = Sloped(Rect(0, 0, 4000, 3000), 3000, 3300, 3000);
  Write<CQzAcBan>(source, [](CQzAcBan* b) { b->SetComId(kBanUpper); });
  const AcDbObjectId target = Slab(Rect(5000, 0, 9000, 3000));
  OwnElevation(target, 4200);
  EXPECT_EQ(Pt().CopyFormat(AcArray<AcDbObjectId>{target}, source), 1);
  Read<CQzAcBan>(target, [](CQzAcBan* b) {
    EXPECT_EQ(b->IsXBan(), 1);
    EXPECT_EQ(b->GetComId(), kBanUpper);
    EXPECT_EQ(b->GetName(), CString(L"B-120"));
    EXPECT_EQ(b->GetPtOn2(), AcGePoint3d(4000, 0, 3300));
  });
  EXPECT_EQ(RecordOf(target).useDefault, 1) << "the source's record: it follows its component";

  // From a flat slab with its own elevation: the record carries it.
  const AcDbObjectId flat = Slab(Rect(0, 5000, 4000, 8000), kBanUpperOther);
  OwnElevation(flat, 2750);
  EXPECT_EQ(Pt().CopyFormat(AcArray<AcDbObjectId>{target}, flat), 1);
  EXPECT_EQ(RecordOf(target).useDefault, 0);
  EXPECT_DOUBLE_EQ(RecordOf(target).bg, 2750);
  Read<CQzAcBan>(target, [](CQzAcBan* b) { EXPECT_EQ(b->IsXBan(), 0); });
}

TEST_F(SlabOpsTest, ATargetThatRefusesTheComponentIsLeftAsItWas) {
  const AcDbObjectId source = Slab(Rect(0, 0, 4000, 3000));
  OwnElevation(source, 2750);
  Write<CQzAcBan>(source, [](CQzAcBan* b) {
    b->SetXBan(1);
    b->SetPtOn(AcGePoint3d(0, 0, 1), AcGePoint3d(4000, 0, 2), AcGePoint3d(0, 3000, 3));
    b->SetXBan(0);
  });
  const AcDbObjectId refusing = Slab<CNo401Slab>(Rect(5000, 0, 9000, 3000), kLxBan);
  const AcDbObjectId taking = Slab(Rect(10000, 0, 14000, 3000));
  EXPECT_EQ(Pt().CopyFormat(AcArray<AcDbObjectId>{refusing, taking}, source), 1);
  Read<CQzAcBan>(refusing, [](CQzAcBan* b) {
    EXPECT_EQ(b->GetComId(), kLxBan);
    EXPECT_NE(b->GetPtOn2(), AcGePoint3d(4000, 0, 2));
  });
  EXPECT_EQ(RecordOf(refusing).useDefault, 1) << "the elevation record goes only where the copy went";
  EXPECT_EQ(RecordOf(taking).useDefault, 0);
  EXPECT_DOUBLE_EQ(RecordOf(taking).bg, 2750);

  EXPECT_EQ(Pt().CopyFormat(AcArray<AcDbObjectId>{taking}, AddArea<CQzAcMtjc>(kMtjc)), 0) << "a raft as source";
}

TEST_F(SlabOpsTest, FloorCopyClearsTheBeamSlabFlagOfTheCopiesOnly) {
  const AcDbObjectId source = Slab(Rect(0, 0, 4000, 3000));
  const AcDbObjectId copy = Slab(Rect(0, 0, 4000, 3000), kBanUpper);
  const AcDbObjectId kept = Slab(Rect(0, 0, 4000, 3000));
  for (const AcDbObjectId& id : {source, copy, kept}) Write<CQzAcBan>(id, [](CQzAcBan* b) { b->SetBanLiangZS(1); });
  AcDbIdMapping mapping;
  mapping.assign(AcDbIdPair(source, copy, true, true));
  mapping.assign(AcDbIdPair(kept, kept, false));
  EXPECT_EQ(Pt().AfterCopyFloor(mapping), 1);
  for (const auto& [id, flag] : {std::pair{source, 1}, {copy, 0}, {kept, 1}})
    Read<CQzAcBan>(id, [&](CQzAcBan* b) { EXPECT_EQ(b->IsBanLiangZS(), flag); });
}

TEST_F(SlabOpsTest, OlderRecordsAreBroughtInOnlyWhereTheSlabKeepsThem) {
  const AcDbObjectId own = Slab(Rect(0, 0, 4000, 3000));
  OwnElevation(own, 4200);
  const AcDbObjectId sloped = Sloped(Rect(5000, 0, 9000, 3000), 3000, 3300, 3000);
  OwnElevation(sloped, 0);
  const AcDbObjectId older = Slab(Rect(10000, 0, 14000, 3000));
  legacy_test::AddLegacy(older, L"COMMON", legacy_test::Common(0, 0, 4100));

  EXPECT_EQ(Pt().UpdateXDataToEnt(own), 0);
  EXPECT_EQ(Pt().UpdateXDataToEnt(sloped), 0);
  EXPECT_EQ(Pt().UpdateXDataToEnt(older), 1);
  EXPECT_EQ(RecordOf(own).useDefault, 0) << "no older data: the own elevation stays";
  EXPECT_DOUBLE_EQ(RecordOf(own).bg, 4200);
  EXPECT_EQ(RecordOf(sloped).kind, CQZBanEnt::kXBan) << "no older data: the slab stays sloped";
  EXPECT_DOUBLE_EQ(RecordOf(older).bg, 4100);
}

TEST_F(SlabOpsTest, ReturnToTheComponentsElevationIsForSlabsOnly) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 4000, 3000));
  OwnElevation(slab, 4200);
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  OwnElevation(raft, -900);
  EXPECT_EQ(Pt().SetUseDefaultBG(slab), 1);
  EXPECT_EQ(RecordOf(slab).useDefault, 1);
  EXPECT_EQ(Pt().SetUseDefaultBG(raft), 0);
  EXPECT_EQ(RecordOf(raft).useDefault, 0);
}

}  // namespace
