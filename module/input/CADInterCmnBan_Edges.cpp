// Per-edge input shared by the raft and excavation edge commands: the outline laid out as
// temporary edge pieces, and the pick that turns picked pieces into edge indices.
#include <memory>

#include "arx/db/polyline.h"
#include "input/CADInterCmnBan.h"
#include "suite/QzArxCore/interact_ent.h"
#include "suite/QzArxCore/interact_pick.h"
#include "suite/QzArxCore/interact_scopes.h"
#include "suite/QzArxCore/interact_view.h"
#include "suite/QzCadCore/poly_ops.h"

// Lays a component's outline out as temporary pieces and turns the pieces a user picks into their
// positions in that list. The scope hides the component and erases the pieces when it ends, so it
// must outlive every pick made on them.
struct CEdgePieceScope::Scopes {
  std::unique_ptr<QzCls::ent::CHideEnt> hide;
  std::unique_ptr<QzCls::ent::CEraseEnt> erase;
  std::unique_ptr<QzCls::cad::CZoom> zoom;
};

CEdgePieceScope::CEdgePieceScope(const AcDbObjectId& component, AcDbPolyline& outline) : scopes_(std::make_unique<Scopes>()) {
  // Cleaned in place before the pieces are made, so edge indices count the segments of the cleaned
  // outline, which the caller sees too.
  QzPoly::RemoveVertexNotNeed(outline, 1);
  scopes_->hide = std::make_unique<QzCls::ent::CHideEnt>(component);
  QzPoly::ExplorePoly(outline, pieces_);
  scopes_->erase = std::make_unique<QzCls::ent::CEraseEnt>(pieces_);
  scopes_->zoom = std::make_unique<QzCls::cad::CZoom>(pieces_, false);
}

CEdgePieceScope::~CEdgePieceScope() {
  // The resets fix the order: pieces gone, then the component back, then the zoom. Default member
  // destruction would start with the zoom.
  scopes_->erase.reset();
  scopes_->hide.reset();
  scopes_->zoom.reset();
}

int CCADInterCmnBan::PickEdges(const AcArray<AcDbObjectId>& edges, AcArray<int>& indices,
                               CHighLightManager& highlight) {
  AcDbObjectIdArray picked;
  const int status = QzFun::cad::SelectLineAndArcFromUser(picked, CString(), false);
  if (status != RTNORM) return status;
  highlight.Append(picked);
  for (const AcDbObjectId& id : picked) {
    // Picked entities outside the list are highlighted but give no index, so RTNORM can come with
    // indices still empty.
    const int index = edges.find(id);
    if (index >= 0) indices.append(index);
  }
  return status;
}
