// Prompt answers from the script: forms each prompt takes, keywords, Enter and Esc, the host's
// re-asks, running out, the prompt budget, the transcript and message boxes.
#include <cmath>

#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "arx/ed/selection.h"
#include "editor_fixture.h"
#include "mfc/uidriver.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

using InputTest = EditorTest;

TEST_F(InputTest, PointPromptTakesPointsEnterAndEsc) {
  // A point without a third number gets z 0, and 1,2,3 sets z to 3. The empty line is Enter, which
  // gives RTNONE because no acedInitGet forbids it; *cancel* is Esc.
  Answers("10,20\n1,2,3\n\n*cancel*\n");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[0], 10.0);
  EXPECT_DOUBLE_EQ(p[1], 20.0);
  EXPECT_DOUBLE_EQ(p[2], 0.0);
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNORM);
  EXPECT_DOUBLE_EQ(p[2], 3.0);
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNONE);
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  EXPECT_TRUE(errors.empty());
}

TEST_F(InputTest, AFailedInputFailsThePromptThatTakesIt) {
  // The first three lines go to prompts that accept a failed input and return RTERROR without a
  // script error. The fourth meets the selection, which reports it and returns RTCAN.
  Answers("*error*\n*error*\n*error*\n*error*\n");
  ads_point p;
  double v = 0.0;
  ACHAR kw[8];
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTERROR);
  EXPECT_EQ(acedGetReal(L"\nV:", &v), RTERROR);
  acedInitGet(0, L"R");
  EXPECT_EQ(acedGetKword(L"\nK:", kw), RTERROR);
  EXPECT_TRUE(errors.empty());
  // A selection takes no such answer.
  ads_name ss;
  EXPECT_EQ(acedSSGet(nullptr, nullptr, nullptr, nullptr, ss), RTCAN);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(InputTest, WrongFormIsAScriptErrorAndStopsTheInput) {
  Answers("5\n10,20\n");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 1);
  EXPECT_NE(errors[0].message.find("a number"), std::string::npos) << errors[0].message;
  // The rest of the command sees Esc; the next line is not taken as a guess.
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  // Still one error: after the wrong form, later prompts get Esc without a further report.
  EXPECT_EQ(errors.size(), 1u);
}

struct KeywordCase {
  const wchar_t* list;
  const char* typed;
  const wchar_t* keyword;  // what acedGetInput gives; nullptr: refused and asked again
};

TEST_F(InputTest, KeywordsMatchWholeOrByTheirCapitals) {
  // An entry matches when typed whole or by its capitals, in either case: LT gives LType and x
  // gives eXit, but LTY is neither and is refused. The first match in the list wins, so r gives R
  // although r is listed too. Words after the underscore are what the call returns for the words
  // before it, in the same order: No gives N.
  const KeywordCase cases[] = {
      {L"I-坡度", "I", L"I-坡度"},        {L"I-坡度", "i", L"I-坡度"},
      {L"I-坡度", "I-坡度", L"I-坡度"},   {L"A-坡度角", "I", nullptr},
      {L"R R- r", "r", L"R"},            {L"R R- ", "R-", L"R-"},
      {L"F G P", "g", L"G"},             {L"LType eXit", "LT", L"LType"},
      {L"LType eXit", "x", L"eXit"},      {L"LType eXit", "LTY", nullptr},
      {L"Yes No _ Y N", "No", L"N"},
  };
  for (const auto& c : cases) {
    // The framework runs SetUp once per test, so each case calls it again for a fresh session. It
    // does not touch errors, which are cleared by hand.
    SetUp();
    errors.clear();
    // The 7 is there for the refused cases, where the prompt asks again and takes the next line.
    // When the keyword matches, it stays unread.
    Answers(std::string(c.typed) + "\n7\n");
    acedInitGet(0, c.list);
    double v = 0.0;
    int rc = acedGetReal(L"\nV:", &v);
    if (c.keyword) {
      EXPECT_EQ(rc, RTKWORD) << c.typed;
      ACHAR kw[64];
      // RTKWORD says only that a keyword was given; which one has to be fetched with this second
      // call.
      EXPECT_EQ(acedGetInput(kw), RTNORM);
      EXPECT_STREQ(kw, c.keyword) << c.typed;
    } else {
      // Refused as an option: the host says so and the next line answers.
      EXPECT_EQ(rc, RTNORM) << c.typed;
      EXPECT_DOUBLE_EQ(v, 7.0);
      EXPECT_NE(transcript.find("Invalid option keyword."), std::string::npos);
    }
    EXPECT_TRUE(errors.empty()) << c.typed;
  }
}

