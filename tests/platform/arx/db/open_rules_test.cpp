// The open rules: many readers or one writer, erased and null ids, upgrade and downgrade,
// the typed open, and objects deleted while in the database.
#include "platform/arx/db/db_fixture.h"

namespace {

struct OpenCase {
  const char* name;
  AcDb::OpenMode first;
  AcDb::OpenMode second;
  Acad::ErrorStatus expected;
};

// The fixture provides the database and its helpers, the parameter interface provides one row of
// the table below for each test.
class OpenRules : public DbTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenRules, SecondOpenWhileFirstIsHeld) {
  const OpenCase& c = GetParam();
  AcDbObjectId id = addLine(0, 0, 10, 0);
  AcDbObject* a = nullptr;
  AcDbObject* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, c.first), Acad::eOk);
  EXPECT_EQ(acdbOpenObject(b, id, c.second), c.expected);
  if (c.expected == Acad::eOk) {
    // Two readers share one object and get the same pointer, yet each open needs a close of its
    // own.
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->close(), Acad::eOk);
  } else {
    // A refused open sets the pointer to null, so no caller is left with something to close.
    EXPECT_EQ(b, nullptr);
  }
  // This holds after both branches: the second open was either closed again or refused, which
  // leaves the first.
  EXPECT_EQ(db.countOpenObjects(), 1);
  EXPECT_EQ(a->close(), Acad::eOk);
}

// Opening for notify blocks a writer in the same way as a reader does, and with the same error.
// The names become part of the test names, so they are made of letters alone.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenRules,
    ::testing::Values(OpenCase{"ReaderThenReader", AcDb::kForRead, AcDb::kForRead, Acad::eOk},
                      OpenCase{"ReaderThenWriter", AcDb::kForRead, AcDb::kForWrite, Acad::eWasOpenedForRead},
                      OpenCase{"WriterThenReader", AcDb::kForWrite, AcDb::kForRead, Acad::eWasOpenedForWrite},
                      OpenCase{"WriterThenWriter", AcDb::kForWrite, AcDb::kForWrite, Acad::eWasOpenedForWrite},
                      OpenCase{"NotifyCountsAsReader", AcDb::kForNotify, AcDb::kForWrite, Acad::eWasOpenedForRead}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DbTest, NullErasedAndUnknownIds) {
  // The pointer starts as a made-up address that is not followed. Finding null afterwards proves
  // that the failed open has cleared it.
  AcDbObject* obj = reinterpret_cast<AcDbObject*>(0x1);
  EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId::kNull, AcDb::kForRead), Acad::eNullObjectId);
  EXPECT_EQ(obj, nullptr);

  AcDbObjectId id = addLine(0, 0, 1, 1);
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(obj->erase(), Acad::eOk);
  EXPECT_EQ(obj->erase(), Acad::eWasErased);
  // Erasing does not close the object, so the close is still owed.
  obj->close();
  EXPECT_TRUE(id.isErased());
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eWasErased);
  // The last argument lets an erased object be opened, which is the way to unerase it.
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite, true), Acad::eOk);
  EXPECT_EQ(obj->erase(false), Acad::eOk);
  obj->close();
  EXPECT_FALSE(id.isErased());

  // A handle met in a file with no object behind it.
  AcDbObjectId dangling;
  // With true, an unknown handle receives an id at once, so that references can be stored before
  // their object arrives. The id is not valid until then, and opening it finds nothing.
  ASSERT_EQ(db.getAcDbObjectId(dangling, true, AcDbHandle(0x9999)), Acad::eOk);
  EXPECT_FALSE(dangling.isValid());
  EXPECT_EQ(acdbOpenObject(obj, dangling, AcDb::kForRead), Acad::eKeyNotFound);
}

TEST_F(DbTest, UpgradeNeedsTheOnlyReader) {
  AcDbObjectId id = addLine(0, 0, 1, 0);
  AcDbObject* a = nullptr;
  AcDbObject* b = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->upgradeOpen(), Acad::eHadMultipleReaders);
  // A failed upgrade leaves the object open for read as before, so it can be tried again once the
  // other reader has closed.
  EXPECT_FALSE(a->isWriteEnabled());
  b->close();
  ASSERT_EQ(a->upgradeOpen(), Acad::eOk);
  EXPECT_TRUE(a->isWriteEnabled());
  EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eWasOpenedForWrite);
  // After the downgrade the object is still open, now as a reader, so a second reader can join.
  // Both must then be closed.
  ASSERT_EQ(a->downgradeOpen(), Acad::eOk);
  EXPECT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
  b->close();
  a->close();
}

