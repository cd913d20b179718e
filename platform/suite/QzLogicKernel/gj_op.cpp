// The CGjOp family's base behaviour: every slot a kind does not supply answers 0 and is recorded.
#include "suite/QzLogicKernel/gj_op.h"

#include "arx/db/polyline.h"
#include "suite/QzLogicKernel/tk_pub_fun_ent.h"

// Supplies the default answers for the operations of a component kind, so a kind needs to override
// only what it supports. A default that has nothing to offer goes through NotHandled, which adds
// the object and the slot's name to one log shared by the whole family and returns 0. A few
// defaults do real work by calling other slots, such as refreshing a list, filtering ids or
// building an outline, and so start working once a kind supplies those slots. The bases for areas,
// dots and lines add accessors that differ in the shape of their data.
IMPLEMENT_DYNAMIC(CGjOp, CObject)
IMPLEMENT_DYNAMIC(CAreaTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CDotTypeOpBase, CGjOp)
IMPLEMENT_DYNAMIC(CLineTypeOpBase, CGjOp)

namespace {
std::vector<CGjOp::Unhandled>& UnhandledLog() {
  // A function-local static is built on first use, so it is ready even for a call made during
  // static initialization elsewhere. Entries pile up until ClearUnhandledCalls.
  static std::vector<CGjOp::Unhandled> log;
  return log;
}
}  // namespace

CGjOp::~CGjOp() = default;

const std::vector<CGjOp::Unhandled>& CGjOp::UnhandledCalls() { return UnhandledLog(); }
void CGjOp::ClearUnhandledCalls() { UnhandledLog().clear(); }

// A 0 may also come from a slot that was supplied but failed; the log entry is what tells the two
// apart. The method can be const because the log lives outside the object.
int CGjOp::NotHandled(const char* slot) const {
  UnhandledLog().push_back(Unhandled{this, slot});
  return 0;
}

// Has a working default and therefore leaves no entry in the log.
int CGjOp::GetComId(AcDbObjectId id, int& comId) { return TKPubFun::GetComIdFromObjId(id, comId); }
int CGjOp::SetComId(AcDbObjectId, int) { return NotHandled("SetComId"); }
int CGjOp::IsMyEntity(AcDbObjectId) { return NotHandled("IsMyEntity"); }
int CGjOp::CheckMainId(AcDbObjectId) { return NotHandled("CheckMainId"); }
int CGjOp::GetSubId(AcDbObjectId, int, AcArray<AcDbObjectId>&) { return NotHandled("GetSubId"); }
int CGjOp::IsMyComType(int) { return NotHandled("IsMyComType"); }
int CGjOp::IsCustomEntity() { return NotHandled("IsCustomEntity"); }
int CGjOp::GetSelFilter(resbuf*& filter) {
  // Cleared even though nothing is supplied, so the caller does not go on to use or free a stale
  // pointer.
  filter = nullptr;
  return NotHandled("GetSelFilter");
}
int CGjOp::GetBoundary(AcDbObjectId, AcGePoint3dArray&, AcGeDoubleArray&) { return NotHandled("GetBoundary"); }
int CGjOp::UpdateByGjFlex(AcDbObjectId, AcGePoint2d, double, int) { return NotHandled("UpdateByGjFlex"); }
int CGjOp::SetUseDefaultBG(AcDbObjectId) { return NotHandled("SetUseDefaultBG"); }
int CGjOp::GetDefaultHeight(AcDbObjectId) { return NotHandled("GetDefaultHeight"); }
int CGjOp::IsSameBG(AcDbObjectId, AcDbObjectId) { return NotHandled("IsSameBG"); }
// Kinds supply UpdateXDataToEntImp, not this entry point, and a missing one is logged under that
// name.
int CGjOp::UpdateXDataToEnt(AcDbObjectId id) { return UpdateXDataToEntImp(id); }
int CGjOp::UpDateByComIdImp(const AcArray<AcDbObjectId>&, int) { return NotHandled("UpDateByComIdImp"); }
int CGjOp::CreateEntImp(int) { return NotHandled("CreateEntImp"); }
int CGjOp::UniqueArrImp(AcArray<AcDbObjectId>&) { return NotHandled("UniqueArrImp"); }
int CGjOp::EraseImp(const AcArray<AcDbObjectId>&) { return NotHandled("EraseImp"); }
int CGjOp::CreateComImpForMulte(int, CArray<CPropVariants>&, AcArray<AcDbObjectId>&) {
  return NotHandled("CreateComImpForMulte");
}
int CGjOp::CreateComImp(int, CPropVariants&, AcDbObjectId&) { return NotHandled("CreateComImp"); }
int CGjOp::GetVariantFromEntImp(AcDbObjectId, CPropVariants&) { return NotHandled("GetVariantFromEntImp"); }
int CGjOp::AfterCopyFloorImp(const AcDbIdMapping&) { return NotHandled("AfterCopyFloorImp"); }

