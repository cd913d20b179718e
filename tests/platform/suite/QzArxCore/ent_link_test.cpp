// Handles as text resolve back to the live object only; removing one application's extended data
// leaves the others.
#include "suite/QzArxCore/ent_link.h"

#include "arx/db/curves.h"
#include "arx/db/resbuf.h"
#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzRebarProject/geo_opr.h"

namespace {

using interact_test::InteractTest;

// Takes entity ids to handle text and back, and strips extended data one application at a time.
// The forward path is id to text, text to handle, then handle and drawing to id; Str2Id does the
// last two in one call. In the refusals checked, the status forms return 0 and leave the output
// alone, while Str2Id gives a null id.
class EntLinkTest : public InteractTest {};

TEST_F(EntLinkTest, HandleTextRoundTripsToTheLiveObjectOnly) {
  const AcDbObjectId line = Line(0, 0, 100, 0), gone = Line(0, 0, 0, 100);
  const CString text = QzFun::cad::Handle2Str(line);
  EXPECT_EQ(text, line.handle().text());
  AcDbHandle handle;
  ASSERT_EQ(QzFun::cad::Str2Handle(text, handle), 1);
  AcDbObjectId back;
  ASSERT_EQ(QzFun::cad::Handle2Id(QzFun::ent::GetDbFromId(line), handle, back), 1);
  EXPECT_EQ(back, line);

  ASSERT_EQ(QzFun::ent::Erase(gone), 1);
  // Starts as a valid id so that the check after the three failed lookups can tell an untouched
  // output from a cleared one.
  AcDbObjectId untouched = line;
  EXPECT_EQ(QzFun::cad::Handle2Id(&db, gone.handle(), untouched), 0) << "an erased object names nothing";
  // The seed is the next handle the drawing will give out, so no object holds it yet.
  EXPECT_EQ(QzFun::cad::Handle2Id(&db, db.handseed(), untouched), 0) << "a handle nothing holds";
  EXPECT_EQ(QzFun::cad::Handle2Id(nullptr, handle, untouched), 0);
  EXPECT_EQ(untouched, line);

  // The same in one step, in the working drawing unless a drawing is named.
  EXPECT_EQ(QzFun::cad::Str2Id(text), line);
  EXPECT_EQ(QzFun::cad::Str2Id(text, &db), line);
  EXPECT_TRUE(QzFun::cad::Str2Id(QzFun::cad::Handle2Str(gone)).isNull());
  EXPECT_TRUE(QzFun::cad::Str2Id(L"2G").isNull());
}

TEST_F(EntLinkTest, TextThatIsNoHandleIsRefused) {
  // Refused in turn: no digits, zero, a letter beyond F, a space inside, and 17 hex digits, one
  // more than the 16 that fit in 64 bits.
  for (const wchar_t* text : {L"", L"0", L"2G", L"12 34", L"11112222333344445"}) {
    SCOPED_TRACE(WideToUtf8(text));
    // 7 is a marker: it must still be there after the refusal.
    AcDbHandle handle(7);
    EXPECT_EQ(QzFun::cad::Str2Handle(CString(text), handle), 0);
    EXPECT_EQ(handle, AcDbHandle(7));
  }
  EXPECT_TRUE(QzFun::cad::Handle2Str(AcDbObjectId()).IsEmpty());
  EXPECT_EQ(QzFun::ent::GetDbFromId(AcDbObjectId()), nullptr);
}

TEST_F(EntLinkTest, RemovingOneApplicationsDataKeepsTheOthers) {
  const AcDbObjectId line = Line(0, 0, 100, 0);
  CQZGeoOpr* geo = CQZGeoOpr::Instance();
  // Both sets hang on the same line, so removing too much would lose WELL's text "30".
  ASSERT_EQ(geo->AppendAppName(line, L"BANHOLE", 1, -1, L"2F"), 1);
  ASSERT_EQ(geo->AppendAppName(line, L"WELL", 3, 4, L"30"), 1);

  EXPECT_EQ(QzFun::dat::RemoveXdata(line, L"BANHOLE"), 1);
  int a = 0, b = 0;
  CString text;
  EXPECT_EQ(geo->GetSimpleInfo(line, L"BANHOLE", a, b, text), 0);
  ASSERT_EQ(geo->GetSimpleInfo(line, L"WELL", a, b, text), 1);
  EXPECT_EQ(text, CString(L"30"));
  EXPECT_EQ(QzFun::dat::RemoveXdata(line, L"BANHOLE"), 0) << "nothing left to remove";
  EXPECT_EQ(QzFun::dat::RemoveXdata(line, L"NEVERREGISTERED"), 0);
  EXPECT_EQ(QzFun::dat::RemoveXdata(AcDbObjectId(), L"WELL"), 0);
}

}  // namespace
