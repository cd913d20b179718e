// Splitting the suite's list texts.
#include <gtest/gtest.h>

#include <cwchar>
#include <vector>

#include "suite/QzClassCore/string_list.h"

namespace {

std::vector<CString> Pieces(const CString& text, const CString& separator) {
  CStringArray parts;
  const int n = qzcommon::Split(text, separator, parts);
  std::vector<CString> out;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) out.push_back(parts[i]);
  EXPECT_EQ(n, static_cast<int>(out.size()));
  return out;
}

std::vector<CString> CharPieces(const CString& text, wchar_t separator) {
  CStringArray parts;
  const int n = QzMfc::Fun::SplitCString(text, parts, separator);
  std::vector<CString> out;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) out.push_back(parts[i]);
  EXPECT_EQ(n, static_cast<int>(out.size()));
  return out;
}

// Both splitters follow one rule.
TEST(SuiteServices, SplitKeepsInnerEmptyPiecesButNotTheOneAfterAFinalSeparator) {
  struct Case {
    const wchar_t* text;
    const wchar_t* separator;
    std::vector<CString> pieces;
  };
  const Case cases[] = {
      {L"", L";", {}},
      {L"a\\11;b\\12;", L";", {L"a\\11", L"b\\12"}},
      {L"a;;b", L";", {L"a", L"", L"b"}},
      {L"洞口\\7", L"\\", {L"洞口", L"7"}},
      {L"名称", L"\\", {L"名称"}},
      {L"x, y", L", ", {L"x", L"y"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Pieces(c.text, c.separator), c.pieces) << WideToUtf8(c.text);
    if (std::wcslen(c.separator) == 1) {
      EXPECT_EQ(CharPieces(c.text, c.separator[0]), c.pieces) << WideToUtf8(c.text);
    }
  }
}

}  // namespace
