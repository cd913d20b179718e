// The logic object: builds, splits, merges, slopes and converts every
// component kind from given geometry. Stateless; one instance while loaded.
#pragma once

#include <functional>

#include "arx/acad.h"
#include "arx/db/database.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/plane.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcDbPolyline;
class CBjsz;
class CDeBound;
class CGeArea;
class CGeBorder;
class CPlaneWM;
class CQzAcWjx;
struct PDInfo;

class CCompLogicBan;
extern CCompLogicBan* g_pCompLogicBan;

class CCompLogicBan {
 public:
  virtual ~CCompLogicBan();
  static CCompLogicBan* Instance();
  static void ReleaseInstance();

  // The project's current component, -1 when there is none.
  int GetCurComID();
  // Tells the user that a new entity was not made because it cannot belong to the component
  // (one of another kind, or none the project holds).
  static void TellComRefused(int comId);

  // ---- Factories: one new entity of the component, appended to the working database, closed
  // and refreshed. 5100 (the hole factory 1) with `id` set; -5001 (0) otherwise, with nothing
  // left in the drawing and `id` untouched. ----
  // The outline is cleaned in place and left closed.
  int CreateBanFromPoly(int comId, AcDbPolyline& outline, AcDbObjectId& id);
  int CreateBanFromEnt(int comId, const AcDbObjectId& curve, AcDbObjectId& id);
  int CreateBanFromPts(int comId, const AcGePoint3dArray& vertices, const AcGeDoubleArray& bulges, AcDbObjectId& id);
  int CreateBanFromArea(int comId, const CGeArea& area, AcDbObjectId& id);
  int CreateGBan(int comId, AcGePoint3d begin, AcGePoint3d end, AcDbObjectId& id);
  int CreateYzBan(int comId, AcGePoint3d position, AcGeVector3d step, AcDbObjectId& id);
  int CreateBanHole(int comId, const AcDbPolyline& outline, AcDbObjectId& id);
  // The given outline is left as it is; the raft is built from a cleaned copy.
  int CreateMtjc(int comId, const AcDbPolyline& outline, AcDbObjectId& id);
  int CreateDkw(int comId, const AcDbPolyline& outline, AcDbObjectId& id);
  // Appends a ridge line the caller built. The drawing owns it after success; on failure it is
  // still the caller's, to delete.
  int AppendWjx(int comId, CQzAcWjx* ridge, AcDbObjectId& id);

  // ---- Refresh after a component change: 1 when the entity was refreshed, 0 when nothing was
  // done (the entity cannot be opened as the routine's kind). ----
  int UpdateBanFromCom(AcDbObjectId id);
  int UpdateMtjcFromCom(AcDbObjectId id);
  int UpdateDkwFromCom(AcDbObjectId id);
  int UpdateLouTiFromCom(AcDbObjectId id);
  int UpdateTiBanFromCom(AcDbObjectId id);
  int UpdateBanHoleFromCom(AcDbObjectId id);
  int UpdateSTJSJFromCom(AcDbObjectId id);
  // The Y offset of a slab label for a slab with these two elevations, within [-880, 880].
  double GetBanTextOffsetY(double elevation1, double elevation2);

  // ---- Excavation widths and cushion thickness ----
  double GetDkwOutWidth(int comId);
  void SetDkwWskd(AcDbObjectId id, double width);
  double GetCushionThick(int comId);
  void ParseCushionSections(const CString& sections, CString& thickness, CString& position);