// A kind that refreshes one entity at a time gets the list form for free; the list is done when
// every entity was.
int CGjOp::UpDateFromDbImp(const AcArray<AcDbObjectId>& ids, int flags) {
  // An empty list counts as not done, where the loop alone would have answered 1.
  if (ids.isEmpty()) return 0;
  int done = 1;
  // A failure does not stop the loop: if the second of three entities fails, the third is still
  // refreshed and the result is 0.
  for (int i = 0; i < ids.length(); ++i)
    if (!UpDateFromDbImp(ids[i], flags)) done = 0;
  return done;
}
// The list form calls this once per entity, so a kind that supplies neither form gets three log
// entries for a list of three.
int CGjOp::UpDateFromDbImp(AcDbObjectId, int) { return NotHandled("UpDateFromDbImp"); }
int CGjOp::UpDateGeoFromRelativeImp(const AcArray<AcDbObjectId>&, int, const AcArray<AcDbObjectId>&) {
  return NotHandled("UpDateGeoFromRelativeImp");
}
int CGjOp::ValideOperateImp(const AcArray<AcDbObjectId>&, AcArray<AcDbObjectId>&) {
  return NotHandled("ValideOperateImp");
}
int CGjOp::GetTipInfoImp(AcDbObjectId, CString&, CString&, CString&, CString&) { return NotHandled("GetTipInfoImp"); }
int CGjOp::GetSizeInfoImp(AcDbObjectId, CString&) { return NotHandled("GetSizeInfoImp"); }
int CGjOp::GetGjNameByComId(AcDbObjectId, int, int, CString&) { return NotHandled("GetGjNameByComId"); }
int CGjOp::CopyFormatImp(const AcArray<AcDbObjectId>&, AcDbObjectId) { return NotHandled("CopyFormatImp"); }
int CGjOp::GetClickEdgeImp(AcGePoint3d, AcDbObjectId&, CGeBorder&) { return NotHandled("GetClickEdgeImp"); }
int CGjOp::MoveEntImp(const AcArray<AcDbObjectId>&, const AcGeVector3d&) { return NotHandled("MoveEntImp"); }
// Logged under the same name as the list form above, so an entry does not show which of the two
// was called.
int CGjOp::MoveEntImp(AcDbObjectId&, AcGeVector3d&) { return NotHandled("MoveEntImp"); }
int CGjOp::MirrorEntImp(AcDbObjectId, AcGeMatrix3d) { return NotHandled("MirrorEntImp"); }
void CGjOp::UpdateAttachImp(const AcArray<AcDbObjectId>&, const AcArray<AcDbObjectId>&) {
  // The caller gets no result from this slot, so the log is the only trace that it was not
  // supplied.
  NotHandled("UpdateAttachImp");
}
int CGjOp::GetAttachObjsImp(AcDbObjectId, AcArray<AcDbObjectId>&) { return NotHandled("GetAttachObjsImp"); }
int CGjOp::GetVariantImp(AcDbObjectId, CString, CPropVariants&) { return NotHandled("GetVariantImp"); }
int CGjOp::CloneImp(int, AcDbDatabase*, int, AcDbDatabase*) { return NotHandled("CloneImp"); }
int CGjOp::HighLightImp(AcDbObjectId) { return NotHandled("HighLightImp"); }
int CGjOp::UnHighLightImp(AcDbObjectId) { return NotHandled("UnHighLightImp"); }
int CGjOp::IsSameRealizeType(int, int) { return NotHandled("IsSameRealizeType"); }
int CGjOp::UpDataForName(AcDbObjectId, int) { return NotHandled("UpDataForName"); }
int CGjOp::DoSbtgImp(AcDbObjectId, const AcArray<AcDbObjectId>&, int, AcArray<AcDbObjectId>&, int) {
  return NotHandled("DoSbtgImp");
}
int CGjOp::UpdateXDataToEntImp(AcDbObjectId) { return NotHandled("UpdateXDataToEntImp"); }
int CGjOp::NeedZoomForHightLight() { return NotHandled("NeedZoomForHightLight"); }

