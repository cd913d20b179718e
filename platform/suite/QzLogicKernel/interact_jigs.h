// The suite's entity jigs. CQzAreaEntJig drags the outline of a new area entity (slab, raft,
// excavation, basement range) point by point; CQzDotEntJigBase places copies of a template
// entity at picked insertion points. SCRIPTED: every point, keyword, Enter and Esc is one drag of
// the editor's jig (arx/ed/jig.h) and comes from the input source.
#pragma once

#include <memory>

#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ed/jig.h"
#include "mfc/cstring.h"

class CQzAcAreaEnt;
class CQzAcEntity;

class CQzAreaEntJig : public AcEdJig {
 public:
  CQzAreaEntJig() = default;
  ~CQzAreaEntJig() override;

  // The entity whose outline is drawn; the caller keeps it.
  void SetEnt(CQzAcAreaEnt* entity) { ent_ = entity; }
  void SetFirstPrompt(const CString& prompt) { firstPrompt_ = prompt; }

  // The user draws a closed outline (see QzFun::cad::SketchPolyline, interact_draw.h); an
  // outline that crosses itself or encloses no area is refused and drawn again. kNormal (0) when
  // the entity took the outline, kNull when the user ended before the first point, kCancel on
  // Esc (the entity is then unchanged). Without an entity: kOther.
  int doIt();

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

  // One drag for the sketch: the prompt and keywords of the step; the point taken.
  DragStatus DragPoint(const ACHAR* prompt, const ACHAR* keywords, AcGePoint3d& pt);
  // The outline so far (for the preview).
  void SetSoFar(const AcDbPolyline& sofar) { sofar_ = sofar; }

 private:
  CQzAcAreaEnt* ent_ = nullptr;
  CString firstPrompt_ = L"\n请输入第一点:";
  AcDbPolyline sofar_;
  AcGePoint3d point_;
  std::unique_ptr<AcDbPolyline> preview_;
};

class CQzDotEntJigBase : public AcEdJig {
 public:
  CQzDotEntJigBase() = default;
  ~CQzDotEntJigBase() override;

  // The template: each placement appends a copy of it moved from its reference point (the
  // insertion point of a placed entity, else the origin) to the picked point. The caller keeps it.
  void SetEnt(CQzAcEntity* entity) { tmpl_ = entity; }
  void SetPrompt(const CString& prompt) { prompt_ = prompt; }

  // One placement. kNormal (0) when a copy was placed, kNull for Enter, kCancel for Esc, kOther
  // when no copy could be made or appended (the insertion point is still kept).
  int doItOne();
  // Placements until Enter or Esc; kNormal when at least one copy was placed.
  int doIt();

  // Appends the ids of the placed copies, in order.
  void GetIds(AcDbObjectIdArray& ids) const { ids.append(ids_); }
  const AcGePoint3d& GetInsertPt() const { return insertPt_; }

  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

 private:
  AcGePoint3d Reference() const;
  CQzAcEntity* tmpl_ = nullptr;
  CString prompt_ = L"\n请输入插入点:";
  AcGePoint3d point_;
  AcGePoint3d insertPt_;
  AcDbObjectIdArray ids_;
  std::unique_ptr<AcDbEntity> preview_;
};
