// The script grammar: what each line form reads as, and the line number and reason of a refusal.
#include "script.h"

#include <gtest/gtest.h>

#include "mfc/cstring.h"

namespace cadhost {
namespace {

struct GoodLine {
  const char* text;
  AcEdAnswer::Kind kind;
};

TEST(ScriptLine, AnswerFormsReadAsWritten) {
  const GoodLine cases[] = {
      {"", AcEdAnswer::kEnter},
      {"   ", AcEdAnswer::kEnter},
      {"*cancel*", AcEdAnswer::kCancel},
      {"*CANCEL*", AcEdAnswer::kCancel},
      {"DRAW_BAN_RECT", AcEdAnswer::kWord},
      {"I-坡度", AcEdAnswer::kWord},
      {"W", AcEdAnswer::kWord},
      {"12.5", AcEdAnswer::kNumber},
      {"-.5e3", AcEdAnswer::kNumber},
      {".5", AcEdAnswer::kNumber},
      {"inf", AcEdAnswer::kWord},
      {"100,200", AcEdAnswer::kPoint},
      {"1,2,3", AcEdAnswer::kPoint},
      {"\"two words\"", AcEdAnswer::kText},
      {"@2F", AcEdAnswer::kPick},
      {"@2f 10,20", AcEdAnswer::kPick},
      {"@2F @30 5,5 @31", AcEdAnswer::kPick},
      {"w 0,0 10,10", AcEdAnswer::kWindow},
      {"C 0,0 10,10", AcEdAnswer::kCrossing},
  };
  for (const auto& c : cases) {
    ScriptLine line;
    bool skip = true;
    std::wstring error;
    ASSERT_TRUE(ParseScriptLine(Utf8ToWide(c.text), 7, line, skip, error)) << c.text << ": " << WideToUtf8(error);
    EXPECT_FALSE(skip) << c.text;
    EXPECT_FALSE(line.isDirective) << c.text;
    EXPECT_EQ(line.answer.kind, c.kind) << c.text;
    EXPECT_EQ(line.answer.line, 7) << c.text;
  }
}

TEST(ScriptLine, ValuesOfPointsPicksAndWindows) {
  ScriptLine line;
  bool skip = false;
  std::wstring error;
  ASSERT_TRUE(ParseScriptLine(L"1.5,-2", 1, line, skip, error));
  EXPECT_DOUBLE_EQ(line.answer.point[0], 1.5);
  EXPECT_DOUBLE_EQ(line.answer.point[1], -2.0);
  EXPECT_DOUBLE_EQ(line.answer.point[2], 0.0);
  EXPECT_FALSE(line.answer.point3d);

  ASSERT_TRUE(ParseScriptLine(L"@2f 10,20 @3A", 1, line, skip, error));
  ASSERT_EQ(line.answer.picks.size(), 2u);
  EXPECT_EQ(line.answer.picks[0].handle, L"2F");
  EXPECT_TRUE(line.answer.picks[0].hasPoint);
  EXPECT_DOUBLE_EQ(line.answer.picks[0].point[1], 20.0);
  EXPECT_EQ(line.answer.picks[1].handle, L"3A");
  EXPECT_FALSE(line.answer.picks[1].hasPoint);

  ASSERT_TRUE(ParseScriptLine(L"C 5,6 -1,-2", 1, line, skip, error));
  EXPECT_DOUBLE_EQ(line.answer.point[0], 5.0);
  EXPECT_DOUBLE_EQ(line.answer.corner[1], -2.0);

  ASSERT_TRUE(ParseScriptLine(L"\"a \"quoted\" text\"", 1, line, skip, error));
  EXPECT_EQ(line.answer.text, L"a \"quoted\" text");
}

TEST(ScriptLine, Directives) {
  ScriptLine line;
  bool skip = false;
  std::wstring error;
  ASSERT_TRUE(ParseScriptLine(L".component 12", 1, line, skip, error));
  EXPECT_TRUE(line.isDirective);
  EXPECT_EQ(line.directive.kind, Directive::kComponent);
  EXPECT_EQ(line.directive.id, 12);
  ASSERT_TRUE(ParseScriptLine(L".floor -1", 1, line, skip, error));
  EXPECT_EQ(line.directive.id, -1);
  ASSERT_TRUE(ParseScriptLine(L".view 10,0 0,20", 1, line, skip, error));
  EXPECT_DOUBLE_EQ(line.directive.p2[1], 20.0);
  ASSERT_TRUE(ParseScriptLine(L".open \"a b.dxf\"", 1, line, skip, error));
  EXPECT_EQ(line.directive.path, L"a b.dxf");
  ASSERT_TRUE(ParseScriptLine(L".box YES", 1, line, skip, error));
  EXPECT_EQ(line.directive.box, L"yes");
  ASSERT_TRUE(ParseScriptLine(L".pickfirst @2F @30", 1, line, skip, error));
  EXPECT_EQ(line.directive.handles, (std::vector<std::wstring>{L"2F", L"30"}));
  ASSERT_TRUE(ParseScriptLine(L"  ; a comment", 1, line, skip, error));
  EXPECT_TRUE(skip);
}

struct BadScript {
  const char* text;
  int line;
  const char* reason;  // a part of the message
};

TEST(Script, MalformedLineIsRefusedWithItsNumber) {
  const BadScript cases[] = {
      {"1,2,3,4", 1, "not a point"},
      {"LINE\n10,abc", 2, "not a point"},
      {"@XYZ", 1, "not a pick"},
      {"@2F 1,q", 1, "not a pick point"},
      {"W 1,2", 1, "two corners"},
      {"two words", 1, "more than one answer"},
      {"\"unclosed", 1, "closing quote"},
      {"; comment\n\n.view 1,2", 3, ".view needs two corners"},
      {".view 0,0 0,5", 1, "width and height"},
      {".box maybe", 1, ".box needs one answer"},
      {".component x", 1, "integer id"},
      {".component -2", 1, "not an id"},
      {".open", 1, "needs a file name"},
      {".pickfirst 1,2", 1, "handles only"},
      {".zoom 1", 1, "unknown directive"},
      {"A\nB\n\xff\xfe", 3, "UTF-8"},
  };
  for (const auto& c : cases) {
    Script script;
    ScriptError error;
    EXPECT_FALSE(script.parse(c.text, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(WideToUtf8(error.message).find(c.reason), std::string::npos)
        << c.text << " -> " << WideToUtf8(error.message);
    EXPECT_TRUE(script.lines().empty()) << "a refused script keeps no lines: " << c.text;
  }
}

TEST(Script, CommentsAreDroppedAndLineNumbersKept) {
  Script script;
  ScriptError error;
  ASSERT_TRUE(script.parse("\xEF\xBB\xBF; heading\r\nLINE\r\n0,0\r\n\r\n; end\r\n", error));
  ASSERT_EQ(script.lines().size(), 3u);
  EXPECT_EQ(script.lines()[0].number, 2);
  EXPECT_EQ(script.lines()[0].answer.text, L"LINE");
  EXPECT_EQ(script.lines()[1].number, 3);
  EXPECT_EQ(script.lines()[2].number, 4);
  EXPECT_EQ(script.lines()[2].answer.kind, AcEdAnswer::kEnter);
}

}  // namespace
}  // namespace cadhost
