// The calculation's side of the data transport: property lists with their typed values, the
// gathering through each module's selector and the transporter of each entity's type with the
// transport's errors kept as text, and the relations entities keep in their extended data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/resbuf.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzCalcParm/ban_parm.h"
#include "suite/QzClassCore/prop_exception.h"
#include "suite/QzLogicKernel/data_transport.h"
#include "suite/QzLogicKernel/ent_exdata.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Three vertices closed into a loop. The bulge of 0.5 sits on the second vertex, so the side from
// (10, 0) to (10, 10) is an arc; the expected text shows it as "b0.5".
AcDbPolyline Square() {
  AcDbPolyline pl;
  pl.addVertexAt(0, AcGePoint2d(0, 0));
  pl.addVertexAt(1, AcGePoint2d(10, 0), 0.5);
  pl.addVertexAt(2, AcGePoint2d(10, 10));
  pl.setClosed(true);
  return pl;
}

TEST(PropVariants, EachTypeComesBackAsItWentIn) {
  AcGeMatrix3d mirror;
  // Flips the y axis of the identity, so one entry differs from a default matrix and the second
  // row of the text reads [0, -1, 0, 0].
  mirror(1, 1) = -1;
  struct Case {
    // Stores the value under the key "k" through the AddValue overload for its type. The loop
    // reads that same key, so a new case has to use it too.
    std::function<void(CPropVariants&)> add;
    const char* type;
    const char* text;
    // Reads the value back through the getter of its own type. It is a function, not a stored
    // value, because each type has a different getter and the copied list is checked with it
    // again.
    std::function<bool(const CPropVariant&)> same;
  } cases[] = {
      {[](CPropVariants& p) { p.AddValue(L"k", 7); }, "int", "7", [](const CPropVariant& v) { return v.GetAsInt() == 7; }},
      {[](CPropVariants& p) { p.AddValue(L"k", 0.1 + 0.2); }, "double", "0.3",
       [](const CPropVariant& v) { return v.GetAsDouble() == 0.1 + 0.2; }},
      {[](CPropVariants& p) { p.AddValue(L"k", L"2F"); }, "string", "\"2F\"",
       [](const CPropVariant& v) { return v.GetAsString() == L"2F"; }},
      {[](CPropVariants& p) { p.AddValue(L"k", AcGePoint2d(1, 2)); }, "point2d", "(1, 2)",
       [](const CPropVariant& v) { return v.GetAsPoint2d() == AcGePoint2d(1, 2); }},
      {[](CPropVariants& p) { p.AddValue(L"k", AcGePoint3d(1, 2, -3)); }, "point3d", "(1, 2, -3)",
       [](const CPropVariant& v) { return v.GetAsPoint3d() == AcGePoint3d(1, 2, -3); }},
      {[](CPropVariants& p) { p.AddValue(L"k", AcGeVector3d(0, 1, 0)); }, "vector", "(0, 1, 0)",
       [](const CPropVariant& v) { return v.GetAsVector() == AcGeVector3d(0, 1, 0); }},
      {[mirror](CPropVariants& p) { p.AddValue(L"k", mirror); }, "matrix",
       "[1, 0, 0, 0] [0, -1, 0, 0] [0, 0, 1, 0] [0, 0, 0, 1]",
       [mirror](const CPropVariant& v) { return v.GetAsMatrix() == mirror; }},
      {[](CPropVariants& p) { p.AddValue(L"k", Square()); }, "polyline", "closed 3: (0, 0) (10, 0 b0.5) (10, 10)",
       [](const CPropVariant& v) { return v.GetAsPolyline() && v.GetAsPolyline()->numVerts() == 3; }},
      {[](CPropVariants& p) { p.AddValue(L"k", AcArray<int>{1, 0, 1}); }, "int[]", "[1, 0, 1]",
       [](const CPropVariant& v) { return v.GetAsIntArray() == AcArray<int>{1, 0, 1}; }},
      {[](CPropVariants& p) { p.AddValue(L"k", AcArray<double>{0.5}); }, "double[]", "[0.5]",
       [](const CPropVariant& v) { return v.GetAsDoubleArray() == AcArray<double>{0.5}; }},
      {[](CPropVariants& p) { p.AddValue(L"k", AcArray<AcDbObjectId>()); }, "id[]", "[]",
       [](const CPropVariant& v) { return v.GetAsIdArray().isEmpty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CPropVariants props;
    c.add(props);
    const CPropVariant* v = props.GetValue(L"k");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(CString(v->GetTypeName()).ToUtf8(), c.type);
    // The text is rounded but the value is not: 0.1 + 0.2 prints as "0.3", while the case's own
    // check compares the getter's result with the unrounded sum.
    EXPECT_EQ(v->GetText().ToUtf8(), c.text);
    EXPECT_TRUE(c.same(*v));
    // A copied list answers the same.
    const CPropVariants copy = props;
    EXPECT_TRUE(c.same(*copy.GetValue(L"k")));
  }
}

TEST(PropVariants, KeysKeepTheirPlaceAndAMissingKeyHasNoValue) {
  CPropVariants props;
  props.AddValue(L"JMPOLY", Square());
  props.AddValue(L"BDNUM///", 0);
  props.AddValue(L"JMPOLY", 3.5);  // replaced where it stands, with its new type
  // Three calls with two different keys leave two entries. The second JMPOLY neither adds a third
  // entry nor moves behind BDNUM///, so index 0 is still JMPOLY.
  ASSERT_EQ(props.GetCount(), 2);
  EXPECT_EQ(props.GetKeyAt(0), CString(L"JMPOLY"));
  EXPECT_EQ(props.GetValueAt(0).GetType(), CPropVariant::kDouble);
  // The key now holds 3.5, so the polyline getter gives a null pointer. Callers have to test that
  // pointer before using it, even when the key exists.
  EXPECT_EQ(props.GetValue(L"JMPOLY")->GetAsPolyline(), nullptr);
  // Keys are compared with case: "jmpoly" does not find "JMPOLY", and GetValue then returns null
  // rather than an empty value.
  EXPECT_EQ(props.GetValue(L"jmpoly"), nullptr);
  EXPECT_EQ(props.GetValue(L"GJRelation"), nullptr);
  // Another type's getter gives that type's empty value.
  EXPECT_EQ(props.GetValue(L"BDNUM///")->GetAsDouble(), 0.0);
  EXPECT_TRUE(props.GetValue(L"BDNUM///")->GetAsString().IsEmpty());
}

TEST(PropVariants, APolylineIsTheListsOwnCopy) {
  AcDbPolyline outline = Square();
  // Square() comes back closed. Opening it first makes the later setClosed(true) a real change
  // that the two lists can differ in.
  outline.setClosed(false);
  CPropVariants props;
  props.AddValue(L"JMPOLY", outline);
  // Changes the caller's polyline after it was stored. The list must still report three vertices,
  // not four.
  outline.addVertexAt(3, AcGePoint2d(0, 10));
  AcDbPolyline* own = props.GetValue(L"JMPOLY")->GetAsPolyline();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->numVerts(), 3u);
  // Copied before the stored polyline is closed. If the two lists shared one polyline, closing it
  // through props would close it in this copy as well.
  const CPropVariants before = props;
  // The getter hands out the list's own object, not a temporary, so an edit through this pointer
  // is seen by the next GetValue on props.
  own->setClosed(true);
  EXPECT_TRUE(props.GetValue(L"JMPOLY")->GetAsPolyline()->isClosed());
  EXPECT_FALSE(before.GetValue(L"JMPOLY")->GetAsPolyline()->isClosed());
}

// ---- The gathering ----

// Lists what the test puts in `listed`; counts the selectors made by class.
class ListSelect : public CSelect {
  // The runtime class lets the manager create another ListSelect from the registered one. Without
  // it there would be no fresh selector for the gathering to count.
  DECLARE_DYNCREATE(ListSelect)

 public:
  // Counts the registered selector as well, which is why SetUp sets the counter back to zero after
  // registering it.
  ListSelect() { ++made; }
  // Fills two parallel arrays: entry i of comIds is the component of entry i of ids, so both have
  // to grow together.
  int GetAllGjIds(AcArray<AcDbObjectId>& ids, AcArray<int>& comIds) override {
    for (const auto& [id, com] : listed) {
      ids.append(id);
      comIds.append(com);
    }
    return 1;
  }
  // Static because the manager gathers through an instance the test never holds. It outlives a
  // test, so TearDown empties it.
  static inline std::vector<std::pair<AcDbObjectId, int>> listed;
  static inline int made = 0;
};
IMPLEMENT_DYNCREATE(ListSelect, CSelect)

class CountedPropException : public CPropException {
 public:
  explicit CountedPropException(const wchar_t* message) : CPropException(message, 0) {}
  // The exceptions are thrown as pointers made with new, so whoever catches one has to delete it.
  // This count shows whether that happened.
  ~CountedPropException() override { ++freed; }
  static inline int freed = 0;
};

// Writes one key per entity and a parameter object; refuses the ids the test names.
class TestProp : public CTransportProp {
 public:
  // Refuses before it adds the key, so a refused entity leaves its list empty. An entity handed a
  // list already filled by an earlier one would get -1 instead of 1.
  int GetComProp(AcDbObjectId id, CPropVariants& props) override {
    if (props.GetCount() != 0) return -1;  // the list must come fresh
    if (id == refuseProps) throw new CountedPropException(L"板存在自相交");
    props.AddValue(L"handle", QzFun::cad::Handle2Str(id));
    return 1;
  }
  // Fails in two ways: a CPropException pointer, which the transport turns into text, and a
  // std::runtime_error, which it has to let through.
  CQzEntParm* CreateEntParm(int, AcDbObjectId id) override {
    if (id == refuseParm) throw new CountedPropException(L"4点变螺旋板GetComProp错误:不是4条边");
    if (id == failParm) throw std::runtime_error("not the transport's error");
    return new CBanParm();
  }
  int ApplyShowInfo(int comType, int) override { return comType == 401 ? 1 : 0; }
  // Null ids by default, which match no line in the database, so nothing is refused unless a test
  // sets one.
  AcDbObjectId refuseProps, refuseParm, failParm;
};

class GatheringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    // The second column is the component type: component 1 is of type 401, 2 of 507 and 3 of 301.
    // The listed pairs name components, and the types are looked up from here.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
        L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
        L"INSERT INTO components VALUES (1, 401, 'B', 1, NULL), (2, 507, 'MJ', 1, NULL), (3, 301, 'Q', 1, NULL);",
        error))
        << error.ToUtf8();
    for (int i = 0; i < 4; ++i) ids[i] = AddLine();
    // The manager is one instance shared by the tests, so anything registered earlier has to go
    // before this fixture registers its own.
    manager->Clear();
    prop = new TestProp();
    // Type 301 is left out on purpose: component 3 then has a type for which no transporter is
    // found.
    for (int type : {401, 507}) prop->RegistComtype(type);
    ASSERT_EQ(manager->RegisterTreeProps(prop, 3), 1);
    ASSERT_EQ(manager->RegisterCommand(new ListSelect(), 3), 1);
    // Both counters are reset last, so that they hold only what the test itself causes.
    ListSelect::made = 0;
    CountedPropException::freed = 0;
  }
  void TearDown() override {
    manager->Clear();
    ListSelect::listed.clear();
    CTKComponentManager::Instance()->CloseProject();
  }
  AcDbObjectId AddLine() {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, line), Acad::eOk);
    // A newly appended entity stays open for its creator. It has to be closed before other code
    // can open it by id.
    line->close();
    return id;
  }

  AcDbDatabase db;
  AcDbObjectId ids[4];
  CDataTransportManager* manager = CDataTransportManager::Instance();
  TestProp* prop = nullptr;
};

