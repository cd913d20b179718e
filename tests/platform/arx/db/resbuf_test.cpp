// Result-buffer lists: building with each value kind and both terminators, refusing an
// unknown type, copying.
#include <gtest/gtest.h>

#include "arx/acad.h"
#include "mfc/cstring.h"

namespace {

// Checks how result-buffer lists are built, measured, copied and compared, and how a group code
// decides the kind of value. The first test walks one list node by node through rbnext, in the
// order of the arguments, so a new item in the list needs its own step in the walk.
TEST(Resbuf, BuildListTakesEachKindAndStopsAtEitherTerminator) {
  ads_point p = {1, 2, 3};
  ads_name n = {11, 22};
  resbuf* rb = acutBuildList(-4, L"<or", RTDXF0, L"LINE", RTSHORT, 7, RTREAL, 2.5, RTPOINT, p, RTENAME, n,
                             RTLONG, 70000, 1071, 12, -4, L"or>", RTNONE);
  ASSERT_NE(rb, nullptr);
  // Nine pairs of type and value; the closing RTNONE is not counted.
  EXPECT_EQ(acutRbLength(rb), 9);
  const resbuf* r = rb;
  EXPECT_EQ(std::wstring(r->resval.rstring), L"<or");
  r = r->rbnext;
  // Group code 0 has to be written as RTDXF0, because a plain 0 ends the list.
  EXPECT_EQ(r->restype, 5020);
  EXPECT_EQ(std::wstring(r->resval.rstring), L"LINE");
  r = r->rbnext;
  EXPECT_EQ(r->resval.rint, 7);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rreal, 2.5);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rpoint[2], 3);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rlname[1], 22);
  r = r->rbnext;
  // 70000 is too large for 16 bits, so a value cut to a short would show here.
  EXPECT_EQ(r->resval.rlong, 70000);
  r = r->rbnext;
  EXPECT_EQ(r->resval.rlong, 12);

  resbuf* copy = acutRbCopy(rb);
  EXPECT_TRUE(acutRbEqual(copy, rb));
  // The copy has nodes of its own, so each list is released once.
  acutRelRb(copy);
  acutRelRb(rb);

  resbuf* zeroEnded = acutBuildList(RTSTR, L"a", 0);
  EXPECT_EQ(acutRbLength(zeroEnded), 1);
  acutRelRb(zeroEnded);
}

TEST(Resbuf, UnknownTypeBuildsNothing) {
  // The valid string in front does not survive: one unknown type gives null, not a shorter list.
  EXPECT_EQ(acutBuildList(RTSTR, L"a", 12345, 1, 0), nullptr);
  EXPECT_EQ(acutBuildList(0), nullptr);
}

TEST(Resbuf, KindsFollowTheGroupCodeRanges) {
  struct Case {
    int code;
    AcRbKind kind;
  };
  // Neighbouring codes can differ: 1071 is a 32-bit integer while 1072 is unknown.
  const Case cases[] = {{0, AcRbKind::kString},    {8, AcRbKind::kString},  {10, AcRbKind::kPoint},
                        {40, AcRbKind::kReal},     {62, AcRbKind::kInt16},  {90, AcRbKind::kInt32},
                        {160, AcRbKind::kInt64},   {210, AcRbKind::kPoint}, {290, AcRbKind::kInt16},
                        {310, AcRbKind::kBinary},  {330, AcRbKind::kName},  {360, AcRbKind::kName},
                        {1000, AcRbKind::kString}, {1005, AcRbKind::kString}, {1010, AcRbKind::kPoint},
                        {1040, AcRbKind::kReal},   {1070, AcRbKind::kInt16}, {1071, AcRbKind::kInt32},
                        {1072, AcRbKind::kUnknown}, {19, AcRbKind::kUnknown}, {RTSHORT, AcRbKind::kInt16},
                        {RTNONE, AcRbKind::kNone}};
  for (const Case& c : cases) EXPECT_EQ(acutRbKind(c.code), c.kind) << c.code;
}

}  // namespace
