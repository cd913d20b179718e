// AcDbXrecord: a list of typed values kept in a dictionary (the legacy settings records).
// REAL: the chain is validated when set and copied out when read.
#pragma once

#include "arx/db/object.h"

class AcDbXrecord : public AcDbObject {
 public:
  RX_DECLARE_RUNTIME(AcDbXrecord);
  AcDbXrecord() = default;
  ~AcDbXrecord() override;
  AcDbXrecord(const AcDbXrecord&) = delete;
  AcDbXrecord& operator=(const AcDbXrecord&) = delete;

  // A copy of the data (nullptr when empty); free it with acutRelRb.
  Acad::ErrorStatus rbChain(resbuf** ppRb, AcDbDatabase* auxDb = nullptr) const;
  // Needs write access. Group codes 1-369 except 5, 100, 102 and 105 (the file's rules), values of the
  // code's type; any fault refuses the whole chain (eInvalidDxfCode) and keeps the old data.
  // An empty chain is given as a buffer with restype RTNONE, or use clear().
  Acad::ErrorStatus setFromRbChain(const resbuf& pRb, AcDbDatabase* auxDb = nullptr);
  Acad::ErrorStatus clear();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  resbuf* data_ = nullptr;
};
