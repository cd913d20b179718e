// The input object: one input method per command (prompts, picks, jigs).
// Stateless; created on the first input call, deleted first at unload.
#pragma once

#include <memory>

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/point3d.h"
#include "mfc/collections.h"
#include "mfc/cstring.h"
#include "suite/QzArxCore/layer.h"

class AcDbPolyline;
class CDlgJSJPD;

class CGeBorder;
class CHighLightManager;
struct PDInfo;
class CCADInterCmnBan;
extern CCADInterCmnBan* g_pCADInterCmnBan;

class CCADInterCmnBan {
 public:
  virtual ~CCADInterCmnBan();
  static CCADInterCmnBan* Instance();
  static void ReleaseInstance();

  // ==== Shared selections, uncalled inputs and free-drawing jigs (CADInterCmnBan.cpp), and the
  // precast-slab inputs (CADInterCmnBan_YzBan.cpp). Selections return the host's status;
  // the jigs 1 when an entity was appended (its id appended to `ids`), else 0. ====
  // One slab of the operations 20 to 24: 5100 and the first picked id, else -5001 (id untouched).
  int SelectOneBan(AcDbObjectId& id, const CString& prompt);
  // One raft (operation 4), as SelectOneBan.
  int SelectOneMtjc(AcDbObjectId& id, const CString& prompt);
  // 1 when a sump pit of the working drawing lies in the entity, else 0.
  int HasSTJSJIn(AcDbObjectId id);
  int NoInput();
  int DrawPolyOutline(AcDbPolyline& outline);
  // The second slab is picked while the first stays highlighted.
  int SelectTwoBans(AcDbObjectId& first, AcDbObjectId& second);
  int PickBan(AcDbObjectId& id);
  int GetInsertPt(AcGePoint3d& pt);
  // Slabs of the operations 20 to 24: 5100 with the ids appended, else -5001.
  int SelectBans(AcArray<AcDbObjectId>& ids, const CString& prompt);
  int JigBanFree(AcArray<AcDbObjectId>& ids);
  int JigMtjcFree(AcArray<AcDbObjectId>& ids);
  int JigDkwFree(AcArray<AcDbObjectId>& ids);
  int JigBaseRoomFree(AcArray<AcDbObjectId>& ids);
  // A row of precast planks along a wall or beam, or along two picked points: the row's corners,
  // the side of the edge it lies on and the plank count, written only on 5100. Esc at the side
  // drag gives -5002; a plank count below 1 is asked again; an edge shorter than 1.0 is refused.
  int InputYzBanByRefEdge(AcGePoint3d& cornerA, AcGePoint3d& cornerB, int& side, int& count);
  int InputYzBanBy2Pt(AcGePoint3d& cornerA, AcGePoint3d& cornerB, int& side, int& count);

  // ==== Outline input of slabs and rafts (CADInterCmnBan_Outline.cpp). Each returns the status
  // of the prompt or selection that ended it; outputs are written on success only, unless said. ====
  // The walls and beams the forming mode code offers, picked by the user (appended on 5100).
  int SelectQiangLiangForBanAuto(int mode, AcArray<AcDbObjectId>& ids);
  int GetBanDrawPt(AcGePoint3d& pt);
  int GetMtjcDrawPt(AcGePoint3d& pt);
  // Window by window, the closed outlines round the first corner; `outlines` holds the current
  // ones on every exit (the caller erases them). 5000 when the user accepted them with Enter.
  int InputBanArea(AcArray<AcDbObjectId>& outlines);
  // The corners P1, (P2.x, P1.y), P2, (P1.x, P2.y), appended on 5100.
  int InputRectCorners(AcGePoint3dArray& corners);
  // A drawn temporary circle outline: 5100 with its id, else -5002.
  int InputCircle(AcDbObjectId& id);
  // Temporary outlines of the areas the picked walls enclose, and the offset (Enter: 120).
  int InputMtjcGenAuto(AcArray<AcDbObjectId>& outlines, double& offset);

  // ==== Slab-hole input (CADInterCmnBan_Hole.cpp) ====
  // One pass of the hole command: a slab (the pick's status when that fails) and one outline of
  // the shape the hole bar shows. 5100 with the slab when the outline was drawn (a rectangle
  // also turned), -5002 when none was, -5001 when a free outline cannot be opened, or the failed
  // prompt's status. Whatever was drawn is appended to `outlines` on every path, for the caller
  // to erase.
  int InputBanHole(AcDbObjectId& slab, AcArray<AcDbObjectId>& outlines);

