// Registration of the property transporter with the data-transport manager.
#include "integration/TransportBanProp.h"

CTransportBanProp* RegisterTransportBanProp() {
  auto* prop = new CTransportBanProp();
  for (int comType : {401, 404, 405, 402, 403, 408, 1002, 407, 409, 507, 511, 1301, 1302, 410})
    prop->RegistComtype(comType);
  if (!CDataTransportManager::Instance()->RegisterTreeProps(prop, 3)) {
    delete prop;
    return nullptr;
  }
  return prop;
}