// Narrows the list in place to the entities the kind recognises, keeping their order, and returns
// how many remain. With the default IsMyEntity the list ends up empty and each id leaves a log
// entry.
int CGjOp::Fiter(AcArray<AcDbObjectId>& ids) {
  AcArray<AcDbObjectId> kept;
  for (int i = 0; i < ids.length(); ++i)
    if (IsMyEntity(ids[i])) kept.append(ids[i]);
  ids = kept;
  return ids.length();
}

// Tries the kind's own points first and falls back to TKPubFun::GetBound. For a kind without the
// point form, the attempt is logged even when the fallback succeeds. An entity the kind does not
// recognise gets neither.
int CGjOp::GetBoundary(AcDbObjectId id, AcDbPolyline& pl) {
  if (!IsMyEntity(id)) return 0;
  AcGePoint3dArray points;
  AcGeDoubleArray bulges;
  // Fewer than two points cannot form a segment, so such an answer is treated like a failure and
  // goes on to the fallback.
  if (GetBoundary(id, points, bulges) && points.length() >= 2) {
    // Built in a local and assigned only when complete, so pl keeps its old content whenever 0 is
    // returned.
    AcDbPolyline outline;
    // The outline is in plan, so z is dropped. Bulge i shapes the segment that starts at vertex i,
    // and a missing one means straight: with four points and two bulges, the last two segments,
    // including the closing one, are straight.
    for (int i = 0; i < points.length(); ++i)
      outline.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y),
                          i < bulges.length() ? bulges[i] : 0.0);
    // The closed flag supplies the segment from the last vertex to the first, so the points need
    // not repeat the first one.
    outline.setClosed(true);
    pl = outline;
    return 1;
  }
  AcDbPolyline own;
  if (!TKPubFun::GetBound(id, own)) return 0;
  pl = own;
  return 1;
}

// Areas exchange an int and a list of points. The three families log the same slot names, so the
// object recorded with an entry is what tells them apart.
int CAreaTypeOpBase::GetBG(AcDbObjectId, int&, AcGePoint3dArray&) { return NotHandled("GetBG"); }
int CAreaTypeOpBase::SetBG(AcDbObjectId, int, const AcGePoint3dArray&) { return NotHandled("SetBG"); }

// Dots exchange a single number per call, with a second, separate pair of slots for the other
// value.
int CDotTypeOpBase::GetBG(AcDbObjectId, double&) { return NotHandled("GetBG"); }
int CDotTypeOpBase::SetBG(AcDbObjectId, double) { return NotHandled("SetBG"); }
int CDotTypeOpBase::GetBGOther(AcDbObjectId, double&) { return NotHandled("GetBGOther"); }
int CDotTypeOpBase::SetBGOther(AcDbObjectId, double) { return NotHandled("SetBGOther"); }

// Lines exchange an int and a list of numbers, and the second pair of slots has the same shape.
int CLineTypeOpBase::GetBG(AcDbObjectId, int&, AcGeDoubleArray&) { return NotHandled("GetBG"); }
int CLineTypeOpBase::SetBG(AcDbObjectId, int, const AcGeDoubleArray&) { return NotHandled("SetBG"); }
int CLineTypeOpBase::GetBGOther(AcDbObjectId, int&, AcGeDoubleArray&) { return NotHandled("GetBGOther"); }
int CLineTypeOpBase::SetBGOther(AcDbObjectId, int, const AcGeDoubleArray&) { return NotHandled("SetBGOther"); }
