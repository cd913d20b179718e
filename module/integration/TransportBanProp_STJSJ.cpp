// Sump pits for the data transport: their single pits as indexed properties and
// as CSTJSJParm. Not exported yet: the transport lists them without properties
// or parameters.
#include "integration/TransportBanProp.h"
#include "suite/QzCalcParm/dot_parm.h"

int CTransportBanProp::GetSTJSJComProp(AcDbObjectId, CPropVariants&) { return 0; }
CSTJSJParm* CTransportBanProp::CreateSTJSJParm(int, AcDbObjectId) { return nullptr; }