TEST_F(GatheringTest, EachEntityGoesToTheTransporterOfItsTypeAndItsErrorsAreKeptAsText) {
  // Components 1, 2, 3 and 1 give types 401, 507, 301 and 401. The second entity is refused its
  // properties, the third has no transporter and the fourth is refused its parameter object.
  ListSelect::listed = {{ids[0], 1}, {ids[1], 2}, {ids[2], 3}, {ids[3], 1}};
  prop->refuseProps = ids[1];
  prop->refuseParm = ids[3];
  std::vector<CTransportedEnt> ents;
  // Four entries for four listed entities: a refusal or a missing transporter is noted in the
  // entry and does not drop it or stop the ones after it.
  ASSERT_EQ(manager->Transport(ents), 4);
  EXPECT_EQ(ListSelect::made, 1);  // a fresh selector of the registered one's class

  ASSERT_EQ(ents.size(), 4u);
  EXPECT_EQ(ents[0].id, ids[0]);
  EXPECT_EQ(ents[0].module, 3);
  EXPECT_EQ(ents[0].comType, 401);
  EXPECT_EQ(ents[0].prop, prop);
  EXPECT_EQ(ents[0].propResult, 1);
  EXPECT_EQ(ents[0].props.GetValue(L"handle")->GetAsString(), QzFun::cad::Handle2Str(ids[0]));
  ASSERT_NE(ents[0].parm, nullptr);

  EXPECT_EQ(ents[1].propError, CString(L"板存在自相交"));
  EXPECT_EQ(ents[1].props.GetCount(), 0);
  EXPECT_NE(ents[1].parm, nullptr);  // its parameter object is still asked for

  EXPECT_EQ(ents[2].comType, 301);  // a type no transporter answers for
  EXPECT_EQ(ents[2].prop, nullptr);
  EXPECT_EQ(ents[2].parm, nullptr);

  EXPECT_EQ(ents[3].propResult, 1);
  EXPECT_EQ(ents[3].parmError, CString(L"4点变螺旋板GetComProp错误:不是4条边"));
  EXPECT_EQ(ents[3].parm, nullptr);
  // One exception from the second entity's properties and one from the fourth's parameter object,
  // both deleted once their text was kept.
  EXPECT_EQ(CountedPropException::freed, 2);
}