  // ---- Elevations. A getter that cannot open its entity writes nothing. ----
  // By the entity kind: first the reference elevation, second the other end (see the getters).
  void GetBG(AcDbObjectId id, double& first, double& second);
  // Stores own elevations by the component type (401, 402, 403, 408, 507 first; 404 start and
  // end first; 405 bottom first; 406 top first and bottom second). 1 when stored, 0 when the
  // type or the entity's sloped shape stores nothing (then nothing changes).
  int SetBG(AcDbObjectId id, double first, double second);
  void GetBanBG(AcDbObjectId id, double& first, double& second);
  void GetYzBanBG(AcDbObjectId id, double& first, double& second);
  // Top, then bottom.
  void GetLxBanBG(AcDbObjectId id, double& first, double& second);
  // Start, end, rise.
  void GetGBanBG(AcDbObjectId id, double& first, double& second, double& third);
  // Bottom, rise.
  void GetQBanBG(AcDbObjectId id, double& first, double& second);
  // Lowest, highest; relative to the raft's floor. 1, or 0 when the raft cannot be opened.
  int GetMtjcBG(AcDbObjectId id, double& first, double& second);
  // The same as project elevations (the floor's base level added).
  int GetMtjcAbsBG(AcDbObjectId id, double& first, double& second);
  void GetLouTiBG(AcDbObjectId id, double& first);
  void GetTiBanBG(AcDbObjectId id, double& first);
  // Top, bottom. 1, or 0 when the entity cannot be opened.
  int GetDkwBG(AcDbObjectId id, double& top, double& bottom);
  int IsXEnt(AcDbObjectId id);
  int IsLxEnt(AcDbObjectId id);
  void GetBanPlane(AcDbObjectId id, AcGePlane& plane);
  // The base level of the floor of the entity's component, in mm (the unit of the component's
  // elevations); 0.0 when it cannot be found.
  double GetFloorLdmBG(AcDbObjectId id);
  void GetPolyHighLowOnPlane(const AcDbPolyline& outline, const AcGePlane& plane, AcGePoint3d& highest,
                             AcGePoint3d& lowest);

  // ==== Copy format, size texts and slab rebars, for the operation objects' slots
  // (CompLogicBan_CopyFormat.cpp). ====
  // The source's component goes to the target, and with a slab or raft its plane points and
  // sloped flag; the target is then refreshed from the component. 1 done; 0 when either cannot
  // be opened as the kind or the target refuses the component (it is then left as it was).
  int CopyFormatBan(AcDbObjectId target, AcDbObjectId source);
  int CopyFormatMtjc(AcDbObjectId target, AcDbObjectId source);
  int CopyFormatLouTi(AcDbObjectId target, AcDbObjectId source);
  // The size text the suite shows: items split by ";", a range by "~", numbers with up to three
  // decimals, elevations raised by the component's display offset. 1 with the text set; 0 (text
  // unchanged) when the entity names no component, its display mode cannot be read or (a raft)
  // it cannot be read.
  int GetSizeInfoBan(AcDbObjectId id, CString& text);
  int GetSizeInfoMtjc(AcDbObjectId id, CString& text);
  int GetSizeInfoLouTi(AcDbObjectId id, CString& text);
  int GetSizeInfoTiBan(AcDbObjectId id, CString& text);
  int GetSizeInfoDkw(AcDbObjectId id, CString& text);
  // The absolute tangent of the inclination of the plane through the points. 1, or 0 (slope
  // unchanged) for points on one line.
  int GetPlaneSlope(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, double& slope);
  // Appends the slab rebars that the slab's or raft's rebar store lists and that are still in
  // the drawing; a listed handle that names anything else is reported. Always 0.
  int GetBanJinOfEnt(AcDbObjectId id, AcDbObjectIdArray& rebars);

  // ==== Slab forming: automatic from walls and beams, by a picked point, from outlines,
  // rectangles, circles and precast rows (CompLogicBan_Slabs.cpp). ====
  // Mode code: wall mode = code & 0xF (1 to 7, 0 no walls), beam mode = code & 0xF0 (0x10, 0x20).
  // 1 done (out gets the slabs the duplicate check kept), 0 when the members enclose no area.
  int DrawBanAuto(int mode, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out);
  // The stages of the automatic forming; each changes the areas in place.
  void RemoveThinAreas(CArray<CGeArea, CGeArea&>& areas);
  void CleanArea(CGeArea* area);
  // Borders on leaning walls moved to where the wall stands at elevation e. Non-zero with `out` set.
  int OffsetAreaByLeanWall(CGeArea* area, double e, CGeArea* out);
  void OffsetAreasByBaseLine(int mode, CArray<CGeArea, CGeArea&>& areas);
  // Positive into the area, negative away from it.
  double GetBaseLineOffset(CGeBorder* border, int mode, AcGeVector3d innerNormal);
  void SliceOverlapAreas(CArray<CGeArea, CGeArea&>& areas);
  void SliceAreaPair(CGeArea* a, CGeArea* b);
  void FindOverlapChords(CGeArea* a, CGeArea* b, AcGePoint3dArray& starts, AcGePoint3dArray& ends);
  // The crossing of `border` with b nearest v, and b's border that holds it (null when none).
  const CGeBorder* FindNearestCrossing(CGeArea* b, CGeBorder* border, AcGePoint3d v, AcGePoint3d& q);
  // One slab per area on the component's layer. 1.
  int CreateBanFromAreas(int comId, CArray<CGeArea, CGeArea&>& areas, AcArray<AcDbObjectId>& out);
  int CreateBanFromAreasCurCom(CArray<CGeArea, CGeArea&>& areas, AcArray<AcDbObjectId>& out);

