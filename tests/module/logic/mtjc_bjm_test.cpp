// Variable sections between rafts: which drawing a pair gets, the section asked and stored on
// both rafts or on neither, records that drop gone neighbours, copy format, and the repair.
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "logic/CompLogicBan.h"
#include "module/dialogs/dialogs_fixture.h"
#include "module/logic/mtjc_fixture.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntData/object_data.h"

namespace {

using mtjc_test::Rect;

// The function takes tops and bottoms, while the table gives thicknesses; the loop subtracts them.
// For the second row, -500 - 500 and 0 - 1000 both give a bottom of -1000, so the bottoms are
// level and 50704 is expected. A result of 0 means that there is no section to draw.
TEST(BjmGraph, TheDrawingFollowsTheTopsAndBottoms) {
  struct Case {
    const char* name;
    double top1, thick1, top2, thick2;
    int graph;
  };
  const Case cases[] = {
      {"tops level, bottoms apart", 0, 500, 0, 800, 50703},
      {"bottoms level, tops apart", -500, 500, 0, 1000, 50704},
      {"the second within the first's height", 0, 1000, -200, 300, 50702},
      {"the first within the second's height", -200, 300, 0, 1000, 50702},
      {"one higher at top and bottom", 0, 500, -500, 500, 50701},
      {"level at top and bottom", 0, 500, 0, 500, 0},
      {"level within the tolerance", 0, 500, 1e-7, 500, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CCompLogicBan::GetBjmGraphId(c.top1, c.top1 - c.thick1, c.top2, c.top2 - c.thick2), c.graph) << c.name;
}

class BjmTest : public dialogs_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseProject(mtjc_test::ProjectSql(), 1);
  }
  // Builds the raft directly from its outline instead of through a drawing command. Its heights
  // come from the component, so the choice of comId decides which kind of section a pair forms.
  AcDbObjectId Raft(const AcDbPolyline& outline, int comId = mtjc_test::kRaft) {
    auto* raft = new CQzAcMtjc(outline);
    EXPECT_TRUE(raft->SetComId(comId));
    AcDbObjectId id;
    EXPECT_EQ(db->appendToModelSpace(id, raft), Acad::eOk);
    raft->close();
    return id;
  }
  // Entries at the same index in the four vectors belong to one neighbour. The comparison is by
  // position, so the order in which neighbours were stored matters too.
  struct Record {
    std::vector<AcDbObjectId> ids;
    std::vector<int> top, bottom, angle;
    bool operator==(const Record&) const = default;
  };
  // This read can change the raft, because GetMtjcBjmRecord writes a cleaned record back. Use
  // Stored to see what the raft holds without that. The optional result receives the return code:
  // 1 also for a raft with no record, 0 for one whose arrays differ in length.
  Record Read(AcDbObjectId raft, int* result = nullptr) {
    AcArray<AcDbObjectId> ids;
    AcArray<int> a2, a3, a4;
    const int r = logic.GetMtjcBjmRecord(raft, ids, a2, a3, a4);
    if (result) *result = r;
    return {{ids.begin(), ids.end()}, {a2.begin(), a2.end()}, {a3.begin(), a3.end()}, {a4.begin(), a4.end()}};
  }
  // The store's arrays as they are in the raft, without the read's cleaning.
  void WriteRaw(AcDbObjectId raft, const AcArray<AcDbHandle>& handles, const AcArray<int>& a2, const AcArray<int>& a3,
                const AcArray<int>& a4) {
    // Slot 1 holds the neighbours' handles, slots 2, 3 and 4 the top, bottom and angle values in
    // the same order. Nothing here compares the lengths, which lets tests store a record that does
    // not read.
    QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
    store.SetHandleArr(1, handles);
    store.SetIntArray(2, a2);
    store.SetIntArray(3, a3);
    store.SetIntArray(4, a4);
    ASSERT_EQ(store.SetDataToObj(raft), Acad::eOk);
  }
  int Stored(AcDbObjectId raft) {
    QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
    // The result is ignored because a raft without a record simply counts as 0 neighbours.
    store.GetDataFromObj(raft);
    AcArray<AcDbHandle> handles;
    store.GetHandleArr(1, handles);
    return handles.length();
  }
  // OK on the section dialog, after typing the given values.
  void AnswerSection(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> typed) {
    // The answers are queued before the call that opens the dialog. A field that is not typed
    // keeps the value the dialog starts with, so an empty list accepts every default.
    for (const auto& [field, text] : typed) script->ViewSet(IDD_DLG_FBBJMDY, IDC_VECTOR_FBBJM, field, text);
    script->Click(IDD_DLG_FBBJMDY, IDOK);
  }

