// The other modules' operations as a full installation registers them: each claims its own
// entities and component types, so lookups by operation key reach foundations, columns and beams.
#include <gtest/gtest.h>

#include "arx/db/database.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/interact_foreign_ops.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

class ForeignOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    // Components 1 to 5 have the types 201, 503, 502, 104 and 302, one for each entity the test
    // adds.
    ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(
        L"INSERT INTO floors VALUES (1, 'F1', 0.0);"
        L"INSERT INTO components VALUES (1, 201, 'KZ', 1, NULL), (2, 503, 'DJ', 1, NULL), (3, 502, 'TJ', 1, NULL),"
        L" (4, 104, 'JCL', 1, NULL), (5, 302, 'Q', 1, NULL);",
        error))
        << error.ToUtf8();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    // Comes after the components are loaded and the working database is set. TearDown undoes the
    // three steps in the opposite order.
    QzForeignOps::Register();
  }
  void TearDown() override {
    QzForeignOps::Unregister();
    // The database is a member of the fixture, so the host must not keep pointing at it once the
    // test is over.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    CTKComponentManager::Instance()->CloseProject();
  }
  AcDbObjectId Add(CQzAcEntity* ent, int comId) {
    // Ties the entity to a component row before it enters the drawing, which is how the entity
    // gets its component type.
    EXPECT_TRUE(ent->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, ent), Acad::eOk);
    ent->close();
    return id;
  }
  AcDbDatabase db;
};

TEST_F(ForeignOpsTest, EachKeyClaimsItsEntitiesAndComponentTypes) {
  const AcDbObjectId column = Add(new CQzAcPole(AcGePoint3d(0, 0, 0), 500, 500), 1);
  const AcDbObjectId isolated = Add(new CQzAcDljc(AcGePoint3d(3000, 0, 0), 2000, 2000), 2);
  const AcDbObjectId strip = Add(new CQzAcTxjc(AcGePoint3d(0, 5000, 0), AcGePoint3d(6000, 5000, 0), 1000), 3);
  const AcDbObjectId beam = Add(new CQzAcLiang(AcGePoint3d(0, 8000, 0), AcGePoint3d(6000, 8000, 0), 400, 700), 4);
  const AcDbObjectId wall = Add(new CQzAcWall(AcGePoint3d(0, 9000, 0), AcGePoint3d(6000, 9000, 0), 240), 5);
  struct Case {
    const char* name;
    int key;
    std::vector<AcDbObjectId> mine;
    // types have to be accepted and notTypes refused. The second list holds near neighbours, such
    // as 502 for the isolated foundations, so a claim that is too wide fails.
    std::vector<int> types, notTypes;
  };
  const Case cases[] = {
      {"point components", CRegistOpSingle::OP_POINT_COMPONENT, {column, isolated}, {201, 503, 504, 509}, {507, 502, 510}},
      {"isolated foundations and pile caps", CRegistOpSingle::OP_DLJC, {isolated}, {501, 503, 504, 509}, {201, 502, 507, 510, 511}},
      {"strip foundations", CRegistOpSingle::OP_TXJC, {strip}, {502}, {503, 507}},
      {"beams, foundation beams among them", CRegistOpSingle::OP_BEAM, {beam}, {101, 104, 107, 113}, {201, 502}},
      {"walls", CRegistOpSingle::OP_WALL, {wall}, {302}, {104}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CGjOp* op = CRegistOpSingle::GetMe(c.key);
    ASSERT_NE(op, nullptr);
    // Every operation is asked about all five entities, so a wrong claim fails as well as a
    // missing one. Claims may overlap: the isolated foundation belongs both to the point
    // components and to OP_DLJC.
    for (const AcDbObjectId& id : {column, isolated, strip, beam, wall}) {
      const bool mine = std::find(c.mine.begin(), c.mine.end(), id) != c.mine.end();
      EXPECT_EQ(op->IsMyEntity(id), mine ? 1 : 0);
    }
    for (int t : c.types) EXPECT_EQ(op->IsMyComType(t), 1) << t;
    for (int t : c.notTypes) EXPECT_EQ(op->IsMyComType(t), 0) << t;
  }
  // Starts at a value no component has, so the 2 below can only have been written by GetComId.
  int com = -1;
  EXPECT_EQ(CRegistOpSingle::GetMe(CRegistOpSingle::OP_DLJC)->GetComId(isolated, com), 1);
  EXPECT_EQ(com, 2);
}

}  // namespace