  // The slab of the closed region round `pt` among the candidates; centreLine 1 moves wall faces
  // to the walls' centre lines. 1 when a slab was made (also when the duplicate check erased it).
  int DrawBanByPt(const AcArray<AcDbObjectId>& candidates, AcGePoint3d pt, int centreLine,
                  AcArray<AcDbObjectId>& out);
  // The candidates a caller finds round a point: those whose plan box meets the window (and
  // those without a box), as a filter of the whole candidate list keeps them; `whole` set once
  // the window left none of the whole list out.
  using CandidatesNear = std::function<void(const AcDbPlanBox& window, AcArray<AcDbObjectId>& near, bool& whole)>;
  // The same slab, the candidates asked for window by window round the point: a pick among a
  // large drawing looks at what lies near it only, and finds what the whole list would give.
  int DrawBanByPtNear(const CandidatesNear& candidates, AcGePoint3d pt, int centreLine, AcArray<AcDbObjectId>& out);
  // The candidates near enough to pt to bound the region round it (all of them when no smaller
  // set is sure to give the same region).
  void NearCandidates(const AcArray<AcDbObjectId>& candidates, const AcGePoint3d& pt, int centreLine,
                      AcArray<AcDbObjectId>& near);

  // Builders of the current component; a refused slab adds no id.
  void DrawBanArea(AcArray<AcDbObjectId> outlines, AcArray<AcDbObjectId>& out);
  void DrawBanRect(const AcGePoint3dArray& corners, AcArray<AcDbObjectId>& out);
  void DrawBanCircle(AcDbObjectId curve, AcArray<AcDbObjectId>& out);
  // A row of `count` planks from the base edge a-b, growing to its left (side 1) or right (-1).
  void DrawYzBan(AcGePoint3d a, AcGePoint3d b, int side, int count, AcArray<AcDbObjectId>& out);
  // The precast component's width "kd" and length "cd"; 0 when absent.
  double GetYzBanWidth(int comId);
  double GetYzBanLength(int comId);
  // Every cast-in-place slab (and kinds derived from it) in model space. 1, 0 without a drawing.
  int GetAllBan(AcArray<AcDbObjectId>& out);
  int HasSameOutlineBan(const AcArray<AcDbObjectId>& existing, AcDbObjectId outline);
  // The host's boundary command over `ids` round `pt`; on success `outlines` holds the outlines
  // it made (those listed before are erased). The command's status.
  int DoBoundaryCmd(const AcArray<AcDbObjectId>& ids, AcGePoint3d pt, AcArray<AcDbObjectId>& outlines);
  // Area borders on walls moved to the walls' sides (wall mode 2, 4, 6 or 7).
  void OffsetAreasByWallBase(int mode, CArray<CGeArea, CGeArea&>& areas);

  // ==== Slab holes (CompLogicBan_Holes.cpp). A hole belongs to the slab that lists it and
  // whose handle its "BANHOLE" link names; every operation keeps the two in step. ====
  // One hole of the current component per outline, tied to the slab; an outline that does not
  // overlap the slab is refused with a word. With a null slab each hole is tied to the slab that
  // contains it.
  void DrawBanHole(AcDbObjectId slab, const AcArray<AcDbObjectId>& outlines);
  // The outlines as holes of the component on the slab, united with the old holes they overlap
  // when the user agrees; pieces under 100.0 are dropped.
  void AddHolesToBan(AcDbObjectId slab, const AcArray<AcDbObjectId>& outlines, int holeComId);
  // Drops from the slab's list what is no hole or no longer lies on the slab.
  void PruneBanHoles(AcDbObjectId slab);
  // The holes that lie on the slab and are linked to it (they go when the slab goes).
  void GetHolesOfBan(AcDbObjectId slab, AcArray<AcDbObjectId>& holes);
  // Moves from `holes` to `shared` those that a slab outside `going` lists and overlaps: they
  // stay when the slabs of `going` are erased, and are tied again afterwards.
  void TakeSharedHoles(const AcArray<AcDbObjectId>& going, AcArray<AcDbObjectId>& holes,
                       AcArray<AcDbObjectId>& shared);
  // Ties the holes to the slabs of the operations 20, 22, 23 and 24 that contain them.
  void UpdateHoleHosts(const AcArray<AcDbObjectId>& holes);
  // Ties each hole to the candidate slab of its floor that contains it (the one its link names
  // when that one still does, else the first): listed there and linked to it, listed also by the
  // other candidates it overlaps, and taken out of the list of every other slab it no longer
  // overlaps (each slab deducts its own part of it). A hole in none of them loses its link and
  // every listing.
  void AttachHolesToBan(const AcArray<AcDbObjectId>& holes, const AcArray<AcDbObjectId>& slabs);
  // The component's layer ("0" when it names none), made when the drawing lacks it.
  CString GetComLayer(int comId);

