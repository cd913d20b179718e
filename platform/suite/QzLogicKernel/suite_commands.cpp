// The suite's generic editing commands over the operation registry.
#include "suite/QzLogicKernel/suite_commands.h"

#include <memory>
#include <set>
#include <vector>

#include "arx/acad.h"
#include "arx/db/database.h"
#include "arx/db/id_mapping.h"
#include "arx/ed/command_stack.h"
#include "arx/ed/input.h"
#include "arx/ed/print.h"
#include "arx/ed/selection.h"
#include "arx/ge/matrix3d.h"
#include "arx/ge/plane.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzEntBase/entity.h"
#include "suite/QzLogicKernel/command_group.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

// Interactive commands that ask for entities and values, find the operation claiming each entity
// through TKPubFun::GetGJOpSuitable, and leave the component-specific work to it. The pick and
// selection helpers at the top feed the command functions, which print their outcome on the
// command line. Erasing and copying are shared helpers: mirroring uses both, and the floor copy
// uses the second. The table at the end ties command names to functions and is what registration
// works from.
constexpr const ACHAR kGroup[] = L"QZSUITE";

AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

// Three decimals with the idle zeros cut: 2.500 becomes 2.5 and 3.000 becomes 3. Trimming needs a
// decimal point in the text, or 100 would shrink to 1. A tiny negative such as -0.0004 ends as -0
// and is shown as 0.
CString Num(double v) {
  CString text;
  text.Format(L"%.3f", v);
  if (text.Find(L'.') >= 0) {
    text.TrimRight(L'0');
    text.TrimRight(L'.');
  }
  return text == L"-0" ? CString(L"0") : text;
}

CString Point(const AcGePoint3d& p) { return L"(" + Num(p.x) + L"," + Num(p.y) + L"," + Num(p.z) + L")"; }

// The text goes in as an argument, not as the format, so a percent sign in a component name is
// printed as it stands.
void Print(const CString& text) { acutPrintf(L"%s", text.GetString()); }

// One component picked, with the operation that claims it; false (told) otherwise.
bool PickComponent(const ACHAR* prompt, AcDbObjectId& id, CGjOp*& op) {
  ads_name name;
  ads_point at;
  // A cancelled or missed pick ends without a message; only an entity that no operation claims is
  // reported.
  if (acedEntSel(prompt, name, at) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) return false;
  op = TKPubFun::GetGJOpSuitable(id);
  if (!op) Print(L"\n所选对象不是构件。");
  return op != nullptr;
}

// A selection of the user's, in selection order; false when nothing was selected.
bool SelectMany(AcDbObjectIdArray& ids) {
  ads_name ss;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, ss) != RTNORM) return false;
  Adesk::Int32 n = 0;
  acedSSLength(ss, &n);
  for (Adesk::Int32 i = 0; i < n; ++i) {
    ads_name ent;
    AcDbObjectId id;
    if (acedSSName(ss, i, ent) == RTNORM && acdbGetObjectId(id, ent) == Acad::eOk) ids.append(id);
  }
  // The selection set is the host's and must be given back once its names are read, also when none
  // of them gave an id.
  acedSSFree(ss);
  return !ids.isEmpty();
}

int LiveEntities() {
  AcDbObjectIdArray ids;
  if (Db()) Db()->modelSpaceIds(ids);
  return ids.length();
}

// The suite's erase of the ids: each operation takes its own (and what depends on them), the
// rest goes plainly. The number of entities that went.
int EraseAsSuite(const AcDbObjectIdArray& ids) {
  // The model space is counted before and after, because operations may erase more than they were
  // handed. One selected entity that takes two dependents with it is reported as 3.
  const int before = LiveEntities();
  AcDbObjectIdArray unclaimed;
  CRegisterForCmd::NotifyErase(ids, unclaimed);
  QzFun::ent::Erase(unclaimed);
  return before - LiveEntities();
}

void SuiteErase() {
  AcDbObjectIdArray ids;
  if (!SelectMany(ids)) return;
  CString text;
  text.Format(L"\n删除了 %d 个对象。", EraseAsSuite(ids));
  Print(text);
}

void SuiteCopyFormat() {
  AcDbObjectId source;
  CGjOp* op = nullptr;
  if (!PickComponent(L"\n选择源构件:", source, op)) return;
  AcDbObjectIdArray targets;
  if (!SelectMany(targets)) return;
  // Only components of the source's own kind take its format.
  targets.remove(source);
  // The list is narrowed in place, so the emptiness test and the printed count both speak of what
  // remains.
  op->Fiter(targets);
  if (targets.isEmpty()) {
    Print(L"\n没有同类构件。");
    return;
  }
  CString text;
  if (op->CopyFormat(targets, source))
    text.Format(L"\n格式已复制到 %d 个构件。", targets.length());
  else
    text = L"\n格式未能复制。";
  Print(text);
}

