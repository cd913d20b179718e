// The generic-command manager running a command over the user's selection: the name and its
// arguments while it runs, what is taken, one fresh adapter per entity, the height adjustment's
// values from the script, the other input of a command that takes no pick, and what a withdrawn
// adapter takes with it. Then the wall-and-beam member selection that stands in for the suite's.
#include "suite/QzLogicKernel/gen_command.h"

#include <map>

#include "platform/suite/QzArxCore/interact_fixture.h"
#include "suite/QzEntBase/foreign.h"
#include "suite/QzLogicKernel/interact_foreign_commands.h"

namespace {

using interact_test::InteractTest;

constexpr wchar_t kLines[] = L"TEST_LINES";
constexpr wchar_t kHeights[] = L"TEST_HEIGHTS";

// What the adapters saw, for the tests to read.
struct Seen {
  CString name;
  CStringArray args;
  std::vector<AcDbObjectId> ran;                    // reference objects, in run order
  std::vector<const CGenCommand*> instances;        // who ran
  std::map<AcDbObjectId, AcArray<double>> applied;  // height values applied per entity
  std::map<AcDbObjectId, int> follow;
  // Counts living CLineSelect objects, both the registered one and those made for a run.
  // CLineHeights objects are not counted.
  int alive = 0;
};
Seen g_seen;

// Suits lines; its work notes the running command and its reference.
class CLineSelect : public CGenCommandSelect {
  DECLARE_DYNCREATE(CLineSelect)

 public:
  CLineSelect() { ++g_seen.alive; }
  ~CLineSelect() override { --g_seen.alive; }
  // Called while the command runs, so this is where the running name and arguments can be noted;
  // Docommand has put the outer ones back by the time it returns.
  int IsSuitObj(AcDbObjectId id) override {
    CGenCommandManager* m = CGenCommandManager::Instance();
    g_seen.name = m->GetCommandName();
    // Copied, because the manager's arguments change back when the run ends.
    g_seen.args.Copy(m->GetArgs());
    AcDbEntity* e = nullptr;
    if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return 0;
    const bool line = AcDbLine::cast(e) != nullptr;
    e->close();
    return line ? 1 : 0;
  }
  int DoOPImp() override {
    g_seen.ran.push_back(GetObjId());
    g_seen.instances.push_back(this);
    // Leaves a mark in this adapter's own context. The tests look for it to tell the adapter that
    // worked from the registered one, which must not have it.
    GetContext().SetValue(L"ran", 1);
    return 1;
  }
};
IMPLEMENT_DYNCREATE(CLineSelect, CGenCommandSelect)

// Lists two heights, 10 and 20, following the component; records what it is asked to apply.
class CLineHeights : public CGenCommandGDTZ {
  DECLARE_DYNCREATE(CLineHeights)

 public:
  int IsSuitObj(AcDbObjectId) override { return 1; }
  // names_ and values_ run in parallel: each name is the prompt for the value at the same index.
  // These values are the defaults offered before DoOPImp sees the result.
  int CollectObjParms() override {
    names_.Add(L"底标高");
    values_.append(10.0);
    names_.Add(L"顶标高");
    values_.append(20.0);
    // 1 means the heights follow the component. A value typed at the prompt turns it to 0 before
    // DoOPImp runs.
    follow_ = 1;
    return 1;
  }
  int DoOPImp() override {
    g_seen.applied[GetObjId()] = values_;
    g_seen.follow[GetObjId()] = follow_;
    return 1;
  }
};
IMPLEMENT_DYNCREATE(CLineHeights, CGenCommandGDTZ)

class DocommandTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    // Has to come before the first CLineSelect is made: its constructor raises the count, and a
    // later reset would lose the registered adapter.
    g_seen = Seen();
    prototype = new CLineSelect();
    ASSERT_EQ(manager->RegisterCommand(prototype, kLines), 1);
    ASSERT_EQ(manager->RegisterCommand(new CLineHeights(), kHeights), 1);
    a = Line(0, 0, 1000, 0);
    b = Line(0, 500, 1000, 500);
    pl = Poly(Rect(0, 0, 100, 100));
  }
  void TearDown() override {
    manager->Clear();
    // Clear has to delete the registered adapter and those of the last run, since no test deletes
    // one itself.
    EXPECT_EQ(g_seen.alive, 0);
    InteractTest::TearDown();
  }
  AcDbObjectIdArray Selected() const {
    AcDbObjectIdArray ids;
    manager->GetObjIdsSelected(ids);
    return ids;
  }
  AcArray<CGenCommand*> Current() const {
    AcArray<CGenCommand*> commands;
    manager->GetCurrentCommands(commands);
    return commands;
  }

  CGenCommandManager* manager = CGenCommandManager::Instance();
  CLineSelect* prototype = nullptr;
  AcDbObjectId a, b, pl;
};

