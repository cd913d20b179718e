// Splitting the suite's list texts, and the "name\\value;" lists with escaped fields.
#include <gtest/gtest.h>

#include <cwchar>
#include <utility>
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

// Names and values holding the separators or the escape character come back as they went in;
// items that are not one name and one value are left out.
TEST(SuiteServices, NameValueListsKeepFieldsThatHoldSeparators) {
  struct Case {
    const wchar_t* text;  // null: the list is written from `items`
    std::vector<std::pair<CString, CString>> items;
  };
  const Case cases[] = {
      {nullptr, {{L"BD\\7", L"11"}, {L"洞;口", L"12"}, {L"a\\b\\c", L"13"}}},
      {nullptr, {{L"100%", L"14"}, {L"%5C", L"15"}, {L"\\", L"16"}, {L";", L"17"}, {L"", L"18"}}},
      {nullptr, {{L"垫层厚度", L"1\\2"}, {L"位置", L"底;侧"}}},
      // Written by hand: malformed items are dropped, a '%' that starts no escape is kept.
      {L"a\\1;b;c\\2\\3;;d\\4", {{L"a", L"1"}, {L"d", L"4"}}},
      {L"5%\\x;%3b\\%5c;%4\\%", {{L"5%", L"x"}, {L";", L"\\"}, {L"%4", L"%"}}},
  };
  for (const Case& c : cases) {
    CString text = c.text ? CString(c.text) : CString();
    if (!c.text)
      for (const auto& [name, value] : c.items)
        text += qzcommon::EscapeListField(name) + L"\\" + qzcommon::EscapeListField(value) + L";";
    std::vector<std::pair<CString, CString>> parsed;
    for (const qzcommon::NameValueItem& item : qzcommon::ParseNameValueList(text)) parsed.emplace_back(item.name, item.value);
    EXPECT_EQ(parsed, c.items) << text.ToUtf8();
  }
}

TEST(SuiteServices, IncreaseNameCountsOnTheTrailingNumber) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"WJX-1", L"WJX-2"}, {L"A09", L"A10"}, {L"B99", L"B100"}, {L"屋脊线", L"屋脊线1"},
      {L"2层", L"2层1"},     {L"9", L"10"},     {L"", L"1"},
      {L"X-99999999999999999999", L"X-100000000000000000000"},
  };
  for (const auto& [name, next] : cases) EXPECT_EQ(qzcommon::IncreaseName(name), CString(next)) << WideToUtf8(name);
}

}  // namespace
