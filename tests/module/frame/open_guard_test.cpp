// The typed open guard: class test, reuse, closing, and the open's own statuses.
#include <gtest/gtest.h>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/polyline.h"
#include "frame/TypedOpenGuard.h"

namespace {

// Opens entities of the fixture's own database through TQzAcDbOpenAcTion and reads the database's
// count of open objects to see whether each open was matched by a close. Append supplies closed
// entities, so whatever the count shows later comes from the guard or from an object that the test
// itself holds open.
class OpenGuardTest : public ::testing::Test {
 protected:
  AcDbObjectId Append(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(db.appendToModelSpace(id, entity), Acad::eOk);
    // A newly appended entity is still open for write; left so, it would block the guard's open
    // and spoil the counts.
    entity->close();
    return id;
  }
  AcDbObjectId AppendLine() { return Append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0))); }
  AcDbObjectId AppendPolyline() {
    auto* pl = new AcDbPolyline();
    pl->addVertexAt(0, AcGePoint2d(0, 0));
    pl->addVertexAt(1, AcGePoint2d(100, 0));
    return Append(pl);
  }
  AcDbDatabase db;
};

TEST_F(OpenGuardTest, ObjectOfAnotherClassGives46AndLeavesNothingOpen) {
  const AcDbObjectId line = AppendLine();
  TQzAcDbOpenAcTion<AcDbPolyline> guard;
  // A made-up pointer that is never dereferenced. It shows that a refused open leaves the caller's
  // variable untouched, which a null start could not tell from being set to null.
  AcDbPolyline* sentinel = reinterpret_cast<AcDbPolyline*>(0x1);
  AcDbPolyline* pl = sentinel;
  EXPECT_EQ(guard.OpenObject(pl, line, AcDb::kForRead, false, L"", 0), Acad::eNotThatKindOfClass);
  EXPECT_EQ(pl, sentinel);
  EXPECT_EQ(db.countOpenObjects(), 0);
}

TEST_F(OpenGuardTest, DerivedClassOpensThroughItsBaseGuard) {
  const AcDbObjectId line = AppendLine();
  TQzAcDbOpenAcTion<AcDbCurve> guard;
  AcDbCurve* curve = nullptr;
  ASSERT_EQ(guard.OpenObject(curve, line, AcDb::kForRead, false, L"", 0), Acad::eOk);
  // isA gives the object's real class, so the line has stayed a line behind the base class
  // pointer.
  EXPECT_EQ(curve->isA(), AcDbLine::desc());
}

TEST_F(OpenGuardTest, ReadThenWriteThroughOneGuard) {
  const AcDbObjectId id = AppendPolyline();
  TQzAcDbOpenAcTion<AcDbPolyline> guard;
  AcDbPolyline* pl = nullptr;
  ASSERT_EQ(guard.OpenObject(pl, id, AcDb::kForRead, false, L"", 0), Acad::eOk);
  // The guard has to let go of its read access first, since an object open for read refuses a
  // write open with eWasOpenedForRead. The count of 1 below confirms that only one open remains.
  ASSERT_EQ(guard.OpenObject(pl, id, AcDb::kForWrite, false, L"", 0), Acad::eOk);
  EXPECT_EQ(pl->addVertexAt(2, AcGePoint2d(100, 100)), Acad::eOk);
  EXPECT_EQ(db.countOpenObjects(), 1);
  guard.CloseAction();
  EXPECT_EQ(db.countOpenObjects(), 0);
}

TEST_F(OpenGuardTest, CloseActionIsHarmlessWhenNothingIsOpen) {
  const AcDbObjectId id = AppendPolyline();
  {
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    // Nothing has been opened yet, so this close has nothing to act on.
    guard.CloseAction();
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(guard.OpenObject(pl, id, AcDb::kForWrite, false, L"", 0), Acad::eOk);
    guard.CloseAction();
    // The second close in a row must not touch the object again, and neither must the destructor
    // that follows.
    guard.CloseAction();
  }
  EXPECT_EQ(db.countOpenObjects(), 0);
  // The object was closed exactly once: it opens for write again.
  TQzAcDbOpenAcTion<AcDbPolyline> again;
  AcDbPolyline* pl = nullptr;
  EXPECT_EQ(again.OpenObject(pl, id, AcDb::kForWrite, false, L"", 0), Acad::eOk);
}

TEST_F(OpenGuardTest, ScopeEndClosesTheObject) {
  const AcDbObjectId id = AppendPolyline();
  {
    // CloseAction is left out on purpose: the destructor alone has to close the object.
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* pl = nullptr;
    ASSERT_EQ(guard.OpenObject(pl, id, AcDb::kForWrite, false, L"", 0), Acad::eOk);
  }
  EXPECT_EQ(db.countOpenObjects(), 0);
}

TEST_F(OpenGuardTest, IdsTheOpenRefusesGiveItsOwnStatus) {
  const AcDbObjectId erased = AppendPolyline();
  {
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), Acad::eOk);
    // Erasing only marks the object; its id remains and can still be passed to an open, which then
    // answers eWasErased.
    obj->erase();
    obj->close();
  }
  const AcDbObjectId reading = AppendPolyline();
  AcDbObject* reader = nullptr;
  // Held open through the whole loop, because the third case needs a reader in the way of its
  // write open.
  ASSERT_EQ(acdbOpenObject(reader, reading, AcDb::kForRead), Acad::eOk);

  struct Case {
    const char* what;
    AcDbObjectId id;
    AcDb::OpenMode mode;
    Acad::ErrorStatus status;
  };
  for (const Case& c : {Case{"null id", AcDbObjectId::kNull, AcDb::kForRead, Acad::eNullObjectId},
                        Case{"erased", erased, AcDb::kForRead, Acad::eWasErased},
                        Case{"open for read elsewhere", reading, AcDb::kForWrite, Acad::eWasOpenedForRead}}) {
    SCOPED_TRACE(c.what);
    TQzAcDbOpenAcTion<AcDbPolyline> guard;
    AcDbPolyline* pl = nullptr;
    EXPECT_EQ(guard.OpenObject(pl, c.id, c.mode, false, L"", 0), c.status);
    EXPECT_EQ(pl, nullptr);
  }
  // The reader is the test's own and must be closed before the count; 0 then shows that the three
  // refused opens left nothing behind.
  reader->close();
  EXPECT_EQ(db.countOpenObjects(), 0);
}

}  // namespace
