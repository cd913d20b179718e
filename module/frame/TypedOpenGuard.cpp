// The typed open guards of the classes the module opens: the host's curves and
// dictionaries, and the suite's component entities and the other modules'
// entities the module reads.
#include "frame/TypedOpenGuard.h"

#include "arx/db/curves.h"
#include "arx/db/dictionary.h"
#include "arx/db/polyline.h"
#include "suite/QzEntBase/entities.h"

template class TQzAcDbOpenAcTion<AcDbPolyline>;
template class TQzAcDbOpenAcTion<AcDbLine>;
template class TQzAcDbOpenAcTion<AcDbDictionary>;
template class TQzAcDbOpenAcTion<CQzAcEntity>;
template class TQzAcDbOpenAcTion<CQzAcAreaEnt>;
template class TQzAcDbOpenAcTion<CQzAcDotEnt>;
template class TQzAcDbOpenAcTion<CQzAcBan>;
template class TQzAcDbOpenAcTion<CQzAcYzBan>;
template class TQzAcDbOpenAcTion<CQzAcGBan>;
template class TQzAcDbOpenAcTion<CQzAcQBan>;
template class TQzAcDbOpenAcTion<CQzAcBanHole>;
template class TQzAcDbOpenAcTion<CQzAcMtjc>;
template class TQzAcDbOpenAcTion<CQzAcDkw>;
template class TQzAcDbOpenAcTion<CQzAcBaseRoom>;
template class TQzAcDbOpenAcTion<CQzAcSTJSJ>;
template class TQzAcDbOpenAcTion<CQzAcPitOfWell>;
template class TQzAcDbOpenAcTion<CQzAcLouTi>;
template class TQzAcDbOpenAcTion<CQzAcTiBan>;
template class TQzAcDbOpenAcTion<CQzAcWjx>;
template class TQzAcDbOpenAcTion<CQzAcJiaYe_LB>;
template class TQzAcDbOpenAcTion<CQzAcWall>;
template class TQzAcDbOpenAcTion<CQzAcLiang>;
