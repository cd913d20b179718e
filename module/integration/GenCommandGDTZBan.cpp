// The height-adjustment adapter: the elevation parameters a kind lists, and how the confirmed
// values go into the entity's elevation record.
#include "integration/GenCommandGDTZBan.h"

#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/bg_opr.h"
#include "suite/QzProjectDb/component_manager.h"

// Turns an entity's elevation settings into a list of named values and puts the confirmed list
// back. CollectObjParms fills names_, values_ and follow_ from the reference object; DoOPImp later
// reads values_ by position, so both must agree on order and count for each kind code. Apart from
// stair slabs, the write goes through a CQZBanEnt record: read, changed, then written after the
// entity is redrawn and updated from its component.
IMPLEMENT_DYNCREATE(CGenCommandGDTZBan, CGenCommandGDTZ)

namespace {

// How many values the kind's apply reads: what CollectObjParms lists for it.
int ValuesOfKind(int kind) {
  switch (kind) {
    case kBanKindBan:
    case kBanKindYzBan:
    case kBanKindGBan:
    case kBanKindQBan:
    case kBanKindMtjc:
    case kBanKindLouTi:
    case kBanKindTiBan:
      return 1;
    case kBanKindLxBan:
      return 2;
    default:
      return 0;
  }
}

// Opens the entity for write as a T, lets `change` work on it and redraws it; false when it
// cannot be opened.
template <class T, class Change>
bool Redraw(AcDbObjectId id, Change change) {
  // The guard's scope ends with this function, so the entity is no longer held for write when
  // later steps open it again.
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return false;
  change(ent);
  ent->Invalidate();
  return true;
}

}  // namespace

int CGenCommandGDTZBan::CollectObjParms() {
  const AcDbObjectId id = GetObjId();
  names_.RemoveAll();
  values_.removeAll();
  CQZBanEnt record;
  record.ReadFromEnt(id);
  follow_ = record.useDefault;
  CGenCommandBan* kinds = CGenCommandBan::Instance();
  // Stays -1 when the entity has no component; the name lookup below then runs with -1.
  int comId = -1;
  kinds->GetComId(id, comId);
  // Adds name and value together, so index i means the same parameter in both lists.
  const auto list = [&](const wchar_t* key, double value) {
    CString name;
    CComponentsContainer::GetComAttrDisParmName(comId, key, name);
    names_.Add(name);
    values_.append(value);
  };
  CCompLogicBan* logic = CCompLogicBan::Instance();
  double first = 0.0, second = 0.0, third = 0.0;
  switch (kinds->GetKindCode(id)) {
    case kBanKindBan:
    case kBanKindYzBan:
      logic->GetBanBG(id, first, second);
      list(L"dbg", first);
      break;
    case kBanKindGBan:
      logic->GetGBanBG(id, first, second, third);
      list(L"dibg", first);
      break;
    case kBanKindQBan:
      logic->GetQBanBG(id, first, second);
      list(L"dibg", first);
      break;
    case kBanKindLxBan:
      logic->GetLxBanBG(id, first, second);
      list(L"dbg", first);
      // Top first, bottom second: with 3.0 and 2.8 listed, DoOPImp takes values_[0] = 3.0 as top
      // and values_[1] = 2.8 as bottom.
      list(L"dibg", second);
      break;
    case kBanKindMtjc:
      logic->GetMtjcBG(id, first, second);
      list(L"jdbg", first);
      break;
    case kBanKindLouTi:
      logic->GetLouTiBG(id, first);
      list(L"dibg", first);
      break;
    case kBanKindTiBan:
      GetTiBanBG(id, first);
      list(L"dibg", first);
      break;
    default:
      break;
  }
  return names_.GetSize() > 0 ? 1 : 0;
}

int CGenCommandGDTZBan::DoOPImp() {
  const AcDbObjectId id = GetObjId();
  CCompLogicBan* logic = CCompLogicBan::Instance();
  const int kind = CGenCommandBan::Instance()->GetKindCode(id);
  // Stair slabs bypass the record. Following the default needs no value, so that test comes before
  // the empty-list check.
  if (kind == kBanKindTiBan) {
    if (follow_) return BGOpr::SetBGToDefault(id);
    return values_.isEmpty() ? 0 : SetTiBanBG(id, values_[0]);
  }
  // A value the suite did not give would be read past the list's end.
  if (values_.length() < ValuesOfKind(kind)) return 0;

  CQZBanEnt record;
  record.ReadFromEnt(id);
  // Must come after ReadFromEnt, which sets useDefault from the entity and would overwrite the
  // user's choice.
  record.useDefault = follow_;
  const auto keep = [](CQzAcEntity*) {};
  bool opened = false;
  switch (kind) {
    case kBanKindBan:
    case kBanKindYzBan:
      record.bg = values_[0];
      // A sloped slab is read as kXBan, for which WriteToEnt returns without storing anything;
      // kPlain lets the new elevation through.
      record.kind = CQZBanEnt::kPlain;
      opened = Redraw<CQzAcBan>(id, [](CQzAcBan* ban) { ban->SetXBan(0); });
      break;
    case kBanKindGBan:
      record.gbanStartBG = record.gbanEndBG = values_[0];
      opened = Redraw<CQzAcBan>(id, keep);
      break;
    case kBanKindQBan:
      record.qbanBottom = values_[0];
      opened = Redraw<CQzAcBan>(id, keep);
      break;
    case kBanKindLxBan:
      record.lxTopBG = values_[0];
      record.lxBottomBG = values_[1];
      // Reading leaves kPlain on a slab that followed its component, and WriteToEnt stores top and
      // bottom separately only for kLxBan.
      record.kind = CQZBanEnt::kLxBan;
      opened = Redraw<CQzAcBan>(id, keep);
      break;
    case kBanKindMtjc:
      record.bg = values_[0];
      // As with slabs, a raft still marked kXMtjc would be skipped by WriteToEnt.
      record.kind = CQZBanEnt::kPlain;
      opened = Redraw<CQzAcMtjc>(id, [](CQzAcMtjc* raft) { raft->SetXMTJC(0); });
      break;
    case kBanKindLouTi:
      record.bg = values_[0];
      opened = Redraw<CQzAcDotEnt>(id, keep);
      break;
    default:
      return 1;
  }
  if (!opened) return 0;
  if (kind == kBanKindMtjc)
    logic->UpdateMtjcFromCom(id);
  else if (kind == kBanKindLouTi)
    logic->UpdateLouTiFromCom(id);
  else
    logic->UpdateBanFromCom(id);
  // Comes last, so the record's elevations are applied on top of the component update. WriteToEnt
  // returns 1 in every case, so its result tells nothing.
  record.WriteToEnt(id);
  return 1;
}
