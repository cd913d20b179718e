// The precast-slab jig: drags the row preview over its reference edge and takes the side of the
// edge the cursor is on when the user picks.
#pragma once

#include "arx/ed/jig.h"
#include "arx/ge/point3d.h"

class CQzDbYZBanPreview;

class CQzYZBanJig : public AcEdJig {
 public:
  CQzYZBanJig();
  ~CQzYZBanJig() override;
  CQzYZBanJig(const CQzYZBanJig&) = delete;
  CQzYZBanJig& operator=(const CQzYZBanJig&) = delete;

  // Makes the preview of the edge start -> end (reference width `offset`, row `width`, plank
  // `length`), prompts "\n选择方向: " and returns the status of the drag.
  DragStatus Start(const AcGePoint3d& start, const AcGePoint3d& end, double offset, double width, double length);

  // The side of the acquired point: +1 left of start -> end, -1 otherwise; kNoChange while
  // the side stays and the point came normally.
  DragStatus sampler() override;
  Adesk::Boolean update() override { return true; }
  AcDbEntity* entity() const override;

  int GetSide() const { return m_side; }
  // The preview's corners (the origin before Start).
  AcGePoint3d GetCornerA() const;
  AcGePoint3d GetCornerB() const;

 private:
  AcGePoint3d m_point;
  CQzDbYZBanPreview* m_pPreview = nullptr;
  AcGePoint3d m_start;
  AcGePoint3d m_end;
  int m_side = 1;
};
