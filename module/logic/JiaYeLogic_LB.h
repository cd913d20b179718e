// The beam-slab haunch generator: for one flat slab at a time, the haunch strips of each haunch
// component of its list beside the beams under or above the slab, made as entities that record
// the slab. Lives for one call of the logic; nothing of one slab's pass reaches the next.
#pragma once

#include <unordered_map>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/collections.h"
#include "arx/db/entity.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class AcDbPolyline;

class CJiaYeLogic_LB {
 public:
  CJiaYeLogic_LB();
  ~CJiaYeLogic_LB();
  CJiaYeLogic_LB(const CJiaYeLogic_LB&) = delete;
  CJiaYeLogic_LB& operator=(const CJiaYeLogic_LB&) = delete;

  // The haunch components whose haunches are made, in order. 1.
  int SetComIds(const AcArray<int>& comIds);
  // The haunches of one slab along the beams that touch it; new ids appended. 1 when the slab
  // was processed (also when no haunch came of it), 0 when it was refused (its outline, no
  // touching beam, its elevations, no haunch sizes).
  int Create(AcDbObjectId slab, const AcDbObjectIdArray& beams, AcDbObjectIdArray& newIds);

  // "B" and "H" of the bottom (41001) and top (41002) components of the list. 1 when read for at
  // least one of them.
  int GetJiaYeBH();
  // The beams whose outlines meet the slab's, in order, less the sloped ones. 1 when any is left;
  // 0 also when a kept beam cannot be opened.
  int GetLiangOnBan(AcDbObjectId slab, const AcDbObjectIdArray& beams, AcDbObjectIdArray& out);
  // Non-zero when both were read.
  int GetBanBG(AcDbObjectId slab, double& bottom, double& top);
  // Sorts the beams into the three lists by their elevations against the slab's; a beam that
  // gets no haunch is taken out of `beams`.
  void ClassifyLiang(AcDbObjectIdArray& beams, double slabBottom, double slabTop);
  // 1, 0 (both 0) when the beam cannot be opened.
  int GetLiangBG(AcDbObjectId beam, double& bottom, double& top);
  // The beams' centre-line pieces over the slab, cut where they cross, into the border list. 1.
  int CollectLiangBorders(AcDbObjectId slab, const AcDbObjectIdArray& beams);
  // Appends the borders, cut where they cross each other, to the border list. 1.
  int SplitBordersAtCrossings(const CGeBorderArray& borders);
  // The haunch centre lines of the border list (bottom 1 for the bottom haunch, 0 the top one),
  // new polylines the caller deletes.
  void BuildJiaYeOutlines(AcDbObjectId slab, AcArray<AcDbPolyline*>& outlines, int bottom);
  // One edge per beam side of the border list that faces the slab with room for the haunch. 1.
  int GetJiaYeEdges(CGeBorderArray& edges, const AcDbPolyline& outline, int bottom);
  // The first edge that crosses fewer than two others, else the last.
  void FindChainStart(const CGeBorderArray& edges, int& index);
  // The chain from `start` through the edges it crosses, each pair extended to its crossing;
  // the edges taken leave `remaining`.
  void ChainEdges(CGeBorder start, CGeBorderArray& remaining, CGeBorderArray& chain);
  // One haunch of the component per outline, on the slab. Non-zero when `ids` is not empty.
  int CreateJiaYeEnts(int comId, AcDbObjectId slab, const AcArray<AcDbPolyline*>& outlines, int bottom,
                      AcDbObjectIdArray& ids);

  // What the passes leave behind, for the callers that look at them.
  const CGeBorderArray& GetBorders() const { return m_arrBorders; }
  double GetBottomB() const { return m_dBottomB; }
  double GetBottomH() const { return m_dBottomH; }
  double GetTopB() const { return m_dTopB; }
  double GetTopH() const { return m_dTopH; }
  const AcDbObjectIdArray& GetBottomLiangs() const { return m_arrBottomLiangs; }
  const AcDbObjectIdArray& GetTopLiangs() const { return m_arrTopLiangs; }
  const AcDbObjectIdArray& GetBothLiangs() const { return m_arrBothLiangs; }

 private:
  // What the project says of a component, asked once in the generator's life (one call of the
  // logic, over which the project does not change).
  struct ComDefault {
    int kind = 0;
    double bottom = 0.0, top = 0.0;
  };
  struct HaunchSize {
    bool read = false;
    int graph = 0;
    double b = 0.0, h = 0.0;
  };
  // A beam's outline as an area with its box; beams do not change while haunches are made.
  struct BeamOutline {
    CGeArea area;
    AcDbExtents box;
    bool boxed = false;
  };
  const BeamOutline& BeamOutlineOf(const AcDbObjectId& beam);
  std::unordered_map<AcDbObjectId, BeamOutline> m_mapBeamOutlines;
  const ComDefault& BGDefaultOf(int comId);
  const HaunchSize& HaunchSizeOf(int comId);
  std::unordered_map<int, ComDefault> m_mapBGDefaults;
  std::unordered_map<int, HaunchSize> m_mapHaunchSizes;

  CGeBorderArray m_arrBorders;  // tag 1: the beam's width, truncated
  AcArray<int> m_arrComIds;
  int m_nLayerComId = 0;
  double m_dBottomB = -1.0;
  double m_dBottomH = -1.0;
  double m_dTopB = -1.0;
  double m_dTopH = -1.0;
  AcDbObjectIdArray m_arrBottomLiangs;
  AcDbObjectIdArray m_arrTopLiangs;
  AcDbObjectIdArray m_arrBothLiangs;
};
