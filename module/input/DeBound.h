// CDeBound: the closed region round a picked point, found among the walls, beams, columns and
// curves the caller hands in, then straightened across columns and moved out to wall centre
// lines. One stack object per pick, as the slab-by-point and raft-by-point logic uses it.
#pragma once

#include <map>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/point3d.h"
#include "mfc/collections.h"
#include "suite/QzCadCore/area.h"
#include "suite/QzCadCore/border.h"

class CDeBound {
 public:
  // A run of consecutive column borders in a cyclic walk of an outline (indices may exceed the
  // border count; they are taken modulo it).
  struct SRange {
    int first;
    int last;
  };

  CDeBound();
  virtual ~CDeBound();
  CDeBound(const CDeBound&) = delete;
  CDeBound& operator=(const CDeBound&) = delete;

  // Adds to the candidate entities (a second call adds to the first).
  void SetIds(const AcArray<AcDbObjectId>& ids);
  void SetIncludeColumns(int include);
  // Appends the borders of every candidate entity to the border list.
  void CollectBorders();
  const CGeBorderArray& GetBorders() const { return m_borders; }

  // The region round pt: its outer loop and the loops inside it, consecutive borders of one
  // entity that run on in one line merged. Non-zero when a closed loop holds the point.
  int FindBoundArea(AcGePoint3d pt, CGeArea& outer, CArray<CGeArea, CGeArea&>& inner);
  int GetBoundArea(const AcGePoint3d& pt, CGeArea& outer, CArray<CGeArea, CGeArea&>& inner);
  static void MergeCollinear(CGeArea& area);

  // The steps an outline takes round a column standing between walls or beams replaced by those
  // walls or beams carried on across it. 1 when a straightened outline replaced `area`; 0 leaves
  // it reversed to counter-clockwise but otherwise as it was.
  int StraightenColumnNotches(CGeArea& area);
  int StraightenColumnNotchesAll(CArray<CGeArea, CGeArea&>& areas);
  // Every border along a wall face moved by half the wall's width (outward set: out of the area,
  // towards the wall's centre line). `result` gets the largest piece, `pieces` the others.
  // Returns the count of the area analysis, 0 (result untouched) when nothing came out.
  int OffsetByWallHalfWidth(CGeArea area, int outward, CGeArea& result, CArray<CGeArea, CGeArea&>& pieces);
  int OffsetAreaByWallHalfWidth(CGeArea& area, int outward);
  int OffsetAreasByWallHalfWidth(CArray<CGeArea, CGeArea&>& areas, int outward);

  // Cyclic ranges of a border list.
  static void CopyBorderRange(const CGeBorderArray& list, int start, int count, CGeBorderArray& out);
  static void RemoveBorderRange(CGeBorderArray& list, int start, int count);
  static int InsertBorders(const CGeBorderArray& source, int index, CGeBorderArray& target);

  // The notch straightening's steps (prev and next are changed only when they join).
  int JoinAcrossColumn(CGeBorder& prev, CGeBorderArray& run, CGeBorder& next);
  int JoinParallelAcrossColumn(CGeArea& outline, CGeBorder& prev, CGeBorder& next, CGeBorderArray& run,
                               double tol = 10.0);
  static int ProbeConnector(const CGeBorder& base, const AcGePoint3d& p, int side, CGeBorder& other,
                            CGeBorder& connector);
  // Both ends of straight b on ref's carrier (within tol) or to its left; 0 for an arc or null b.
  static int IsOnOrLeftOf(const CGeBorder& ref, const CGeBorder& b, double tol);
  static int IsOnSide(const CGeBorder& ref, const CGeBorder& b, double tol, int side);

  // Chain trimming against a border (side 1: keep what lies on or left of it).
  int TrimChainByBorder(CGeArea& outline, CGeBorder& border, CGeBorderArray& chain, int side);
  int TrimChainByBorderReversed(CGeArea& outline, const CGeBorder& border, CGeBorderArray& chain);
  static int ExtendParallelToProjection(CGeBorder& b, const CGeBorder& border);
  static int TrimAgainstBorder(CGeArea& outline, CGeBorder& b, CGeBorder& border, double tol, int side);

  // Beam joints.
  void JoinBeams(const AcArray<AcDbObjectId>& beams, std::map<AcDbObjectId, CGeBorder*>& beamMap,
                 CGeBorderArray& joints);
  static void ConnectParallelBeams(CGeBorder a, CGeBorder b, AcGePoint3d& p1, AcGePoint3d& p2);
  static int ExtendBeamsToMeet(CGeBorder& a, CGeBorder& b);
  static void FreeBeamBorderMap(std::map<AcDbObjectId, CGeBorder*>& beamMap);

 private:
  void CollectWall(const AcDbObjectId& id);

  AcArray<AcDbObjectId> m_ids;
  CGeBorderArray m_borders;
  int m_includeColumns;

 public:
  // Beams by their centre lines (1) or by their outlines (0); the caller sets it directly.
  int m_beamsAsCentreLines;
};
