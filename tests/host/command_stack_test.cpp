// The command stack: registration, refusals, lookup and removal.
#include "arx/ed/command_stack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives addCommand the non-null function it demands; the tests compare registrations and lookups
// and never run it.
void Noop() {}

class CommandStackTest : public ::testing::Test {
 protected:
  // Results are ignored because a test may have removed a group already or never made it, and
  // removeGroup then answers eKeyNotFound.
  void TearDown() override {
    stack.removeGroup(L"G1");
    stack.removeGroup(L"G2");
  }
  AcEdCommandStack stack;
};

// Uses plain TEST because it looks at the global acedRegCmds, not at the fixture's own stack.
TEST(CommandStackRegistry, TheStackIsRegisteredAtLoad) {
  ASSERT_NE(acedRegCmds, nullptr);
  EXPECT_TRUE(acedRegCmds->isKindOf(AcEdCommandStack::desc()));
}

TEST_F(CommandStackTest, NamesAreRegisteredOnceAcrossGroups) {
  AcEdCommand* cmd = nullptr;
  ASSERT_EQ(stack.addCommand(L"G1", L"DRAW_BAN", L"DRAW_BAN", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, &Noop,
                             nullptr, -1, nullptr, &cmd),
            Acad::eOk);
  ASSERT_NE(cmd, nullptr);
  // The two flags are kept as one bit mask, 1 | 2 = 3.
  EXPECT_EQ(cmd->commandFlags(), 3);
  // The clash is found in another group and in other letter case: draw_ban meets DRAW_BAN.
  EXPECT_EQ(stack.addCommand(L"G2", L"draw_ban", L"OTHER", 0, &Noop), Acad::eDuplicateKey);
  // Here the global name is new and only the local name is taken, so either name alone is enough
  // for a refusal.
  EXPECT_EQ(stack.addCommand(L"G2", L"OTHER", L"DRAW_BAN", 0, &Noop), Acad::eDuplicateKey);
  EXPECT_EQ(stack.addCommand(L"G2", L"NOFN", L"NOFN", 0, nullptr), Acad::eInvalidInput);
  EXPECT_EQ(stack.addCommand(L"G2", L"TWO WORDS", L"TWO", 0, &Noop), Acad::eInvalidInput);
  // Nothing of the refused calls was kept.
  ASSERT_EQ(stack.groups().size(), 1u);
  EXPECT_EQ(stack.lookupGlobalCmd(L"Draw_Ban"), cmd);
  EXPECT_EQ(stack.lookupLocalCmd(L"OTHER"), nullptr);
}

TEST_F(CommandStackTest, IterationFollowsRegistrationAndRemovalTakesItsCommands) {
  stack.addCommand(L"G1", L"B", L"B", 0, &Noop);
  stack.addCommand(L"G2", L"A", L"A", 0, &Noop);
  stack.addCommand(L"G1", L"C", L"C", 0, &Noop);
  std::vector<std::wstring> seen;
  AcEdCommandIterator* it = stack.iterator();
  for (; !it->done(); it->next()) seen.push_back(std::wstring(it->commandGroup()) + L":" + it->command()->globalName());
  delete it;
  // C was registered after A yet comes before it: groups run in order of their first command, and
  // commands in order within their group.
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"G1:B", L"G1:C", L"G2:A"}));

  EXPECT_EQ(stack.removeCmd(L"G1", L"c"), Acad::eOk);
  // The first removal, spelled in lower case, already took C, so the exact name now finds nothing.
  EXPECT_EQ(stack.removeCmd(L"G1", L"C"), Acad::eKeyNotFound);
  EXPECT_EQ(stack.removeGroup(L"g2"), Acad::eOk);
  EXPECT_EQ(stack.removeGroup(L"G2"), Acad::eKeyNotFound);
  EXPECT_EQ(stack.lookupGlobalCmd(L"A"), nullptr);
  // A removed name can be registered again.
  EXPECT_EQ(stack.addCommand(L"G2", L"A", L"A", 0, &Noop), Acad::eOk);
}

}  // namespace
