// The precast-slab jig.
#include "input/YZBanJig.h"

#include "input/QzDbYZBanPreview.h"

// Runs the drag that picks a side of a reference edge. Start builds a fresh preview and enters the
// drag, during which sampler turns each acquired point into a side and hands a new side to the
// preview. The jig owns that preview, so its corners stay readable until the next Start or the
// jig's destruction.
CQzYZBanJig::CQzYZBanJig() = default;

CQzYZBanJig::~CQzYZBanJig() { delete m_pPreview; }

AcEdJig::DragStatus CQzYZBanJig::Start(const AcGePoint3d& start, const AcGePoint3d& end, double offset, double width,
                                       double length) {
  delete m_pPreview;
  m_pPreview = new CQzDbYZBanPreview(start, end, offset, width, length);
  // m_side outlives a drag while a new preview begins on side 1. Without this call a second drag
  // staying on side -1 would show the wrong side, as sampler passes on changes only.
  m_pPreview->SetSide(m_side);
  m_start = start;
  m_end = end;
  setDispPrompt(L"\n选择方向: ");
  return drag();
}

AcEdJig::DragStatus CQzYZBanJig::sampler() {
  setUserInputControls(static_cast<UserInputControls>(0xE0));
  const DragStatus st = acquirePoint(m_point);
  const AcGeVector3d edge = m_end - m_start;
  // The dot product with the edge's left normal: edge (10, 0) gives (0, 10), so a point 3 above
  // scores 30 and side 1. A point exactly on the line scores 0 and falls to -1.
  const double f = (m_point - m_start).dotProduct(AcGeVector3d(-edge.y, edge.x, 0.0));
  const int side = f > 0.0 ? 1 : -1;
  if (side == m_side && st == kNormal) return kNoChange;
  m_side = side;
  if (m_pPreview) m_pPreview->SetSide(side);
  return st;
}

AcDbEntity* CQzYZBanJig::entity() const { return m_pPreview; }

AcGePoint3d CQzYZBanJig::GetCornerA() const { return m_pPreview ? m_pPreview->GetCornerA() : AcGePoint3d(); }

AcGePoint3d CQzYZBanJig::GetCornerB() const { return m_pPreview ? m_pPreview->GetCornerB() : AcGePoint3d(); }
