// The typed open guards of the classes the module opens; the suite's component
// entity classes (CQzAcBan and the rest) join this list with the entity library.
#include "frame/TypedOpenGuard.h"

#include "arx/db/curves.h"
#include "arx/db/dictionary.h"
#include "arx/db/polyline.h"

template class TQzAcDbOpenAcTion<AcDbPolyline>;
template class TQzAcDbOpenAcTion<AcDbLine>;
template class TQzAcDbOpenAcTion<AcDbDictionary>;
