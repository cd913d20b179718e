// The suite's number text as elevations are shown, and its tolerant comparison.
#include "suite/QzClassCore/numbers.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
  double value;
  int decimals;
  const wchar_t* text;
};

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
  EXPECT_EQ(qzcommon::CStr(2.0, 3), CString(L"2.000"));
  EXPECT_EQ(qzcommon::CStr(3600.25), CString(L"3600.25"));
}

TEST(CompareDbl, EqualWithinTheTolerance) {
  EXPECT_EQ(qzcommon::CompareDbl(100.0, 100.0 + 1e-9), 0);
  EXPECT_EQ(qzcommon::CompareDbl(100.0001, 100.0), 1);
  EXPECT_EQ(qzcommon::CompareDbl(99.0, 100.0), -1);
  EXPECT_EQ(qzcommon::CompareDbl(9.5, 10.0, 1.0), 0);
}

}  // namespace
