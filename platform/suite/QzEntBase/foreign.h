// Entities of the suite's other modules that this module reads: the wall CQzAcWall, the beam
// CQzAcLiang with its kinds (hidden beam, lintel, coupling beam, ring beam), the column
// CQzAcPole, the isolated foundation CQzAcDljc, the strip foundation CQzAcTxjc, the outer-wall
// outline CQzAcWQWBX and the slab rebar CQzAcBanJin.
// REAL: their geometry (faces met at the joints, widths, outlines, end elevations) is what
// boundary searches, haunches and basement ranges are built from.
#pragma once

#include <vector>

#include "arx/db/resbuf.h"
#include "suite/QzEntBase/dot_ent.h"
#include "suite/QzEntBase/line_ent.h"

// A wall along its centre line: thickness GetQH, part of it on the left of the centre line.
// Its faces run beside the centre line and end square across its ends until JoinWalls meets
// them with the faces of the walls joined to it; an end that joins another wall has no cap.
// Its outline (GetBound) runs along its faces, across a free end along the cap and across a
// joined end by the way its joint gives it, so the outlines of joined walls meet edge to edge.
class CQzAcWall : public CQzAcTrimableEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcWall);
  CQzAcWall() = default;
  // leftWidth < 0: the centre line runs down the middle.
  CQzAcWall(const AcGePoint3d& start, const AcGePoint3d& end, double thickness, double leftWidth = -1.0,
            double bulge = 0.0);
  CQzAcWall(const CQzAcWall&) = default;
  ~CQzAcWall() override;
  bool measuresAlone() const override;

  double GetQH() const { return GetWidth(); }
  // The faces (a null border when the wall has no centre line), each ending where it meets a
  // joined wall's face.
  CGeBorder GetLeftBorder() const;
  CGeBorder GetRightBorder() const;
  // The caps across the ends, from face to face; a null border at an end without a cap.
  CGeBorder GetBeginBorder() const;
  CGeBorder GetEndBorder() const;
  // Every border the wall bounds space with in plan: its faces, its caps, and where a face
  // stops square beside a face of the next wall that it does not meet (walls of two widths in
  // line), a line from it to the centre-line end, closing the step. 1, or 0 when it gives none.
  int GetPlanBorders(CGeBorderArray& borders) const;
  bool HasBeginCap() const { return beginCap_; }
  bool HasEndCap() const { return endCap_; }
  int SetCaps(bool begin, bool end);
  // 1 when the wall leans: angle (radians from vertical) and side (1 towards its left).
  int GetLeanAng(double& angle, int& side) const;
  int SetLeanAng(double angle, int side);

  // The joints of the walls given (all open for write), as the suite's wall module makes them
  // when walls are drawn: an end within 1.0 of another wall's end or centre line joins it and
  // loses its cap; there each face runs on or stops where it meets the face of the next wall
  // round the joint (L, T and X joints, arcs and walls of other widths alike), and stays square
  // where the two faces are parallel or meet too far off. A wall running through a joint keeps
  // its faces whole. A free end gets its cap and square faces back. The outlines share each
  // joint out: a run (a wall running through, or two ends in line) keeps its width across it, an
  // end that stops against a run closes along the run's face, and ends that meet at an angle
  // close through the centre-line end. Returns 0 when a wall could not be written.
  static int JoinWalls(const std::vector<CQzAcWall*>& walls);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGDi; }
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  bool MakeOutline(AcDbPolyline& out) const override;

 private:
  // The face as it runs square across both ends of the centre line.
  CGeBorder SquareFace(bool left) const;
  CGeBorder Face(bool left) const;

  bool beginCap_ = true;
  bool endCap_ = true;
  double leanAngle_ = 0.0;
  int leanSide_ = 1;
  // How a face end meets its joint.
  struct FaceEnd {
    // How far the face runs on past its square end, along itself (negative: it stops short).
    double run = 0.0;
    // It stops square beside the next wall's face without meeting it.
    bool step = false;
  };
  // The left face at the begin and at the end, then the right face.
  FaceEnd faceEnds_[4];
  // How a joined end closes the outline, in the outline's order (at the begin from the right
  // face's end to the left one's, at the end from the left to the right): along the bulge `in`
  // to the point `along` the direction of travel at the end and `across` to its left of the
  // centre-line end, then on along the bulge `out`. Unset: straight through the centre-line end.
  struct EndClosure {
    bool set = false;
    double along = 0.0, across = 0.0, in = 0.0, out = 0.0;
  };
  // At the begin, then at the end.
  EndClosure closures_[2];
  // Where the closure of the begin (0) or the end (1) turns.
  AcGePoint3d ClosureVia(int end) const;
};

