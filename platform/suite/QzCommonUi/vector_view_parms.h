// The common-UI library's parameter drawings: a vector view that also keeps the graph id text it
// shows. REAL, as suite/QzVectorView/vector_view.h.
#pragma once

#include "suite/QzVectorView/vector_view.h"

class CVectorViewParm_Parms : public CVectorViewParm {
 public:
  void SetValue(const CString& graphId) { value_ = graphId; }
  CString GetValue() const { return value_; }

 private:
  CString value_;
};

class CVectorViewParm_TKParms : public CVectorViewParm_Parms {};
