// The module's own multi-slope roof-face solver: ridges and hips found by intersecting the eave
// planes and rays between them, shown in the drawing step by step as it goes.
#pragma once

#include <memory>
#include <vector>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/db/polyline.h"
#include "arx/ge/arrays.h"
#include "arx/ge/plane.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/collections.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class CFaceWM;
class CPlaneWM;

// A ridge, a hip or a face's eave segment: from its start along its direction, up to its end once
// it has one (an open ray until then). Faces and ridges meet at shared point objects.
class CRidgeWM {
 public:
  AcDbObjectId m_lineId;  // display line, null while not drawn
  int m_eave = 0;         // 1 for a face's eave segment
  AcGePoint3d* m_start = nullptr;
  AcGeVector3d m_dir;
  AcGePoint3d* m_end = nullptr;
  CFaceWM* m_left = nullptr;
  CFaceWM* m_right = nullptr;
  CRidgeWM* m_child1 = nullptr;  // the two ridges the search starts at this one's end
  CRidgeWM* m_child2 = nullptr;

  // Neither is an eave segment and both lie between the same two faces, either way round.
  bool IsSameFaces(const CRidgeWM& other) const;
  bool IsBetween(const CFaceWM* a, const CFaceWM* b) const;
  // A start or end of one is the same point object as a start or end of the other.
  bool IsSharePoint(const CRidgeWM& other) const;
};

// One entry of a face's boundary: a ridge, walked from its end to its start when reversed.
struct WMChainEntry {
  CRidgeWM* ridge = nullptr;
  int reversed = 0;
};

// One roof face: its eave edge and plane, and its boundary chain, which runs from the far end of
// its first ridge down to the eave, along the eave and up its last ridge.
class CFaceWM {
 public:
  AcDbObjectId m_polyId;  // display polyline on layer "0"
  CGeBorder m_eave;
  int m_index = -1;
  AcGePlane m_plane;
  int m_closed = 0;
  std::vector<WMChainEntry> m_chain;

  CRidgeWM* FirstRidge() const { return m_chain.empty() ? nullptr : m_chain.front().ridge; }
  CRidgeWM* LastRidge() const { return m_chain.empty() ? nullptr : m_chain.back().ridge; }
  // The far point of the first entry, null while that ridge is open; likewise the last.
  AcGePoint3d* FirstPoint() const;
  AcGePoint3d* LastPoint() const;
  // More than two entries, the first and last ridges both ended and sharing a point.
  bool IsClosedLoop() const;
  // Every entry's two points in walking order, later repeats of a point object dropped.
  void GetLoop(AcGePoint3dArray& points) const;
  // Closes the chain where one end ridge is open and the other's far point lies on it within
  // 1.0 (the open one ends there); with both ended only a closed loop closes. 1 when closed;
  // ended gets the ridge it ended, if any.
  int TryClose(CRidgeWM** ended = nullptr);
};

class CSpaceWMSolver {
 public:
  CSpaceWMSolver();
  ~CSpaceWMSolver();
  CSpaceWMSolver(const CSpaceWMSolver&) = delete;
  CSpaceWMSolver& operator=(const CSpaceWMSolver&) = delete;

  // The roof outline for the inside tests; must precede a solve.
  void SetOutline(AcDbPolyline& outline);
  // One loop per closed face, in eave order. 1 when the ridge search succeeded (faces that stayed
  // open are left out), else 0 (also when the user cancels at a pause).
  int GetSpaceWM(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces);
  // Closes faces three at a time; ridges gets the eave segments, the corner rays and every ray the
  // steps made (the solver's, valid while it lives). 1 or 0.
  int GetSpaceWMStep(CArray<CPlaneWM*>& planes, CArray<AcGePoint3dArray>& faces, AcArray<CRidgeWM*>& ridges);
  // The faces, eave points, eave segments and corner rays of the planes; 0 when a plane does not
  // hold exactly three recorded lines.
  int BuildFaces(CArray<CPlaneWM*>& planes);

 private:
  void Reset();
  AcGePoint3d* NewPoint(const AcGePoint3d& p);
  CRidgeWM* NewRidge(AcGePoint3d* start, const AcGeVector3d& dir, CFaceWM* left, CFaceWM* right);
  void DeleteRidge(CRidgeWM* ridge);
  CFaceWM* NewFace();
  int Wrap(int i) const;

  bool IsSamePlane(const CFaceWM* a, const CFaceWM* b) const;
  bool IsValidPoint(const AcGePoint3d& p) const;
  // The plan segment lies inside the area and crosses no ended ridge of the list (ridges joined
  // to it do not count).
  bool IsSegmentFree(const AcGePoint3d& from, const AcGePoint3d& to, const AcArray<CRidgeWM*>& ridges) const;
  bool IntersectPlane(const AcGePlane& plane, const CRidgeWM& ridge, AcGePoint3d& p) const;
  static AcGeVector3d Direction(const CFaceWM* a, const CFaceWM* b);

  int SearchRidge(CRidgeWM* ridge, int a, int b, int c, AcArray<CRidgeWM*>& made);
  void Undo(CRidgeWM* ridge, AcArray<CRidgeWM*>& made);
  void AssembleFace(CFaceWM* face, const AcArray<CRidgeWM*>& made);
  void MergeOpenFaces();
  bool JoinFaceChains(CFaceWM* p, CFaceWM* q);

  bool CloseFrom(CFaceWM* f);
  bool CloseKind0(CFaceWM* f, CFaceWM* g, CFaceWM* h);
  bool CloseKind1(CFaceWM* f, CFaceWM* g);
  bool CloseKind2(CFaceWM* f, CFaceWM* g, CFaceWM* h);
  bool TrialCollect();
  bool CollectFaces(AcArray<CFaceWM*>& list, AcArray<CFaceWM*>& result, std::vector<CRidgeWM*>* ended);
  CFaceWM* NextOpen(CFaceWM* f) const;
  int OpenCount() const;
  AcArray<CRidgeWM*> EndedRidges() const;

  // Step-through display.
  void SetEnd(CRidgeWM* ridge, AcGePoint3d* end);
  void Reopen(CRidgeWM* ridge);
  void EraseLine(CRidgeWM* ridge);
  // Highlights the face's polyline in the colour; 0 ends the highlight and restores its colour.
  void Highlight(CFaceWM* face, int color);
  void Redraw(CFaceWM* face);
  // Waits for a pick; false (and the solve ends) when the user cancels.
  bool Pause();

  double m_base = 0.0;
  bool m_cancelled = false;
  AcDbPolyline m_outline;
  CGeArea m_area;
  AcArray<CFaceWM*> m_faces;
  AcArray<AcGePoint3d*> m_eavePts;
  AcArray<CRidgeWM*> m_cornerRays;
  AcArray<CRidgeWM*> m_ridges;  // eave segments, corner rays and the rays the steps made

  // The solver owns everything it makes.
  std::vector<std::unique_ptr<AcGePoint3d>> m_ownPoints;
  std::vector<std::unique_ptr<CRidgeWM>> m_ownRidges;
  std::vector<std::unique_ptr<CFaceWM>> m_ownFaces;
};
