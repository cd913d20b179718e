// Handles as text both ways, handle lookup, handles never given twice, and the model-space
// order of entities through erase and unerase.
#include "platform/arx/db/db_fixture.h"

namespace {

TEST(Handle, TextBothWays) {
  struct Case {
    const ACHAR* text;
    Adesk::UInt64 value;
    const ACHAR* back;
  };
  // The text read back is in its shortest upper-case form: 2f returns as 2F and 000A as A, while
  // zero keeps one digit. Sixteen F digits fill all 64 bits and are the largest value accepted.
  const Case cases[] = {
      {L"2F", 0x2F, L"2F"},
      {L"2f", 0x2F, L"2F"},
      {L"0", 0, L"0"},
      {L"000A", 0xA, L"A"},
      {L"FFFFFFFFFFFFFFFF", ~0ull, L"FFFFFFFFFFFFFFFF"},
  };
  for (const Case& c : cases) {
    AcDbHandle h;
    ASSERT_TRUE(AcDbHandle::fromText(c.text, h)) << WideToUtf8(c.text);
    EXPECT_EQ(h.value(), c.value);
    EXPECT_EQ(h.text(), CString(c.back));
    EXPECT_EQ(AcDbHandle(c.text), h);
  }
}

TEST(Handle, BadTextIsRefused) {
  // In turn: nothing, a letter past F, a space before and after, a prefix, a sign, a value that
  // needs more than 64 bits, and full-width characters that look like 2F.
  const ACHAR* bad[] = {L"", L"2G", L" 2F", L"2F ", L"0x2F", L"-1", L"1FFFFFFFFFFFFFFFF", L"２Ｆ"};
  for (const ACHAR* text : bad) {
    // The handle starts from a value other than zero, so that a refusal which reset it would be
    // seen. The constructor has no way to report bad text and gives a null handle.
    AcDbHandle h(0x55);
    EXPECT_FALSE(AcDbHandle::fromText(text, h)) << WideToUtf8(text);
    EXPECT_EQ(h.value(), 0x55u) << "a refused text must leave the handle alone";
    EXPECT_TRUE(AcDbHandle(text).isNull());
  }
  AcDbHandle h;
  EXPECT_FALSE(AcDbHandle::fromText(nullptr, h));
}

TEST(Handle, BufferTooSmallGivesEmptyText) {
  // Four digits and the terminator need 5 places, so 0x1234 does not fit in 3, while 0x12 needs
  // exactly 3. The x filling proves that the empty text was really written.
  ACHAR buf[3] = {L'x', L'x', L'x'};
  EXPECT_FALSE(AcDbHandle(0x1234).getIntoAsciiBuffer(buf, 3));
  EXPECT_EQ(buf[0], L'\0');
  EXPECT_TRUE(AcDbHandle(0x12).getIntoAsciiBuffer(buf, 3));
  EXPECT_EQ(std::wstring(buf), L"12");
}

TEST_F(DbTest, HandleFindsTheObjectUntilItIsErased) {
  AcDbObjectId id = addLine(0, 0, 1, 0);
  AcDbObjectId found;
  ASSERT_EQ(db.getAcDbObjectId(found, false, id.handle()), Acad::eOk);
  EXPECT_EQ(found, id);
  EXPECT_EQ(AcDbHandle(id.handle().text().GetString()), id.handle());

  // The temporary pointer closes the line at the end of this statement, before the lookups below.
  AcDbObjectPointer<AcDbEntity>(id, AcDb::kForWrite)->erase();
  AcDbObjectId again;
  // An erased object, a handle with no object and a null handle give three different errors, so a
  // caller can tell them apart.
  EXPECT_EQ(db.getAcDbObjectId(again, false, id.handle()), Acad::eWasErased);
  EXPECT_TRUE(again.isNull());
  EXPECT_EQ(db.getAcDbObjectId(again, false, AcDbHandle(0xFFFFFF)), Acad::eKeyNotFound);
  EXPECT_EQ(db.getAcDbObjectId(again, false, AcDbHandle()), Acad::eNullHandle);
}

TEST_F(DbTest, HandlesAreNeverGivenTwice) {
  AcDbObjectId a = addLine(0, 0, 1, 0);
  AcDbObjectPointer<AcDbEntity>(a, AcDb::kForWrite)->erase();
  // An erased line keeps its handle, because it may be unerased later. The next line must get a
  // higher one.
  AcDbObjectId b = addLine(0, 0, 2, 0);
  EXPECT_GT(b.handle(), a.handle());
  EXPECT_GT(db.handseed(), b.handle());
  // The seed is the next handle to be given, so it cannot be set to one already in use. Jumping
  // ahead by 100 is allowed, and the next line gets exactly that handle.
  EXPECT_EQ(db.setHandseed(b.handle()), Acad::eHandleInUse);
  AcDbHandle seed = db.handseed() + 100;
  EXPECT_EQ(db.setHandseed(seed), Acad::eOk);
  EXPECT_EQ(addLine(0, 0, 3, 0).handle(), seed);
}

TEST_F(DbTest, ModelSpaceKeepsCreationOrderThroughEraseAndUnerase) {
  AcDbObjectId ids[3] = {addLine(0, 0, 1, 0), addLine(0, 0, 2, 0), addLine(0, 0, 3, 0)};
  {
    AcDbObjectPointer<AcDbEntity> mid(ids[1], AcDb::kForWrite);
    ASSERT_EQ(mid->erase(), Acad::eOk);
  }
  AcDbObjectIdArray live;
  db.modelSpaceIds(live);
  ASSERT_EQ(live.length(), 2);
  EXPECT_EQ(live[0], ids[0]);
  EXPECT_EQ(live[1], ids[2]);

  // The iterator skips the erased one unless asked.
  AcDbBlockTableRecord* ms = nullptr;
  ASSERT_EQ(acdbOpenObject(ms, db.modelSpaceId(), AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  // The false here and the one in step() both ask for erased entities too: the first applies to
  // the starting position, the second to each move.
  ms->newIterator(it, true, false);
  int all = 0;
  for (; !it->done(); it->step(true, false)) ++all;
  delete it;
  ms->close();
  EXPECT_EQ(all, 3);

  {
    // The last argument allows an erased object to be opened. Without it the open would give
    // eWasErased.
    AcDbObjectPointer<AcDbEntity> mid(ids[1], AcDb::kForWrite, true);
    ASSERT_EQ(mid->erase(false), Acad::eOk);
  }
  db.modelSpaceIds(live);
  ASSERT_EQ(live.length(), 3);
  // The unerased line returns to its old place in the middle and is not added at the end.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(live[i], ids[i]);
}

TEST_F(DbTest, IdsOrderAndHashByDatabaseThenCreation) {
  AcDbObjectId a = addLine(0, 0, 1, 0), b = addLine(0, 0, 2, 0);
  EXPECT_LT(a, b);
  EXPECT_NE(std::hash<AcDbObjectId>()(a), std::hash<AcDbObjectId>()(b));
  AcDbObjectId copy;
  // An old id is a plain number that can be turned back into the id. A number that belongs to no
  // object gives a null id.
  copy.setFromOldId(a.asOldId());
  EXPECT_EQ(copy, a);
  EXPECT_TRUE(AcDbObjectId().setFromOldId(0x7777).isNull());
}

TEST_F(DbTest, DrawingSkeletonCannotBeErased) {
  const AcDbObjectId fixed[] = {db.modelSpaceId(), db.layerZero(), db.layerTableId()};
  for (const AcDbObjectId& id : fixed) {
    // The objects are opened for write, so the refusal comes from erase() itself and not from the
    // open mode.
    AcDbObjectPointer<AcDbObject> obj(id, AcDb::kForWrite);
    ASSERT_EQ(obj.openStatus(), Acad::eOk);
    EXPECT_EQ(obj->erase(), Acad::eCannotBeErased);
  }
}

}  // namespace