TEST_F(GatheringTest, OtherFailuresAreNotTheTransportsToHide) {
  ListSelect::listed = {{ids[0], 1}};
  prop->failParm = ids[0];
  std::vector<CTransportedEnt> ents;
  // Only the transport's own exception type becomes text. A standard exception leaves Transport,
  // so a real failure does not pass for an entity's error message.
  EXPECT_THROW(manager->Transport(ents), std::runtime_error);
}

TEST_F(GatheringTest, LayerDisplayGoesToTheTransporterOfTheType) {
  EXPECT_EQ(manager->ApplyShowInfo(401), 1);
  EXPECT_EQ(manager->ApplyShowInfo(507), 0);  // its transporter has nothing for it
  EXPECT_EQ(manager->ApplyShowInfo(301), 0);  // no transporter
}

// ---- Relations ----

class RelationTest : public ::testing::Test {
 protected:
  AcDbObjectId AddLine(const resbuf* xdata = nullptr) {
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, line), Acad::eOk);
    if (xdata) EXPECT_EQ(line->setXData(xdata), Acad::eOk);
    line->close();
    return id;
  }
  void Tie(AcDbObjectId id, resbuf* xdata) {
    // The list goes into the holder before anything else, as a failed ASSERT below returns from
    // this function at once.
    AcRbHolder holder(xdata);
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(obj->setXData(holder.get()), Acad::eOk);
    obj->close();
  }
  AcDbDatabase db;
};

