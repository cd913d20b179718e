// Parametric drawings: loading, the user's typing and clicks, and the data-set exchange.
#include "suite/QzVectorView/vector_view.h"

#include <string>

#include "mfc/dlg_script.h"
#include "suite/QzRecordSet/dataset.h"
#include "suite/QzRecordSet/vector_parms.h"

namespace {

constexpr const char kHeader[] = "QZVECTORGRAPH 1";

std::vector<std::string> SplitLine(const std::string& line, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = line.find(separator, start);
    parts.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return parts;
}

// The items of a drawing text; false for a text that is not one.
bool Parse(const std::string& text, std::vector<std::unique_ptr<CVectorItem>>& items) {
  std::vector<std::string> lines = SplitLine(text, '\n');
  for (auto& l : lines)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  if (lines.empty() || lines[0] != kHeader) return false;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::vector<std::string> f = SplitLine(lines[i], '|');
    if (f[0] == "text" && f.size() == 2) {
      items.push_back(std::make_unique<CText>(CString(f[1].c_str())));
    } else if (f[0] == "parm" && f.size() == 5 && !f[1].empty() && (f[3] == "0" || f[3] == "1")) {
      items.push_back(std::make_unique<CTextParm>(CString(f[1].c_str()), CString(f[2].c_str()), f[3] == "1" ? TRUE : FALSE,
                                                  CString(f[4].c_str())));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

BOOL CVectorView::LoadFile(const void* data, long size) {
  if (!data || size <= 0) return FALSE;
  std::vector<std::unique_ptr<CVectorItem>> items;
  if (!Parse(std::string(static_cast<const char*>(data), static_cast<size_t>(size)), items)) return FALSE;
  items_ = std::move(items);
  Invalidate();
  return TRUE;
}

CVectorItem* CVectorView::GetItem(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

CTextParm* CVectorView::FindParm(const CString& name) const {
  for (const auto& item : items_) {
    if (item->GetItemType() != VV_ITEM_TEXTPARM) continue;
    auto* parm = static_cast<CTextParm*>(item.get());
    if (parm->GetParmName() == name) return parm;
  }
  return nullptr;
}

BOOL CVectorView::OnDialogAction(const DialogAction& action, CString& error) {
  if (action.kind != DialogAction::kViewSet && action.kind != DialogAction::kViewClick)
    return CWnd::OnDialogAction(action, error);
  CTextParm* parm = FindParm(action.name);
  if (!parm) {
    error = L"the drawing has no field \"" + action.name + L"\"";
    return FALSE;
  }
  if (action.kind == DialogAction::kViewSet) {
    if (!parm->GetNeedEditBox()) {
      error = L"the field \"" + action.name + L"\" takes no typing";
      return FALSE;
    }
    parm->SetText(action.text);
    Invalidate();
    return TRUE;
  }
  NMVECTORVIEW nm = {};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  nm.hdr.code = VVN_ITEMCLICK;
  nm.pItem = parm;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
  return TRUE;
}

void CVectorView::DescribeContent(std::vector<std::vector<CString>>& rows) const {
  rows.clear();
  for (const auto& item : items_) {
    if (item->GetItemType() != VV_ITEM_TEXTPARM) continue;
    auto* parm = static_cast<CTextParm*>(item.get());
    rows.push_back({parm->GetParmName(), parm->GetText()});
  }
}

void CVectorViewParm::GetVectorDataSet_GraphTK(NDataModelDataSet* data) const {
  if (!data) return;
  for (int i = 0; i < GetItemCount(); ++i) {
    CVectorItem* item = GetItem(i);
    if (item->GetItemType() != VV_ITEM_TEXTPARM) continue;
    auto* parm = static_cast<CTextParm*>(item);
    const int row = data->InsertRow(0);
    data->SetAsString(CFieldInfo::parmname, row, parm->GetParmName());
    data->SetAsString(CFieldInfo::parmvalue, row, parm->GetText());
  }
}

void CVectorViewParm::SetParmValue_DataSet_GraphTK(const NDataModelDataSet* data) {
  if (!data) return;
  for (int row = 1; row <= data->GetRowCount(); ++row) {
    if (CTextParm* parm = FindParm(data->GetAsString(CFieldInfo::parmname, row)))
      parm->SetText(data->GetAsString(CFieldInfo::parmvalue, row));
  }
  Invalidate();
}