  // ==== Split and join input (CADInterCmnBan_Split.cpp). ====
  // Flat cast-in-place slabs through the suite's generic slab selection: 5100 with the ids
  // appended, -5001 when it picked nothing.
  int SelectBansToJoin(AcArray<AcDbObjectId>& ids);
  // A cast-in-place slab (kinds other than 0 refused) and what cuts it: type 3 a drawn line,
  // 0 beams, 1 walls, 2 both; the cutting ids are appended. 5100, the status of a step that
  // failed, -5001 for a refusal or a line not drawn, 5000 (nothing asked) for another type.
  int InputBanSplit(AcDbObjectId& slab, AcArray<AcDbObjectId>& cuts, int type);
  // One raft and a drawn line (its id appended): 5100, else -5001.
  int InputMtjcSplitLine(AcDbObjectId& raft, AcArray<AcDbObjectId>& lines);

  // ==== Haunch input (CADInterCmnBan_JiaYe.cpp). ====
  // Frame and secondary beams (appended), then one flat slab and whether it is sloped: 5100,
  // -5001 when the slab's elevations cannot be read, else the status of the failed selection.
  int SelectLiangAndBanForJiaYe(AcArray<AcDbObjectId>& beams, AcDbObjectId& slab, int& sloped);
  // The haunch generation dialog: on OK 1 with its haunch components and its slabs (those picked
  // in it, else every flat slab of the drawing), less those on floors not shown; 0 otherwise,
  // with nothing filled.
  int GetBansForJiaYeAuto(AcArray<AcDbObjectId>& slabs, AcArray<int>& haunchComponents);

  // The layer temporary outlines and lines are drawn on while an input runs.
  static TKPubCls::GjLayerParam_T TempLayer();

  // ==== Per-edge input of rafts and excavations: the edge pick (CADInterCmnBan_Edges.cpp). ====
  // The user picks lines and arcs; the picked ones stay highlighted by `highlight` until it ends.
  // For each picked id in pick order, the index of the first edge piece equal to it is appended
  // to `indices` (a pick that is no edge piece adds nothing). The pick's status: 5100 with picks,
  // 5000 for Enter with none, -5002 for Esc.
  int PickEdges(const AcArray<AcDbObjectId>& edges, AcArray<int>& indices, CHighLightManager& highlight);

  // ==== Raft edge attributes and variable sections (CADInterCmnBan_Mtjc.cpp). ====
  // Two rafts, the first highlighted while the second is picked; either pick's status.
  int SelectMtjcPairForBjm(AcDbObjectId& raft1, AcDbObjectId& raft2);
  // Picks a raft (written to `raft`), then edges and a boundary form for them, cycle after
  // cycle, writing the forms itself. 1 when the user ended the picks with Enter; 0 for Esc or
  // an entity that is no raft; the selection's status when no raft was picked.
  int InputMtjcBjsz(AcDbObjectId& raft);
  // Edges of a raft laid out as `edges`, and the earthwork slope for them: 1 with the picked
  // edge indices, the follow flag and the texts after OK (or with no edge when Enter ended the
  // pick at once); 0 for Esc, no edge picked or a cancelled dialog (the outputs keep the presets).
  int InputMtjcTffp(AcDbObjectId raft, const AcArray<AcDbObjectId>& edges, AcArray<int>& indices, int& follow,
                    CString& workWidth, CString& slopeCoefficient);
  // The same for the roll-up height, asked on the command line.
  int InputMtjcQj(AcDbObjectId raft, const AcArray<AcDbObjectId>& edges, AcArray<int>& indices, CString& height);