  // ==== Splitting and merging of slabs and rafts (CompLogicBan_Split.cpp). A piece or merged
  // outline is a copy of an entity it replaces; what is replaced is erased only once every piece
  // of it was made, else the pieces made go again. `out` gets exactly the entities made. ====
  // One slab cut by the curves; one closed outline wholly inside it becomes a hole (of the
  // component chosen in the hole-type dialog) and an inner slab, and `inner` is then 1.
  void SplitBan(AcDbObjectId slab, const AcArray<AcDbObjectId>& cuts, AcArray<AcDbObjectId>& out, int& inner);
  // A slab (op key 20) or raft (4) cut by copies of the curves, each lengthened by 10 at both ends.
  void SplitAreaEntByLines(int key, AcDbObjectId id, const AcArray<AcDbObjectId>& cuts, AcArray<AcDbObjectId>& out);
  void SplitMtjcByLine(AcDbObjectId raft, const AcArray<AcDbObjectId>& cuts, AcArray<AcDbObjectId>& out, int& flag);
  // A copy of the outline entity with the area as its outline, appended and closed. 1 with `id`
  // set; 0 (nothing appended) otherwise. The key is not used.
  int CloneAreaEntWithBound(int key, AcDbObjectId source, const CGeArea& area, AcDbObjectId& id);
  // Merges the touching slabs (key 20) or rafts (4) of one component and plane; tells the user.
  void JoinBan(int key, const AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& out);
  // The merge groups: sets of two or more touching entities of one component, sloped flag and plane.
  void GroupForJoin(int key, AcArray<AcDbObjectId> ids, CArray<AcDbObjectIdArray, AcDbObjectIdArray&>& groups);
  // 1 when two plane triples give one plane: both level at equal heights, or both sloped with
  // the second's points within 1.0 of the first's plane.
  int IsSamePlane3Pt(const AcGePoint3d& a0, const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b0,
                     const AcGePoint3d& b1, const AcGePoint3d& b2);
  // A slab's or raft's label back at its computed place.
  void ResetTextPos(AcDbObjectId id);
  void ClearHolesOfBan(AcDbObjectId id);

  // ==== Rafts: forming (CompLogicBan_Mtjc.cpp), edge attributes (CompLogicBan_Mtjc.cpp) and
  // variable sections (CompLogicBan_Bjm.cpp). ====
  // The raft of the closed region round pt among the candidates, wall faces moved out by half
  // the wall width. 1 when a raft was made (also when the duplicate check erased it), 0 when
  // there is no region or the factory refused it.
  int DrawMtjcByPt(const AcArray<AcDbObjectId>& candidates, AcGePoint3d pt, AcArray<AcDbObjectId>& out);
  // One raft per closed polyline, offset outward by `offset` whichever way it runs.
  void GenMtjcAuto(const AcArray<AcDbObjectId>& polylines, double offset, AcArray<AcDbObjectId>& out);
  // One raft through the points, in their order.
  void DrawMtjcRect(const AcGePoint3dArray& corners, AcArray<AcDbObjectId>& out);

