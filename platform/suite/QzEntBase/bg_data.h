// The elevation data every component entity carries: which elevations it holds itself (mode
// bits: 1 bottom, 2 top; none set means it follows its component), its own bottom and top, and
// for outline entities the plane points of a sloped or "LX" shape, for line entities the top
// elevation at each vertex. The project's elevation mode per component type, which an entity follows
// while it holds none itself, comes with it.
// REAL: plain values with their filing; the entities own them.
#pragma once

#include <memory>

#include "arx/db/filer.h"
#include "arx/ge/arrays.h"
#include "arx/ge/point3d.h"
#include "suite/QzEntData/record_filing.h"
#include "suite/QzProjectDb/type_bg_modes.h"

class OdBGData {
 public:
  // Mode bits: which elevations the entity holds itself.
  enum BGMODE { kBGDefault = 0, kBGDi = 1, kBGDing = 2, kBGBoth = 3 };

  OdBGData() = default;
  virtual ~OdBGData() = default;
  virtual std::unique_ptr<OdBGData> Clone() const { return std::make_unique<OdBGData>(*this); }

  // The entity follows its component's elevations.
  bool IsDefault() const { return (mode_ & kBGBoth) == 0; }
  int GetBGMode() const { return mode_; }
  // Only bits 1 and 2 are kept.
  void SetBGMode(int mode) { mode_ = mode & kBGBoth; }
  void AppendBGMode(int bits) { mode_ |= bits & kBGBoth; }
  // The given elevations follow the component again (3: both); their own values are dropped.
  void ResetToDefault(int bits = kBGBoth);

  double GetDiBG() const { return di_; }
  void SetDiBG(double v) { di_ = v; }
  double GetDingBG() const { return ding_; }
  void SetDingBG(double v) { ding_ = v; }
  // The entity's own reference elevation: the top while the top bit is set, else the bottom.
  double GetBG() const { return (mode_ & kBGDing) ? ding_ : di_; }
  // Stores v as every elevation the mode holds (both when the mode holds none).
  void SetBG(double v);

  // A sloped plane (outline entities only).
  virtual bool IsLean() const { return false; }

  virtual bool operator==(const OdBGData& o) const;
  bool operator!=(const OdBGData& o) const { return !(*this == o); }

  // The kind written first, so a reader knows which class to make: 0 this, 1 area, 2 line.
  virtual int FilingKind() const { return 0; }
  virtual void dwgOut(AcDbDwgFiler* filer) const;
  virtual bool dwgIn(QzFile::DwgIn& in);
  virtual void dxfOut(AcDbDxfFiler* filer) const;
  virtual bool dxfIn(QzFile::DxfIn& in);

  // Writes the kind, then the data.
  static void DwgOutAny(AcDbDwgFiler* filer, const OdBGData& data);
  static void DxfOutAny(AcDbDxfFiler* filer, const OdBGData& data);
  // Reads what DwgOutAny/DxfOutAny wrote; nullptr (with the reader failed) on damage.
  static std::unique_ptr<OdBGData> DwgInAny(QzFile::DwgIn& in);
  static std::unique_ptr<OdBGData> DxfInAny(QzFile::DxfIn& in);

 protected:
  int mode_ = kBGDefault;
  double di_ = 0.0;
  double ding_ = 0.0;
};

// Elevation data of an outline entity: up to four plane points (z the elevation there).
// Sloped: the plane through points 1 to 3. "LX": the four points carry the corner elevations.
class OdBGArea : public OdBGData {
 public:
  OdBGArea();
  std::unique_ptr<OdBGData> Clone() const override { return std::make_unique<OdBGArea>(*this); }

  bool IsLean() const override { return lean_; }
  void SetLean(bool lean) { lean_ = lean; }
  bool IsLx() const { return lx_; }
  void SetLx(bool lx) { lx_ = lx; }

  const AcGePoint3d& GetPtOn1() const { return pt_[0]; }
  const AcGePoint3d& GetPtOn2() const { return pt_[1]; }
  const AcGePoint3d& GetPtOn3() const { return pt_[2]; }
  const AcGePoint3d& GetPtOn4() const { return pt_[3]; }
  void SetPtOn(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3);
  void SetPtOn4(const AcGePoint3d& p4) { pt_[3] = p4; }
  void SetLxPt(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3, const AcGePoint3d& p4);
  void GetLxPt(AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3, AcGePoint3d& p4) const;

  bool operator==(const OdBGData& o) const override;
  int FilingKind() const override { return 1; }
  void dwgOut(AcDbDwgFiler* filer) const override;
  bool dwgIn(QzFile::DwgIn& in) override;
  void dxfOut(AcDbDxfFiler* filer) const override;
  bool dxfIn(QzFile::DxfIn& in) override;

 private:
  AcGePoint3d pt_[4];
  bool lean_ = false;
  bool lx_ = false;
};

// Elevation data of a line entity: the top and bottom elevation at each vertex of its line.
class OdBGLine_JD : public OdBGData {
 public:
  std::unique_ptr<OdBGData> Clone() const override { return std::make_unique<OdBGLine_JD>(*this); }

  const AcGeDoubleArray& GetDingBGArr() const { return dingArr_; }
  void SetDingBGArr(const AcGeDoubleArray& values) { dingArr_ = values; }
  const AcGeDoubleArray& GetDiBGArr() const { return diArr_; }
  void SetDiBGArr(const AcGeDoubleArray& values) { diArr_ = values; }

  bool operator==(const OdBGData& o) const override;
  int FilingKind() const override { return 2; }
  void dwgOut(AcDbDwgFiler* filer) const override;
  bool dwgIn(QzFile::DwgIn& in) override;
  void dxfOut(AcDbDxfFiler* filer) const override;
  bool dxfIn(QzFile::DxfIn& in) override;

 private:
  AcGeDoubleArray dingArr_;
  AcGeDoubleArray diArr_;
};
