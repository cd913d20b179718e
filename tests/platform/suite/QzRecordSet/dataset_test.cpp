// The data sets behind the grids: rows from 1, fields by name, and nothing changed by a bad call.
#include <gtest/gtest.h>

#include "suite/QzLogicData/dlg_params_table.h"
#include "suite/QzRecordSet/vector_parms.h"

namespace {

TEST(DataSet, RowsAreNumberedFromOneAndInsertedWhereAsked) {
  CSysComParamsSetTable data;
  // The second call must not add the columns again: the count stays 6 after both.
  data.InitFieldStr();
  data.InitFieldStr();
  EXPECT_EQ(data.GetFieldCount(), 6);
  EXPECT_EQ(data.AddField(L"ListData", nftText, 0), data.FindField(L"listdata"));
  // Position 0 appends, so the two calls give rows 1 and 2. Position 2 then inserts before the
  // present row 2, moving 丙 to row 3. With three rows, position 5 is out of reach and gives -1,
  // leaving the count at 3.
  EXPECT_EQ(data.InsertRow(0), 1);
  EXPECT_EQ(data.InsertRow(0), 2);
  data.SetAsString(L"parmname", 1, L"甲");
  data.SetAsString(L"parmname", 2, L"丙");
  EXPECT_EQ(data.InsertRow(2), 2);
  data.SetAsString(L"parmname", 2, L"乙");
  EXPECT_EQ(data.InsertRow(5), -1);
  EXPECT_EQ(data.GetRowCount(), 3);
  EXPECT_EQ(data.GetAsString(L"parmname", 3), L"丙");
  data.SetAsInteger(L"parmid", 3, 3);
  EXPECT_EQ(data.GetAsString(L"PARMID", 3), L"3");

  // Unknown fields and rows outside the set change nothing.
  EXPECT_FALSE(data.SetAsString(L"nosuch", 1, L"x"));
  EXPECT_FALSE(data.SetAsString(L"parmname", 0, L"x"));
  EXPECT_FALSE(data.SetAsString(L"parmname", 4, L"x"));
  EXPECT_FALSE(data.DeleteRow(4));
  // Reading outside the set gives empty text, not an error.
  EXPECT_EQ(data.GetAsString(L"parmname", 4), L"");
  EXPECT_TRUE(data.DeleteRow(1));
  // Deleting a row renumbers those after it, so 乙 moves from row 2 to row 1.
  EXPECT_EQ(data.GetAsString(L"parmname", 1), L"乙");
}

TEST(DataSet, DrawingParametersHaveANameAndAValue) {
  CProject_VectorParmsTable data;
  data.InitFieldStr();
  EXPECT_EQ(data.GetFieldCount(), 2);
  const int row = data.InsertRow(0);
  EXPECT_TRUE(data.SetAsString(CFieldInfo::parmvalue, row, L"500"));
  EXPECT_DOUBLE_EQ(data.GetAsFloat(CFieldInfo::parmvalue, row), 500.0);
}

}  // namespace
