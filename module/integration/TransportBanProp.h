// The module's property transporter for the suite's data transport: turns the
// module's entities into property lists and calculation parameters, and applies
// a component type's layer display.
#pragma once

#include "arx/db/objectid.h"
#include "arx/ge/arrays.h"
#include "arx/ge/point2d.h"
#include "arx/ge/point3d.h"
#include "arx/ge/vector2d.h"
#include "arx/ge/vector3d.h"
#include "suite/QzLogicKernel/data_transport.h"

class AcDbPolyline;
class CBanParm;
class CQBanParm;
class CGBanParm;
class CBanHoleParm;
class CLouTiParm;
class CTiBanParm;
class CSTJSJParm;
class CMtjcParm;
class CDkwParm;
class CBaseRoomParm;
class CWjxParm;
class CJiaye_LBParm;

class CTransportBanProp : public CTransportProp {
  DECLARE_DYNCREATE(CTransportBanProp)

 public:
  CTransportBanProp() = default;
  ~CTransportBanProp() override;

  // By the entity's kind code. GetComProp: 1 when written, 0 for a kind without properties or an
  // entity that cannot be read; a CPropException* passes on, any other failure becomes one.
  int GetComProp(AcDbObjectId id, CPropVariants& props) override;
  // A new parameter object for the caller, or null; builders may throw CPropException*.
  CQzEntParm* CreateEntParm(int reserved, AcDbObjectId id) override;
  // Shows or hides the type's auxiliary layers by its display flags and gives the flags to the
  // slabs and rafts on its layer. 1, or 0 when the project has no layer information for it.
  int ApplyShowInfo(int comType, int reserved) override;

  // ---- Slab family (each 1 when written, 0 when the entity cannot be opened as its kind) ----
  virtual int GetBanComProp(AcDbObjectId id, CPropVariants& props);
  int GetXBanPlaneProp(AcDbObjectId id, CPropVariants& props);
  int GetQBanProp(AcDbObjectId id, CPropVariants& props);
  int GetGBanProp(AcDbObjectId id, CPropVariants& props);
  int GetLxBanProp(AcDbObjectId id, CPropVariants& props);
  int GetLxMtjcProp(AcDbObjectId id, CPropVariants& props);
  virtual CBanParm* CreateBanParm(int reserved, AcDbObjectId id);
  virtual CQBanParm* CreateQBanParm(int reserved, AcDbObjectId id);
  virtual CGBanParm* CreateGBanParm(int reserved, AcDbObjectId id);
  virtual CBanHoleParm* CreateBanHoleParm(int reserved, AcDbObjectId id);

  // ---- Stairs, sump pits, rafts, excavations, basements, ridge lines, haunches ----
  virtual int GetLouTiComProp(AcDbObjectId id, CPropVariants& props);
  virtual int GetTiBanComProp(AcDbObjectId id, CPropVariants& props);
  virtual int GetSTJSJComProp(AcDbObjectId id, CPropVariants& props);
  virtual int GetMtjcComProp(AcDbObjectId id, CPropVariants& props);
  int GetXMtjcPlaneProp(AcDbObjectId id, CPropVariants& props);
  virtual CLouTiParm* CreateLouTiParm(int reserved, AcDbObjectId id);
  virtual CTiBanParm* CreateTiBanParm(int reserved, AcDbObjectId id);
  virtual CSTJSJParm* CreateSTJSJParm(int reserved, AcDbObjectId id);
  virtual CMtjcParm* CreateMtjcParm(int reserved, AcDbObjectId id);
  virtual CDkwParm* CreateDkwParm(int reserved, AcDbObjectId id);
  virtual CBaseRoomParm* CreateBaseRoomParm(int reserved, AcDbObjectId id);
  virtual CWjxParm* CreateWjxParm(int reserved, AcDbObjectId id);
  virtual CJiaye_LBParm* CreateJiaYe_LBParm(int reserved, AcDbObjectId id);
  // The direction of the polyline's first segment at its start: 1, or 0 when it has none.
  int GetFirstSegDir(const AcDbPolyline& polyline, AcGeVector3d& direction);

  // ---- Point operations ----
  // The point nearest to `point`, each measured with its z taken as 0 (the first of equals);
  // `point` itself for an empty array.
  AcGePoint3d GetNearestPoint(const AcGePoint3dArray& points, const AcGePoint3d& point);
  // Largest (smallest) z; the earlier point on equal z.
  AcGePoint3d GetHighestPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                              const AcGePoint3d& p4);
  AcGePoint3d GetLowestPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                             const AcGePoint3d& p4);
  // The arc over the chord p1-p2 that rises by `rise` in the vertical plane through it: its
  // bulge (rise over half the chord), the chord turned +90 degrees in plan (not normalised), and
  // its centre. 1; 0 for a rise of 0 or less or a chord of no length, with bulge 0 and the centre
  // at the chord's middle.
  int GetArcBulge(const AcGePoint3d& p1, const AcGePoint3d& p2, double rise, double& bulge,
                  AcGeVector3d& direction, AcGePoint3d& centre);
  // Where the line through `point` at right angles to the given line meets it; (0, 0) for a line
  // without direction.
  AcGePoint2d GetLineFoot(const AcGePoint2d& linePoint, const AcGeVector2d& lineDirection, const AcGePoint2d& point);
};

// Creates the transporter, lists its component types and hands it to the
// data-transport manager as module 3. Returns the object the manager now owns,
// or null when the manager refused it (it is then deleted here).
CTransportBanProp* RegisterTransportBanProp();

// The objects in the current view inside the boundary of the entity, as the
// operation that claims it gives that boundary, kept to those the operation of
// key 34 claims; appended to ids.
void GetAttachObjsInView(AcDbObjectId id, AcDbObjectIdArray& ids);
