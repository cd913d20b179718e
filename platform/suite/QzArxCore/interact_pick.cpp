// The line-and-arc pick over the editor's scripted answers.
#include "suite/QzArxCore/interact_pick.h"

#include <string>

#include "arx/db/curves.h"
#include "arx/db/database.h"
#include "arx/db/entity.h"
#include "arx/db/handle.h"
#include "arx/ed/editor_session.h"
#include "arx/ed/entity_geometry.h"
#include "suite/QzArxCore/interact_selset.h"

namespace QzFun::cad {

namespace {

bool IsLineOrArc(const AcDbObjectId& id) {
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return false;
  const bool ok = e->isKindOf(AcDbLine::desc()) || e->isKindOf(AcDbArc::desc());
  e->close();
  return ok;
}

// The model-space entity the user can see under this handle; null otherwise.
AcDbObjectId Pickable(const std::wstring& handle) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbHandle h;
  AcDbObjectId id;
  if (!db || !AcDbHandle::fromText(handle.c_str(), h) || db->getAcDbObjectId(id, false, h) != Acad::eOk)
    return AcDbObjectId();
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  bool ok = e->ownerId() == db->modelSpaceId() && e->visibility() == AcDb::kVisible && AcEdLayerShown(*e);
  if (ok) {
    AcEdEntityGeometry g;
    AcEdCollectGeometry(*e, g);
    ok = g.touchesView();
  }
  e->close();
  return ok ? id : AcDbObjectId();
}

std::wstring Found(int found, int filtered) {
  std::wstring s = std::to_wstring(found) + L" found";
  if (filtered) s += L", " + std::to_wstring(filtered) + L" filtered out";
  return s + L"\n";
}

}  // namespace

int SelectLineAndArcFromUser(AcDbObjectIdArray& ids, const CString& prompt, bool single) {
  AcEdSession& session = AcEdSession::instance();
  session.takeInitGet();
  const std::wstring text = prompt.IsEmpty() ? std::wstring(L"\n请选择直线或弧:") : std::wstring(prompt.GetString());
  AcDbObjectIdArray picked;
  AcEdAnswer a;
  for (;;) {
    if (!session.ask(text.c_str(), a)) {
      session.echoCancel();
      return RTCAN;
    }
    int found = 0, filtered = 0;
    auto take = [&](const AcDbObjectId& id) {
      if (!IsLineOrArc(id)) {
        ++filtered;
        return;
      }
      ++found;
      if (!picked.contains(id)) picked.append(id);
    };
    switch (a.kind) {
      case AcEdAnswer::kCancel:
        session.echoCancel();
        return RTCAN;
      case AcEdAnswer::kEnter:
        session.echo(a);
        if (picked.isEmpty()) return RTNONE;
        ids.append(picked);
        return RTNORM;
      case AcEdAnswer::kPick:
        session.echo(a);
        for (const auto& p : a.picks) {
          const AcDbObjectId id = Pickable(p.handle);
          if (id.isNull()) continue;
          take(id);
          if (single && !picked.isEmpty()) break;
        }
        session.write(Found(found, filtered));
        break;
      case AcEdAnswer::kWindow:
      case AcEdAnswer::kCrossing: {
        session.echo(a);
        ArxDbgSelSet set;
        const AcGePoint3d p1(a.point[0], a.point[1], a.point[2]), p2(a.corner[0], a.corner[1], a.corner[2]);
        if (a.kind == AcEdAnswer::kWindow)
          set.windowSelect(p1, p2);
        else
          set.crossingSelect(p1, p2);
        AcDbObjectIdArray got;
        set.asArray(got);
        for (const AcDbObjectId& id : got) {
          take(id);
          if (single && !picked.isEmpty()) break;
        }
        session.write(Found(found, filtered));
        break;
      }
      default:
        session.reject(a, L"a pick (@HANDLE), a window (W), a crossing (C) or Enter");
        session.echoCancel();
        return RTCAN;
    }
    if (single && !picked.isEmpty()) {
      ids.append(picked);
      return RTNORM;
    }
  }
}

}  // namespace QzFun::cad
