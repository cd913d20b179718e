// The kernel's registries: what a module registers is found, kept in order, withdrawn only by its
// owner, and (for the managers) deleted on withdrawal so nothing points into an unloaded module.
#include <gtest/gtest.h>

#include "suite/QzLogicKernel/data_transport.h"
#include "suite/QzLogicKernel/gen_command.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"

#include "arx/db/curves.h"
#include "arx/db/database.h"

namespace {

// Adds nothing to its base, so the instances serve as distinct addresses in the registries, and
// every slot called on one gives the base's own answer.
class AreaOp : public CAreaTypeOpBase {};

// Counts its destructions, so a test sees whether a manager deleted it.
template <class Base>
class Counted : public Base {
 public:
  // The counter is written from the destructor, so it has to outlive the object; the tests declare
  // it before creating any.
  explicit Counted(int* deaths) : deaths_(deaths) {}
  // The override compiles only because the base destructor is virtual, which also makes a delete
  // through a base pointer inside a manager count here.
  ~Counted() override { ++*deaths_; }

 private:
  int* deaths_;
};

TEST(OpRegistry, RegistersInOrderAndWithdrawsOnlyTheMatchingPair) {
  AreaOp slab, raft, intruder;
  // The call log is static and shared by the whole process, so it is emptied first; otherwise the
  // count of 10 below would depend on which tests ran earlier.
  CRegistOpSingle::ClearCalls();
  EXPECT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::OP_PTBAN, &slab), 1);
  EXPECT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::OP_MTJC, &raft), 1);
  // Repeating a registered pair answers 1 but adds no entry, which is why two entries are expected
  // below after three successful calls.
  EXPECT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::OP_PTBAN, &slab), 1);      // same pair again
  EXPECT_EQ(CRegistOpSingle::RegistMe(CRegistOpSingle::OP_PTBAN, &intruder), 0);  // id is taken
  EXPECT_EQ(CRegistOpSingle::RegistMe(30, nullptr), 0);

  auto entries = CRegistOpSingle::Entries();
  ASSERT_EQ(entries.size(), 2u);
  // The order is that of registration, not of id: 20 comes before 4.
  EXPECT_EQ(entries[0], std::make_pair(20, static_cast<CGjOp*>(&slab)));
  EXPECT_EQ(entries[1], std::make_pair(4, static_cast<CGjOp*>(&raft)));
  CGjOp* found = nullptr;
  EXPECT_EQ(CRegistOpSingle::GetMe(20, found), 1);
  EXPECT_EQ(found, &slab);
  EXPECT_EQ(CRegistOpSingle::GetOpType(&raft), 4);
  EXPECT_EQ(CRegistOpSingle::GetOpType(&intruder), -1);

  // A release that runs for a never-created singleton passes null; a wrong pointer must not
  // remove whatever is under the id either.
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(20, nullptr), 0);
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(20, &intruder), 0);
  // Both halves are registered here, but not with each other: slab is under 20 and raft under 4,
  // so nothing is removed.
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(4, &slab), 0);
  EXPECT_EQ(CRegistOpSingle::GetMe(20), &slab);

  EXPECT_EQ(CRegistOpSingle::UnRegistMe(20, &slab), 1);
  EXPECT_EQ(CRegistOpSingle::UnRegistMe(4, &raft), 1);
  EXPECT_TRUE(CRegistOpSingle::Entries().empty());
  // found still holds &slab from the earlier lookup, so the null check after this shows that a
  // miss clears the output.
  EXPECT_EQ(CRegistOpSingle::GetMe(20, found), 0);
  EXPECT_EQ(found, nullptr);
  // Five registrations and five withdrawals make the 10; the lookups are not logged. Index 3 is
  // the intruder's refused registration.
  EXPECT_EQ(CRegistOpSingle::Calls().size(), 10u);  // every call is in the log, refused ones too
  EXPECT_FALSE(CRegistOpSingle::Calls()[3].result);
}

TEST(DeleteNotification, KeepsEachOpOnce) {
  AreaOp a, b;
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&a), 1);
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&b), 1);
  // A repeat is refused with 0 here, unlike the operation registry, which answers 1 for a pair it
  // already has.
  EXPECT_EQ(CRegisterForCmd::RegistForDeletCmd(&a), 0);
  EXPECT_EQ(CRegisterForCmd::Registered(), (std::vector<CGjOp*>{&a, &b}));
  EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(nullptr), 0);
  EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&a), 1);
  EXPECT_EQ(CRegisterForCmd::UnRegistForDeleteCmd(&a), 0);
  EXPECT_EQ(CRegisterForCmd::Registered(), (std::vector<CGjOp*>{&b}));
  // b is a local and the list is static, so it has to be withdrawn before the test returns or the
  // list would keep a dangling pointer.
  CRegisterForCmd::UnRegistForDeleteCmd(&b);
}

