// CProjectVar: the suite's state of the open project that lives beside the drawing. Here: its
// database reactor, through which the suite follows every change of the drawing, and the scope
// that suspends it. RECORDING: nothing in the host follows the reactor, so only its state is
// kept, for tests to ask.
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

 private:
  CProjectVar() = default;
  int reactorHidden_ = 0;
};