  CCompLogicBan& logic = *CCompLogicBan::Instance();
};

TEST_F(BjmTest, TheSectionIsAskedAndStoredOnBothRaftsWithWhatItsDrawingUses) {
  struct Case {
    const char* name;
    int com1, com2;
    int top, bottom, angle;  // what both rafts get
  };
  const Case cases[] = {
      {"tops level: no top reach", mtjc_test::kRaft, mtjc_test::kRaftOwnLayer, 0, 600, 30},
      {"bottoms level: only the top reach", mtjc_test::kLowRaft, mtjc_test::kThickRaft, 700, 0, 0},
      {"one within the other: all three", mtjc_test::kThickRaft, mtjc_test::kThinRaft, 700, 600, 30},
  };
  // Each pair spans 12000 and the next starts 20000 further on, so rafts of different cases never
  // touch. Within a pair the rafts share the edge at x + 6000.
  double x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AcDbObjectId a = Raft(Rect(x, 0, x + 6000, 4000), c.com1), b = Raft(Rect(x + 6000, 0, x + 12000, 4000), c.com2);
    x += 20000;
    // Neither raft has a section yet, so the dialog has to open with its defaults of 500, 500 and
    // 45.
    script->Inspect(IDD_DLG_FBBJMDY, [] {
      EXPECT_EQ(DialogProbe::Caption(IDD_DLG_FBBJMDY), L"筏板变截面定义");
      EXPECT_EQ(Probe(IDD_DLG_FBBJMDY, IDC_VECTOR_FBBJM).rows,
                (std::vector<std::vector<CString>>{{L"gwkcd", L"500"}, {L"dwkcd", L"500"}, {L"pd", L"45"}}));
    });
    // Decimals are taken, and their fractions dropped.
    AnswerSection({{L"gwkcd", L"700.8"}, {L"dwkcd", L"600.2"}, {L"pd", L"30.5"}});
    // The typed 700.8, 600.2 and 30.5 become 700, 600 and 30, and a value the drawing does not use
    // is stored as 0. With the tops level, both rafts therefore get 0, 600, 30.
    EXPECT_EQ(logic.SetMtjcBjm(a, b), 1);
    EXPECT_EQ(Read(a), (Record{{b}, {c.top}, {c.bottom}, {c.angle}}));
    EXPECT_EQ(Read(b), (Record{{a}, {c.top}, {c.bottom}, {c.angle}}));
  }
  ExpectCleanRun();
}

TEST_F(BjmTest, PairsThatCannotFormASectionAreToldAndNothingIsStored) {
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000));
  const AcDbObjectId level = Raft(Rect(6000, 0, 12000, 4000));
  // Its nearest edge is at x = 20000 while the first raft ends at x = 6000, so they share no edge.
  const AcDbObjectId apart = Raft(Rect(20000, 0, 26000, 4000), mtjc_test::kThickRaft);
  const AcDbObjectId sloped = Raft(Rect(0, 4000, 6000, 8000), mtjc_test::kThickRaft);
  CQzAcMtjc* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, sloped, AcDb::kForWrite), Acad::eOk);
  // The three points put the top at 0 along y = 4000 and at 500 along y = 8000. This raft does
  // touch the first one, so the slope is what has to be reported and not the distance.
  ent->SetPtOn(AcGePoint3d(0, 4000, 0), AcGePoint3d(6000, 4000, 0), AcGePoint3d(0, 8000, 500));
  ent->SetXMTJC(1);
  ent->close();
  struct Case {
    AcDbObjectId other;
    const wchar_t* message;
  };
  const Case cases[] = {
      {level, L"两者高度一样，不能形成变截面!"}, {apart, L"面不相靠!"}, {sloped, L"倾斜，不能形成变截面!"}};
  // No dialog answer is queued, since each pair is to be refused before a section is asked for.
  // The log is cleared each time so that exactly one message per pair can be required.
  for (const Case& c : cases) {
    AfxClearMessageBoxLog();
    EXPECT_EQ(logic.SetMtjcBjm(a, c.other), 0);
    const auto boxes = AfxMessageBoxLog();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].type, 0u);
  }
  EXPECT_EQ(Stored(a), 0);
  ExpectCleanRun();
}

