// Excavations, basement ranges, ridge lines and haunches for the data transport:
// their parameter objects (they have no property list). Not built yet: the
// transport lists them without parameters.
#include "integration/TransportBanProp.h"
#include "suite/QzCalcParm/area_parm.h"
#include "suite/QzCalcParm/dot_parm.h"

CDkwParm* CTransportBanProp::CreateDkwParm(int, AcDbObjectId) { return nullptr; }
CBaseRoomParm* CTransportBanProp::CreateBaseRoomParm(int, AcDbObjectId) { return nullptr; }
CWjxParm* CTransportBanProp::CreateWjxParm(int, AcDbObjectId) { return nullptr; }
CJiaye_LBParm* CTransportBanProp::CreateJiaYe_LBParm(int, AcDbObjectId) { return nullptr; }
int CTransportBanProp::GetFirstSegDir(const AcDbPolyline&, AcGeVector3d&) { return 0; }