TEST_F(DocommandTest, NameAndArgumentsHoldWhileItRunsAndThePickerEndsWithEnter) {
  manager->SetCurrent(L"OUTER", CStringArray());
  // The first answer picks three entities at once, the second is the Enter that ends the picking.
  // The polyline lies between the lines to show that leaving it out keeps the order b, a.
  Answers({Handle(b) + L" " + Handle(pl) + L" " + Handle(a), L""});
  // Two blanks and a tab stand between the words, and still exactly two arguments come out, with
  // no empty one.
  EXPECT_EQ(manager->Docommand(CString(kLines) + L"  PBAN\tx", L"\n选择线:"), 1);
  EXPECT_EQ(g_seen.name, CString(kLines));
  ASSERT_EQ(g_seen.args.GetSize(), 2);
  EXPECT_EQ(g_seen.args[0], CString(L"PBAN"));
  EXPECT_EQ(g_seen.args[1], CString(L"x"));
  EXPECT_EQ(manager->GetCommandName(), CString(L"OUTER"));  // given back when it ends
  EXPECT_EQ(Selected(), (AcDbObjectIdArray{b, a}));
  EXPECT_NE(transcript.find("选择线:"), std::string::npos);
  EXPECT_NE(transcript.find("2 found, 1 filtered out"), std::string::npos);
  // The manager outlives the test, so the OUTER name must not stay current for the next one.
  manager->SetCurrent(L"", CStringArray());
}

TEST_F(DocommandTest, EachTakenEntityGetsAFreshAdapterWithItAsReference) {
  Answers({Handle(a) + L" " + Handle(b), L""});
  ASSERT_EQ(manager->Docommand(kLines, L"\n选择线:"), 1);
  EXPECT_EQ(g_seen.ran, (std::vector<AcDbObjectId>{a, b}));
  const AcArray<CGenCommand*> current = Current();
  ASSERT_EQ(current.length(), 2);
  EXPECT_NE(current[0], prototype);
  EXPECT_NE(current[0], current[1]);
  EXPECT_EQ(current[0]->GetObjectW(), a);
  EXPECT_EQ(current[1]->GetRuntimeClass(), RUNTIME_CLASS(CLineSelect));
  CGenCommandContext values;
  EXPECT_EQ(current[1]->GetValues(values), 1);
  int ran = 0;
  EXPECT_TRUE(values.GetValue(L"ran", ran));
  EXPECT_FALSE(prototype->GetContext().Has(L"ran"));  // the registered adapter does no work
  ASSERT_EQ(manager->GetCommandArrayPtr()->length(), 1);
  EXPECT_EQ(manager->GetCommandArrayPtr()->first(), prototype);

  // The next run lets go of what the last one made.
  Answers({L"*cancel*"});
  // Esc gives 0, yet the adapters of the previous run are gone already: they are dropped whether
  // or not the new run gets anywhere.
  EXPECT_EQ(manager->Docommand(kLines, L"\n选择线:"), 0);
  EXPECT_EQ(Current().length(), 0);
  EXPECT_EQ(g_seen.alive, 1);  // the registered one only
}

TEST_F(DocommandTest, NothingIsDoneOnEscForAnUnknownNameOrWhenNothingSuits) {
  struct Case {
    const char* name;
    const wchar_t* command;
    std::vector<std::wstring> answers;
  };
  const Case cases[] = {
      {"Esc after a pick", kLines, {Handle(a), L"*cancel*"}},
      {"only what does not suit", kLines, {Handle(pl), L""}},
      {"Enter at once", kLines, {L""}},
      {"unknown name", L"NO_SUCH", {}},
      {"empty text", L"  ", {}},
  };
  for (const Case& c : cases) {
    g_seen.ran.clear();
    // Built anew for each case so that used() starts at zero.
    answers = std::make_unique<interact_test::LineAnswers>(c.answers);
    AcEdSession::instance().setInputSource(answers.get());
    EXPECT_EQ(manager->Docommand(c.command, L"\n选择线:"), 0) << c.name;
    EXPECT_TRUE(g_seen.ran.empty()) << c.name;
    EXPECT_EQ(Selected().length(), 0) << c.name;
    // Each given answer is consumed. For the unknown name and the empty text that means none, so
    // those fail before the user is asked for anything.
    EXPECT_EQ(answers->used(), c.answers.size()) << c.name;
  }
}

TEST_F(DocommandTest, HeightAdjustmentAsksEachValueWithTheCurrentOneAsDefault) {
  // After the pick and its Enter come two answers per entity: Enter, Enter for a, then 15, Enter
  // for b. So a keeps 10 and 20, while b gets 15 and 20.
  Answers({Handle(a) + L" " + Handle(b), L"", L"", L"", L"15", L""});
  ASSERT_EQ(manager->Docommand(kHeights, L"\n选择构件:"), 1);
  EXPECT_EQ(g_seen.applied[a], (AcArray<double>{10.0, 20.0}));
  EXPECT_EQ(g_seen.follow[a], 1);  // Enter at every value: still following
  EXPECT_EQ(g_seen.applied[b], (AcArray<double>{15.0, 20.0}));
  EXPECT_EQ(g_seen.follow[b], 0);  // a typed value is the entity's own
  EXPECT_NE(transcript.find("底标高<10>:"), std::string::npos);
  EXPECT_NE(transcript.find("顶标高<20>:"), std::string::npos);
}