TEST(GenCommandManager, OwnsItsAdaptersAndDeletesOnWithdrawal) {
  CGenCommandManager* manager = CGenCommandManager::Instance();
  int deaths = 0;
  // Plain new without a matching delete: a successful withdrawal deletes the adapter, so the
  // pointer must not be used after it.
  auto* select1 = new Counted<CGenCommandSelect>(&deaths);
  auto* select2 = new Counted<CGenCommandSelect>(&deaths);
  auto* gdtz = new Counted<CGenCommandGDTZ>(&deaths);
  EXPECT_EQ(manager->RegisterCommand(select1, CMD_NAME::Ban::SelectBan), 1);
  EXPECT_EQ(manager->RegisterCommand(gdtz, CMD_NAME::GJOP_GDTZ), 1);
  // A name can hold several adapters; Find returns them in the order they were registered.
  EXPECT_EQ(manager->RegisterCommand(select2, CMD_NAME::Ban::SelectBan), 1);
  EXPECT_EQ(manager->RegisterCommand(select1, CMD_NAME::Area3D), 0);  // one object, one registration
  EXPECT_EQ(manager->RegisterCommand(nullptr, CMD_NAME::Area3D), 0);

  EXPECT_EQ(manager->Find(CMD_NAME::Ban::SelectBan), (std::vector<CGenCommand*>{select1, select2}));
  auto all = manager->Registrations();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].first, CString(CMD_NAME::GJOP_GDTZ));

  // On the stack, so the refused withdrawal must leave it undeleted. Its own destruction is
  // counted only after the last check on deaths.
  Counted<CGenCommandSelect> stranger(&deaths);
  EXPECT_EQ(manager->UnRegisterCommand(&stranger), 0);
  EXPECT_EQ(deaths, 0);
  EXPECT_EQ(manager->UnRegisterCommand(select1), 1);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(manager->Find(CMD_NAME::Ban::SelectBan), (std::vector<CGenCommand*>{select2}));
  manager->UnRegisterCommand(select2);
  manager->UnRegisterCommand(gdtz);
  EXPECT_EQ(deaths, 3);
  EXPECT_TRUE(manager->Registrations().empty());
}

TEST(GenCommandContext, TypedValuesInInsertionOrder) {
  CGenCommandContext context;
  context.SetValue(CMD_PARAM::PARAM_COMID, L"12");
  context.SetValue(L"TOPBG", 3600.0);
  context.SetValue(L"beginpoint", AcGePoint3d(1, 2, 3));
  context.SetValue(CMD_PARAM::PARAM_COMID, L"13");  // replaced in place
  EXPECT_EQ(context.Keys(), (std::vector<CString>{L"comid", L"TOPBG", L"beginpoint"}));
  CString com;
  ASSERT_TRUE(context.GetValue(CMD_PARAM::PARAM_COMID, com));
  EXPECT_EQ(com, CString(L"13"));
  // Starts at -1 to show that asking for a stored double as an int neither converts 3600.0 nor
  // touches the output.
  int wrongType = -1;
  EXPECT_FALSE(context.GetValue(L"TOPBG", wrongType));
  EXPECT_EQ(wrongType, -1);
  AcGePoint3d pt;
  ASSERT_TRUE(context.GetValue(L"beginpoint", pt));
  EXPECT_EQ(pt, AcGePoint3d(1, 2, 3));
}

TEST(DataTransportManager, OneSelectorAndOneTransporterPerModule) {
  CDataTransportManager* manager = CDataTransportManager::Instance();
  int deaths = 0;
  auto* select = new Counted<CSelect>(&deaths);
  auto* second = new Counted<CSelect>(&deaths);
  auto* prop = new Counted<CTransportProp>(&deaths);
  // The second 401 is dropped and the first keeps its place, leaving three types.
  for (int type : {401, 404, 405, 401}) prop->RegistComtype(type);
  EXPECT_EQ(prop->GetComtypes(), (std::vector<int>{401, 404, 405}));

  EXPECT_EQ(manager->RegisterCommand(select, 3), 1);
  EXPECT_EQ(manager->RegisterCommand(second, 3), 0);  // refused: the caller keeps it
  EXPECT_EQ(manager->RegisterTreeProps(prop, 3), 1);
  EXPECT_EQ(manager->GetSelect(3), select);
  EXPECT_EQ(manager->GetTreeProps(3), prop);
  // Found through the types listed on the transporter itself: 405 is among them, while 507 is not
  // and gives null.
  EXPECT_EQ(manager->GetTreePropsOfComtype(405), prop);
  EXPECT_EQ(manager->GetTreePropsOfComtype(507), nullptr);

  EXPECT_EQ(manager->UnRegisterCommand(second), 0);
  EXPECT_EQ(manager->UnRegisterCommand(select), 1);
  EXPECT_EQ(manager->UnRegisterTreeProps(prop), 1);
  // These two are select and prop. The refused second was never owned by the manager, so the test
  // deletes it at the end.
  EXPECT_EQ(deaths, 2);
  EXPECT_EQ(manager->GetSelect(3), nullptr);
  delete second;
}