TEST_F(BjmTest, DefiningAPairAgainReplacesItsValuesAndCancelStoresNothing) {
  // Neither pair is level at top or bottom, so every value is stored.
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000), mtjc_test::kLowRaft);
  const AcDbObjectId b = Raft(Rect(6000, 0, 12000, 4000)), c = Raft(Rect(0, 4000, 6000, 8000), mtjc_test::kThinRaft);
  // Only the first field is typed, so this pair is stored as 300, 500, 45 and the next one as 800,
  // 500, 45.
  AnswerSection({{L"gwkcd", L"300"}});
  ASSERT_EQ(logic.SetMtjcBjm(a, b), 1);
  AnswerSection({{L"gwkcd", L"800"}});
  ASSERT_EQ(logic.SetMtjcBjm(a, c), 1);
  // Asked again from the other side, the dialog starts from the stored values.
  script->Inspect(IDD_DLG_FBBJMDY, [] {
    EXPECT_EQ(Probe(IDD_DLG_FBBJMDY, IDC_VECTOR_FBBJM).rows,
              (std::vector<std::vector<CString>>{{L"gwkcd", L"300"}, {L"dwkcd", L"500"}, {L"pd", L"45"}}));
  });
  AnswerSection({{L"gwkcd", L"400"}, {L"pd", L"60"}});
  ASSERT_EQ(logic.SetMtjcBjm(b, a), 1);
  // The 999 is typed before Cancel, so finding it in either record would mean that a cancelled
  // dialog had been stored.
  script->ViewSet(IDD_DLG_FBBJMDY, IDC_VECTOR_FBBJM, L"gwkcd", L"999").Click(IDD_DLG_FBBJMDY, IDCANCEL);
  EXPECT_EQ(logic.SetMtjcBjm(a, b), 0);
  // Redefining the pair from b's side changes a's entry for b in place: b stays ahead of c, and c
  // keeps 800, 500, 45.
  EXPECT_EQ(Read(a), (Record{{b, c}, {400, 800}, {500, 500}, {60, 45}}));
  EXPECT_EQ(Read(b), (Record{{a}, {400}, {500}, {60}}));
  ExpectCleanRun();
}

TEST_F(BjmTest, ASectionTheSecondRaftCannotTakeIsTakenOffTheFirstToo) {
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000)), b = Raft(Rect(6000, 0, 12000, 4000), mtjc_test::kThickRaft);
  const AcDbObjectId old = Raft(Rect(0, 4000, 6000, 8000), mtjc_test::kLowRaft);
  // Gives the first raft a readable section with another neighbour, so the failure has something
  // to preserve: the old entry must come back alone, with its own values.
  WriteRaw(a, AcArray<AcDbHandle>{old.handle()}, AcArray<int>{100}, AcArray<int>{200}, AcArray<int>{30});
  // b's record does not read: its arrays differ in length.
  WriteRaw(b, AcArray<AcDbHandle>{old.handle()}, AcArray<int>{1, 2}, AcArray<int>{1}, AcArray<int>{1});
  AnswerSection({});
  EXPECT_EQ(logic.SetMtjcBjm(a, b), 0);
  EXPECT_EQ(Read(a), (Record{{old}, {100}, {200}, {30}}));
  EXPECT_NE(transcript.find("变截面未能保存到两块筏板上!"), std::string::npos);

  // A raft that had no record has none again.
  const AcDbObjectId fresh = Raft(Rect(6000, 4000, 12000, 8000));
  AnswerSection({});
  EXPECT_EQ(logic.SetMtjcBjm(fresh, b), 0);
  // The store is read directly because GetMtjcBjmRecord gives the same empty result for a missing
  // record. The 0 here shows that no record was left behind on the raft.
  QZData_Im::CDataOP store(DATA_NAME::MTJCOfBJM);
  EXPECT_EQ(store.GetDataFromObj(fresh), 0);
  ExpectCleanRun();
}

