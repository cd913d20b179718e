// Stairs and stair slabs for the data transport: their placement as a property
// list and as CLouTiParm and CTiBanParm. Not exported yet: the transport lists
// them without properties or parameters.
#include "integration/TransportBanProp.h"
#include "suite/QzCalcParm/dot_parm.h"

int CTransportBanProp::GetLouTiComProp(AcDbObjectId, CPropVariants&) { return 0; }
int CTransportBanProp::GetTiBanComProp(AcDbObjectId, CPropVariants&) { return 0; }
CLouTiParm* CTransportBanProp::CreateLouTiParm(int, AcDbObjectId) { return nullptr; }
CTiBanParm* CTransportBanProp::CreateTiBanParm(int, AcDbObjectId) { return nullptr; }