// A beam along its centre line: width (part of it left of the line) and section height.
class CQzAcLiang : public CQzAcTrimableEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcLiang);
  CQzAcLiang() = default;
  CQzAcLiang(const AcGePoint3d& start, const AcGePoint3d& end, double width, double height,
             double leftWidth = -1.0, double bulge = 0.0);
  CQzAcLiang(const CQzAcLiang&) = default;
  ~CQzAcLiang() override;
  bool measuresAlone() const override;

  double GetHeight() const { return height_; }
  int SetHeight(double height);
  // A sloped beam (its ends at different heights).
  int IsXLiang() const { return sloped_ ? 1 : 0; }
  int SetXLiang(int sloped);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  double height_ = 0.0;
  bool sloped_ = false;
};

class CQzAcAnLiang : public CQzAcLiang {
 public:
  RX_DECLARE_RUNTIME(CQzAcAnLiang);
  using CQzAcLiang::CQzAcLiang;
  ~CQzAcAnLiang() override;
};

class CQzAcGuoLiang : public CQzAcLiang {
 public:
  RX_DECLARE_RUNTIME(CQzAcGuoLiang);
  using CQzAcLiang::CQzAcLiang;
  ~CQzAcGuoLiang() override;
};

class CQzAcLianLiang : public CQzAcLiang {
 public:
  RX_DECLARE_RUNTIME(CQzAcLianLiang);
  using CQzAcLiang::CQzAcLiang;
  ~CQzAcLianLiang() override;
};

class CQzAcQuanLiang : public CQzAcLiang {
 public:
  RX_DECLARE_RUNTIME(CQzAcQuanLiang);
  using CQzAcLiang::CQzAcLiang;
  ~CQzAcQuanLiang() override;
};

// A column: its outline given in its axes about the insertion point.
class CQzAcPole : public CQzAcDotEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcPole);
  CQzAcPole() = default;
  // A rectangular column centred on the point.
  CQzAcPole(const AcGePoint3d& centre, double width, double length);
  CQzAcPole(const CQzAcPole&) = default;
  ~CQzAcPole() override;
  bool measuresAlone() const override;
};

// An isolated foundation or pile cap: its plan outline given in its axes about the insertion
// point, as a column's.
class CQzAcDljc : public CQzAcDotEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcDljc);
  CQzAcDljc() = default;
  // A rectangular foundation centred on the point.
  CQzAcDljc(const AcGePoint3d& centre, double width, double length);
  CQzAcDljc(const CQzAcDljc&) = default;
  ~CQzAcDljc() override;
  bool measuresAlone() const override;
};

// A strip foundation along its centre line, of its width (part of it left of the line).
class CQzAcTxjc : public CQzAcTrimableEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcTxjc);
  CQzAcTxjc() = default;
  CQzAcTxjc(const AcGePoint3d& start, const AcGePoint3d& end, double width, double leftWidth = -1.0,
            double bulge = 0.0);
  CQzAcTxjc(const CQzAcTxjc&) = default;
  ~CQzAcTxjc() override;
  bool measuresAlone() const override;

 protected:
  int DefaultBGMode() const override { return OdBGData::kBGDi; }
};

// The outline of the outer walls' outer faces, a line entity of width 0.
class CQzAcWQWBX : public CQzAcLineEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcWQWBX);
  CQzAcWQWBX() = default;
  explicit CQzAcWQWBX(const AcDbPolyline& line);
  CQzAcWQWBX(const CQzAcWQWBX&) = default;
  ~CQzAcWQWBX() override;
  bool measuresAlone() const override;
};

// A slab rebar drawn as a line, linked to its slab through the slab's "BanOfGjModel" store.
class CQzAcBanJin : public CQzAcLineEnt {
 public:
  RX_DECLARE_RUNTIME(CQzAcBanJin);
  CQzAcBanJin() = default;
  explicit CQzAcBanJin(const AcDbPolyline& line);
  CQzAcBanJin(const CQzAcBanJin&) = default;
  ~CQzAcBanJin() override;
  bool measuresAlone() const override;
};