// Overrides only the one-entity refresh, as most kinds do.
class RefreshOne : public CAreaTypeOpBase {
 public:
  using CGjOp::UpDateFromDbImp;
  // Flags are recorded before the id is checked, so seen counts failed visits too. Declaring this
  // name would hide the base's other overloads, hence the using above.
  int UpDateFromDbImp(AcDbObjectId id, int flags) override {
    seen.push_back(flags);
    return id.isNull() ? 0 : 1;
  }
  std::vector<int> seen;
};

TEST(GjOp, SlotsNotSuppliedAnswerNotHandled) {
  AreaOp op;
  CGjOp::ClearUnhandledCalls();
  CString size = L"unchanged";
  AcGePoint3dArray points;
  int sloped = 0;
  EXPECT_EQ(op.GetSizeInfo(AcDbObjectId(), size), 0);
  EXPECT_EQ(op.GetBG(AcDbObjectId(), sloped, points), 0);
  EXPECT_EQ(size, CString(L"unchanged"));
  ASSERT_EQ(CGjOp::UnhandledCalls().size(), 2u);
  EXPECT_STREQ(CGjOp::UnhandledCalls()[0].slot, "GetSizeInfoImp");
  EXPECT_EQ(CGjOp::UnhandledCalls()[1].op, &op);

  // The list refresh reaches the one-entity override for each id, and is done only when all were.
  RefreshOne refresh;
  AcArray<AcDbObjectId> ids;
  ids.append(AcDbObjectId::fromSlot(1, 1));
  ids.append(AcDbObjectId());
  // The first id succeeds and the null one fails, so the whole refresh answers 0. The null id is
  // last, so this does not show whether a failure stops the loop.
  EXPECT_EQ(refresh.UpDateFromDb(ids, 4), 0);
  EXPECT_EQ(refresh.seen, (std::vector<int>{4, 4}));
  // An empty list also answers 0, not success.
  EXPECT_EQ(refresh.UpDateFromDb(AcArray<AcDbObjectId>(), 4), 0);
}

// Claims the lines of a drawing.
class LineOp : public CLineTypeOpBase {
 public:
  // A null class is refused before isDerivedFrom is called on it; classes derived from AcDbLine
  // are accepted as well.
  int IsMyEntity(AcDbObjectId id) override {
    AcRxClass* cls = id.objectClass();
    return cls && cls->isDerivedFrom(AcDbLine::desc());
  }
};

TEST(TKPubFun, LooksUpEntitiesThroughTheRegisteredOperation) {
  AcDbDatabase db(true);
  AcDbObjectId line1, circle, line2;
  // ASSERT_EQ needs a function returning void, and a failure leaves only this lambda, not the
  // test.
  auto add = [&db](AcDbEntity* e, AcDbObjectId& id) {
    ASSERT_EQ(db.appendToModelSpace(id, e), Acad::eOk);
    e->close();
  };
  add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), line1);
  // Placed between the two lines so that the result shows both the filtering and the drawing
  // order.
  add(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d(0, 0, 1), 5), circle);
  add(new AcDbLine(AcGePoint3d(0, 1, 0), AcGePoint3d(1, 1, 0)), line2);

  LineOp op;
  AcArray<AcDbObjectId> ids;
  EXPECT_EQ(TKPubFun::GetObjsOfKey(&db, 90, ids), 0);  // nothing under the key yet
  ASSERT_EQ(CRegistOpSingle::RegistMe(90, &op), 1);
  // The 1 means success, not a count: two ids come back.
  EXPECT_EQ(TKPubFun::GetObjsOfKey(&db, 90, ids), 1);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_EQ(ids[0], line1);
  EXPECT_EQ(ids[1], line2);
  EXPECT_EQ(TKPubFun::GetGJOpSuitable(line2), &op);
  EXPECT_EQ(TKPubFun::GetGJOpSuitable(circle), nullptr);

  AcArray<AcDbObjectId> circles;
  // This overload selects by class, so it finds the circle that the only operation registered here
  // does not claim.
  TKPubFun::GetObjsOfKey(&db, AcDbCircle::desc(), circles);
  ASSERT_EQ(circles.length(), 1);
  EXPECT_EQ(circles[0], circle);
  // op is a local, so it must leave the static registry before it is destroyed.
  CRegistOpSingle::UnRegistMe(90, &op);
}

}  // namespace
