// Boundary candidates of the pick-point commands: the members and curves seen in the view, and
// the layer filters that take out what may never bound a slab or raft.
#include <algorithm>
#include <utility>
#include <vector>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/tables.h"
#include "arx/db/resbuf.h"
#include "frame/CmdsBanCommands.h"
#include "frame/ProgramConst.h"
#include "suite/QzArxCore/interact_selset.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzClassCore/string_list.h"

namespace {

// A layer's name; empty for a null or unreadable layer.
CString LayerName(const AcDbObjectId& layer) {
  CString name;
  AcDbLayerTableRecord* rec = nullptr;
  if (layer.isNull() || acdbOpenObject(rec, layer, AcDb::kForRead) != Acad::eOk || rec == nullptr) return name;
  rec->getName(name);
  rec->close();
  return name;
}

// Removes, from the last entry to the first, every id whose layer `drop` names. Each layer is
// judged once: a floor has many entities and few layers.
template <class Drop>
void RemoveByLayer(AcArray<AcDbObjectId>& ids, Drop drop) {
  std::vector<std::pair<AcDbObjectId, bool>> judged;
  AcArray<AcDbObjectId> kept;
  kept.setPhysicalLength(ids.length());
  bool removed = false;
  for (int i = ids.length() - 1; i >= 0; --i) {
    AcDbObjectId layer;
    acdbEntityLayerId(ids[i], layer);  // null for what cannot be read
    auto it = std::find_if(judged.begin(), judged.end(), [&](const auto& j) { return j.first == layer; });
    if (it == judged.end()) it = judged.emplace(judged.end(), layer, drop(LayerName(layer)));
    if (it->second) removed = true;
    else kept.append(ids[i]);
  }
  if (!removed) return;
  ids.setLogicalLength(0);
  for (int i = kept.length() - 1; i >= 0; --i) ids.append(kept[i]);
}

void InView(const resbuf* filter, AcArray<AcDbObjectId>& ids) {
  QzFun::cad::ArxDbgSelSet set;
  if (set.SelEntInView(filter) == QzFun::cad::ArxDbgSelSet::kSelected) set.asArray(ids);
}

}  // namespace

namespace {

resbuf* BoundFilter() {
  return acutBuildList(-4, L"<or", RTDXF0, L"QZACWALL", RTDXF0, L"QZACPOLE", RTDXF0, L"lwPolyline", RTDXF0, L"line",
                       RTDXF0, L"arc", RTDXF0, L"QZACLIANG", RTDXF0, L"QZACANLIANG", RTDXF0, L"QZACGUOLIANG", RTDXF0,
                       L"QZACLIANLIANG", RTDXF0, L"QZACQUANLIANG", -4, L"or>", RTNONE);
}

}  // namespace

void CCmdsBanCommands::SelBoundEntsInView(AcArray<AcDbObjectId>& ids) {
  AcRbHolder filter(BoundFilter());
  InView(filter.get(), ids);
}

void CCmdsBanCommands::SelBoundEntsInViewNear(const AcDbPlanBox& near, AcArray<AcDbObjectId>& ids) {
  AcRbHolder filter(BoundFilter());
  QzFun::cad::ArxDbgSelSet set;
  if (set.SelEntInViewNear(near, filter.get()) == QzFun::cad::ArxDbgSelSet::kSelected) set.asArray(ids);
}

void CCmdsBanCommands::SelCurvesInView(AcArray<AcDbObjectId>& ids, int flag) {
  AcRbHolder filter(acutBuildList(RTDXF0, L"line,arc,circle,lwPolyline", RTNONE));
  AcArray<AcDbObjectId> found;
  InView(filter.get(), found);
  if (flag) {
    const CString skip[] = {LAYER_NAME::ZhouWang, LAYER_NAME::ZhouWangDim, LAYER_NAME::ZhouWangAid,
                            LAYER_NAME::AmLayer};
    RemoveByLayer(found, [&](const CString& layer) {
      for (const CString& name : skip)
        if (layer.CompareNoCase(name) == 0) return true;
      return false;
    });
  }
  ids.append(found);
}

void CCmdsBanCommands::RemoveEntsOnHiddenLayers(AcArray<AcDbObjectId>& ids) {
  CStringArray hidden;
  QzLayer::GetLayersHide(acdbHostApplicationServices()->workingDatabase(), hidden);
  if (hidden.GetSize() == 0) return;
  RemoveByLayer(ids, [&](const CString& layer) { return qzcommon::LookUpStringArray(hidden, layer) >= 0; });
}

void CCmdsBanCommands::RemoveEntsNotOnSuiteLayers(AcArray<AcDbObjectId>& ids) {
  RemoveByLayer(ids, [](const CString& layer) { return !QzLayer::IsQzLayer(layer); });
}

void CCmdsBanCommands::RemoveEntsOnLayers(AcArray<AcDbObjectId>& ids, const CStringArray& layers) {
  RemoveByLayer(ids, [&](const CString& layer) {
    for (INT_PTR i = 0; i < layers.GetSize(); ++i)
      if (layer.CompareNoCase(layers.GetAt(i)) == 0) return true;
    return false;
  });
}

void CCmdsBanCommands::GetWallLayers(CStringArray& layers, int keep) {
  if (keep == 0) layers.RemoveAll();
  for (const wchar_t* name :
       {L"QZ_0墙", L"QZ_砼外墙", L"QZ_砼内墙", L"QZ_砖外墙", L"QZ_砖内墙", L"QZ_间壁墙", L"QZ_电梯井墙", L"QZ_幕墙"})
    layers.Add(name);
}

void CCmdsBanCommands::GetColumnLayers(CStringArray& layers, int keep) {
  if (keep == 0) layers.RemoveAll();
  for (const wchar_t* name : {L"QZ_砼柱", L"QZ_构造柱", L"QZ_暗柱", L"QZ_砖柱"}) layers.Add(name);
}
