// Rafts for the data transport: outline, elevation, edge records and variable
// sections as a property list and as CMtjcParm, with the slope plane of a
// sloped raft. Not exported yet: the transport lists them without properties or
// parameters.
#include "integration/TransportBanProp.h"
#include "suite/QzCalcParm/area_parm.h"

int CTransportBanProp::GetMtjcComProp(AcDbObjectId, CPropVariants&) { return 0; }
int CTransportBanProp::GetXMtjcPlaneProp(AcDbObjectId, CPropVariants&) { return 0; }
CMtjcParm* CTransportBanProp::CreateMtjcParm(int, AcDbObjectId) { return nullptr; }
