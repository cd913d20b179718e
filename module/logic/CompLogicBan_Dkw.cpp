// Excavation widths and the cushion thickness under a foundation, from the
// project's calculation items and bill data.
#include <map>

#include "frame/TypedOpenGuard.h"
#include "logic/CompLogicBan.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzClassCore/string_list.h"
#include "suite/QzEntBase/dkw.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/cal_item_info.h"
#include "win/wide_crt.h"

// Gives the width and depth figures for fitting an excavation to a foundation. GenDkwFromJc writes
// the width onto the new entity and uses the negated cushion total as the offset of its bottom
// from the foundation's. That total comes from one pass over the component's bill rows, with
// ParseCushionSections splitting each row's section text.
double CCompLogicBan::GetDkwOutWidth(int comId) {
  CCalItemInfo items;
  return items.GetSectionParmValue(comId, L"挖土方", L"土方底部外伸宽度", CCalItemInfo::kSameParm);
}

// If the entity cannot be opened for write, its width stays as it was and the caller is not told.
void CCompLogicBan::SetDkwWskd(AcDbObjectId id, double width) {
  TQzAcDbOpenAcTion<CQzAcDkw> guard;
  CQzAcDkw* dkw = nullptr;
  if (guard.OpenObject(dkw, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return;
  dkw->SetWskd(width, 1);
}

double CCompLogicBan::GetCushionThick(int comId) {
  CAccessProject_ComponentsTable table;
  NDataModelDataSet* bill = nullptr;
  if (!table.GetQDDEDataSet(comId, bill) || bill == nullptr) return 0.0;
  const CString nameField = CProject_QDDE_UITable::CFieldInfo::name;
  const CString sectionsField = CProject_QDDE_UITable::CFieldInfo::Sections;
  CString cushionItem;
  std::map<CString, double> thickest;
  for (int row = 1; row <= bill->GetRowCount(); ++row) {
    const CString name = bill->GetAsString(nameField, row);
    if (name.Compare(L"垫层") == 0) {
      // The cushion's item is the row after the "垫层" heading.
      cushionItem = bill->GetAsString(nameField, row + 1);
      continue;
    }
    if (cushionItem.IsEmpty()) continue;
    // The first row with another name ends the scan, but a further heading is caught above and
    // starts a new item.
    if (name.Compare(cushionItem) != 0) break;
    const CString sections = bill->GetAsString(sectionsField, row);
    if (sections.IsEmpty()) continue;
    CString thickness, position;
    ParseCushionSections(sections, thickness, position);
    if (!qzcommon::IsNumeric(thickness) || position.IsEmpty()) continue;
    const double t = _wtof(thickness);
    // Rows sharing a position count once, by the thickest, and positions add up: 100 and 80 at
    // one, 50 at another give 150.
    auto it = thickest.find(position);
    if (it == thickest.end())
      thickest.emplace(position, t);
    else if (t > it->second)
      it->second = t;
  }
  double total = 0.0;
  for (const auto& entry : thickest) total += entry.second;
  return total;
}

// An output whose key is not found stays empty, so the caller skips that row; if a key repeats,
// the last item wins.
void CCompLogicBan::ParseCushionSections(const CString& sections, CString& thickness, CString& position) {
  thickness.Empty();
  position.Empty();
  for (const qzcommon::NameValueItem& item : qzcommon::ParseNameValueList(sections)) {
    const auto holds = [&item](const wchar_t* key) { return item.name.Find(key) >= 0 || item.value.Find(key) >= 0; };
    if (holds(L"垫层厚度"))
      thickness = item.value;
    else if (holds(L"垫层相对位置"))
      position = item.value;
  }
}