void SuiteInfo() {
  AcDbObjectId id;
  CGjOp* op = nullptr;
  if (!PickComponent(L"\n选择构件:", id, op)) return;
  CString size, t1, tip, t3, t4;
  Print(op->GetSizeInfo(id, size) ? L"\n尺寸: " + size : CString(L"\n尺寸: 无"));
  Print(op->GetTipInfo(id, t1, tip, t3, t4) ? L"\n提示: " + tip : CString(L"\n提示: 无"));
  // This text stands when the operation is none of the three kinds below or has no level to give.
  CString bg = L"\n标高: 无";
  if (auto* area = dynamic_cast<CAreaTypeOpBase*>(op)) {
    int sloped = 0;
    AcGePoint3dArray points;
    if (area->GetBG(id, sloped, points)) {
      bg = sloped ? L"\n标高: 斜" : L"\n标高: 平";
      for (const AcGePoint3d& p : points) bg += L" " + Point(p);
    }
  } else if (auto* dot = dynamic_cast<CDotTypeOpBase*>(op)) {
    double value = 0.0, other = 0.0;
    if (dot->GetBG(id, value)) {
      bg = L"\n标高: " + Num(value);
      if (dot->GetBGOther(id, other)) bg += L" " + Num(other);
    }
  } else if (auto* line = dynamic_cast<CLineTypeOpBase*>(op)) {
    int flag = 0;
    AcGeDoubleArray values;
    if (line->GetBG(id, flag, values)) {
      bg = L"\n标高:";
      for (double v : values) bg += L" " + Num(v);
    }
  }
  Print(bg);
}

// Points typed with their heights; false when the user ended early.
bool AskPoints(int count, AcGePoint3dArray& points) {
  // Points entered before the user stops stay in the array, so a false result means the array must
  // not be used.
  for (int i = 0; i < count; ++i) {
    CString prompt;
    prompt.Format(L"\n第 %d 点(含标高):", i + 1);
    ads_point p;
    if (acedGetPoint(nullptr, prompt, p) != RTNORM) return false;
    points.append(AcGePoint3d(p[0], p[1], p[2]));
  }
  return true;
}

// Returns -1 when the user ended the input, otherwise what the operation answered; SetDotBG and
// SetLineBG do the same.
int SetAreaBG(CAreaTypeOpBase* op, const AcDbObjectId& id) {
  // The keywords hold for the next prompt only, so the second height below accepts just a number
  // or Enter.
  acedInitGet(0, L"Plane LX");
  double first = 0.0;
  const int rc = acedGetReal(L"\n标高或 [Plane/LX]:", &first);
  AcGePoint3dArray points;
  if (rc == RTKWORD) {
    ACHAR kw[16] = {};
    acedGetInput(kw, 16);
    const bool lx = CString(kw) == L"LX";
    // LX takes four points and Plane three; both are passed on with flag 1, for a sloped area.
    if (!AskPoints(lx ? 4 : 3, points)) return -1;
    return op->SetBG(id, 1, points);
  }
  if (rc != RTNORM) return -1;
  double second = first;
  const int rc2 = acedGetReal(L"\n第二标高 <同上>:", &second);
  if (rc2 != RTNORM && rc2 != RTNONE) return -1;
  // For a flat area the points carry heights only, with x and y zero. Entering 3 and 2.5 gives z
  // values 3, 2.5, 2.5; Enter at the second prompt gives 3, 3, 3.
  for (int i = 0; i < 3; ++i) points.append(AcGePoint3d(0.0, 0.0, i == 0 ? first : second));
  return op->SetBG(id, 0, points);
}

int SetDotBG(CDotTypeOpBase* op, const AcDbObjectId& id) {
  double value = 0.0;
  if (acedGetReal(L"\n标高:", &value) != RTNORM) return -1;
  int done = op->SetBG(id, value);
  double other = 0.0;
  const int rc = acedGetReal(L"\n另一标高 <不改>:", &other);
  // SetBGOther stands first in the expression, so the second height is tried even if the first was
  // refused, while success needs both.
  if (rc == RTNORM) done = op->SetBGOther(id, other) && done;
  else if (rc != RTNONE) return -1;
  return done;
}

