// The script grammar: what each line form reads as, dialog blocks and their actions included, and
// the line number and reason of a refusal.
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
      {"*Error*", AcEdAnswer::kError},
      {"DRAW_BAN_RECT", AcEdAnswer::kWord},
      {"I-坡度", AcEdAnswer::kWord},
      {"W", AcEdAnswer::kWord},
      {"12.5", AcEdAnswer::kNumber},
      {"-.5e3", AcEdAnswer::kNumber},
      {".5", AcEdAnswer::kNumber},
      {"inf", AcEdAnswer::kWord},
      {"-1e9", AcEdAnswer::kNumber},  // the coordinate limit itself
      {"1e9,-1000000000", AcEdAnswer::kPoint},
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
    EXPECT_FALSE(line.isDirective()) << c.text;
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
  EXPECT_TRUE(line.isDirective());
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
      // Beyond the coordinate limit the drawing reader keeps to as well.
      {"LINE\n1e100,0", 2, "\"1e100,0\" is beyond the limit of 1e9"},
      {"1e308", 1, "beyond the limit"},
      {"1,2,1e400", 1, "beyond the limit"},
      {"@2F 1000000001,0", 1, "beyond the limit"},
      {"C 0,0 -2e9,5", 1, "\"-2e9,5\" is beyond the limit"},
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

struct ActionLine {
  const char* text;
  DialogAction::Kind kind;
  UINT control;
  int index;
  int column;
  int choice;
  const char* text_or_name;  // the quoted text, or the field name of vvclick
};

TEST(ScriptLine, DialogActionsReadAsWrittenAndDescribeBackTheSame) {
  const ActionLine cases[] = {
      {"click 1", DialogAction::kClick, 1, -1, -1, -1, ""},
      {"CLICK 243", DialogAction::kClick, 243, -1, -1, -1, ""},
      {"key enter", DialogAction::kEnter, 0, -1, -1, -1, ""},
      {"key ESC", DialogAction::kEscape, 0, -1, -1, -1, ""},
      {"text 250 \"-1800\"", DialogAction::kSetText, 250, -1, -1, -1, "-1800"},
      {"text 250 \"\"", DialogAction::kSetText, 250, -1, -1, -1, ""},
      {"text 250 \"a \"b\" c\"", DialogAction::kSetText, 250, -1, -1, -1, "a \"b\" c"},
      {"killfocus 250", DialogAction::kKillFocus, 250, -1, -1, -1, ""},
      {"select 204 2", DialogAction::kSelect, 204, 2, -1, -1, ""},
      {"select 204 \"按梁生成\"", DialogAction::kSelect, 204, -1, -1, -1, "按梁生成"},
      {"listclick 300 -1", DialogAction::kListClick, 300, -1, -1, -1, ""},
      {"tab 310 1", DialogAction::kTab, 310, 1, -1, -1, ""},
      {"cell 244 0 \"350\"", DialogAction::kGridEdit, 244, 0, -1, -1, "350"},
      {"cell 244 3 2 \"0.5\"", DialogAction::kGridEdit, 244, 3, 2, -1, "0.5"},
      {"choose 244 1 0", DialogAction::kGridChoose, 244, 1, -1, 0, ""},
      {"row 244 4", DialogAction::kGridRow, 244, 4, -1, -1, ""},
      {"vvset 230 H1 \"600\"", DialogAction::kViewSet, 230, -1, -1, -1, "600"},
      {"vvclick 230 H1", DialogAction::kViewClick, 230, -1, -1, -1, "H1"},
  };
  for (const auto& c : cases) {
    ScriptLine line;
    bool skip = false;
    std::wstring error;
    ASSERT_TRUE(ParseScriptLine(Utf8ToWide(c.text), 4, line, skip, error, true)) << c.text << ": " << WideToUtf8(error);
    ASSERT_EQ(line.kind, ScriptLine::kDialogAction) << c.text;
    const DialogAction& a = line.action;
    EXPECT_EQ(a.kind, c.kind) << c.text;
    EXPECT_EQ(a.control, c.control) << c.text;
    EXPECT_EQ(a.index, c.index) << c.text;
    EXPECT_EQ(a.column, c.column) << c.text;
    EXPECT_EQ(a.choice, c.choice) << c.text;
    EXPECT_EQ(WideToUtf8((c.kind == DialogAction::kViewClick ? a.name : a.text).str()), c.text_or_name) << c.text;
    EXPECT_EQ(a.line, 4) << c.text;
    // The transcript echoes what the line did in the same form (action words in lower case).
    ScriptLine again;
    ASSERT_TRUE(ParseScriptLine(a.Describe().str(), 4, again, skip, error, true)) << c.text;
    EXPECT_EQ(again.action.Describe(), a.Describe()) << c.text;
  }

  ScriptLine line;
  bool skip = false;
  std::wstring error;
  ASSERT_TRUE(ParseScriptLine(L"listclick 300 2 ADD", 1, line, skip, error, true));
  EXPECT_TRUE(line.action.add);
  ASSERT_TRUE(ParseScriptLine(L"listselect 300 0,2,5", 1, line, skip, error, true));
  EXPECT_EQ(line.action.items, (std::vector<int>{0, 2, 5}));
  ASSERT_TRUE(ParseScriptLine(L"listselect 300 -", 1, line, skip, error, true));
  EXPECT_TRUE(line.action.items.empty());
  // A lone action word outside a block stays a word: a command name or a keyword.
  ASSERT_TRUE(ParseScriptLine(L"tab", 1, line, skip, error, false));
  EXPECT_EQ(line.kind, ScriptLine::kAnswer);
  EXPECT_EQ(line.answer.kind, AcEdAnswer::kWord);
}

