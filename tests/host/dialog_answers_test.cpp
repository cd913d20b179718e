// Dialog answers from the script: modal dialogs take their block's actions in order, as a user
// would cause them; bars take theirs while a prompt waits; whatever does not fit is reported with
// its line and the dialog is cancelled.
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "editor_fixture.h"
#include "test_dialogs.h"

namespace {

using namespace testdlg;

class DialogAnswersTest : public EditorTest {
 protected:
  // The bar goes first, while the editor that the base fixture tears down is still there.
  void TearDown() override {
    DestroyBar();
    EditorTest::TearDown();
  }
  // Joins the reports as "line: message" text, so that a failed check shows what the script reader
  // complained of.
  std::string Errors() const {
    std::string out;
    for (const auto& e : errors) out += std::to_string(e.line) + ": " + e.message + "\n";
    return out;
  }
};

TEST_F(DialogAnswersTest, ModalActionsAreTakenInOrderAndEchoed) {
  // Lines up to .end belong to dialog 900. Each action names a control by its id: 10 is the width
  // edit, 11 the shape combo, and 1 is IDOK, which closes the form.
  Answers(".dialog 900\n.show 11\ntext 10 \"350\"\nselect 11 1\nclick 12\nclick 1\n.end\n");
  const FormResult r = RunForm();
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_EQ(r.result, IDOK);
  EXPECT_DOUBLE_EQ(r.width, 350.0);
  EXPECT_EQ(r.shape, 1);
  EXPECT_EQ(r.option, 1);
  // The whole transcript is compared, so order and indentation count. The .show line stands before
  // the actions and so still lists sel=0, although the form ends with shape 1.
  EXPECT_EQ(transcript,
            "[dialog 900 宽度]\n"
            "  = 11 combo \"矩形\" sel=0 items=[\"矩形\", \"圆形\"]\n"
            "  text 10 \"350\"\n"
            "  select 11 1\n"
            "  click 12\n"
            "  click 1\n"
            "[dialog 900 closed: OK]\n");
  EXPECT_TRUE(DialogProbe::LiveDialogs().empty());
}

TEST_F(DialogAnswersTest, AClickMovesTheFocusFirstSoTheKillFocusCheckRuns) {
  // The refused width is reported as the focus leaves it, and the check puts the focus back.
  Answers(".dialog 900\ntext 10 \"-5\"\nclick 12\n.box ok\n.show 10\ntext 10 \"20\"\nclick 1\n.end\n");
  AfxClearMessageBoxLog();
  const FormResult r = RunForm();
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_EQ(r.result, IDOK);
  EXPECT_DOUBLE_EQ(r.width, 20.0);
  const auto boxes = AfxMessageBoxLog();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"宽度必须大于0!");
  // The refused text is still in the edit and the focus is back on it, which .show 10 records
  // before the new text is entered.
  EXPECT_NE(transcript.find("  = 10 edit \"-5\" focused\n"), std::string::npos) << transcript;
}

TEST_F(DialogAnswersTest, ARefusedValueKeepsTheDialogOpenAndCancelChangesNothing) {
  // Enter does not move the focus: the value is refused by the exchange, then Esc leaves.
  Answers(".dialog 900\ntext 10 \"abc\"\nkey enter\n.box ok\nselect 11 1\nkey esc\n.end\n");
  const FormResult r = RunForm();
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_EQ(r.result, IDCANCEL);
  // The width and shape keep the values from before the dialog: item 1 was selected in the combo,
  // but Esc leaves without handing it over.
  EXPECT_DOUBLE_EQ(r.width, 240.0);
  EXPECT_EQ(r.shape, 0);
  EXPECT_NE(transcript.find("[dialog 900 closed: Cancel]"), std::string::npos) << transcript;
}

