// CQzAcEntity: the base of every component entity of the suite. It ties the entity to a
// component of the open project, shows the component's name in a label, carries the entity's
// elevation data and its object-data stores, and files all of it.
// REAL: the component must exist in the project (CTKComponentManager); changes need the entity
// open for write, as the database's rules say.
#pragma once

#include <initializer_list>
#include <memory>

#include "arx/db/entity.h"
#include "arx/db/polyline.h"
#include "arx/db/resbuf.h"
#include "arx/ge/arrays.h"
#include "mfc/cstring.h"
#include "suite/QzEntBase/bg_data.h"
#include "suite/QzEntData/object_data.h"

class AcGiWorldDraw;

// What an entity hands to the calculation about itself (GetEntData); the calculation's
// parameter objects take it over.
class CQzEntityData {
 public:
  virtual ~CQzEntityData() = default;

  int comId = -1;
  int comType = 0;
  AcDbHandle handle;
  CString name;
  AcDbPolyline outline;          // the plan outline (closed) or centre line (open)
  AcGePoint3dArray vertices;     // the entity's own points, in its order
  AcGeDoubleArray bottoms;       // elevations at the vertices, when the entity has them
  AcGeDoubleArray tops;
};

class CQzAcEntity : public AcDbEntity, public CQzObjectDataHost {
 public:
  RX_DECLARE_RUNTIME(CQzAcEntity);
  ~CQzAcEntity() override;

  // ---- Component ----
  int GetComId() const { return comId_; }
  // 1 when the project holds the component and the entity accepts its type (the id is then
  // kept); 0 otherwise, and nothing changes. Needs the entity open for write.
  virtual int SetComId(int comId);
  // The component's type from the project: 1 and the type, or 0 (type 0) when it is unknown.
  int GetComtype(int& type) const;
  // Whether the entity can belong to a component of this type (all types, unless a class says).
  virtual bool AcceptsComType(int comType) const;
  // Takes what the entity shows from its component: flag 1 (or any non-zero) renews the name and
  // the shape that a class builds from the component. 1 done, 0 not open for write.
  virtual int UpdateFromDb(int flag);

  // ---- Name label ----
  const CString& GetName() const { return name_; }
  int SetName(const CString& name);
  // What the label shows: bit 1 the name (set for a new entity).
  int GetShowInfo() const { return showInfo_; }
  int SetShowInfo(int flags);
  double GetTextHeight() const { return textHeight_; }
  int SetTextHeight(double height);
  // Puts the label at its computed place, with the given text height.
  int InitTextPosition(double height);
  // Where the label is drawn: where it was put, or, until then, where it belongs now.
  AcGePoint3d GetTextPos() const { return textPlaced_ ? textPos_ : CalTextPos(); }
  int SetTextPos(const AcGePoint3d& pt);
  // Where the label belongs: inside an outline, at an insertion point, at a line's middle.
  virtual AcGePoint3d CalTextPos() const;

  // Marks the entity's graphics as changed, so it is drawn again.
  void Invalidate();
  // The entity's plan outline (closed polyline) or, for line entities, its outline strip.
  // 1 and the outline; 0 (pl emptied) when it has none.
  virtual int GetBound(AcDbPolyline& pl) const;

  // ---- Elevations ----
  // The entity's own elevation data; never null.
  OdBGData* GetBGData() { return bg_.get(); }
  const OdBGData* GetBGData() const { return bg_.get(); }
  // The project's elevation mode for the entity's component type (OdBGData::BGMODE bits); the
  // class's own mode when the project sets none.
  virtual int GetBGModeProject() const;
  int SetBGMode(int mode);
  int AppendBGMode(int bits);
  double GetDiBG() const { return bg_->GetDiBG(); }
  double GetDingBG() const { return bg_->GetDingBG(); }
  int SetDiBG(double v);
  int SetDingBG(double v);
  // The given elevations follow the component again (3: both).
  int ResetBGToDefault(int bits = OdBGData::kBGBoth);

  // Fills the calculation's view of the entity. 1 done, 0 for a null pointer.
  virtual int GetEntData(CQzEntityData* data) const;

  // ---- Object-data stores ----
  const CQzObjectDataSet& GetObjectData() const override { return objData_; }
  // An empty store removes the name.
  bool SetObjectData(const CString& name, const CQzObjectData& data) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // Puts a label that was never placed at the computed position of the current outline.
  void FollowOutlineWithLabel();
  // The label counts as never placed again: it goes to the computed position and follows the
  // outline from then on.
  void UnplaceLabel();
  // The elevation data kind of the class (outline, line or plain).
  explicit CQzAcEntity(std::unique_ptr<OdBGData> bg = nullptr);
  CQzAcEntity(const CQzAcEntity& other);
  CQzAcEntity& operator=(const CQzAcEntity& other);

  // The elevation a component of this class is given by when the project sets no mode.
  virtual int DefaultBGMode() const { return OdBGData::kBGDing; }

  // Draws the name label. Classes draw their shape first and call this last.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // Moves the label and the plane points. Classes move their own geometry and call this.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // Draws the outline that GetBound gives, then the label.
  Adesk::Boolean DrawBoundAndLabel(AcGiWorldDraw* mode);

 private:
  int comId_ = -1;
  CString name_;
  int showInfo_ = 1;
  AcGePoint3d textPos_;
  // False until the label is placed (or read from a file): until then it follows the outline.
  bool textPlaced_ = false;
  double textHeight_ = 300.0;
  std::unique_ptr<OdBGData> bg_;
  CQzObjectDataSet objData_;
};

// Registers every entity class of the library (also done when the library loads).
void QzEntBaseRegisterClasses();

// A selection filter (entity types, group 0) for the given DXF names: one name, or an
// "<OR ... OR>" list. The caller frees it with acutRelRb.
resbuf* QzEntBuildTypeFilter(std::initializer_list<const ACHAR*> dxfNames);