TEST_F(InputTest, InitGetArmsOnlyTheNextCall) {
  Answers("A\nA\n");
  acedInitGet(0, L"A");
  double v;
  EXPECT_EQ(acedGetReal(L"\nV:", &v), RTKWORD);
  EXPECT_EQ(acedGetReal(L"\nV:", &v), RTCAN);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 2);
}

TEST_F(InputTest, RefusedValuesAreAskedAgain) {
  // The three flags refuse 0, -1 and the empty line in turn, and 3 is taken. For the integer, 2.5
  // is not whole and 40000 is above 32767, so 7 is taken. A refused value is not a script error:
  // the host asks again, as it would a user.
  Answers("0\n-1\n\n3\n2.5\n40000\n7\n");
  double v = 0.0;
  acedInitGet(RSG_NOZERO | RSG_NONEG | RSG_NONULL, nullptr);
  EXPECT_EQ(acedGetReal(L"\nV:", &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 3.0);
  EXPECT_NE(transcript.find("Value must be positive and nonzero."), std::string::npos);
  int n = 0;
  EXPECT_EQ(acedGetInt(L"\nN:", &n), RTNORM);
  EXPECT_EQ(n, 7);
  EXPECT_NE(transcript.find("Requires an integer value."), std::string::npos);
  EXPECT_NE(transcript.find("between -32768 and 32767"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

TEST_F(InputTest, DistancesAndAngles) {
  // From the origin, 3,4 is 5 away. Without a base point the distance prompt uses up two lines,
  // 0,0 and 6,8, for 10. A plain number is taken as the distance itself.
  Answers("3,4\n0,0\n6,8\n12.5\n90\n0,-1\n");
  ads_point origin = {0.0, 0.0, 0.0};
  double d = 0.0;
  EXPECT_EQ(acedGetDist(origin, L"\nD:", &d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 5.0);
  EXPECT_EQ(acedGetDist(nullptr, L"\nD:", &d), RTNORM);  // first point, then the second
  EXPECT_DOUBLE_EQ(d, 10.0);
  EXPECT_EQ(acedGetDist(origin, L"\nD:", &d), RTNORM);
  EXPECT_DOUBLE_EQ(d, 12.5);
  double a = 0.0;
  EXPECT_EQ(acedGetAngle(nullptr, L"\nA:", &a), RTNORM);
  // A typed angle is in degrees, but the result is in radians: 90 becomes pi/2.
  EXPECT_NEAR(a, kPi / 2.0, 1e-12);
  EXPECT_EQ(acedGetAngle(origin, L"\nA:", &a), RTNORM);
  // The direction to 0,-1 comes back as 270 degrees, not as -90.
  EXPECT_NEAR(a, 1.5 * kPi, 1e-12);
  EXPECT_TRUE(errors.empty());
}

TEST_F(InputTest, StringsAndKeywordPrompts) {
  // The quotes keep the blank inside one answer and are not part of the text.
  Answers("\"a b\"\n\"a b\"\n");
  ACHAR buf[16];
  EXPECT_EQ(acedGetString(1, L"\nS:", buf), RTNORM);
  EXPECT_STREQ(buf, L"a b");
  // Without cronly a blank ends the text on a command line: a text with one is refused.
  EXPECT_EQ(acedGetString(0, L"\nS:", buf), RTCAN);
  EXPECT_EQ(errors.size(), 1u);

  // The refused text stopped the input, so the second half needs a fresh session and new answers.
  SetUp();
  errors.clear();
  Answers("r\n\nmuchtoolongforit\n");
  acedInitGet(0, L"R R- r");
  EXPECT_EQ(acedGetKword(L"\nK:", buf), RTNORM);
  EXPECT_STREQ(buf, L"R");
  // The list served the previous prompt only and has to be armed again.
  acedInitGet(0, L"R R- r");
  EXPECT_EQ(acedGetKword(L"\nK:", buf), RTNONE);
  ACHAR tiny[4];
  EXPECT_EQ(acedGetString(1, L"\nS:", tiny), RTCAN);
  EXPECT_EQ(errors.size(), 1u) << "a text longer than the buffer is refused, not cut";
}

TEST_F(InputTest, RunningOutAnswersEscAndIsReportedOnce) {
  Answers("LINE\n");
  // Takes LINE off the script as the command prompt would, leaving no line for the point prompts.
  // The command name set next is what the error message quotes.
  ASSERT_NE(input->nextCommandLine(), nullptr);
  input->setCommand(L"LINE");
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  ASSERT_EQ(errors.size(), 1u);
  // With nothing left to read, the error names the last line that was read.
  EXPECT_EQ(errors[0].line, 1);
  EXPECT_NE(errors[0].message.find("command LINE still asked for input"), std::string::npos);
}

// Answers is not called, so the session has no input source at all; the prompt must still return
// rather than wait.
TEST_F(InputTest, NoSourceAnswersEsc) {
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  EXPECT_NE(transcript.find("*Cancel*"), std::string::npos);
}

TEST_F(InputTest, PromptBudgetCutsOffAndThenStopsACommandThatKeepsAsking) {
  std::string lines;
  // Ten answers for a budget of three, so the fourth prompt is cut off by the budget and not by
  // the script running out.
  for (int i = 0; i < 10; ++i) lines += "1\n";
  Answers(lines);
  AcEdSession::instance().beginCommand(L"LOOP", 0);
  AcEdSession::instance().setPromptBudget(3);
  double v;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(acedGetReal(L"\nV:", &v), RTNORM);
  EXPECT_EQ(acedGetReal(L"\nV:", &v), RTCAN);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("more than 3 answers"), std::string::npos);
  // A command that re-asks on Esc is stopped by an exception in the end.
  EXPECT_THROW(
      {
        for (int i = 0; i < 5000; ++i) acedGetReal(L"\nV:", &v);
      },
      AcEdPromptBudgetExceeded);
  AcEdSession::instance().endCommand();
}

TEST_F(InputTest, TranscriptShowsPromptsAnswersAndPrints) {
  Answers("10,20\n*cancel*\n");
  ads_point p;
  acedGetPoint(nullptr, L"\n请输入第一点:", p);
  acedGetPoint(nullptr, L"\n请输入第二点:", p);
  acutPrintf(L"\n%s: %d\n", L"面积", 3);
  // A newline at the start of a prompt or print adds no blank line when the transcript is already
  // at the start of a line. Esc is shown as *Cancel*, however the script spells it.
  EXPECT_EQ(transcript, "请输入第一点:10,20\n请输入第二点:*Cancel*\n面积: 3\n");
}

TEST_F(InputTest, MessageBoxesTakeBoxAnswers) {
  Answers(".box yes\n.box no\n.box yes\n");
  EXPECT_EQ(AfxShowMessageBox(L"删除?", L"", MB_YESNO | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(AfxShowMessageBox(L"删除?", L"", MB_YESNO), IDNO);
  EXPECT_TRUE(errors.empty());
  // An answer the box does not offer is an error.
  EXPECT_EQ(AfxShowMessageBox(L"完成", L"", MB_OK), IDOK);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 3);
  EXPECT_NE(transcript.find("[message box] 删除? (Yes/No) -> Yes"), std::string::npos) << transcript;
}

TEST_F(InputTest, UnansweredBoxes) {
  Answers("5,5\n");
  // A box with one possible answer returns it without looking for a .box line.
  EXPECT_EQ(AfxShowMessageBox(L"请先添加构件!", L"", MB_ICONINFORMATION), IDOK);
  EXPECT_TRUE(errors.empty()) << "an information box needs no answer";
  EXPECT_EQ(AfxShowMessageBox(L"继续?", L"", MB_YESNO), IDNO);
  ASSERT_EQ(errors.size(), 1u) << "an unanswered question is reported";
  // The script goes on: the point is still there for the next prompt.
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTNORM);
}

}  // namespace