TEST_F(BjmTest, AGoneNeighbourIsDroppedAtTheNextReadAndTheRecordWrittenBack) {
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000));
  const AcDbObjectId b = Raft(Rect(6000, 0, 12000, 4000)), c = Raft(Rect(0, 4000, 6000, 8000));
  WriteRaw(a, AcArray<AcDbHandle>{b.handle(), c.handle()}, AcArray<int>{1, 2}, AcArray<int>{3, 4}, AcArray<int>{5, 6});
  // The erased raft was entry 0, so index 0 must leave all four arrays together: {1, 2}, {3, 4},
  // {5, 6} become {2}, {4}, {6}. Removing only the handle would give c the values of b.
  QzFun::ent::Erase(b);
  EXPECT_EQ(Read(a), (Record{{c}, {2}, {4}, {6}}));
  EXPECT_EQ(Stored(a), 1);

  // Held open elsewhere, the raft cannot take the cleaned record: the read still gives it.
  QzFun::ent::Erase(b, false);
  WriteRaw(a, AcArray<AcDbHandle>{b.handle(), c.handle()}, AcArray<int>{1, 2}, AcArray<int>{3, 4}, AcArray<int>{5, 6});
  QzFun::ent::Erase(c);
  AcDbObject* held = nullptr;
  // An object open for read can be opened for read again but not for write, so the cleaned record
  // can be returned but not saved.
  ASSERT_EQ(acdbOpenObject(held, a, AcDb::kForRead), Acad::eOk);
  int result = 0;
  EXPECT_EQ(Read(a, &result), (Record{{b}, {1}, {3}, {5}}));
  EXPECT_EQ(result, 1);
  held->close();
  // Both handles are still stored, which shows that the write-back failed although the read
  // returned 1.
  EXPECT_EQ(Stored(a), 2);
}

TEST_F(BjmTest, RecordsThatDoNotReadWhole) {
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000)), b = Raft(Rect(6000, 0, 12000, 4000));
  int result = -1;
  EXPECT_EQ(Read(a, &result), Record{});  // no record
  EXPECT_EQ(result, 1);
  // The angle array is empty while the others hold one entry, so the values cannot be paired with
  // the neighbour. Reading gives an empty record and 0, and adding a section is refused instead of
  // overwriting what is there.
  WriteRaw(a, AcArray<AcDbHandle>{b.handle()}, AcArray<int>{1}, AcArray<int>{2}, AcArray<int>{});
  EXPECT_EQ(Read(a, &result), Record{});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(logic.SetMtjcBjmRecord(a, b, 1, 2, 3), 0);
  int top = 9, bottom = 9, angle = 9;
  EXPECT_EQ(logic.FindMtjcBjmNeighbour(a, b, top, bottom, angle), 0);
  // The three outputs keep their starting 9s when the lookup fails, hence 27.
  EXPECT_EQ(top + bottom + angle, 27);
}

