// The component selector over the editor's scripted answers.
#include "suite/QzLogicKernel/interact_gjsel.h"

#include <string>
#include <unordered_set>

#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/handle.h"
#include "arx/ed/command_stack.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/entity_geometry.h"
#include "arx/ed/selection.h"
#include "suite/QzArxCore/interact_selset.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"
#include "suite/QzProjectDb/component_manager.h"

namespace {

AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

// The model-space entity the user can see under this handle, with a point on it; null otherwise.
AcDbObjectId Pickable(const std::wstring& handle, AcGePoint3d& onEntity) {
  AcDbDatabase* db = Db();
  AcDbHandle h;
  AcDbObjectId id;
  // The false argument asks for existing objects only, so a handle the drawing does not know fails
  // here instead of creating an id.
  if (!db || !AcDbHandle::fromText(handle.c_str(), h) || db->getAcDbObjectId(id, false, h) != Acad::eOk)
    return AcDbObjectId();
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  // The owner must be model space itself, which rules out entities in paper space or inside a
  // block definition. Geometry is collected only after these cheaper tests pass.
  bool ok = e->ownerId() == db->modelSpaceId() && e->visibility() == AcDb::kVisible && AcEdLayerShown(*e);
  if (ok) {
    AcEdEntityGeometry g;
    AcEdCollectGeometry(*e, g);
    ok = g.touchesView();
    if (ok) onEntity = AcEdPointOnEntity(*e);
  }
  e->close();
  return ok ? id : AcDbObjectId();
}

std::wstring Found(int found, int filtered) {
  std::wstring s = std::to_wstring(found) + L" found";
  if (filtered) s += L", " + std::to_wstring(filtered) + L" filtered out";
  return s + L"\n";
}

// An entity without a component counts as type 0, so a type filter lets it through only when 0 is
// listed.
int ComTypeOf(const AcDbObjectId& id) {
  const int com = TKPubFun::GetComIdFromObjId(id);
  return com < 0 ? 0 : CTKComponentManager::Instance()->GetComType(com);
}

}  // namespace

// Nulls and repeats are dropped here, which is why Accepts can call every operation without a
// check. The type filter is not touched.
void CGjSelBase::SetGjOp(const AcArray<CGjOp*>& ops) {
  ops_.removeAll();
  for (CGjOp* op : ops)
    if (op && !ops_.contains(op)) ops_.append(op);
}

void CGjSelBase::SetGjOp(std::initializer_list<CGjOp*> ops) { SetGjOp(AcArray<CGjOp*>(ops)); }

void CGjSelBase::SetGjOp(const CArray<CGjOp*, CGjOp*>& ops) {
  AcArray<CGjOp*> list;
  for (int i = 0; i < ops.GetSize(); ++i) list.append(ops.GetAt(i));
  SetGjOp(list);
}

// An operation may claim more types than were asked for, so the types are also kept as a filter.
// Asking for 104 brings in an operation that claims 101 to 199, and comTypes_ then turns away its
// entities of type 105.
void CGjSelBase::SetGjOp(const AcArray<int>& comTypes) {
  AcArray<CGjOp*> list;
  for (const auto& entry : CRegistOpSingle::Entries())
    for (int t : comTypes)
      if (entry.second && entry.second->IsMyComType(t)) {
        list.append(entry.second);
        // One matching type is enough; the operation need not be tested against the others.
        break;
      }
  SetGjOp(list);
  comTypes_ = comTypes;
}

bool CGjSelBase::Accepts(const AcDbObjectId& id) const {
  bool claimed = false;
  for (CGjOp* op : ops_)
    if (op->IsMyEntity(id)) {
      claimed = true;
      break;
    }
  if (!claimed) return false;
  if (!comTypes_.isEmpty() && !comTypes_.contains(ComTypeOf(id))) return false;
  // The first id held sets the component for the rest. This reads ids_ as it grows, so Select has
  // to append each accepted entity before it tests the next.
  if (onlyOne_ && !ids_.isEmpty() && TKPubFun::GetComIdFromObjId(id) != TKPubFun::GetComIdFromObjId(ids_.first()))
    return false;
  return true;
}

int CGjSelBase::GetPickPoint(AcGePoint3d& pt) const {
  if (!hasPoint_) return 0;
  pt = point_;
  return 1;
}