  // ==== Point elevations, sloped slab and raft inputs, arched and spherical slab inputs
  // (CADInterCmnBan_Slope.cpp), stair and stair-slab placement (CADInterCmnBan_Stair.cpp).
  // Elevations are floor-relative as the entities keep them; project values add the floor's
  // base level. Outputs are written on success only. ====
  // The elevation of `pt` for the slab `element`: typed against the floor (F) or the project
  // (G), Enter for the slab's own there, or P for what lies under the point (else picked). The
  // default keyword is the last one typed when keepLast is set. 1 with the value, 0 when the
  // input ends without one.
  int InputPtBG(AcGePoint3d pt, AcDbObjectId element, int keepLast, const CString& prompt, double& value);
  // The same for a raft, asked once: a typed project elevation less the raft floor's base level.
  int InputMtjcPtBG(AcGePoint3d pt, AcDbObjectId raft, const CString& prompt, double& value);
  // The top elevation of a slab, floor finish, ceiling or roof the user picks, at a point on it.
  int PickBGFromGj(double& value);
  // The first floor finish, ceiling, slab or roof (other than `skip`) in the small square round
  // the point: found set, and its elevation there (non-zero), or 0 when none lies there.
  int GetBGOfGjUnderPt(AcGePoint3d pt, AcDbObjectId skip, AcDbObjectId& found, double& value);
  // The element's elevation at the point by its project mode (bottom or top); non-zero when found.
  int GetBGAtPt(AcGePoint3d pt, AcDbObjectId element, double& value);
  CString FormatPtBGPrompt(AcGePoint3d pt, AcDbObjectId element);
  CString FormatMtjcPtBGPrompt(AcGePoint3d pt, AcDbObjectId raft);
  // Flat slabs with three support points and their elevations (refused with a message and
  // RTERROR when equal or in one line), or with a base line, its end's elevation, an angle in
  // degrees and a point on its rising side. RTNORM, or the status that ended the input.
  int InputXBanBy3Pt(AcArray<AcDbObjectId>& ids, AcGePoint3dArray& points, CArray<double>& elevations);
  int InputXBanByBaseLine(AcArray<AcDbObjectId>& ids, AcGePoint3d& start, AcGePoint3d& end, double& elevation,
                          double& angle, AcGePoint3d& side);
  // The same for one raft without a sump pit in it.
  int InputXMtjcBy3Pt(AcDbObjectId& raft, AcGePoint3dArray& points, CArray<double>& elevations);
  int InputXMtjcByBaseLine(AcDbObjectId& raft, AcGePoint3d& start, AcGePoint3d& end, double& elevation,
                           double& angle, AcGePoint3d& side);
  // An arched slab's start and end, at least 1.0 apart (else RTERROR).
  int InputGBanPts(AcGePoint3d& start, AcGePoint3d& end);
  // A flat slab, the arch's ends with their elevations and its rise (above 0). RTNONE when no
  // slab was picked; the temporary line of the span is gone on every exit.
  int InputPBan2GBan(AcDbObjectId& slab, AcGePoint3d& start, double& startBG, AcGePoint3d& end, double& endBG,
                     double& rise);
  // One new spherical slab, stair or stair slab of the current component placed with the
  // insertion-point jig: 1 with its id (and the insertion point), else 0 with nothing placed.
  int JigQBan(AcDbObjectId& id);
  int JigLouTi(AcDbObjectId& id, AcGePoint3d& insertPt);
  int JigTiBan(AcDbObjectId& id, AcGePoint3d& insertPt);
  // A stair (stair slab) made at a picked point and turned about it: RTNORM, or the status of
  // the prompt or drag that ended it (the entity then stays as made), RTERROR when it cannot be
  // made or opened.
  int InsertLouTiRotate();
  int InsertTiBanRotate();

  // ==== Excavation and basement input (CADInterCmnBan_Dkw.cpp). ====
  // The foundations an excavation is made round: `ids` is emptied, then holds the picked ones
  // on 5100; any other outcome of the pick gives 5000.
  int SelectMtjcForDkw(AcArray<AcDbObjectId>& ids);
  int SelectDljcForDkw(AcArray<AcDbObjectId>& ids);
  int SelectTxjcForDkw(AcArray<AcDbObjectId>& ids);
  int SelectJiChuLiangForDkw(AcArray<AcDbObjectId>& ids);
  // One basement range of the current component per closed area of the outer-wall outlines on
  // the floors shown, each marked as not drawn freely; their ids appended. 1.
  int GenBaseRoomAuto(AcArray<AcDbObjectId>& ids);
  // A basement range of the component on the closed polyline, on the layer "QZ_地下室范围":
  // 5100 with its id, -5001 for a point-like outline, a component it refuses or a failed append.
  int CreateBaseRoomFromPoly(int comId, const AcDbPolyline& outline, AcDbObjectId& id);
  // The user picks edges among the excavation's edge pieces and edits their slope set in the
  // dialog; OK stores it on every picked edge. 1 when Enter ended the pick at once, else 0.
  int InputDkwFp(AcDbObjectId dkw, const AcArray<AcDbObjectId>& edges, AcArray<int>& indices);