TEST(Script, DialogBlocksNestAndKnowTheirEnds) {
  Script script;
  ScriptError error;
  ASSERT_TRUE(script.parse("DRAW_BAN_AUTO\n.dialog 201\n; the nested one\n.dialog 227\n.show 244\nclick 1\n.end\n"
                           ".box ok\n100,200\nclick 1\n.end\n",
                           error))
      << WideToUtf8(error.message);
  const auto& l = script.lines();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[1].kind, ScriptLine::kDialogBegin);
  EXPECT_EQ(l[1].dialog, 201u);
  EXPECT_EQ(l[1].partner, 9u);
  EXPECT_EQ(l[2].dialog, 227u);
  EXPECT_EQ(l[2].partner, 5u);
  EXPECT_EQ(l[2].depth, 1);
  EXPECT_EQ(l[3].directive.kind, Directive::kShow);
  EXPECT_EQ(l[3].directive.id, 244);
  EXPECT_EQ(l[4].depth, 2);
  EXPECT_EQ(l[5].kind, ScriptLine::kDialogEnd);
  EXPECT_EQ(l[5].partner, 2u);
  EXPECT_EQ(l[5].dialog, 227u);
  EXPECT_EQ(l[6].directive.kind, Directive::kBox);
  EXPECT_EQ(l[7].answer.kind, AcEdAnswer::kPoint) << "answers keep their forms inside blocks";
  EXPECT_EQ(l[9].depth, 0);
}

TEST(Script, MalformedDialogBlocksAreRefusedBeforeAnythingRuns) {
  const BadScript cases[] = {
      {".dialog 201\nclick\n.end", 2, "click ID"},
      {".dialog 201\nclick 1 2\n.end", 2, "click ID"},
      {".dialog 201\nclick x\n.end", 2, "click ID"},
      {".dialog 201\nkey space\n.end", 2, "key enter or key esc"},
      {".dialog 201\ntext 250 abc\n.end", 2, "text ID \"TEXT\""},
      {".dialog 201\ntext 250 \"abc\n.end", 2, "closing quote"},
      {".dialog 201\ntext 250 \"a\" b\n.end", 2, "nothing may follow"},
      {".dialog 201\nselect 204 -1\n.end", 2, "select ID INDEX"},
      {".dialog 201\nselect 204 \"\"\n.end", 2, "by its index"},
      {".dialog 201\nlistclick 300 -2\n.end", 2, "listclick ID ITEM"},
      {".dialog 201\nlistclick 300 1 more\n.end", 2, "listclick ID ITEM"},
      {".dialog 201\nlistselect 300 1,,2\n.end", 2, "listselect"},
      {".dialog 201\ncell 244 0 1 2 \"x\"\n.end", 2, "cell ID ROW"},
      {".dialog 201\ncell 244 0\n.end", 2, "cell ID ROW"},
      {".dialog 201\nchoose 244 1\n.end", 2, "choose ID ROW CHOICE"},
      {".dialog 201\nvvclick 230 H1 \"x\"\n.end", 2, "vvclick ID NAME"},
      {".dialog 201\nclick 70000\n.end", 2, "click ID"},
      {".dialog\n.end", 1, "one dialog template id"},
      {".dialog 0\n.end", 1, "one dialog template id"},
      {".dialog 201 202\n.end", 1, "one dialog template id"},
      {".dialog 201\n.end now", 2, "nothing after it"},
      {"LINE\n.end", 2, "without a .dialog block"},
      {"A\n.dialog 201\n.dialog 227\n.end\n", 2, "dialog 201 has no .end"},
      {"A\n.dialog 201\n.dialog 227\n", 3, "dialog 227 has no .end"},
      {"click 1", 1, "outside a .dialog block"},
      {".show 244", 1, "outside a .dialog block"},
      {".pending", 1, "outside a .dialog block"},
      {".dialog 201\n.pending now\n.end", 2, ".pending takes nothing"},
      {".dialog 201\n.show x\n.end", 2, ".show takes a control id"},
      {".dialog 201\n.component 7\n.end", 2, "only .box"},
  };
  for (const auto& c : cases) {
    Script script;
    ScriptError error;
    EXPECT_FALSE(script.parse(c.text, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(WideToUtf8(error.message).find(c.reason), std::string::npos)
        << c.text << " -> " << WideToUtf8(error.message);
    EXPECT_TRUE(script.lines().empty()) << c.text;
  }
}

}  // namespace
}  // namespace cadhost