  // Edge i of a raft runs from vertex i to vertex i + 1 (the last back to vertex 0). Readers
  // empty their outputs first and leave them empty for a raft that cannot be opened; writers
  // change nothing then.
  void GetMtjcBjsz(AcDbObjectId raft, CArray<CBjsz, CBjsz&>& records);
  // One entry per vertex: the edge's slope-out type, a and b, or 0, 0.0, 0.0.
  void GetMtjcBjszByVertex(AcDbObjectId raft, AcArray<int>& types, AcArray<double>& a, AcArray<double>& b);
  void GetMtjcQjByVertex(AcDbObjectId raft, AcArray<double>& heights);
  // One entry per record, in record order.
  void GetMtjcTffp(AcDbObjectId raft, AcArray<int>& edges, AcArray<double>& widths, AcArray<double>& coefficients);
  void GetMtjcQj(AcDbObjectId raft, AcArray<int>& edges, AcArray<double>& heights);
  // follow non-zero removes the edges' earthwork slopes (they follow the component again);
  // otherwise each edge gets the width and coefficient (texts read as numbers, 0 when not one).
  void SetMtjcTffp(AcDbObjectId raft, const AcArray<int>& edges, int follow, CString width, CString coefficient);
  // A height other than 0 goes onto the edges; 0 (or a text that is no number) removes theirs.
  void SetMtjcQj(AcDbObjectId raft, const AcArray<int>& edges, CString height);
  // The boundary forms and earthwork slopes of the source's edges onto the target's edges that
  // lie on them (by the edges' midpoints), replacing the target's own; the target's roll-ups
  // stay on their edges when the cleaning of its outline renumbers them.
  void CopyFormatMtjcEdge(AcDbObjectId target, AcDbObjectId source);

  // A variable section between two adjoining rafts lives on both of them in their "MTJCOfBJM"
  // store: per neighbour raft the top reach, the bottom reach and the bottom step's angle
  // (whole degrees). Every write below stores a section on both rafts or on neither.
  // Asks for the section of the two rafts in its dialog and stores it. 1 stored; 0 refused (a
  // sloped raft, equal heights, rafts that do not touch: each told), cancelled or not stored.
  int SetMtjcBjm(AcDbObjectId raft1, AcDbObjectId raft2);
  // The section drawing of two rafts by their tops and bottoms (raft 1 first); 0 when both
  // are level with each other, so that no section forms.
  static int GetBjmGraphId(double top1, double bottom1, double top2, double bottom2);
  // The raft's record with the entries whose neighbour is gone left out (the cleaned record is
  // written back when it can be). 1 read (a raft without a record reads empty); 0 without a
  // drawing or for arrays of unequal length (outputs empty).
  int GetMtjcBjmRecord(AcDbObjectId raft, AcArray<AcDbObjectId>& neighbours, AcArray<int>& topReaches,
                       AcArray<int>& bottomReaches, AcArray<int>& angles);
  // 1 with the values of the raft's section with the neighbour; 0 (outputs untouched) when it has none.
  int FindMtjcBjmNeighbour(AcDbObjectId raft, AcDbObjectId neighbour, int& topReach, int& bottomReach, int& angle);
  // The raft's entry for the neighbour set to the values (added when it has none). 1 written.
  int SetMtjcBjmRecord(AcDbObjectId raft, AcDbObjectId neighbour, int topReach, int bottomReach, int angle);
  // The source's sections with neighbours that touch the target become the target's too.
  void CopyFormatMtjcBjm(AcDbObjectId target, AcDbObjectId source);
  // The sections of rafts a split or merge replaces, moved onto the rafts made in their place:
  // each new raft holds the sections with the neighbours it touches, and those neighbours name it
  // instead of the replaced rafts. Runs while the replaced rafts are still in the drawing.
  void MoveMtjcBjm(const AcArray<AcDbObjectId>& replaced, const AcArray<AcDbObjectId>& made);

