// CString: the MSVC-style wide format, UTF-8 round trips, and the edge cases of slicing.
#include <gtest/gtest.h>

#include "mfc/cstring.h"

TEST(CString, FormatFollowsMsvcWideConventions) {
  CString s;
  s.Format(L"%s-%d", L"板", 7);
  EXPECT_EQ(s, L"板-7");
  s.Format(L"%S|%c|%.3f", "ab", L'洞', 1.5);
  EXPECT_EQ(s, L"ab|洞|1.500");
  s.Format(L"%I64d %%", static_cast<long long>(1) << 40);
  EXPECT_EQ(s, L"1099511627776 %");
  s.AppendFormat(L"%ls", L"x");
  EXPECT_EQ(s, L"1099511627776 %x");
}

TEST(CString, LongFormatGrowsTheBuffer) {
  std::wstring big(5000, L'y');
  CString s;
  s.Format(L"<%s>", big.c_str());
  EXPECT_EQ(s.GetLength(), 5002);
}

TEST(CString, Utf8RoundTrip) {
  const char* texts[] = {"", "abc", "QZ_现浇板", "\xF0\x9F\x98\x80 emoji"};
  for (const char* t : texts) EXPECT_EQ(WideToUtf8(Utf8ToWide(t)), t) << t;
  // A truncated sequence becomes a replacement character, not a read past the end.
  EXPECT_EQ(Utf8ToWide("a\xE7\x8E"), std::wstring(L"a\uFFFD\uFFFD"));
}

TEST(CString, SlicesClampOutOfRangeArguments) {
  CString s(L"abcdef");
  EXPECT_EQ(s.Left(99), L"abcdef");
  EXPECT_EQ(s.Right(-1), L"");
  EXPECT_EQ(s.Mid(4, 10), L"ef");
  EXPECT_EQ(s.Mid(10), L"");
  EXPECT_EQ(s.Find(L"cd"), 2);
  EXPECT_EQ(s.Find(L'z'), -1);
  EXPECT_EQ(s.ReverseFind(L'a'), 0);
}

TEST(CString, EditingMembers) {
  CString s(L"  a,b,,a  ");
  s.Trim();
  EXPECT_EQ(s, L"a,b,,a");
  EXPECT_EQ(s.Replace(L"a", L"xy"), 2);
  EXPECT_EQ(s, L"xy,b,,xy");
  EXPECT_EQ(s.Remove(L','), 3);
  EXPECT_EQ(s, L"xybxy");
  s.Delete(0, 2);
  s.Insert(1, L"--");
  EXPECT_EQ(s, L"b--xy");
  EXPECT_EQ(CString(L"Ab").CompareNoCase(L"aB"), 0);
  int pos = 0;
  CString list(L"1;;2;3");
  std::vector<CString> parts;
  for (CString t = list.Tokenize(L";", pos); pos != -1; t = list.Tokenize(L";", pos)) parts.push_back(t);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[2], L"3");
}
