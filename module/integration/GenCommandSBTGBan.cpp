// The surface-elevation adapter: a slab's plane for the entities that follow it.
#include "integration/GenCommandSBTGBan.h"

#include "frame/TypedOpenGuard.h"
#include "integration/GenCommandBan.h"
#include "integration/QZBanEnt.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzProjectDb/component_manager.h"
#include "suite/QzProjectDb/parm_names.h"
#include "win/wide_crt.h"

// Hands over a slab's elevation, sloped flag and three plane points, taking the elevation from the
// slab's own record or, when it follows its component, from the component's attribute.
IMPLEMENT_DYNCREATE(CGenCommandSBTGBan, CGenCommandSBTG)

int CGenCommandSBTGBan::DoOPImp() {
  const AcDbObjectId id = GetObjId();
  int comId = -1, sloped = 0;
  AcGePoint3d p[3];
  {
    TQzAcDbOpenAcTion<CQzAcBan> guard;
    CQzAcBan* ban = nullptr;
    if (guard.OpenObject(ban, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk) return 0;
    comId = ban->GetComId();
    p[0] = ban->GetPtOn1();
    p[1] = ban->GetPtOn2();
    p[2] = ban->GetPtOn3();
    sloped = ban->IsXBan();
  }
  CQZBanEnt record;
  record.ReadFromEnt(id);
  double elevation = record.bg;
  // For a following slab ReadFromEnt leaves bg at its initial 0.0, so the component's text is
  // converted instead: "2.95" becomes 2.95.
  if (record.useDefault) {
    CString text;
    CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Topbg, text);
    elevation = _wtof(text);
  }
  SetElevation(elevation);
  SetSloped(sloped);
  for (AcGePoint3d& pt : p) {
    // Sloped points keep their own heights; a flat slab at 2.95 gets z = 2.95 on all three.
    if (!sloped) pt.z = elevation;
    GetPoints().append(pt);
  }
  return 1;
}
