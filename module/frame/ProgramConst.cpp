// Values of the module-wide named constants.
#include "frame/ProgramConst.h"

namespace APP_NAME {
const CString BANHOLE(L"BANHOLE");
const CString WELL(L"WELL");
}  // namespace APP_NAME

namespace DATA_NAME {
const CString MTJCOfBJM(L"MTJCOfBJM");
const CString BanOfGjModel(L"BanOfGjModel");
}  // namespace DATA_NAME

namespace LAYER_NAME {
const CString ZhouWang(L"QZ_轴网");
const CString ZhouWangDim(L"QZ_轴网dim");
const CString ZhouWangAid(L"QZ_轴网Aid");
const CString AmLayer(L"AmLayer");
}  // namespace LAYER_NAME
