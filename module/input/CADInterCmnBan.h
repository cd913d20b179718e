// The input object: one input method per command (prompts, picks, jigs).
// Stateless; created on the first input call, deleted first at unload.
#pragma once

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/point3d.h"
#include "mfc/cstring.h"
#include "suite/QzArxCore/layer.h"

class AcDbPolyline;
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
};