int SetLineBG(CLineTypeOpBase* op, const AcDbObjectId& id) {
  int flag = 0;
  AcGeDoubleArray now;
  // The present levels are read for their number and flag, which SetBG gets back unchanged. With
  // two levels and an input of 3.3 it receives 3.3 twice.
  op->GetBG(id, flag, now);
  double value = 0.0;
  if (acedGetReal(L"\n标高:", &value) != RTNORM) return -1;
  AcGeDoubleArray values;
  for (int i = 0; i < now.length(); ++i) values.append(value);
  return op->SetBG(id, flag, values);
}

void SuiteSetBG() {
  AcDbObjectId id;
  CGjOp* op = nullptr;
  if (!PickComponent(L"\n选择构件:", id, op)) return;
  int done = 0;
  if (auto* area = dynamic_cast<CAreaTypeOpBase*>(op))
    done = SetAreaBG(area, id);
  else if (auto* dot = dynamic_cast<CDotTypeOpBase*>(op))
    done = SetDotBG(dot, id);
  else if (auto* line = dynamic_cast<CLineTypeOpBase*>(op))
    done = SetLineBG(line, id);
  // A negative result means the user stopped, which needs no message. Zero means the level was not
  // set, also for an operation of none of the three kinds.
  if (done < 0) return;
  Print(done ? L"\n标高已设置。" : L"\n标高未能设置。");
}

void SuiteSetCom() {
  AcDbObjectIdArray ids;
  if (!SelectMany(ids)) return;
  int comId = 0;
  if (acedGetInt(L"\n构件编号:", &comId) != RTNORM) return;
  int taken = 0, refused = 0;
  for (const AcDbObjectId& id : ids) {
    CGjOp* op = TKPubFun::GetGJOpSuitable(id);
    // An entity without an operation counts as refused, so the two numbers add up to the
    // selection.
    if (op && op->SetComId(id, comId))
      ++taken;
    else
      ++refused;
  }
  CString text;
  text.Format(L"\n%d 个构件已换为构件 %d, %d 个未换。", taken, comId, refused);
  Print(text);
}

// A copy of the entity in its own drawing, open for write; null when it cannot be made.
AcDbEntity* CopyOf(const AcDbObjectId& id, AcDbObjectId& copyId) {
  AcDbEntity* ent = nullptr;
  if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbDatabase* db = ent->database();
  // The clone belongs to this pointer until the database takes it, so the early return below also
  // deletes it.
  std::unique_ptr<AcRxObject> made(ent->clone());
  ent->close();
  AcDbEntity* copy = AcDbEntity::cast(made.get());
  if (!copy || !db || db->appendToModelSpace(copyId, copy) != Acad::eOk) return nullptr;
  // The model space owns the copy now; keeping it here would delete it a second time. It is still
  // open, and the caller has to close it.
  made.release();
  return copy;
}

void SuiteMirror() {
  AcDbObjectIdArray ids;
  if (!SelectMany(ids)) return;
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\n镜像线第一点:", a) != RTNORM) return;
  if (acedGetPoint(a, L"\n镜像线第二点:", b) != RTNORM) return;
  // Only the plan direction counts, so points picked at different heights give the same mirror
  // line, and two points one above the other count as coincident.
  const AcGeVector3d along(b[0] - a[0], b[1] - a[1], 0.0);
  if (along.length() < 1e-9) {
    Print(L"\n镜像线两点重合。");
    return;
  }
  acedInitGet(0, L"Yes No");
  ACHAR kw[8] = {};
  // Enter gives RTNONE and means No. Cancelling leaves the command before anything has been
  // copied.
  const int rc = acedGetKword(L"\n删除源对象? [Yes/No] <No>:", kw, 8);
  if (rc != RTNORM && rc != RTNONE) return;
  const bool eraseSources = rc == RTNORM && CString(kw) == L"Yes";
  // A plan mirror: across the vertical plane through the line, heights kept.
  const AcGeMatrix3d mirror =
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(a[0], a[1], 0.0), AcGeVector3d(-along.y, along.x, 0.0)));
  int made = 0, refused = 0;
  for (const AcDbObjectId& id : ids) {
    AcDbObjectId copyId;
    AcDbEntity* copy = CopyOf(id, copyId);
    if (!copy) continue;
    copy->transformBy(mirror);
    // Closed before the operation is called, since that works from the id and the copy would
    // otherwise still be open for write.
    copy->close();
    ++made;
    // A copy that no operation claims is finished by the transform alone. One whose operation
    // fails stays in the drawing and counts in both numbers.
    if (CGjOp* op = TKPubFun::GetGJOpSuitable(copyId); op && !op->MirrorEnt(copyId, mirror)) ++refused;
  }
  // The sources go last, because each copy is cloned from its source.
  if (eraseSources) EraseAsSuite(ids);
  CString text;
  text.Format(L"\n镜像了 %d 个对象, %d 个构件未能更新。", made, refused);
  Print(text);
}

