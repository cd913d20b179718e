// The transporter's registration, its dispatch of property lists and parameter
// objects by kind code, the layer display of a component type, and the point
// operations the kinds' exports share.
#include "integration/TransportBanProp.h"

#include <cmath>

#include "arx/ge/line2d.h"
#include "arx/ge/tol.h"
#include "integration/GenCommandBan.h"
#include "suite/QzArxCore/ent_kind.h"
#include "suite/QzArxCore/layer.h"
#include "suite/QzArxCore/open_action.h"
#include "suite/QzCalcParm/area_parm.h"
#include "suite/QzCalcParm/ban_parm.h"
#include "suite/QzCalcParm/dot_parm.h"
#include "suite/QzClassCore/prop_exception.h"
#include "suite/QzClassCore/string_list.h"
#include "suite/QzEntBase/entities.h"
#include "suite/QzLogicKernel/ent_in_view.h"
#include "suite/QzLogicKernel/gj_op.h"
#include "suite/QzLogicKernel/op_registry.h"
#include "suite/QzLogicKernel/tk_pub_fun.h"
#include "suite/QzProjectDb/access_tables.h"

// Connects the module's entities to the suite's data transport. Registration lists the component
// types on one transporter object and hands it to the manager. After that, an entity's kind code
// decides which builder writes its property list or makes its parameter object. The layer display
// works by component type instead, and sets flags on entities already in the drawing. The point
// operations keep no state; the slab readers use them to work out arcs, feet and corner heights.
IMPLEMENT_DYNCREATE(CTransportBanProp, CTransportProp)

CTransportBanProp::~CTransportBanProp() = default;

CTransportBanProp* RegisterTransportBanProp() {
  auto* prop = new CTransportBanProp();
  // A component type missing from this list is not registered for this transporter, so a new one
  // has to be added here before the object is handed over.
  for (int comType : {401, 404, 405, 402, 403, 408, 1002, 407, 409, 507, 511, 1301, 1302, 410})
    prop->RegistComtype(comType);
  if (!CDataTransportManager::Instance()->RegisterTreeProps(prop, 3)) {
    // On refusal the pointer is still held here alone, so it is freed before null is returned.
    delete prop;
    return nullptr;
  }
  return prop;
}

int CTransportBanProp::GetComProp(AcDbObjectId id, CPropVariants& props) {
  try {
    // The slab forms share one builder, which tells them apart itself. Excavations, basements,
    // ridge lines and haunches have no case here and give 0, although CreateEntParm has a builder
    // for them.
    switch (CGenCommandBan::Instance()->GetKindCode(id)) {
      case kBanKindBan:
      case kBanKindYzBan:
      case kBanKindGBan:
      case kBanKindQBan:
      case kBanKindLxBan:
        return GetBanComProp(id, props);
      case kBanKindMtjc:
        return GetMtjcComProp(id, props);
      case kBanKindLouTi:
        return GetLouTiComProp(id, props);
      case kBanKindSTJSJ:
        return GetSTJSJComProp(id, props);
      case kBanKindTiBan:
        return GetTiBanComProp(id, props);
      default:
        return 0;
    }
  } catch (CPropException*) {
    // This handler stands first, so that a refusal raised by a builder reaches the caller with its
    // own message and is not replaced by the general one below.
    throw;
  } catch (CException* e) {
    // The MFC exception ends here and must be freed, because a new one is thrown in its place.
    e->Delete();
  } catch (...) {
  }
  // Reached only after a failure was swallowed above, since the switch returns in every case.
  throw new CPropException(L"板GetComProp发生未知错误", 0);
}

// Nothing is caught here, unlike in GetComProp, so whatever a builder throws goes straight to the
// caller.
CQzEntParm* CTransportBanProp::CreateEntParm(int reserved, AcDbObjectId id) {
  switch (CGenCommandBan::Instance()->GetKindCode(id)) {
    case kBanKindBan:
    case kBanKindYzBan:
    // CreateBanParm asks the entity itself whether it is precast or "LX", so these kinds need no
    // builder of their own.
    case kBanKindLxBan:
      return CreateBanParm(reserved, id);
    case kBanKindGBan:
      return CreateGBanParm(reserved, id);
    case kBanKindQBan:
      return CreateQBanParm(reserved, id);
    case kBanKindMtjc:
      return CreateMtjcParm(reserved, id);
    case kBanKindLouTi:
      return CreateLouTiParm(reserved, id);
    case kBanKindSTJSJ:
      return CreateSTJSJParm(reserved, id);
    case kBanKindTiBan:
      return CreateTiBanParm(reserved, id);
    case kBanKindDkw:
      return CreateDkwParm(reserved, id);
    case kBanKindBaseRoom:
      return CreateBaseRoomParm(reserved, id);
    case kBanKindWjx:
      return CreateWjxParm(reserved, id);
    case kBanKindJiaYe:
      return CreateJiaYe_LBParm(reserved, id);
    default:
      // Holes have no case in this switch and are recognised by class instead; anything else gives
      // null.
      return QzFun::ent::IsKindOf(id, CQzAcBanHole::desc()) ? CreateBanHoleParm(reserved, id) : nullptr;
  }
}

