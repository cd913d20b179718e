// The module's side of the data transport: what the selector lists, the dispatch of property lists
// and parameter objects by kind, failures turned into the transport's error, the layer display of
// a component type, and the point operations the exports share.
#include <stdexcept>

#include "arx/db/curves.h"
#include "integration/BanOpBase.h"
#include "integration/SelectBan.h"
#include "module/integration/transport_fixture.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzLogicKernel/op_registry.h"

namespace {

using namespace transport_test;

class TransportDispatchTest : public TransportTest {};

TEST_F(TransportDispatchTest, SelectorListsTheModulesEntitiesEachTimeItIsAsked) {
  const AcDbObjectId precast = Precast(Rect(0, 0, 600, 3900));
  const AcDbObjectId arched = RegularArch(P(10000, 0), P(14000, 0));
  auto* wall = new CQzAcWall(P(0, 8000), P(3000, 8000), 200);
  AcDbObjectId wallId;
  ASSERT_EQ(db.appendToModelSpace(wallId, wall), Acad::eOk);
  wall->close();
  auto* line = new AcDbLine(P(0, 9000), P(1000, 9000));
  AcDbObjectId lineId;
  ASSERT_EQ(db.appendToModelSpace(lineId, line), Acad::eOk);
  line->close();
  const AcDbObjectId erased = Slab(Rect(0, 20000, 100, 20100));
  ASSERT_EQ(QzFun::ent::Erase(erased), 1);
  const AcDbObjectId hole = Hole(Rect(100, 100, 200, 200));

  std::unique_ptr<CObject> made(CRuntimeClass::CreateObject("CSelectBan"));
  auto* select = dynamic_cast<CSelect*>(made.get());
  ASSERT_NE(select, nullptr);
  AcDbObjectIdArray ids;
  AcArray<int> comIds;
  ASSERT_EQ(select->GetAllGjIds(ids, comIds), 1);
  EXPECT_EQ(ids, (AcDbObjectIdArray{precast, arched, hole}));
  EXPECT_EQ(comIds, (AcArray<int>{kYzBan, kGBan, kHole}));
  ASSERT_EQ(select->GetAllGjIds(ids, comIds), 1);
  EXPECT_EQ(ids, (AcDbObjectIdArray{precast, arched, hole, precast, arched, hole}));

  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(select->GetAllGjIds(ids, comIds), 0);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

TEST_F(TransportDispatchTest, KindsWithoutPropertiesOrParameters) {
  auto* line = new AcDbLine(P(0, 0), P(1000, 0));
  AcDbObjectId lineId;
  ASSERT_EQ(db.appendToModelSpace(lineId, line), Acad::eOk);
  line->close();
  for (const AcDbObjectId& id : {lineId, AcDbObjectId()}) {
    CPropVariants props;
    EXPECT_EQ(transport.GetComProp(id, props), 0);
    EXPECT_EQ(props.GetCount(), 0);
    EXPECT_EQ(Parm(id), nullptr);
  }
  // Excavations, ridge lines and haunches have parameter objects only.
  auto* haunch = new CQzAcJiaYe_LB();
  AcDbPolyline centre;
  centre.addVertexAt(0, AcGePoint2d(0, 0));
  centre.addVertexAt(1, AcGePoint2d(1000, 0));
  haunch->SetPolyCent(centre);
  for (const AcDbObjectId& id : {AddArea<CQzAcDkw>(kDkw), AddDot<CQzAcWjx>(kWjx), Add(haunch, kJiaYe)}) {
    CPropVariants props;
    EXPECT_EQ(transport.GetComProp(id, props), 0);
    EXPECT_EQ(props.GetCount(), 0);
  }
  // A hole has no property list of its own but a parameter object.
  const AcDbObjectId hole = Hole(Rect(0, 0, 100, 100));
  CPropVariants props;
  EXPECT_EQ(transport.GetComProp(hole, props), 0);
  EXPECT_EQ(props.GetCount(), 0);
  const auto parm = Parm(hole);
  ASSERT_NE(parm, nullptr);
  EXPECT_TRUE(parm->IsKindOf(RUNTIME_CLASS(CBanHoleParm)));
}

// Stands for an exporter that fails in a way of its own.
class FailingTransport : public CTransportBanProp {
 public:
  int GetBanComProp(AcDbObjectId, CPropVariants&) override {
    if (fault == 0) throw std::runtime_error("disk full");
    if (fault == 1) throw new CNotSupportedException();
    throw thrown = new CPropException(L"板存在自相交", 0);
  }
  int fault = 0;
  CPropException* thrown = nullptr;
};

TEST_F(TransportDispatchTest, AnyOtherFailureBecomesTheTransportsError) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 1000, 1000));
  FailingTransport failing;
  for (int fault : {0, 1}) {
    SCOPED_TRACE(fault);
    failing.fault = fault;
    CPropVariants props;
    try {
      failing.GetComProp(slab, props);
      ADD_FAILURE() << "nothing thrown";
    } catch (CPropException* e) {
      EXPECT_EQ(e->GetMessage(), CString(L"板GetComProp发生未知错误"));
      EXPECT_EQ(e->GetCode(), 0u);
      e->Delete();
    }
  }
  // The transport's own error passes as it was thrown.
  failing.fault = 2;
  CPropVariants props;
  try {
    failing.GetComProp(slab, props);
    ADD_FAILURE() << "nothing thrown";
  } catch (CPropException* e) {
    EXPECT_EQ(e, failing.thrown);
    e->Delete();
  }
}