TEST_F(DocommandTest, EscAtAHeightEndsTheRunBeforeThatEntityIsApplied) {
  // For a the answers are Enter and 12; for b they are Enter and Esc. Each entity is applied
  // before the next is asked about, so a's change stays although the run returns 0.
  Answers({Handle(a) + L" " + Handle(b), L"", L"12", L"", L"*cancel*"});
  EXPECT_EQ(manager->Docommand(kHeights, L"\n选择构件:"), 0);
  EXPECT_EQ(g_seen.applied.count(a), 1u);
  EXPECT_EQ(g_seen.applied.count(b), 0u);
}

TEST_F(DocommandTest, WithdrawingAnAdapterLetsGoOfTheLastRun) {
  Answers({Handle(a), L""});
  ASSERT_EQ(manager->Docommand(kLines, L"\n选择线:"), 1);
  // The registered adapter and the one made for a. Withdrawing the registered one has to take
  // both, which leaves 0.
  EXPECT_EQ(g_seen.alive, 2);
  EXPECT_EQ(manager->UnRegisterCommand(prototype), 1);
  EXPECT_EQ(g_seen.alive, 0);
  EXPECT_EQ(Current().length(), 0);
  EXPECT_EQ(manager->GetCommandArrayPtr()->length(), 0);
}

// ---- The member selection of the wall and beam modules ----

class MemberSelectTest : public InteractTest {
 protected:
  void SetUp() override {
    InteractTest::SetUp();
    QzForeignCommands::Register();
    // The wall is 250 wide and belongs to component 31; the beam is 300 wide and belongs to 34.
    // The test reads these numbers back as the selection's values.
    wall = Component(new CQzAcWall(AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 0, 0), 250), 31);
    beam = Component(new CQzAcLiang(AcGePoint3d(0, 1000, 0), AcGePoint3d(3000, 1000, 0), 300, 600), 34);
    line = Line(0, 3000, 3000, 3000);
  }
  void TearDown() override {
    QzForeignCommands::Unregister();
    InteractTest::TearDown();
  }
  CGenCommandManager* manager = CGenCommandManager::Instance();
  AcDbObjectId wall, beam, line;
};

TEST_F(MemberSelectTest, APickedMemberGivesItsWidthAndComponent) {
  // The plain line is no member and is dropped, so the results follow the pick order: the beam
  // first, then the wall.
  Answers({Handle(line) + L" " + Handle(beam) + L" " + Handle(wall), L""});
  ASSERT_EQ(manager->Docommand(CMD_NAME::SelectLiangQiang, L"\n选择参考边界(墙/梁):"), 1);
  AcArray<CGenCommand*> current;
  manager->GetCurrentCommands(current);
  ASSERT_EQ(current.length(), 2);
  const double widths[] = {300.0, 250.0};
  const wchar_t* coms[] = {L"34", L"31"};
  for (int i = 0; i < 2; ++i) {
    CGenCommandContext values;
    current[i]->GetValues(values);
    double width = 0.0;
    // The component id is handed over as text, not as a number, so it is read into a string.
    CString com;
    EXPECT_TRUE(values.GetValue(CMD_PARAM::WIDTH, width));
    EXPECT_DOUBLE_EQ(width, widths[i]);
    EXPECT_TRUE(values.GetValue(CMD_PARAM::PARAM_COMID, com));
    EXPECT_EQ(com, CString(coms[i]));
  }
}

TEST_F(MemberSelectTest, WithoutAMemberTheEdgeIsGivenByTwoPoints) {
  // Enter with nothing picked moves on to the two points instead of ending the command.
  Answers({L"", L"100,200", L"2100,200"});
  ASSERT_EQ(manager->Docommand(CMD_NAME::SelectLiangQiang, L"\n选择参考边界(墙/梁):"), 1);
  AcDbObjectIdArray ids;
  manager->GetObjIdsSelected(ids);
  EXPECT_TRUE(ids.isEmpty());
  CGenCommandContext values;
  // No entity was taken, so the points are read from the registered adapter and not from one made
  // for an entity.
  manager->GetCommandArrayPtr()->first()->GetValues(values);
  AcGePoint3d begin, end;
  ASSERT_TRUE(values.GetValue(L"beginpoint", begin));
  ASSERT_TRUE(values.GetValue(L"endpoint", end));
  EXPECT_EQ(begin, AcGePoint3d(100, 200, 0));
  EXPECT_EQ(end, AcGePoint3d(2100, 200, 0));

  // Esc at the second point gives up the whole command; a first point alone is no edge.
  Answers({L"", L"100,200", L"*cancel*"});
  EXPECT_EQ(manager->Docommand(CMD_NAME::SelectLiangQiang, L"\n选择参考边界(墙/梁):"), 0);
}

}  // namespace
