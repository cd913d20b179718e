// The area outline jig and the insertion-point jig.
#include "suite/QzLogicKernel/interact_jigs.h"

#include <cmath>

#include "arx/db/database.h"
#include "arx/ed/print.h"
#include "arx/ge/matrix3d.h"
#include "suite/QzArxCore/interact_draw.h"
#include "suite/QzCadCore/poly_ops.h"
#include "suite/QzEntBase/area_ent.h"
#include "suite/QzEntBase/dot_ent.h"

namespace {

// An outline smaller than this (mm²) encloses nothing a user meant to draw.
constexpr double kMinArea = 1.0;

// The sketch's point questions, each one drag of the jig.
class JigSketchInput : public QzFun::cad::CSketchInput {
 public:
  explicit JigSketchInput(CQzAreaEntJig& jig) : jig_(jig) {}
  // Turns the result of one drag into the return codes the sketch understands. For a keyword
  // status the word itself is read back from the jig; any status not listed, Esc included, becomes
  // RTCAN.
  int AskPoint(const ACHAR* prompt, const ACHAR* keywords, const AcGePoint3d*, AcGePoint3d& pt,
               CString& keyword) override {
    const AcEdJig::DragStatus s = jig_.DragPoint(prompt, keywords, pt);
    if (s == AcEdJig::kNormal) return RTNORM;
    if (s == AcEdJig::kNull) return RTNONE;
    if (s >= AcEdJig::kKW1 && s <= AcEdJig::kKW9) {
      keyword = jig_.acquiredText().c_str();
      return RTKWORD;
    }
    return RTCAN;
  }
  // Hands the jig the points accepted so far, which its update() extends to the cursor.
  void Progress(const AcDbPolyline& sofar) override { jig_.SetSoFar(sofar); }

 private:
  CQzAreaEntJig& jig_;
};

}  // namespace

CQzAreaEntJig::~CQzAreaEntJig() = default;

AcEdJig::DragStatus CQzAreaEntJig::DragPoint(const ACHAR* prompt, const ACHAR* keywords, AcGePoint3d& pt) {
  // The prompt goes in as an argument, not as the format, so a percent sign in it is printed as it
  // stands.
  setDispPrompt(L"%s", prompt);
  setKeywordList(keywords);
  const DragStatus s = drag();
  if (s == kNormal) pt = point_;
  return s;
}

AcEdJig::DragStatus CQzAreaEntJig::sampler() {
  // Accepting an empty response lets Enter come back as kNull, which AskPoint reports as RTNONE.
  setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kAccept3dCoordinates));
  return acquirePoint(point_);
}

// The preview is rebuilt from sofar_ each time, so cursor positions do not pile up as vertices:
// with two points given it has three vertices, however often the cursor moves.
Adesk::Boolean CQzAreaEntJig::update() {
  // The preview runs through the points given and on to the cursor.
  preview_ = std::make_unique<AcDbPolyline>(sofar_);
  preview_->addVertexAt(preview_->numVerts(), AcGePoint2d(point_.x, point_.y));
  return true;
}

AcDbEntity* CQzAreaEntJig::entity() const {
  return preview_ ? static_cast<AcDbEntity*>(preview_.get()) : static_cast<AcDbEntity*>(ent_);
}

int CQzAreaEntJig::doIt() {
  if (!ent_) return kOther;
  QzFun::cad::SketchOptions options;
  options.firstPrompt = firstPrompt_;
  options.closeOnEnter = true;
  for (;;) {
    JigSketchInput input(*this);
    AcDbPolyline outline;
    // Each attempt starts with an empty outline, or a refused one would still show in the next
    // preview.
    sofar_ = AcDbPolyline();
    const int rc = QzFun::cad::SketchPolyline(input, options, outline);
    preview_.reset();
    if (rc == RTNONE) return kNull;
    if (rc != RTNORM) return kCancel;
    double area = 0.0;
    outline.getArea(area);
    // The area's sign is ignored, and the negated comparison also refuses a NaN. An outline of 0.5
    // is drawn again, one of exactly 1.0 passes.
    if (!(std::fabs(area) >= kMinArea)) {
      acutPrintf(L"\n面积过小,请重新绘制");
      continue;
    }
    if (QzPoly::IsSelfIntersect(outline)) {
      acutPrintf(L"\n轮廓不能自相交,请重新绘制");
      continue;
    }
    // This comes last because it is the only step that changes the entity; cancelling or failing
    // an earlier test leaves it as it was.
    if (!ent_->SetBound(outline)) {
      acutPrintf(L"\n轮廓无效,请重新绘制");
      continue;
    }
    return kNormal;
  }
}

CQzDotEntJigBase::~CQzDotEntJigBase() = default;

AcGePoint3d CQzDotEntJigBase::Reference() const {
  if (const CQzAcDotEnt* dot = CQzAcDotEnt::cast(tmpl_)) return dot->GetInsertPt();
  return AcGePoint3d(0.0, 0.0, 0.0);
}

AcEdJig::DragStatus CQzDotEntJigBase::sampler() {
  setUserInputControls(static_cast<UserInputControls>(kNullResponseAccepted | kAccept3dCoordinates));
  return acquirePoint(point_);
}

Adesk::Boolean CQzDotEntJigBase::update() {
  if (!tmpl_) return false;
  AcDbEntity* copy = nullptr;
  // The move is relative to the reference point: a template at (10, 0, 0) and a pick at (50, 20,
  // 0) give a shift of (40, 20, 0). The template itself stays in place.
  const AcGeMatrix3d move = AcGeMatrix3d::translation(point_ - Reference());
  if (tmpl_->getTransformedCopy(move, copy) == Acad::eOk) preview_.reset(copy);
  return true;
}

AcDbEntity* CQzDotEntJigBase::entity() const {
  return preview_ ? preview_.get() : static_cast<AcDbEntity*>(tmpl_);
}

int CQzDotEntJigBase::doItOne() {
  if (!tmpl_) return kOther;
  setDispPrompt(L"%s", prompt_.GetString());
  setKeywordList(L"");
  const DragStatus s = drag();
  if (s != kNormal) {
    preview_.reset();
    return s == kNull ? kNull : kCancel;
  }
  // Stored before the copy is appended, so the point survives a failure there.
  insertPt_ = point_;
  // Builds the copy for the accepted point instead of relying on the last preview drawn during the
  // drag.
  update();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  if (!preview_ || !db || db->appendToModelSpace(id, preview_.get()) != Acad::eOk) {
    preview_.reset();
    return kOther;
  }
  // Once appended, the entity belongs to the database and must be closed, not deleted, so the
  // unique_ptr gives it up first. That also leaves no preview for the next placement.
  preview_.release()->close();
  ids_.append(id);
  return kNormal;
}

int CQzDotEntJigBase::doIt() {
  bool placed = false;
  for (;;) {
    const int s = doItOne();
    if (s == kNormal) {
      placed = true;
      continue;
    }
    // After one success, Enter, Esc and a failed placement all end as kNormal; with none placed,
    // the status of the first attempt is returned.
    return placed ? kNormal : s;
  }
}
