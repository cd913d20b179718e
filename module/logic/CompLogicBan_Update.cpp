// The refresh after a component change: the label shows the component's name,
// a slab's label sits at a height-dependent offset while the user has not moved
// it, precast slabs and excavations are rebuilt from the component.
#include <cmath>

#include "arx/ge/tol.h"
#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "logic/CompLogicBan.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// The component's name; false (name untouched) when the project does not know it, so a
// label is never blanked by a component that went missing.
bool ComName(int comId, CString& name) { return CTKComponentManager::Instance()->GetComName(comId, name); }

// The refresh of the placed kinds: name, and optionally the graphics.
template <class T>
int RefreshPlaced(AcDbObjectId id, bool invalidate) {
  int comId = -1;
  if (!CGenCommandBan::Instance()->GetComId(id, comId)) return 0;
  CString name;
  const bool known = ComName(comId, name);
  TQzAcDbOpenAcTion<T> guard;
  T* ent = nullptr;
  if (guard.OpenObject(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  if (known) ent->SetName(name);
  if (invalidate) ent->Invalidate();
  return 1;
}

}  // namespace

double CCompLogicBan::GetBanTextOffsetY(double elevation1, double elevation2) {
  double c = ((elevation1 + elevation2) / 2.0 - 3000.0) / 3000.0;
  // An elevation that is no number leaves the label where it is.
  if (!std::isfinite(c)) return 0.0;
  // Steps of 1 towards (-1.1, 1.1], taken at once: the same values as stepping one by one (each
  // subtraction of a whole number is exact), with no loop an absurd elevation could keep going.
  if (c > 1.1) {
    const double r = c - std::floor(c);
    c = r + 1.0 <= 1.1 ? r + 1.0 : r;
  } else if (c < -1.1) {
    const double r = c - std::ceil(c);
    c = r - 1.0 >= -1.1 ? r - 1.0 : r;
  }
  return 800.0 * c;
}

int CCompLogicBan::UpdateBanFromCom(AcDbObjectId id) {
  int comId = -1;
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
    comId = ban->GetComId();
  }
  CString name;
  const bool known = ComName(comId, name);
  double e1 = 0.0, e2 = 0.0;
  CGenCommandBan* kinds = CGenCommandBan::Instance();
  if (!kinds->IsQBan(id) && !kinds->IsGBan(id) && !kinds->IsYzBan(id)) GetBanBG(id, e1, e2);

  TQzAcDbOpenAcTion<CQzAcBan> guard;
  CQzAcBan* ban = nullptr;
  if (guard.OpenObject(ban, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  if (known) ban->SetName(name);
  const AcGePoint3d current = ban->GetTextPos();
  if (ban->CalTextPos().isEqualTo(current, AcGeContext::gTol))
    ban->SetTextPos(current + AcGeVector3d(0.0, GetBanTextOffsetY(e1, e2), 0.0));
  if (ban->isKindOf(CQzAcYzBan::desc())) ban->UpdateFromDb(1);
  ban->recordGraphicsModified(true);
  ban->Invalidate();
  return 1;
}

int CCompLogicBan::UpdateMtjcFromCom(AcDbObjectId id) {
  int comId = -1;
  {
    TQzAcDbOpenAcTion<CQzAcMtjc> guard;
    CQzAcMtjc* raft = nullptr;
    if (guard.OpenObject(raft, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
    comId = raft->GetComId();
  }
  CString name;
  const bool known = ComName(comId, name);
  TQzAcDbOpenAcTion<CQzAcMtjc> guard;
  CQzAcMtjc* raft = nullptr;
  if (guard.OpenObject(raft, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  if (known) raft->SetName(name);
  raft->Invalidate();
  return 1;
}

int CCompLogicBan::UpdateDkwFromCom(AcDbObjectId id) {
  int comId = -1;
  bool usesOwnWidth = false;
  {
    TQzAcDbOpenAcTion<CQzAcDkw> guard;
    CQzAcDkw* dkw = nullptr;
    if (guard.OpenObject(dkw, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
    comId = dkw->GetComId();
    // The width an excavation took from its foundation is the foundation's, not the component's.
    usesOwnWidth = dkw->IsUseWskd() != 0 && dkw->IsWskdFromJc() == 0;
  }
  CString name;
  const bool known = ComName(comId, name);
  {
    TQzAcDbOpenAcTion<CQzAcDkw> guard;
    CQzAcDkw* dkw = nullptr;
    if (guard.OpenObject(dkw, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
    if (known) dkw->SetName(name);
    dkw->UpdateFromDb(1);
  }
  if (usesOwnWidth) SetDkwWskd(id, GetDkwOutWidth(comId));
  return 1;
}

int CCompLogicBan::UpdateLouTiFromCom(AcDbObjectId id) { return RefreshPlaced<CQzAcDotEnt>(id, true); }

int CCompLogicBan::UpdateTiBanFromCom(AcDbObjectId id) { return RefreshPlaced<CQzAcDotEnt>(id, true); }

int CCompLogicBan::UpdateBanHoleFromCom(AcDbObjectId id) { return RefreshPlaced<CQzAcBanHole>(id, false); }

int CCompLogicBan::UpdateSTJSJFromCom(AcDbObjectId id) { return RefreshPlaced<CQzAcSTJSJ>(id, true); }