  // ==== Sloped slabs and rafts, arched slabs, stairs and stair slabs (CompLogicBan_Slope.cpp).
  // A sloped entity keeps its plane (three points, z the elevation there) as its own elevation;
  // no form stores a plane that is vertical or fixes nothing. ====
  // A roof facet: its first two vertices and the first later one off their line (nothing when
  // there is none, or for fewer than three vertices).
  void SetXBanByPoints(AcDbObjectId id, const AcGePoint3dArray& points);
  // Three support points, each at its elevation (later ones ignored); the slab turns colour 160.
  // Nothing for differing counts, fewer than three, or points on one line in plan.
  void SetXBanBy3Pt(AcDbObjectId id, const AcGePoint3dArray& points, const CArray<double>& elevations);
  // The plane through the base line b1-b2 at h, rising at `angle` degrees towards the side of
  // `side` (falling for a negative angle). Nothing for base points within 1.0 of each other or
  // an angle of 90 degrees or more either way.
  void SetXBanByBaseLine(AcDbObjectId id, AcGePoint3d b1, AcGePoint3d b2, double h, double angle, AcGePoint3d side);
  // The same for a raft: exactly three points and elevations; the colour stays.
  void SetXMtjcBy3Pt(AcDbObjectId id, const AcGePoint3dArray& points, const CArray<double>& elevations);
  void SetXMtjcByBaseLine(AcDbObjectId id, AcGePoint3d b1, AcGePoint3d b2, double h, double angle, AcGePoint3d side);
  // A new arched slab of the current component from start to end, on its layer; its id is
  // appended when it was made.
  void DrawGBan(AcGePoint3d start, AcGePoint3d end, AcArray<AcDbObjectId>& out);
  // Replaces the flat slab by an arched slab with its outline and holes, the given ends, end
  // elevations and rise; id is set when the arched slab stands in the drawing, and only then is
  // the flat slab erased ("\n创建拱板失败！" otherwise, the flat slab left as it was).
  void PBan2GBan(AcDbObjectId flat, AcGePoint3d start, double startBG, AcGePoint3d end, double endBG, double rise,
                 AcDbObjectId& id);
  // A stair (a stair slab, on the component's layer or "QZ_梯板") of the component at the point,
  // X direction (1, 0, 0). 1 with id set; 0 when the component is refused or the append fails.
  int CreateLouTi(int comId, AcGePoint3d point, AcDbObjectId& id);
  int CreateTiBan(int comId, AcGePoint3d point, AcDbObjectId& id);

  // ==== Large excavations: by rectangle and round foundations (CompLogicBan_DkwGen.cpp). ====
  // The closed outline through the points in their order (their z dropped), as the rectangle
  // builders of rafts and excavations make it.
  static void OutlineThrough(const AcGePoint3dArray& points, AcDbPolyline& outline);
  // One excavation of the current component through the points, in their order.
  void DrawDkwRect(const AcGePoint3dArray& corners, AcArray<AcDbObjectId>& out);
  // One excavation of the current component per foundation: the foundation's outline, the
  // outward width of its calculation items (kept through later refreshes) and its bottom less
  // its cushion. A foundation that cannot be served is passed over, counted and named with its
  // reason in the summary printed at the end. 1, or 0 (nothing printed) without a current
  // component. `out` is emptied first.
  int GenDkwFromJc(const AcArray<AcDbObjectId>& foundations, AcArray<AcDbObjectId>& out);

  // ==== Beam-slab haunches (CompLogicBan_JiaYe.cpp). A haunch runs along a beam side with the
  // beam on its left and its width on the slab, and records the slab's handle. ====
  // The haunches of the components along the drawing's beams (types 101 and 102, on shown
  // floors) for each flat slab of the list; each slab's new haunches go through the duplicate
  // check. 1.
  int DrawBanJiaYeAuto(const AcArray<AcDbObjectId>& slabs, const AcArray<int>& comIds);
  // The haunches of the current component along the beams for one flat slab, new ids appended;
  // the generator's answer for the slab (1 processed, 0 refused).
  int DrawBanJiaYeFree(AcDbObjectId slab, AcArray<AcDbObjectId> beams, AcArray<AcDbObjectId>& out);
  // Each haunch keeps its slab while that one is still among the slabs found for it, else takes
  // the first candidate it meets, else none. 0 for an empty haunch list, else 1.
  int UpdateJiaYeBanHandle(const AcArray<AcDbObjectId>& haunches, const AcArray<AcDbObjectId>& slabs);