TEST_F(DbTest, ChangingAnObjectOpenForReadIsRefused) {
  // Every refused change below is reported as a database fault. Without this call the fixture
  // would fail the test for them at the end.
  expectFaults();
  AcDbObjectId id = addLine(0, 0, 1, 0);
  AcDbLine* line = nullptr;
  ASSERT_EQ(acdbOpenObject(line, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(line->setEndPoint(AcGePoint3d(5, 5, 0)), Acad::eNotOpenForWrite);
  EXPECT_EQ(line->endPoint().x, 1.0);
  EXPECT_EQ(line->erase(), Acad::eNotOpenForWrite);
  line->close();
  // One fault comes from setEndPoint() and one from erase().
  EXPECT_EQ(faults().size(), 2u);
}

TEST_F(DbTest, TypedOpenOfAnotherClassGives46AndLeavesNothingOpen) {
  AcDbObjectId id = addLine(0, 0, 1, 0);
  AcDbPolyline* pl = nullptr;
  // The line could be opened for write, but it is not a polyline. The open has to be undone again,
  // or the count below would be 1 and nobody would hold a pointer to close.
  EXPECT_EQ(acdbOpenObject(pl, id, AcDb::kForWrite), Acad::eNotThatKindOfClass);
  EXPECT_EQ(pl, nullptr);
  EXPECT_EQ(db.countOpenObjects(), 0);
  // A base class is accepted, since a line is a curve.
  AcDbCurve* curve = nullptr;
  ASSERT_EQ(acdbOpenObject(curve, id, AcDb::kForRead), Acad::eOk);
  curve->close();
}

TEST_F(DbTest, ObjectPointerClosesAtScopeEnd) {
  AcDbObjectId id = addLine(0, 0, 1, 0);
  {
    AcDbObjectPointer<AcDbLine> line(id, AcDb::kForWrite);
    ASSERT_EQ(line.openStatus(), Acad::eOk);
    line->setStartPoint(AcGePoint3d(-1, 0, 0));
    EXPECT_EQ(db.countOpenObjects(), 1);
  }
  EXPECT_EQ(db.countOpenObjects(), 0);
}

TEST_F(DbTest, DeletingAnObjectInTheDatabaseIsAFault) {
  expectFaults();
  AcDbObjectId id = addLine(0, 0, 1, 0);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
  // Deleting also ends the open that was held, so the count returns to 0 and the fixture finds
  // nothing left open.
  delete obj;
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_NE(faults()[0].find(L"deleted"), std::wstring::npos);
  EXPECT_EQ(db.countOpenObjects(), 0);
  // The object is gone and not merely erased, so the error is eKeyNotFound and not eWasErased. The
  // failed open also replaces the stale pointer in obj.
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eKeyNotFound);
}

TEST(DatabaseLifetime, IdsOutliveTheirDatabase) {
  AcDbObjectId id;
  {
    AcDbDatabase db;
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    ASSERT_EQ(db.appendToModelSpace(id, line), Acad::eOk);
    line->close();
    EXPECT_TRUE(id.isValid());
  }
  // The id is still held here after its database was destroyed. Each question about it must get an
  // empty answer without reaching into that database.
  EXPECT_FALSE(id.isValid());
  EXPECT_EQ(id.database(), nullptr);
  EXPECT_TRUE(id.handle().isNull());
  AcDbObject* obj = nullptr;
  EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eKeyNotFound);
  // The number taken from the id no longer leads to an object, so it turns back into a null id.
  EXPECT_EQ(AcDbObjectId().setFromOldId(id.asOldId()), AcDbObjectId::kNull);
}

TEST(DatabaseLifetime, DestroyingWithAnObjectOpenIsReported) {
  // The handler is a plain function pointer and its lambda cannot capture anything, so the counter
  // has to be static.
  static int reported = 0;
  AcDbFaultHandler old = acdbSetFaultHandler([](const ACHAR*) { ++reported; });
  {
    AcDbDatabase db;
    AcDbObjectId id;
    auto* line = new AcDbLine();
    db.appendToModelSpace(id, line);  // left open on purpose
  }
  // The old handler is put back after the inner block, because the report comes when the database
  // is destroyed at the end of it.
  acdbSetFaultHandler(old);
  EXPECT_EQ(reported, 1);
}

}  // namespace
