// The wide runtime's number parsing: a leading number is read, anything else gives 0.
#include <gtest/gtest.h>

#include "win/wide_crt.h"

TEST(WideCrt, LeadingNumbers) {
  struct Case {
    const wchar_t* text;
    double real;
    int whole;
  };
  // The two parsers stop at different places: in "1e3" the real one reads the exponent and gives
  // 1000, while the whole one stops at the e and gives 1. Whole numbers out of range are held at
  // INT_MAX or INT_MIN.
  const Case cases[] = {
      {L"120", 120.0, 120},         {L" -2100.5mm", -2100.5, -2100}, {L"1e3", 1000.0, 1},
      {L"abc", 0.0, 0},             {L"", 0.0, 0},                   {nullptr, 0.0, 0},
      {L"99999999999", 99999999999.0, INT_MAX}, {L"-99999999999", -99999999999.0, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(_wtof(c.text), c.real) << (c.text ? c.text : L"(null)");
    EXPECT_EQ(_wtoi(c.text), c.whole) << (c.text ? c.text : L"(null)");
  }
  EXPECT_EQ(_wcsicmp(L"QzAcBan", L"QZACBAN"), 0);
  // A text that is the beginning of a longer one sorts before it.
  EXPECT_LT(_wcsicmp(L"a", L"ab"), 0);
}
