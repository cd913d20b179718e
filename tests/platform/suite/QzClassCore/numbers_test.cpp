// The suite's number text as elevations are shown, and its tolerant comparison.
#include "suite/QzClassCore/numbers.h"

#include <gtest/gtest.h>

namespace {

// Pins down how numbers turn into text and how text and numbers are judged. Rows of value, decimal
// count and expected text feed SimpleStr, and the later tests pass literals to CStr, CompareDbl
// and IsNumeric. The tests share no state, so they can run in any order.
struct TextCase {
  double value;
  int decimals;
  const wchar_t* text;
};

// Rounding comes before the zeros are dropped: -0.0001 at 3 decimals must end as "0" with no minus
// sign, while 100 at 0 decimals keeps its zeros because they stand before the point.
TEST(SimpleStr, DropsTrailingZerosAndPoint) {
  const TextCase cases[] = {
      {3.6, 3, L"3.6"},        {2.0, 3, L"2"},          {-1500.0, 3, L"-1500"}, {100.0, 0, L"100"},
      {0.12349, 3, L"0.123"},  {0.12351, 3, L"0.124"},    {-0.0001, 3, L"0"},     {1234.5678, 2, L"1234.57"},
      {0.0, 3, L"0"},          {-2.5, 1, L"-2.5"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(qzcommon::SimpleStr(c.value, c.decimals), CString(c.text)) << c.value << " / " << c.decimals;
}

TEST(SimpleStr, TidiesNumberTextAndLeavesOtherText) {
  EXPECT_EQ(qzcommon::SimpleStr(CString(L" 3.500 ")), CString(L"3.5"));
  EXPECT_EQ(qzcommon::SimpleStr(CString(L"100")), CString(L"100"));
  EXPECT_EQ(qzcommon::SimpleStr(CString(L"室外地坪")), CString(L"室外地坪"));
  // CStr keeps its trailing zeros when given a decimal count, where SimpleStr would give "2".
  EXPECT_EQ(qzcommon::CStr(2.0, 3), CString(L"2.000"));
  EXPECT_EQ(qzcommon::CStr(3600.25), CString(L"3600.25"));
}

// The result is 0 within the tolerance, otherwise the sign of first minus second. The default
// tolerance lies between 1e-9 and 0.0001.
TEST(CompareDbl, EqualWithinTheTolerance) {
  EXPECT_EQ(qzcommon::CompareDbl(100.0, 100.0 + 1e-9), 0);
  EXPECT_EQ(qzcommon::CompareDbl(100.0001, 100.0), 1);
  EXPECT_EQ(qzcommon::CompareDbl(99.0, 100.0), -1);
  EXPECT_EQ(qzcommon::CompareDbl(9.5, 10.0, 1.0), 0);
}

TEST(IsNumeric, OnlyAWholeDecimalNumberWithBlanksAround) {
  struct Case {
    const wchar_t* text;
    bool numeric;
  };
  const Case cases[] = {
      {L"-1000", true}, {L" 12.5 ", true}, {L"+3", true},      {L".5", true},      {L"5.", true},
      {L"", false},     {L"-", false},     {L".", false},      {L"12abc", false},  {L"1,000", false},
      {L"- 5", false},  {L"1.2.3", false}, {L"室外地坪", false}, {L"3 4", false},
  };
  for (const Case& c : cases) EXPECT_EQ(qzcommon::IsNumeric(CString(c.text)), c.numeric) << CString(c.text).ToUtf8();
}

}  // namespace