  // ==== Sump-pit input (CADInterCmnBan_Stjsj.cpp). Slopes come back in radians, one per outline
  // edge in edge order; a bottom is a project elevation (mm), written only after the dialog's OK.
  // No temporary outline or edge is left in the drawing when an input returns. ====
  // A closed outline drawn in the drawing (freely, not crossing itself and enclosing at least 10,
  // or as a rectangle or a circle): RTNORM with its id, else RTERROR with none left.
  int InputSTJSJFreeOutline(AcDbObjectId& outline);
  int InputSTJSJRectOutline(AcDbObjectId& outline);
  int InputSTJSJCircleOutline(AcDbObjectId& outline);
  // The slopes and bottom of a drawn outline, which the input takes out of the drawing; the
  // raft's bottom under the outline is what a higher bottom is warned against. RTNORM with the
  // outline's copy, RTCAN when the dialog was cancelled, RTERROR when the outline cannot be used.
  int InputSTJSJPD(AcDbObjectId outline, AcDbObjectId raft, AcDbPolyline& copy, AcGeDoubleArray& angles,
                   double& bottom);
  // Sump pits picked among the shown sump-pit layers: the selection's status, the ids (emptied first).
  int SelectSTJSJToSplit(AcArray<AcDbObjectId>& ids);
  int SelectSTJSJToMerge(AcArray<AcDbObjectId>& ids);
  // The slopes and bottom of a pit holding one single pit: RTNORM after OK, else RTERROR.
  int InputSetSTJSJ(const AcDbObjectId& pit, AcGeDoubleArray& angles, double& bottom);
  // The outline of a well pit moved outward edge by edge, the slopes of its edges (an edge the
  // move put in between is vertical) and the bottom: RTNORM after OK, else RTERROR.
  int InputGenSTJSJ(const AcDbObjectId& pitOfWell, AcDbPolyline& outline, AcGeDoubleArray& angles, double& bottom);
  // The dialog's per-edge angles (degrees) in radians, replacing `out`.
  static void JSJPDAnglesToRadians(const CDlgJSJPD& dialog, AcGeDoubleArray& out);

  // ==== Roof edges, roof slopes and ridge lines (CADInterCmnBan_Roof.cpp). Each returns the
  // status of the prompt, selection or dialog that ended it; the exploded edges of an outline
  // are erased, the layers, the outline and the view shown as before, on every exit. ====
  // Temporary outlines of the areas the picked walls enclose (their wall faces moved by mode 7)
  // and the offset (Enter: 500). Whatever it appended is erased when it does not end in 5100.
  int InputWmEdgeAuto(AcArray<AcDbObjectId>& outlines, double& offset);
  // A closed polyline drawn (or a rectangle) on the roof edge layer: 5100, else -5001.
  int InputWmEdgeFree();
  int InputWmEdgeRect();
  // A picked roof edge and the plane of the straight eave edge it was picked at.
  int InputWmSingleSlope(AcDbObjectId& outline, AcGePoint3dArray& points);
  // The eave's height and slope (angle or coefficient; an angle of 90 degrees or more either way
  // is asked again): the edge's ends at the height and the point 100 inside at height + 100 x
  // slope appended. 5100; 0 when the edge is no line.
  int InputWmEdgeSlope(const AcDbObjectId& outline, const AcDbObjectId& edge, AcGePoint3dArray& points);
  // The roof edge and the planes of two straight eave edges; the second is another edge of the
  // outline that is not next to the first (else asked again).
  int InputWmTwoSlope(AcDbObjectId& outline, AcGePoint3dArray& points1, AcGePoint3dArray& points2);
  // The roof edge and one slope record per edge from the roof-edge slope dialog (Cancel: -5002).
  int InputWmMultiSlope(AcDbObjectId& outline, CArray<PDInfo, PDInfo&>& slopes);
  // Yes to replacing every ridge line of the drawing.
  bool ConfirmWjxGenAuto();
  // A slab and the lines and arcs picked on its laid-out outline, each a border attached to the
  // slab: 1 (no border for Enter at the pick), 0 when the slab or the pick was cancelled or the
  // slab has no outline.
  int SelectBanEdgesForWjx(AcDbObjectId& slab, CArray<CGeBorder, CGeBorder&>& borders);

 private:
  // The keyword of the last elevation typed at a point, offered again where the caller asks for
  // it; "F" (floor-relative) until a value is typed.
  CString m_lastBGKeyword = L"F";
};

// A component's outline laid out for per-edge input: the outline cleaned of coinciding vertices
// (tolerance 1.0), the component hidden, one temporary line or arc per segment of the outline in
// outline order (the index of a piece is the edge index of the records), and the view zoomed to
// the pieces. When the scope ends the pieces are erased, the component is shown again and the
// view comes back, in that order.
class CEdgePieceScope {
 public:
  // `outline` is cleaned in place; the pieces go to the working database on its current layer.
  CEdgePieceScope(const AcDbObjectId& component, AcDbPolyline& outline);
  ~CEdgePieceScope();
  CEdgePieceScope(const CEdgePieceScope&) = delete;
  CEdgePieceScope& operator=(const CEdgePieceScope&) = delete;

  const AcArray<AcDbObjectId>& GetPieces() const { return pieces_; }

 private:
  struct Scopes;
  AcArray<AcDbObjectId> pieces_;
  std::unique_ptr<Scopes> scopes_;
};
