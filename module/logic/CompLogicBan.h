// The logic object: builds, splits, merges, slopes and converts every
// component kind from given geometry. Stateless; one instance while loaded.
#pragma once

#include "arx/acad.h"
#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/plane.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector3d.h"
#include "mfc/cstring.h"

class AcDbPolyline;
class CGeArea;
class CQzAcWjx;

class CCompLogicBan;
extern CCompLogicBan* g_pCompLogicBan;

class CCompLogicBan {
 public:
  virtual ~CCompLogicBan();
  static CCompLogicBan* Instance();
  static void ReleaseInstance();

  // The project's current component, -1 when there is none.
  int GetCurComID();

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
};