TEST_F(DialogAnswersTest, PromptsAndNestedDialogsTakeTheLinesWhereTheyStand) {
  // Clicking 13 asks for a point, so the next line, 100,200, answers that prompt and not the
  // dialog. Clicking 14 opens dialog 901, whose own block must stand at that place; after its .end
  // the outer block goes on with click 1.
  Answers(".dialog 900\nclick 13\n100,200\nclick 14\n.dialog 901\ntext 20 \"甲\"\nclick 1\n.end\nclick 1\n.end\n");
  const FormResult r = RunForm();
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_EQ(r.result, IDOK);
  EXPECT_TRUE(r.picked);
  EXPECT_DOUBLE_EQ(r.point[0], 100.0);
  EXPECT_DOUBLE_EQ(r.point[1], 200.0);
  EXPECT_EQ(r.name, L"甲");
  // The nested dialog's lines are indented one step further than those of the dialog that opened
  // it, while the prompt's echo is not indented.
  EXPECT_NE(transcript.find("  click 13\n点:100,200\n  click 14\n"
                            "  [dialog 901 名称]\n    text 20 \"甲\"\n    click 1\n  [dialog 901 closed: OK]\n"
                            "  click 1\n[dialog 900 closed: OK]\n"),
            std::string::npos)
      << transcript;
}

TEST_F(DialogAnswersTest, InputMarkedPendingIsTakenByTheNextQuestionAfterAnEditorCommand) {
  // The block holds no closing action, yet no error is expected: after .pending the dialog closes
  // itself with Cancel, and the point picked before it is kept.
  Answers(".dialog 900\nclick 13\n100,200\n.pending\n.end\n");
  const FormResult r = RunForm();
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_EQ(r.result, IDCANCEL);
  EXPECT_TRUE(r.picked);
  EXPECT_NE(transcript.find("点:100,200\n  [input pending]\n[dialog 900 closed: Cancel]\n"), std::string::npos)
      << transcript;
  // Nothing pending without the line.
  EXPECT_FALSE(acedIsInputPending());
}

// One misfit: the script, the line the report must name (counted from 1), a piece of its message
// and what the form returns.
struct Unfit {
  const char* script;
  int line;
  const char* reason;
  INT_PTR result;
};

TEST_F(DialogAnswersTest, AnswersThatDoNotFitCancelTheDialogAndAreReportedOnce) {
  const Unfit cases[] = {
      {".dialog 900\ntext 10 \"5\"\n.end\n", 3, "ran out of actions", IDCANCEL},
      {"LINE\n", 1, "not a .dialog 900 block", IDCANCEL},
      {".dialog 901\n.end\n", 1, "next block is for dialog 901", IDCANCEL},
      {".dialog 900\nclick 77\n.end\n", 2, "has no control 77", IDCANCEL},
      {".dialog 900\nclick 16\n.end\n", 2, "disabled", IDCANCEL},
      {".dialog 900\nselect 11 5\n.end\n", 2, "no item 5", IDCANCEL},
      {".dialog 900\ntext 12 \"x\"\n.end\n", 2, "takes no text", IDCANCEL},
      {".dialog 900\n.box ok\n.end\n", 2, "no box was shown", IDCANCEL},
      {".dialog 900\n.pending\nclick 1\n.end\n", 2, "marked pending where nothing asked", IDCANCEL},
      {".dialog 900\nclick 13\n1,2\n.pending\n.pending\n.end\n", 5, "closed (Cancel) before this line", IDCANCEL},
      {".dialog 900\n12,5\n.end\n", 2, "no prompt asked", IDCANCEL},
      {".dialog 900\n.dialog 901\nclick 1\n.end\n.end\n", 2, "which was not opened", IDCANCEL},
      {".dialog 900\nclick 13\nclick 1\n.end\n", 3, "the dialog action \"click 1\"", IDCANCEL},
      {".dialog 900\nclick 13\n.end\n", 3, "ends here", IDCANCEL},
      {".dialog 900\n.show 99\nclick 1\n.end\n", 2, "has no control 99", IDCANCEL},
      {".dialog 900\nclick 1\nclick 2\nclick 2\n.end\n", 3, "closed (OK) with 2 actions of its block left", IDOK},
      {".dialog 900\nclick 1\n.show\n.end\n", 3, "dialog 900 is not open", IDOK},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh editor and a script of its own. The framework's own SetUp and
    // TearDown still run around the loop, so both must bear being called again.
    SetUp();
    errors.clear();
    Answers(c.script);
    const FormResult r = RunForm();
    EXPECT_EQ(r.result, c.result) << c.script;
    // Exactly one report: cancelling the dialog must not bring on further complaints about the
    // lines that follow.
    ASSERT_EQ(errors.size(), 1u) << c.script << Errors();
    EXPECT_EQ(errors[0].line, c.line) << c.script;
    EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << c.script << " -> " << errors[0].message;
    EXPECT_TRUE(DialogProbe::LiveDialogs().empty()) << c.script;
    // The script stopped: what comes after is not taken as a guess.
    ads_point p;
    // A later prompt is cancelled as well, and the unchanged error count shows that it adds no
    // second report.
    EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN) << c.script;
    EXPECT_EQ(errors.size(), 1u) << c.script;
    TearDown();
  }
}

