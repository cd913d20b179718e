// The beam-slab haunch operation behind the suite's generic editing: its top elevation at each
// vertex, read and set, and the slab each haunch belongs to, kept after a change in the drawing.
#include <algorithm>

#include "integration/BanOpBase.h"
#include "integration/BanOpBase_Parts.h"
#include "logic/CompLogicBan.h"
#include "suite/QzArxCore/ent_link.h"
#include "suite/QzClassCore/numbers.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/access_tables.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"
#include "win/wide_crt.h"

namespace {

// A haunch's top when nothing else gives it.
constexpr double kNoTop = 3000.0;
// The haunch's drawings: below the slab (from its bottom) and above it (its top plus "H").
constexpr int kBelowSlab = 41001;
constexpr int kAboveSlab = 41002;

// The component's "dbg" where it is a number: it gives the haunch its top.
void TopOfComponent(int comId, double& value) {
  CString text;
  if (CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::TK_ParmType, L"dbg", text) &&
      qzcommon::IsNumeric(text))
    value = _wtof(text);
}

// Whether the slab is flat (read while it is open); false for one that cannot be read.
bool IsFlatSlab(AcDbObjectId id) {
  bool flat = false;
  BanOp::Open<CQzAcBan>(id, AcDb::kForRead, [&](CQzAcBan* ban) { flat = !ban->IsLean(); });
  return flat;
}

}  // namespace

int CJiaYe_LB_OpBase::GetBG(AcDbObjectId id, int& flag, AcGeDoubleArray& values) {
  flag = 0;
  values.removeAll();
  double value = kNoTop;
  bool isDefault = true;
  int n = 0, comId = -1;
  AcGeDoubleArray own;
  if (!BanOp::Open<CQzAcJiaYe_LB>(id, AcDb::kForRead, [&](CQzAcJiaYe_LB* haunch) {
        n = static_cast<int>(haunch->numVerts());
        comId = haunch->GetComId();
        const OdBGData* data = haunch->GetBGData();
        isDefault = data->IsDefault();
        if (isDefault) return;
        value = data->GetBG();
        if (data->GetBGMode() & OdBGData::kBGDing) own = haunch->GetBGLine().GetDingBGArr();
      }))
    return 0;
  if (isDefault) {
    AcDbObjectId slab;
    const bool found = GetJiaYeBan(id, slab) != 0;
    const int drawing = CComponentsContainer::GetComParms_VectorID(comId);
    if (drawing == kBelowSlab) {
      if (found) BGOpr::GetDiBG(slab, value, 0);
      TopOfComponent(comId, value);
    } else if (drawing == kAboveSlab) {
      CString height;
      CAccessProject_ComponentsTable::GetVectorParmValue(comId, L"H", height);
      double top = 0.0;
      if (found && BGOpr::GetDingBG(slab, top, 0)) value = top + _wtof(height);
      TopOfComponent(comId, value);
    }
  }
  // Tops of its own at each vertex stay as they were set, not one value for all.
  if (own.length() == n) {
    values = own;
  } else {
    for (int i = 0; i < n; ++i) values.append(value);
  }
  return 1;
}

int CJiaYe_LB_OpBase::SetBG(AcDbObjectId id, int, const AcGeDoubleArray& values) {
  if (values.isEmpty()) return 0;
  int done = 0;
  BanOp::Open<CQzAcJiaYe_LB>(id, AcDb::kForWrite, [&](CQzAcJiaYe_LB* haunch) {
    auto* data = dynamic_cast<OdBGLine_JD*>(haunch->GetBGData());
    if (!data || values.length() != static_cast<int>(haunch->numVerts())) return;
    haunch->SetBGMode(haunch->GetBGModeProject() | OdBGData::kBGDing);
    data->SetDingBGArr(values);
    // The one top other readers take is the highest, as for the suite's other line components.
    data->SetDingBG(*std::max_element(values.begin(), values.end()));
    done = 1;
  });
  return done;
}

int CJiaYe_LB_OpBase::UpDateFromDbImp(const AcArray<AcDbObjectId>& haunches, int) {
  if (haunches.isEmpty()) return 0;
  AcArray<AcDbObjectId> all, slabs;
  TKPubFun::GetObjsOfKey(QzFun::ent::GetDbFromId(haunches.first()), CRegistOpSingle::OP_PTBAN, all);
  for (int i = all.length() - 1; i >= 0; --i)
    if (IsFlatSlab(all[i])) slabs.append(all[i]);
  CCompLogicBan::Instance()->UpdateJiaYeBanHandle(haunches, slabs);
  return 1;
}

void CJiaYe_LB_OpBase::UpdateAttachImp(const AcArray<AcDbObjectId>& haunches, const AcArray<AcDbObjectId>& others) {
  CGjOp* slabOp = CRegistOpSingle::GetMe(CRegistOpSingle::OP_PTBAN);
  AcArray<AcDbObjectId> slabs;
  for (const AcDbObjectId& id : others)
    if (slabOp && slabOp->IsMyEntity(id) && IsFlatSlab(id)) slabs.append(id);
  CCompLogicBan::Instance()->UpdateJiaYeBanHandle(haunches, slabs);
}