int CTransportBanProp::ApplyShowInfo(int comType, int) {
  CString layer, auxLayers;
  int num1 = 0, flags = 0, num2 = 0;
  if (!CAccessProject_LayerInfoTable::GetLayerInfo(comType, layer, num1, flags, auxLayers, num2, -1000)) return 0;

  // The auxiliary layers carry the values the labels add (bits 1 to 5); a name alone needs none.
  CStringArray names;
  qzcommon::Split(auxLayers, L"|", names);
  // The mask 0x3e covers bits 1 to 5. Flags of 1 set only bit 0 and hide the auxiliary layers,
  // while flags of 5 also set bit 2 and show them. The layers in the list are switched together,
  // not one per bit.
  const bool show = (flags & 0x3e) != 0;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) QzLayer::HideLayer(names[i], !show);

  for (const AcDbObjectId& id : QzLayer::GetObjectsOnLayer(layer)) {
    CQzAcDbOpenAction action;
    AcDbEntity* ent = nullptr;
    // An entity that cannot be opened for writing keeps its old flags, and the rest are still
    // updated.
    if (action.OpenEntity(ent, id, AcDb::kForWrite, false, CString(__FILE__), __LINE__) != Acad::eOk) continue;
    CQzAcEntity* com = nullptr;
    if (CQzAcBan* ban = CQzAcBan::cast(ent)) com = ban;
    else if (CQzAcMtjc* raft = CQzAcMtjc::cast(ent)) com = raft;
    // Other entities may lie on the same layer; they are passed over unchanged.
    if (!com) continue;
    com->SetShowInfo(flags);
    com->Invalidate();
  }
  return 1;
}

AcGePoint3d CTransportBanProp::GetNearestPoint(const AcGePoint3dArray& points, const AcGePoint3d& point) {
  if (points.isEmpty()) return point;
  AcGePoint3d nearest = points[0];
  double best = 999999.0;
  for (const AcGePoint3d& p : points) {
    // The z of `point` adds the same amount to each squared distance, so it does not change which
    // point is nearest in plan. The point returned keeps its own z, which ReadLxArcs relies on to
    // find corner heights.
    const double d = point.distanceTo(AcGePoint3d(p.x, p.y, 0.0));
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  return nearest;
}

AcGePoint3d CTransportBanProp::GetHighestPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                               const AcGePoint3d& p4) {
  AcGePoint3d best = p1;
  for (const AcGePoint3d* p : {&p2, &p3, &p4})
    if (p->z > best.z) best = *p;
  return best;
}

AcGePoint3d CTransportBanProp::GetLowestPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                              const AcGePoint3d& p4) {
  AcGePoint3d best = p1;
  for (const AcGePoint3d* p : {&p2, &p3, &p4})
    if (p->z < best.z) best = *p;
  return best;
}

int CTransportBanProp::GetArcBulge(const AcGePoint3d& p1, const AcGePoint3d& p2, double rise, double& bulge,
                                   AcGeVector3d& direction, AcGePoint3d& centre) {
  const AcGeVector3d v = p2 - p1;
  const double h = v.length() / 2;
  direction = AcGeVector3d(-v.y, v.x, 0.0);
  centre = p1 + v / 2;
  bulge = 0.0;
  // No arc rises by nothing (or falls) over a chord, and none spans a chord of no length.
  if (!(rise > 0.0) || !std::isfinite(rise) || 2 * h <= AcGeContext::gTol.equalPoint()) return 0;
  // The radius follows from the right triangle of half chord, radius and radius less rise. A chord
  // of 8 and a rise of 2 give h = 4 and radius = (4 + 16) / 4 = 5.
  const double radius = (rise * rise + h * h) / (2 * rise);
  // The true bulge: atan2 keeps the angle past a quarter turn when the arc rises above its half
  // chord, where atan would give the flatter arc of another rise.
  bulge = std::tan(std::atan2(h, radius - rise) / 2);
  // For a chord that is not vertical this vector points downwards, at right angles to the chord in
  // its vertical plane. A vertical chord gives a zero vector, which must not be normalised.
  AcGeVector3d w = direction.crossProduct(v);
  if (w.length() > 0.0) w.normalize();
  // With radius 5 and rise 2 the centre lies 3 below the chord's middle. When the rise exceeds
  // half the chord the difference is negative and the centre moves above it.
  centre = p1 + v / 2 + w * (radius - rise);
  return 1;
}

AcGePoint2d CTransportBanProp::GetLineFoot(const AcGePoint2d& linePoint, const AcGeVector2d& lineDirection,
                                           const AcGePoint2d& point) {
  if (lineDirection.isZeroLength()) return AcGePoint2d(0, 0);
  const AcGeLine2d line(linePoint, lineDirection);
  // For a line along x through the origin and the point (3, 4), the crossing line is x = 3 and the
  // foot is (3, 0).
  const AcGeLine2d across(point, lineDirection.perpVector());
  AcGePoint2d foot(0, 0);
  if (!line.intersectWith(across, foot)) return AcGePoint2d(0, 0);
  return foot;
}

void GetAttachObjsInView(AcDbObjectId id, AcDbObjectIdArray& ids) {
  CGjOp* op = TKPubFun::GetGJOpSuitable(id);
  // When no operation claims the entity, or it gives no boundary, ids is left as it came.
  if (!op) return;
  AcDbPolyline boundary;
  if (!op->GetBoundary(id, boundary)) return;
  // The length is kept so that an early exit can take back just what the view search appended and
  // leave the caller's entries alone.
  const int before = ids.length();
  QzFun::ent::GetObjInView(boundary, ids);
  CGjOp* attached = nullptr;
  // Without the module whose entities attach here nothing in view is one of them.
  if (!CRegistOpSingle::GetMe(34, attached)) {
    ids.setLogicalLength(before);
    return;
  }
  attached->Fiter(ids);
}