int CGjSelBase::DoUserMultiSel() { return Select(false); }

int CGjSelBase::DoUserSingleSel(int) { return Select(true); }

// Both public selections run through here. Results of an earlier run are dropped first, so after a
// cancel GetSelIdArr has nothing to append.
int CGjSelBase::Select(bool single) {
  ids_.removeAll();
  hasPoint_ = false;
  AcEdSession& session = AcEdSession::instance();
  session.takeInitGet();

  // What ids_ holds, so that a window over a large plan is not searched once per entity.
  std::unordered_set<AcDbObjectId> taken;
  if (!single && (session.commandFlags() & ACRX_CMD_USEPICKSET) != 0) {
    const std::vector<AcDbObjectId> first = AcEdSelection::pickFirst();
    // The pick-first set is used up even when none of it is acceptable; the user is then prompted
    // as usual. A selection taken from it has no pick point, so GetPickPoint gives 0.
    AcEdSelection::clearPickFirst();
    for (const AcDbObjectId& id : first)
      if (!id.isErased() && !taken.count(id) && Accepts(id)) {
        ids_.append(id);
        taken.insert(id);
      }
    if (!ids_.isEmpty()) return RTNORM;
  }

  AcEdAnswer a;
  for (;;) {
    // When no answer can be had, the selection ends as it does for Esc.
    if (!session.ask(prompt_.GetString(), a)) {
      session.echoCancel();
      ids_.removeAll();
      return RTCAN;
    }
    int found = 0, filtered = 0;
    // Counts and adds one candidate. An entity already taken still counts as found but is not
    // appended again: a window over five entities, two of them refused and one already held,
    // reports "3 found, 2 filtered out" and adds two.
    auto take = [&](const AcDbObjectId& id, const AcGePoint3d& pt) {
      if (!Accepts(id)) {
        ++filtered;
        return;
      }
      ++found;
      if (!taken.insert(id).second) return;
      // Only the first entity taken sets the pick point; later picks leave it alone.
      if (ids_.isEmpty()) {
        hasPoint_ = true;
        point_ = pt;
      }
      ids_.append(id);
    };
    switch (a.kind) {
      case AcEdAnswer::kCancel:
        session.echoCancel();
        ids_.removeAll();
        hasPoint_ = false;
        return RTCAN;
      case AcEdAnswer::kEnter:
        session.echo(a);
        return ids_.isEmpty() ? RTNONE : RTNORM;
      case AcEdAnswer::kPick:
        session.echo(a);
        for (const auto& p : a.picks) {
          AcGePoint3d on;
          const AcDbObjectId id = Pickable(p.handle, on);
          // A handle that names nothing the user can see appears in neither count.
          if (id.isNull()) continue;
          // A point given with the pick replaces the one computed on the entity.
          if (p.hasPoint) on.set(p.point[0], p.point[1], p.point[2]);
          take(id, on);
          // Refused entities do not end a single selection; the loop goes on to the first accepted
          // one.
          if (single && !ids_.isEmpty()) break;
        }
        session.write(Found(found, filtered));
        break;
      case AcEdAnswer::kWindow:
      case AcEdAnswer::kCrossing: {
        session.echo(a);
        QzFun::cad::ArxDbgSelSet set;
        const AcGePoint3d p1(a.point[0], a.point[1], a.point[2]), p2(a.corner[0], a.corner[1], a.corner[2]);
        if (a.kind == AcEdAnswer::kWindow)
          set.windowSelect(p1, p2);
        else
          set.crossingSelect(p1, p2);
        AcDbObjectIdArray got;
        set.asArray(got);
        for (const AcDbObjectId& id : got) {
          // For a window or crossing the pick point is the first corner, which need not lie on the
          // entity.
          take(id, p1);
          if (single && !ids_.isEmpty()) break;
        }
        session.write(Found(found, filtered));
        break;
      }
      default:
        // An answer of another kind is reported with what was expected, then ends the selection
        // like Esc.
        session.reject(a, L"a pick (@HANDLE), a window (W), a crossing (C) or Enter");
        session.echoCancel();
        ids_.removeAll();
        hasPoint_ = false;
        return RTCAN;
    }
    // A single selection that took nothing asks again; a multiple one goes round until Enter or a
    // cancel.
    if (single && !ids_.isEmpty()) return RTNORM;
  }
}