TEST_F(DialogAnswersTest, TheScriptEndingWhileADialogWaitsIsReported) {
  // With no line at all there is no block to misfit, so the message names the waiting dialog by
  // number and title instead.
  Answers("");
  EXPECT_EQ(RunForm().result, IDCANCEL);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("ended while dialog 900 (宽度) waited"), std::string::npos) << errors[0].message;
}

TEST_F(DialogAnswersTest, ADialogOutsideItsResourcesIsNeverShownAndItsBlockIsAnError) {
  Answers(".dialog 900\nclick 1\n.end\n");
  EXPECT_EQ(RunForm(false).result, -1);
  EXPECT_TRUE(errors.empty()) << "nothing was asked";
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\nP:", p), RTCAN);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 1);
  EXPECT_NE(errors[0].message.find("dialog 900 is not open"), std::string::npos) << errors[0].message;
}

TEST_F(DialogAnswersTest, ABarTakesItsBlockWhileAPromptWaits) {
  // Each bar block stands before the answer of the prompt during which it runs: click 31 before
  // 5,5, then .show 30 and click 30 before *cancel*.
  Answers(".dialog 902\nclick 31\n.end\n5,5\n.dialog 902\n.show 30\nclick 30\n.end\n*cancel*\n");
  ASSERT_TRUE(ShowBar());
  ads_point p;
  EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTNORM);
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_DOUBLE_EQ(p[0], 5.0);
  EXPECT_EQ(BarShape(), 1) << "the shape changed before the point was taken";
  EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTCAN);
  EXPECT_EQ(BarShape(), 0);
  EXPECT_TRUE(errors.empty()) << Errors();
  EXPECT_NE(transcript.find("[modeless dialog 902 形状]\n"), std::string::npos) << transcript;
  // The prompt text comes first, then the bar's block, then the point, which proves that the block
  // ran while the prompt was already waiting.
  EXPECT_NE(transcript.find("点:\n[dialog 902 形状]\n  click 31\n5,5\n"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("  = 30 radio \"矩形\"\n  click 30\n"), std::string::npos) << transcript;
}

// The bar's state when the script starts, followed by the expected report. When made is false,
// shown is not looked at.
struct BarUnfit {
  bool made;
  bool shown;
  const char* script;
  int line;
  const char* reason;
};

TEST_F(DialogAnswersTest, BarBlocksThatDoNotFitAreReported) {
  // A missing bar is blamed on the block's first line, a hidden one on the first action in it. In
  // the last case 5,5 stands inside the block, so it is refused even though a point prompt is
  // waiting.
  const BarUnfit cases[] = {
      {false, false, ".dialog 902\nclick 31\n.end\n5,5\n", 1, "dialog 902 is not open"},
      {true, false, ".dialog 902\nclick 31\n.end\n5,5\n", 2, "hidden"},
      {true, true, ".dialog 902\nclick 32\n.end\n5,5\n", 2, "disabled"},
      {true, true, ".dialog 902\n.box ok\n.end\n5,5\n", 2, "no box was shown"},
      {true, true, ".dialog 902\n5,5\n.end\n", 2, "no prompt asked"},
  };
  for (const auto& c : cases) {
    SetUp();
    errors.clear();
    if (c.made) {
      ASSERT_TRUE(ShowBar());
      // Hiding keeps the bar in existence, so the report changes from "not open" to "hidden".
      if (!c.shown) HideBar();
    }
    Answers(c.script);
    ads_point p;
    // The 5,5 after a bad block is a fitting answer, but it is not taken: the prompt is cancelled.
    EXPECT_EQ(acedGetPoint(nullptr, L"\n点:", p), RTCAN) << c.script;
    ASSERT_EQ(errors.size(), 1u) << c.script << Errors();
    EXPECT_EQ(errors[0].line, c.line) << c.script;
    EXPECT_NE(errors[0].message.find(c.reason), std::string::npos) << c.script << " -> " << errors[0].message;
    TearDown();
  }
}

}  // namespace
