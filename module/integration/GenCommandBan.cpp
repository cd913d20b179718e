// The generic-command filter: class tests, kind codes, component ids and the
// suitability for the running generic command.
#include "integration/GenCommandBan.h"

#include <initializer_list>

#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/gen_command.h"

CGenCommandBan* g_pGenCommandBan = nullptr;

CGenCommandBan::~CGenCommandBan() = default;

CGenCommandBan* CGenCommandBan::Instance() {
  if (g_pGenCommandBan == nullptr) g_pGenCommandBan = new CGenCommandBan();
  return g_pGenCommandBan;
}

void CGenCommandBan::ReleaseInstance() {
  delete g_pGenCommandBan;
  g_pGenCommandBan = nullptr;
}

namespace {

// Whether the object behind the id can be of one of the classes, known without opening it: the
// suite asks these tests of every entity of a drawing, and most are of none of them.
bool MayBe(AcDbObjectId id, std::initializer_list<AcRxClass*> classes) {
  const AcRxClass* known = id.objectClass();
  if (!known) return false;
  for (AcRxClass* cls : classes)
    if (known->isDerivedFrom(cls)) return true;
  return false;
}

// Opens the entity for read for one answer; `ask` runs while it is open.
template <class Ask>
int AskOpen(AcDbObjectId id, Ask ask) {
  CQzAcDbOpenAction action;
  AcDbEntity* ent = nullptr;
  if (action.OpenEntity(ent, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
  const int answer = ask(ent);
  action.CloseAction();
  return answer;
}

int IsClass(AcDbObjectId id, AcRxClass* cls) {
  if (!MayBe(id, {cls})) return 0;
  return AskOpen(id, [cls](AcDbEntity* ent) { return ent->isA()->isDerivedFrom(cls) ? 1 : 0; });
}

}  // namespace

int CGenCommandBan::IsBan(AcDbObjectId id) { return IsClass(id, CQzAcBan::desc()); }
int CGenCommandBan::IsYzBan(AcDbObjectId id) { return IsClass(id, CQzAcYzBan::desc()); }
int CGenCommandBan::IsGBan(AcDbObjectId id) { return IsClass(id, CQzAcGBan::desc()); }
int CGenCommandBan::IsQBan(AcDbObjectId id) { return IsClass(id, CQzAcQBan::desc()); }
int CGenCommandBan::IsMtjc(AcDbObjectId id) { return IsClass(id, CQzAcMtjc::desc()); }
int CGenCommandBan::IsDkw(AcDbObjectId id) { return IsClass(id, CQzAcDkw::desc()); }
int CGenCommandBan::IsBaseRoom(AcDbObjectId id) { return IsClass(id, CQzAcBaseRoom::desc()); }
int CGenCommandBan::IsSTJSJ(AcDbObjectId id) { return IsClass(id, CQzAcSTJSJ::desc()); }
int CGenCommandBan::IsTiBan(AcDbObjectId id) { return IsClass(id, CQzAcTiBan::desc()); }
int CGenCommandBan::IsTB(AcDbObjectId id) { return IsClass(id, CQzAcTiBan::desc()); }
int CGenCommandBan::IsLouTi(AcDbObjectId id) { return IsClass(id, CQzAcLouTi::desc()); }
int CGenCommandBan::IsJiaYe_LB(AcDbObjectId id) { return IsClass(id, CQzAcJiaYe_LB::desc()); }

int CGenCommandBan::IsXBan(AcDbObjectId id) {
  if (!MayBe(id, {CQzAcBan::desc()})) return 0;
  return AskOpen(id, [](AcDbEntity* ent) {
    const CQzAcBan* ban = CQzAcBan::cast(ent);
    return ban && ban->IsXBan() ? 1 : 0;
  });
}

int CGenCommandBan::IsLxBan(AcDbObjectId id) {
  if (!MayBe(id, {CQzAcBan::desc()})) return 0;
  return AskOpen(id, [](AcDbEntity* ent) {
    const CQzAcBan* ban = CQzAcBan::cast(ent);
    return ban && ban->IsLx() ? 1 : 0;
  });
}

int CGenCommandBan::GetKindCode(AcDbObjectId id) {
  if (IsBan(id)) {
    if (IsYzBan(id)) return kBanKindYzBan;
    if (IsGBan(id)) return kBanKindGBan;
    if (IsQBan(id)) return kBanKindQBan;
    if (IsLxBan(id)) return kBanKindLxBan;
    return kBanKindBan;
  }
  if (IsLouTi(id)) return kBanKindLouTi;
  if (IsMtjc(id)) return kBanKindMtjc;
  if (IsSTJSJ(id)) return kBanKindSTJSJ;
  if (IsTiBan(id)) return kBanKindTiBan;
  if (IsDkw(id)) return kBanKindDkw;
  if (IsBaseRoom(id)) return kBanKindBaseRoom;
  if (QzFun::ent::IsKindOf(id, CQzAcWjx::desc())) return kBanKindWjx;
  if (IsJiaYe_LB(id)) return kBanKindJiaYe;
  return kBanKindOther;
}

int CGenCommandBan::GetComId(AcDbObjectId id, int& comId) {
  const std::initializer_list<AcRxClass*> kinds = {CQzAcBan::desc(),    CQzAcMtjc::desc(),    CQzAcLouTi::desc(),
                                                   CQzAcTiBan::desc(),  CQzAcBanHole::desc(), CQzAcSTJSJ::desc()};
  if (!MayBe(id, kinds)) return 0;
  int found = 0;
  AskOpen(id, [&](AcDbEntity* ent) {
    AcRxClass* cls = ent->isA();
    for (AcRxClass* kind : kinds)
      if (cls->isDerivedFrom(kind)) {
        comId = static_cast<CQzAcEntity*>(ent)->GetComId();
        found = 1;
        break;
      }
    return found;
  });
  return found;
}

int CGenCommandBan::IsSuitObj(AcDbObjectId id) {
  CGenCommandManager* manager = CGenCommandManager::Instance();
  const CString command = manager->GetCommandName();
  const CStringArray& args = manager->GetArgs();
  const CString first = args.GetSize() > 0 ? args[0] : CString();
  const auto castInPlace = [&]() { return !IsGBan(id) && !IsQBan(id) && !IsYzBan(id); };
  if (command == CMD_NAME::Ban::SelectBan) {
    if (!IsBan(id)) return 0;
    if (first == L"XBAN") return IsXBan(id);
    if (first == L"PBAN") return castInPlace() ? 1 : 0;
    return 1;
  }
  if (command == CMD_NAME::GJOP_AREASBTG || command == CMD_NAME::GJOP_SBTG) return IsBan(id) && castInPlace() ? 1 : 0;
  if (command == CMD_NAME::Ban::SelectMTJC) return IsMtjc(id);
  if (command == CMD_NAME::Ban::SelectLT) return IsLouTi(id);
  if (command == CMD_NAME::Ban::SelectSTJSJ) return IsSTJSJ(id);
  return IsBan(id) || IsMtjc(id) || IsLouTi(id) || IsTB(id) ? 1 : 0;
}

int CGenCommandBan::IsSameCom(AcDbObjectId a, AcDbObjectId b) {
  int comA = -1, comB = -1;
  const int hasA = GetComId(a, comA);
  const int hasB = GetComId(b, comB);
  return hasA && hasB && comA == comB ? 1 : 0;
}

int CGenCommandBan::IsSameKind(AcDbObjectId a, AcDbObjectId b) { return GetKindCode(a) == GetKindCode(b) ? 1 : 0; }
