// The excavation's outward width from the calculation items, and the cushion
// thickness from a foundation's bill rows.
#include <fstream>
#include <sstream>

#include "logic/CompLogicBan.h"
#include "module/logic/logic_fixture.h"

namespace {

using namespace logic_test;

// Checks the numbers that CCompLogicBan derives from project data, mostly by asking it about a
// component id. The cushion tests load a project as SQL text first and then query it, because the
// answer depends on the bill rows loaded last. The section parser is also driven directly with
// strings, which pins down the malformed input that the row tests barely touch. The excavation
// test covers both the width read from a component and a width stored on a drawn entity.
CCompLogicBan* Logic() { return CCompLogicBan::Instance(); }

struct CushionCase {
  const char* name;
  // An empty string stands for a component without bill rows.
  const wchar_t* rows;  // bill rows of component 30, as SQL values
  double thickness;
};

class CushionTest : public LogicTest {
 protected:
  // Rebuilds the whole project text with component 30 on each call, so a case sees its own rows
  // and none from the case before. The load is checked with EXPECT because gtest's ASSERT macros
  // cannot be used in a function that returns a value.
  double Thickness(const wchar_t* rows) {
    CString error;
    std::wstring sql = ProjectSql();
    sql += L"INSERT INTO components VALUES (30, 501, 'DJ-1', 1, NULL);";
    // Without this test an empty case would produce an INSERT with no values, which is not valid
    // SQL.
    if (*rows) sql += std::wstring(L"INSERT INTO component_bill_rows VALUES ") + rows + L";";
    EXPECT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(sql.c_str(), error)) << error.ToUtf8();
    return Logic()->GetCushionThick(30);
  }
};

TEST_F(CushionTest, LargestThicknessPerPositionAddedOverThePositions) {
  // Counting starts after a row named exactly 垫层. In the second case the base gives 100 and the
  // side 150, so the sum is 250; in the first both rows share the base, so the larger, 150, stands
  // alone.
  const CushionCase cases[] = {
      {"same position", L"(30, 1, '垫层', ''), (30, 2, 'C15垫层', '垫层厚度\\100;垫层相对位置\\底'),"
                        L"(30, 3, 'C15垫层', '垫层厚度\\150;垫层相对位置\\底'), (30, 4, '挖土方', '垫层厚度\\900;垫层相对位置\\侧')",
       150},
      {"two positions", L"(30, 1, '垫层', ''), (30, 2, 'C15垫层', '垫层厚度\\100;垫层相对位置\\底'),"
                        L"(30, 3, 'C15垫层', '垫层厚度\\150;垫层相对位置\\侧')",
       250},
      // The larger thickness stays although a smaller one follows; the scan ends at the first
      // row of another name, so the thick row after it counts for nothing.
      {"largest wins, scan stops", L"(30, 1, '垫层', ''), (30, 2, 'C15垫层', '垫层厚度\\150;垫层相对位置\\底'),"
                                   L"(30, 3, 'C15垫层', '垫层厚度\\100;垫层相对位置\\底'), (30, 4, '砼', ''),"
                                   L"(30, 5, 'C15垫层', '垫层厚度\\900;垫层相对位置\\底')",
       150},
      {"no cushion heading", L"(30, 1, 'C15垫层', '垫层厚度\\100;垫层相对位置\\底')", 0},
      {"heading is the last row", L"(30, 1, '砼', ''), (30, 2, '垫层', '')", 0},
      {"no bill rows", L"", 0},
      {"thickness not a number", L"(30, 1, '垫层', ''), (30, 2, 'C15垫层', '垫层厚度\\厚;垫层相对位置\\底')", 0},
  };
  for (const CushionCase& c : cases) EXPECT_DOUBLE_EQ(Thickness(c.rows), c.thickness) << c.name;
}

TEST_F(LogicTest, DemoFoundationHasItsCushionUnderTheBaseAndAtTheSide) {
  std::ifstream in(std::string(VORNIK_TEST_DATA) + "/../examples/demo.sql");
  std::stringstream text;
  text << in.rdbuf();
  CString error;
  ASSERT_TRUE(CTKComponentManager::Instance()->LoadProjectSql(CString(text.str().c_str()), error)) << error.ToUtf8();
  EXPECT_DOUBLE_EQ(Logic()->GetCushionThick(19), 250.0);
  EXPECT_DOUBLE_EQ(Logic()->GetDkwOutWidth(15), 500.0);
}

// A part with no backslash or with two is skipped, a repeated key keeps its last value (120 over
// 100), and a part naming both keys counts as thickness.
TEST(CushionSections, PartsSplitAtTheirBackslashIntoExactlyTwoPieces) {
  struct Case {
    const wchar_t* sections;
    const wchar_t* thickness;
    const wchar_t* position;
  } cases[] = {
      {L"垫层相对位置\\底;垫层厚度\\100", L"100", L"底"},
      {L"垫层厚度100;垫层相对位置\\底", L"", L"底"},
      {L"垫层厚度\\1\\2;垫层相对位置\\底", L"", L"底"},
      {L"垫层厚度\\100;垫层厚度\\120", L"120", L""},
      {L"垫层厚度垫层相对位置\\80", L"80", L""},
      {L"", L"", L""},
  };
  for (const Case& c : cases) {
    // Non-empty starting values prove that the parser clears an output it finds no part for.
    CString thickness = L"x", position = L"y";
    Logic()->ParseCushionSections(c.sections, thickness, position);
    EXPECT_EQ(thickness, CString(c.thickness)) << CString(c.sections).ToUtf8();
    EXPECT_EQ(position, CString(c.position)) << CString(c.sections).ToUtf8();
  }
}

TEST_F(LogicTest, ExcavationOutwardWidthComesFromItsCalculationItems) {
  EXPECT_EQ(Logic()->GetDkwOutWidth(kDkw), 800.0);
  EXPECT_EQ(Logic()->GetDkwOutWidth(kBan), 0.0);
  const AcDbObjectId id = AddArea<CQzAcDkw>(kDkw);
  // Storing a width on the entity also switches on its use flag, checked below together with the
  // value.
  Logic()->SetDkwWskd(id, 650.0);
  Read<CQzAcDkw>(id, [](CQzAcDkw* d) {
    EXPECT_EQ(d->GetWskd(), 650.0);
    EXPECT_EQ(d->IsUseWskd(), 1);
  });
}

}  // namespace
