// CProjectVar: the suite's state of the open project that lives beside the drawing. Here: its
// database reactor, through which the suite follows every change of the drawing, and the scope
// that suspends it; whether the suite lets its component entities be exploded; and how its 3D
// view follows changes. RECORDING: nothing in the host follows the reactor or explodes, so only
// the state is kept, for tests to ask. The 3D show mode is REAL: the project's setting.
#pragma once

class CProjectVar {
 public:
  static CProjectVar* Instance();

  // The project's database reactor does not react for the span of the scope. Scopes nest; the
  // reactor reacts again when the outermost one ends.
  class CDbReactorHide {
   public:
    CDbReactorHide();
    ~CDbReactorHide();
    CDbReactorHide(const CDbReactorHide&) = delete;
    CDbReactorHide& operator=(const CDbReactorHide&) = delete;
  };

  // Whether the database reactor reacts now.
  bool IsDbReactorOn() const { return reactorHidden_ == 0; }

  // Non-zero lets the component entities be exploded until it is switched off again.
  void SetPermitExplode(int permit) { permitExplode_ = permit != 0 ? 1 : 0; }
  int IsPermitExplode() const { return permitExplode_; }

  // The 3D show mode, the project's setting "show_3d" (project_settings.h): 0 no 3D view follows
  // the changes; 1 and 2 the view marks the entities changed (TKPubFun::Set3DModified).
  int Get3DShow() const;

 private:
  CProjectVar() = default;
  int reactorHidden_ = 0;
  int permitExplode_ = 0;
};