TEST_F(TransportDispatchTest, LayerDisplayOfAComponentType) {
  for (const wchar_t* name : {L"QZ_板名称", L"QZ_板厚度", L"QZ_满基标注"})
    ASSERT_FALSE(QzLayer::CreateNewLayer(name, QzCls::cad::LayerParam_T(), &db).isNull());
  ASSERT_TRUE(QzLayer::HideLayer(L"QZ_满基标注", true, &db));
  const AcDbObjectId slab = Slab(Rect(0, 0, 1000, 1000));
  const AcDbObjectId raft = AddArea<CQzAcMtjc>(kMtjc);
  const AcDbObjectId elsewhere = Slab(Rect(2000, 0, 3000, 1000));
  ASSERT_TRUE(QzLayer::SetLayer(slab, L"QZ_现浇板"));
  ASSERT_TRUE(QzLayer::SetLayer(raft, L"QZ_满堂基础"));
  auto showInfo = [this](AcDbObjectId id) {
    int flags = -1;
    Read<CQzAcEntity>(id, [&](CQzAcEntity* ent) { flags = ent->GetShowInfo(); });
    return flags;
  };
  const int untouched = showInfo(elsewhere);

  // Slabs show their name alone (flags 1): the layers of the values the labels add go.
  EXPECT_EQ(transport.ApplyShowInfo(401, 0), 1);
  EXPECT_TRUE(QzLayer::IsLayerHide(L"QZ_板名称", &db));
  EXPECT_TRUE(QzLayer::IsLayerHide(L"QZ_板厚度", &db));
  EXPECT_EQ(showInfo(slab), 1);
  // Rafts show a value (flags 2): its layer comes back.
  EXPECT_EQ(transport.ApplyShowInfo(507, 0), 1);
  EXPECT_FALSE(QzLayer::IsLayerHide(L"QZ_满基标注", &db));
  EXPECT_EQ(showInfo(raft), 2);
  EXPECT_EQ(showInfo(elsewhere), untouched);

  // A type the project has no layer information for changes nothing.
  EXPECT_EQ(transport.ApplyShowInfo(402, 0), 0);
  EXPECT_TRUE(QzLayer::IsLayerHide(L"QZ_板名称", &db));
  EXPECT_EQ(CDataTransportManager::Instance()->ApplyShowInfo(402), 0);
}