// The component of the target floor with the source component's type and name; -1 when none.
int CounterpartOn(int floor, int comId) {
  CTKComponentManager* project = CTKComponentManager::Instance();
  const CString name = project->GetComName(comId);
  // The first match wins if several components of the floor share type and name.
  for (int other : project->GetComponentIds(floor, project->GetComType(comId)))
    if (project->GetComName(other) == name) return other;
  return -1;
}

void SuiteCopyFloor() {
  CTKComponentManager* project = CTKComponentManager::Instance();
  int from = 0, to = 0;
  double level = 0.0;
  if (acedGetInt(L"\n源楼层:", &from) != RTNORM) return;
  // The call serves only to learn whether the floor exists; the level itself is not used.
  if (!project->GetFloorBaseLevel(from, level)) {
    Print(L"\n没有这个楼层。");
    return;
  }
  if (acedGetInt(L"\n目标楼层:", &to) != RTNORM) return;
  if (!project->GetFloorBaseLevel(to, level) || to == from) {
    Print(to == from ? L"\n目标楼层与源楼层相同。" : L"\n没有这个楼层。");
    return;
  }
  // The ids are listed before any copy is made, so the loop does not come across its own copies.
  AcDbObjectIdArray all;
  if (Db()) Db()->modelSpaceIds(all);
  AcDbIdMapping mapping;
  mapping.setOrigDb(Db());
  mapping.setDestDb(Db());
  // Remembers the components already reported, so five entities of one missing component give a
  // single message.
  std::set<int> missing;
  for (const AcDbObjectId& id : all) {
    int comId = -1;
    if (!TKPubFun::GetGJOpSuitable(id)) continue;
    CQzAcEntity* ent = nullptr;
    if (acdbOpenObject(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    comId = ent->GetComId();
    ent->close();
    if (comId < 0 || project->GetFloorId(comId) != from) continue;
    const int target = CounterpartOn(to, comId);
    if (target < 0) {
      if (missing.insert(comId).second)
        Print(L"\n目标楼层没有构件 " + project->GetComName(comId) + L", 未复制。");
      continue;
    }
    AcDbObjectId copyId;
    AcDbEntity* copy = CopyOf(id, copyId);
    if (!copy) continue;
    CQzAcEntity* component = CQzAcEntity::cast(copy);
    // The steps run in order and stop at the first failure: the copy is first given the target
    // component, then updated from the project data.
    const bool took = component && component->SetComId(target) && component->UpdateFromDb(1);
    // The copy is already in the model space at this point, so a failed one has to be erased, and
    // while it is still open for write.
    if (!took) copy->erase();
    copy->close();
    // Only copies that were kept are paired with their source, so the operations do not hear of
    // erased ones and the number of pairs is the count printed below.
    if (took) mapping.assign(AcDbIdPair(id, copyId, true, true));
  }
  // Every operation hears of the copy, as the suite tells them.
  for (const auto& [key, op] : CRegistOpSingle::Entries()) op->AfterCopyFloor(mapping);
  CString text;
  text.Format(L"\n复制了 %d 个构件到楼层 %d。", mapping.numPairs(), to);
  Print(text);
}

// Registering, unregistering and the registration check all read this table, so a new command
// needs only its function and a row here.
constexpr QzGroupCommand kCommands[] = {
    {L"SUITE_ERASE", SuiteErase},       {L"SUITE_COPYFORMAT", SuiteCopyFormat}, {L"SUITE_INFO", SuiteInfo},
    {L"SUITE_SETBG", SuiteSetBG},       {L"SUITE_SETCOM", SuiteSetCom},         {L"SUITE_MIRROR", SuiteMirror},
    {L"SUITE_COPYFLOOR", SuiteCopyFloor},
};

}  // namespace

namespace QzSuiteCommands {

void Register() { QzCommandGroup::Register(kGroup, kCommands); }
void Unregister() { QzCommandGroup::Unregister(kGroup, kCommands); }
bool IsRegistered() { return QzCommandGroup::IsRegistered(kCommands); }

}  // namespace QzSuiteCommands