TEST_F(BjmTest, CopyFormatGivesTheTargetTheSourcesSectionsWithNeighboursItTouches) {
  const AcDbObjectId source = Raft(Rect(0, 0, 6000, 4000));
  const AcDbObjectId east = Raft(Rect(6000, 0, 12000, 4000), mtjc_test::kThickRaft);
  const AcDbObjectId north = Raft(Rect(0, 4000, 6000, 8000), mtjc_test::kLowRaft);
  // Sections are set once from each side, without the dialog, so that source and neighbour name
  // each other as they would after a normal definition.
  ASSERT_EQ(logic.SetMtjcBjmRecord(source, east, 100, 200, 30), 1);
  ASSERT_EQ(logic.SetMtjcBjmRecord(east, source, 100, 200, 30), 1);
  ASSERT_EQ(logic.SetMtjcBjmRecord(source, north, 300, 400, 60), 1);
  ASSERT_EQ(logic.SetMtjcBjmRecord(north, source, 300, 400, 60), 1);

  // South of the east raft: touches it, not the north one.
  const AcDbObjectId target = Raft(Rect(6000, -4000, 12000, 0));
  logic.CopyFormatMtjcBjm(target, source);
  EXPECT_EQ(Read(target), (Record{{east}, {100}, {200}, {30}}));
  EXPECT_EQ(Read(east), (Record{{source, target}, {100, 100}, {200, 200}, {30, 30}}));

  // Onto its own neighbour: no raft gets a section with itself.
  logic.CopyFormatMtjcBjm(east, source);
  EXPECT_EQ(Read(east), (Record{{source, target}, {100, 100}, {200, 200}, {30, 30}}));
}

TEST_F(BjmTest, TheRepairDropsGoneAndRepeatedNeighboursAndCutsToTheShortest) {
  const AcDbObjectId a = Raft(Rect(0, 0, 6000, 4000)), b = Raft(Rect(6000, 0, 12000, 4000));
  const AcDbObjectId gone = Raft(Rect(0, 4000, 6000, 8000));
  // The erased raft still has a valid handle, unlike 0xFFFFF below, which never belonged to an
  // object. Both have to count as gone.
  QzFun::ent::Erase(gone);
  using H = AcArray<AcDbHandle>;
  using I = AcArray<int>;
  struct Case {
    const char* name;
    H handles;
    I a2, a3, a4;
    H wantHandles;
    I want2, want3, want4;
    int changed;
  };
  // In the repeated case {b, a, b} loses index 2, and with it 3, 6 and 9. In the last case with a
  // gone neighbour, a3 has one entry, so everything is cut to index 0. The final number is the
  // expected return value: 1 if anything changed, otherwise 0.
  const Case cases[] = {
      {"clean", {a.handle(), b.handle()}, {1, 2}, {3, 4}, {5, 6}, {a.handle(), b.handle()}, {1, 2}, {3, 4}, {5, 6}, 0},
      {"a repeated neighbour keeps its first entry", {b.handle(), a.handle(), b.handle()}, {1, 2, 3}, {4, 5, 6},
       {7, 8, 9}, {b.handle(), a.handle()}, {1, 2}, {4, 5}, {7, 8}, 1},
      {"a neighbour that is gone", {gone.handle(), b.handle()}, {1, 2}, {3, 4}, {5, 6}, {b.handle()}, {2}, {4}, {6}, 1},
      {"a handle no object ever had", {AcDbHandle(0xFFFFF), a.handle()}, {1, 2}, {3, 4}, {5, 6}, {a.handle()}, {2},
       {4}, {6}, 1},
      {"arrays of unequal length cut to the shortest", {a.handle(), b.handle()}, {1, 2}, {3}, {5, 6}, {a.handle()},
       {1}, {3}, {5}, 1},
      {"a gone neighbour past a short array", {a.handle(), gone.handle(), b.handle()}, {1, 2, 3}, {4}, {7, 8, 9},
       {a.handle()}, {1}, {4}, {7}, 1},
      {"empty", {}, {}, {}, {}, {}, {}, {}, {}, 0},
  };
  CCmdsBanCommands commands;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The repair edits its arguments in place, so it works on copies of the constant table.
    H handles = c.handles;
    I a2 = c.a2, a3 = c.a3, a4 = c.a4;
    EXPECT_EQ(commands.CorrectBjmData(handles, a2, a3, a4), c.changed);
    EXPECT_EQ(handles, c.wantHandles);
    EXPECT_EQ(a2, c.want2);
    EXPECT_EQ(a3, c.want3);
    EXPECT_EQ(a4, c.want4);
  }
}

}  // namespace