  // ==== Sump pits (CompLogicBan_Stjsj.cpp). A sump pit holds single pits, each with its closed
  // outline, one slope per edge (radians; pi/2 a vertical side), its stored bottom and the handle
  // text of its host raft. Results 5100 (RTNORM) and -5001 (RTERROR) unless said. ====
  // A pit of the current component on its layer, every single pit on the given host raft, then
  // cut along the rafts under it. `ids` gets what stands in the drawing for it: the pieces of the
  // cut, else the pit itself (nothing when it was not made).
  int DrawSTJSJ(const CString& host, AcDbPolyline& outline, const AcGeDoubleArray& slopes, double bottom,
                AcArray<AcDbObjectId>& ids);
  // A pit of the component on the given host raft, never cut; its id is appended.
  int GenSTJSJ(const CString& host, int comId, AcDbPolyline& outline, const AcGeDoubleArray& slopes, double bottom,
               AcArray<AcDbObjectId>& ids);
  // The slopes and bottom (a project elevation) of a pit holding exactly one single pit.
  int SetSTJSJ(AcDbObjectId pit, const AcGeDoubleArray& slopes, double bottom);
  // Each selected pit replaced by one pit per single pit, once one of them holds several;
  // -5001 with the drawing as it was otherwise.
  int SplitSTJSJ(const AcArray<AcDbObjectId>& ids);
  // The selected pits of one component replaced by one pit holding all their single pits;
  // -5001 with the drawing as it was otherwise.
  int MergeSTJSJ(const AcArray<AcDbObjectId>& ids);
  // The pit cut where the rafts under it change their bottom: 1 with the pieces, which replace
  // it, in `ids`; 0 (the pit left as it was, `ids` empty) when nothing was cut.
  int SplitSTJSJByMtjc(AcDbObjectId pit, AcArray<AcDbObjectId>& ids);
  // One pit of the component appended and closed: with the slopes and the bottom (a project
  // elevation), 5100 or -5001; or with vertical sides, 1 or 0.
  int CreateSTJSJ(int comId, AcDbPolyline& outline, const AcGeDoubleArray& slopes, double bottom,
                  AcDbObjectId& id);
  int CreateSTJSJFromPoly(int comId, const AcDbPolyline* outline, AcDbObjectId& id);
  // The target's outline cleaned, its edges taking the slope of the source edge they lie on
  // (else vertical), and the source's stored bottom.
  void CopySTJSJSlopes(AcDbObjectId target, AcDbObjectId source);
  // Every single pit of the pits takes the host FindSTJSJHost gives it.
  void UpdateSTJSJHosts(const AcArray<AcDbObjectId>& pits, const AcArray<AcDbObjectId>& candidates);
  // The host of a single pit: the current one while it still lies under an inner point of the
  // outline, else the first candidate under it, else the first candidate; empty without an
  // inner point or a candidate.
  void FindSTJSJHost(AcDbDatabase* db, const AcDbPolyline& outline, CString current,
                     const AcArray<AcDbObjectId>& candidates, CString& host);
  // Non-zero when the host the first single pit names lies under an inner point of its outline.
  int IsSTJSJOnHost(AcDbObjectId pit);
  // Deletes the polylines the array holds and empties it.
  static void DeletePolylines(AcArray<AcDbPolyline*>& polylines);
  static void DeletePolylines(CArray<AcDbPolyline*, AcDbPolyline*>& polylines);

  // ==== Roof edges and roofs (CompLogicBan_Roof.cpp), ridge lines (CompLogicBan_Wjx.cpp). None
  // of the roof builds erases the roof edge outline; the command does on 5100. ====
  // Each closed outline offset by `offset` (outward for a positive one) into a roof edge on the
  // layer of type 1003; every given outline is erased at the end. Always 1.
  int DrawWmEdgeAuto(AcArray<AcDbObjectId> outlines, double offset);
  // One slab of the current component from the outline, in the plane of the eave points.
  // 5100, or the factory's code.
  int DrawWmSingleSlope(AcDbObjectId outline, AcGePoint3dArray& points);
  // The outline split along the ridge of two eave planes into two slabs, each in its plane (the
  // piece whose outline holds the first eave's start point in plan takes the first plane); a
  // concave outline's further pieces stay flat. 5100; -5001 with "\n不能形成板" and nothing left
  // made; or the factory's code.
  int DrawWmTwoSlope(AcDbObjectId outline, AcGePoint3dArray& points1, AcGePoint3dArray& points2);
  // One eave plane per outline edge from its record, the faces from the kernel's multi-slope
  // service, one inclined slab of the current component per face. 5100 when a slab was made;
  // -5001 (records not matching the edges, no slab, a failure); 0 when neighbouring eave planes
  // do not meet.
  int DrawWmMultiSlope(AcDbObjectId outline, CArray<PDInfo, PDInfo&>& records);