TEST_F(TransportDispatchTest, PointOperations) {
  const AcGePoint3dArray points{P(0, 0, 1), P(10, 0, 2), P(-10, 0, 3), P(0, 5, 4)};
  EXPECT_EQ(transport.GetNearestPoint(points, P(9, 1)), P(10, 0, 2));
  // Two at the same distance: the first.
  EXPECT_EQ(transport.GetNearestPoint(points, P(0, 0)), P(0, 0, 1));
  EXPECT_EQ(transport.GetNearestPoint(AcGePoint3dArray{P(10, 0, 7), P(-10, 0, 8)}, P(0, 0)), P(10, 0, 7));
  EXPECT_EQ(transport.GetNearestPoint(AcGePoint3dArray(), P(3, 4, 5)), P(3, 4, 5));

  EXPECT_EQ(transport.GetHighestPoint(P(0, 0, 1), P(1, 0, 5), P(2, 0, 5), P(3, 0, 2)), P(1, 0, 5));
  EXPECT_EQ(transport.GetLowestPoint(P(0, 0, 1), P(1, 0, -5), P(2, 0, 1), P(3, 0, -5)), P(1, 0, -5));

  const AcGePoint2d foot = transport.GetLineFoot(AcGePoint2d(0, 0), AcGeVector2d(1, 1), AcGePoint2d(4, 0));
  EXPECT_NEAR(foot.x, 2.0, 1e-9);
  EXPECT_NEAR(foot.y, 2.0, 1e-9);
  EXPECT_EQ(transport.GetLineFoot(AcGePoint2d(1, 1), AcGeVector2d(0, 0), AcGePoint2d(4, 0)), AcGePoint2d(0, 0));
}

// The operation of the module whose entities (here: plain polylines) attach to slabs.
class PolylineOp : public CGjOp {
 public:
  int IsMyEntity(AcDbObjectId id) override { return QzFun::ent::IsKindOf(id, AcDbPolyline::desc()) ? 1 : 0; }
};

TEST_F(TransportDispatchTest, AttachedObjectsInViewInsideTheBoundary) {
  const AcDbObjectId slab = Slab(Rect(0, 0, 6000, 4000));
  auto outline = [this](const AcDbPolyline& pl) {
    auto* curve = new AcDbPolyline(pl);
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, curve), Acad::eOk);
    curve->close();
    return id;
  };
  const AcDbObjectId inside = outline(Rect(1000, 1000, 2000, 2000));
  const AcDbObjectId across = outline(Rect(5000, 1000, 7000, 2000));
  outline(Rect(10000, 0, 11000, 1000));
  const AcDbObjectId hole = Hole(Rect(3000, 1000, 4000, 2000), slab, slab);
  auto* line = new AcDbLine(P(0, 0), P(6000, 4000));
  AcDbObjectId lineId;
  ASSERT_EQ(db.appendToModelSpace(lineId, line), Acad::eOk);
  line->close();
  CPTBanOpBase::Instance();

  // Without the attaching module's operation nothing is added to what the caller holds.
  AcDbObjectIdArray ids{hole};
  GetAttachObjsInView(slab, ids);
  EXPECT_EQ(ids, AcDbObjectIdArray{hole});

  PolylineOp attaching;
  EXPECT_EQ(CRegistOpSingle::RegistMe(34, &attaching), 1);
  ids.setLogicalLength(0);
  GetAttachObjsInView(slab, ids);
  EXPECT_EQ(ids, (AcDbObjectIdArray{inside, across}));
  // An entity no operation claims has no boundary to look in.
  ids.setLogicalLength(0);
  GetAttachObjsInView(lineId, ids);
  EXPECT_TRUE(ids.isEmpty());
  CRegistOpSingle::UnRegistMe(34, &attaching);
  CPTBanOpBase::ReleaseInstance();
}

}  // namespace