TEST_F(RelationTest, EntitiesThatNameAnotherInTheirExtendedData) {
  // Extended data can be set only under an application name the database already knows, so all
  // three names are registered before any Tie.
  for (const wchar_t* app : {L"BANHOLE", L"REF", L"NOTE"}) ASSERT_EQ(db.registerApp(app), Acad::eOk);
  const AcDbObjectId host = AddLine(), other = AddLine();
  const CString handle = QzFun::cad::Handle2Str(host);
  // self is the host under another name, for the case of an entity whose data holds its own
  // handle.
  const AcDbObjectId linked = AddLine(), byHandle = AddLine(), noted = AddLine(), self = host, gone = AddLine(),
                     elsewhere = AddLine();
  // A link record here is the two integers 1 and -1 followed by the handle as text. The plain text
  // under NOTE lacks the integers and so does not count.
  Tie(linked, acutBuildList(1001, L"BANHOLE", 1071, 1, 1071, -1, 1000, handle.GetString(), 0));
  // Group 1005 is the handle type of extended data, so this entry names the host without a link
  // record around it.
  Tie(byHandle, acutBuildList(1001, L"REF", 1005, handle.GetString(), 0));
  // A text that is no link record names nothing.
  Tie(noted, acutBuildList(1001, L"NOTE", 1000, handle.GetString(), 0));
  // An entity that names itself is not its own relative; the host is missing from the expected
  // list.
  Tie(self, acutBuildList(1001, L"REF", 1005, handle.GetString(), 0));
  Tie(gone, acutBuildList(1001, L"REF", 1005, handle.GetString(), 0));
  // Erased only after its data was written, so it still names the host but must not be answered.
  ASSERT_EQ(QzFun::ent::Erase(gone), 1);
  Tie(elsewhere, acutBuildList(1001, L"BANHOLE", 1071, 1, 1071, -1, 1000,
                               QzFun::cad::Handle2Str(other).GetString(), 0));

  AcDbObjectIdArray related;
  EXPECT_EQ(CEntExDataManager::GetRelative(host, related), 1);
  // Six entities carry data, yet two are expected, in the order they were added to the drawing.
  EXPECT_EQ(related, (AcDbObjectIdArray{linked, byHandle}));
  {
    // Read once for the scope, answered alike.
    CEntExDataManager::CRelationScope scope;
    AcDbObjectIdArray inScope;
    EXPECT_EQ(CEntExDataManager::GetRelative(host, inScope), 1);
    EXPECT_EQ(inScope, related);
    // Asks for a second entity inside the same scope, with the array still holding the host's
    // relatives. Only elsewhere may be in it afterwards.
    EXPECT_EQ(CEntExDataManager::GetRelative(other, inScope), 1);
    EXPECT_EQ(inScope, (AcDbObjectIdArray{elsewhere}));
  }
  // The relation is followed one way: linked names the host, but nothing names linked. The result
  // is 0 and the two ids from the earlier call are cleared.
  EXPECT_EQ(CEntExDataManager::GetRelative(linked, related), 0);
  EXPECT_TRUE(related.isEmpty());
  EXPECT_EQ(CEntExDataManager::GetRelative(AcDbObjectId(), related), 0);
}

}  // namespace