  // Ridge lines where neighbouring cast-in-place slabs meet at one height: ridges on the current
  // component, valleys on the ridge-line component named next to it. `ids` gets the new ones. 1.
  int GenWjxAuto(AcArray<AcDbObjectId>& ids);
  // One ridge line of the current component from the edges, on the slab's plane, joined with the
  // touching ridge lines of its component. 1 made, 0 not.
  int GenWjxByBanEdge(AcDbObjectId slab, const CArray<CGeBorder, CGeBorder&>& edges, AcDbObjectId& id);
  // The straight common edges at whose ends both planes stand within 10.0 of each other.
  void FilterWjxEdges(AcGePlane a, AcGePlane b, const CArray<CGeBorder, CGeBorder&>& common,
                      CArray<CGeBorder, CGeBorder&>& kept);
  // 0 when both slab surfaces fall away from the edge (a ridge), 1 otherwise (a valley).
  int GetEdgeConvexity(const CGeArea& a, const AcGeVector3d& normalA, const CGeArea& b, const AcGeVector3d& normalB,
                       const CGeBorder& edge);
  // A new ridge line (not in a database) of the edges lifted onto the slab's plane; null for no edge.
  CQzAcWjx* BuildWjx(AcDbObjectId slab, const CArray<CGeBorder, CGeBorder&>& edges);
  // 1 when the ridge line was appended on the component (id set), else 0.
  int CreateWjx(int comId, AcDbObjectId slab, const CArray<CGeBorder, CGeBorder&>& edges, AcDbObjectId& id);
  // The new ridge line takes in every ridge line of `ids` of its component that touches it (they
  // are erased); `out` gets the new one followed by the rest of those of its component.
  void JoinWjx(const AcArray<AcDbObjectId>& ids, AcDbObjectId newId, AcArray<AcDbObjectId>& out);
  int IsWjxTouching(AcDbObjectId newId, AcDbObjectId other);
  int JoinWjxInto(AcDbObjectId newId, AcDbObjectId other);
  // The ridge-line component named next to c1 on the current floor, inserted when missing; -1
  // when c1 is none of the floor's ridge-line components or the insert fails.
  int GetOrAddWjxCom(int c1);

 private:
  // The slab of the region the search traced round a picked point.
  int SlabFromBound(CDeBound& bound, const CGeArea& outer, int centreLine, AcArray<AcDbObjectId>& out);
};

// The plane list the other way round.
void ReversePlaneArray(CArray<CPlaneWM*>& planes);

// ---- Slab queries (CompLogicBan_Queries.cpp). Nothing is printed or thrown; an entity that
// cannot be opened gives the failure value or an empty list. ----
// The slab a hole's "BANHOLE" link names in db; null when the link is missing or names nothing.
AcDbObjectId GetBanHoleLink(const AcDbObjectId& hole, AcDbDatabase* db);
// The slab's own hole list.
void GetBanHoles(const AcDbObjectId& slab, AcDbObjectIdArray& holes);
// The areas of the slab's holes, sub-entity holes left out, last listed first.
void GetBanHoleAreas(const AcDbObjectId& slab, CArray<CGeArea, CGeArea&>& areas);
// The candidates that are holes (not sub-entities) linked to the slab.
void GetLinkedBanHoles(const AcDbObjectId& slab, const AcDbObjectIdArray& candidates, AcDbObjectIdArray& holes);
// The outline with its edges on an arched or spherical slab's outline pushed outward by what the
// slab's curve adds to its plan; 1 when `expanded` was written.
int GetBanOutlineExpanded(const AcDbObjectId& slab, const AcDbPolyline& outline, AcDbPolyline& expanded);
// 2 arched, 3 spherical, 4 sloped raft, 1 sloped slab, 0 flat slab or raft, -1 anything else.
int GetBanKind(const AcDbObjectId& id);
// A stair slab's elevation (its component's default while it follows it); 1, 0 untouched.
int GetTiBanBG(const AcDbObjectId& stairSlab, double& elevation);
// Makes the elevation the stair slab's own, under the project's elevation mode. 1, or 0.
int SetTiBanBG(const AcDbObjectId& stairSlab, double elevation);
// The slab a haunch belongs to: 1 with its id, 0 when the haunch or its slab is not there.
int GetJiaYeBan(const AcDbObjectId& haunch, AcDbObjectId& slab);
// 1 for what is no slab, for a sloped slab and for a slab that cannot be read; 0 for a flat slab.
int IsBanLean(const AcDbObjectId& id);
