// Filling a parameter grid, and loading a parametric drawing.
#include "dialogs/ParmGrid.h"

#include "suite/QzVectorView/vector_graphs.h"

const wchar_t* const kParmGridAngleList = L"15\\15;30\\30;45\\45;60\\60;75\\75;90\\90;";

std::unique_ptr<CSysComParamsSetTable> FillParmGrid(CGridCtrlForDataSet& grid, const CString& faceName,
                                                    ParmGridWidths widths, bool addListField,
                                                    const std::vector<ParmGridRow>& rows) {
  grid.LoadGridSet(CGridFaceManager::Instance()->GetGridFace(faceName));
  grid.SetFixedCount(1);
  grid.SetAllowEdit(TRUE);
  if (widths == ParmGridWidths::kColumn0Width160) {
    if (CGridColumn* column = grid.GetColumn(0)) column->SetWidth(160);
  } else if (widths == ParmGridWidths::kSection1Width70) {
    if (CGridHeaderSection* section = grid.GetHeader()->GetSections()->GetSection(1)) section->SetWidth(70);
  }
  grid.SetFixedCount(1);

  auto data = std::make_unique<CSysComParamsSetTable>();
  data->InitFieldStr();
  if (addListField) data->AddField(L"listdata", nftText, 0);
  for (const ParmGridRow& r : rows) {
    const int row = data->InsertRow(0);
    data->SetAsInteger(L"parmid", row, row);
    data->SetAsString(L"parmdisplayname", row, r.label);
    data->SetAsString(L"parmname", row, r.label);
    data->SetAsString(L"parmvalue", row, r.value);
    data->SetAsString(L"inputmode", row, r.inputMode);
    if (!r.listData.IsEmpty()) data->SetAsString(L"listdata", row, r.listData);
  }
  grid.SetDataSet(data.get());
  return data;
}

bool LoadVectorGraphInto(CWnd& dialog, CVectorViewParm_Parms& view, int graphId, int rebarMode) {
  const BYTE* data = nullptr;
  long size = 0;
  CAccessSysData_CsfvectordiagramTable::GetVectorGraph(graphId, data, size, rebarMode, 0);
  if (size <= 0) return false;
  view.ResetVectorView();
  view.LoadFile(data, size);
  view.ZoomAll();
  dialog.Invalidate();
  CString id;
  id.Format(L"%d", graphId);
  view.SetValue(id);
  return true;
}
