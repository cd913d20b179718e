// CQZBanEnt: the elevation settings of one slab-like entity on the stack of one
// operation: read from the entity, changed, written back; also how settings
// travel from one entity to another. It reads the settings older versions kept
// in the entity's extension dictionary and upgrades them, with a raft's old
// boundary forms and earthwork slopes.
#pragma once

#include "arx/acarray.h"
#include "arx/db/objectid.h"
#include "mfc/collections.h"

class AcDbObject;

class CQZBanEnt {
 public:
  // Elevation kinds of the record.
  enum { kPlain = 0, kXBan = 1, kGBan = 2, kQBan = 3, kXMtjc = 4, kLxBan = 5 };

  CQZBanEnt();
  virtual ~CQZBanEnt();
  CQZBanEnt(const CQZBanEnt&) = default;
  CQZBanEnt& operator=(const CQZBanEnt&) = default;

  virtual int Reserved();
  virtual int ReadFromId(AcDbObjectId id);
  virtual int WriteToObj(AcDbObject* object);
  virtual int ReadFromObj(AcDbObject* object);
  virtual int WriteToId(AcDbObjectId id);
  // Reads the older records of the open object into the record: 1 whenever its extension
  // dictionary opens, 0 without one; a damaged record is skipped with a message.
  virtual int ReadFromExtDict(AcDbObject* object);
  virtual int ClearExtDict(AcDbObjectId id, int unused);
  virtual int RemoveExtDict(AcDbObjectId id);

  // Fills the record from the entity by its class; 1 in every case.
  int ReadFromEnt(AcDbObjectId id);
  // Writes the record into the entity by its class; 1 in every case.
  int WriteToEnt(AcDbObjectId id);
  // Opens the object and reads its older records: ReadFromExtDict's result, 0 when it cannot
  // be opened or has no extension dictionary.
  int ReadFromXData(AcDbObjectId id);
  // The entity follows its component's elevations again.
  void ResetBGToDefault(AcDbObjectId id);
  // A raft's boundary forms replaced by its old ones (lists pdNames..pdB on the edges the raft's
  // old assignments name); an empty result clears them.
  void UpgradeMtjcPD(AcDbObjectId id);
  // A raft's earthwork slopes replaced by those of its data set (the older version's pairs).
  void UpgradeMtjcTFFP(AcDbObjectId id);
  // The whole upgrade of an entity from an older drawing. Only what older records were read is
  // upgraded: sound settings are written into the entity (a raft's boundary forms with them),
  // a raft's sound earthwork record replaces its slopes; the records applied are then taken out
  // of the extension dictionary, so a later upgrade cannot undo what the user changed since.
  // 1 when something was upgraded, 0 (nothing written) when no older data was read.
  int UpgradeFromXData(AcDbObjectId id);

  int kind;
  int useDefault;
  double bg;
  double qbanBottom;
  double gbanStartBG;
  double gbanEndBG;
  double gbanRise;
  double planeZ1;
  double planeZ2;
  double planeZ3;
  CStringArray pdNames;
  AcArray<int> pdTypes;
  AcArray<double> pdA;
  AcArray<double> pdB;
  double lxBottomBG;
  double lxTopBG;
  AcArray<double> tffpValues1;
  AcArray<double> tffpValues2;

 private:
  // Which older records the last ReadFromExtDict took (bits of kLegacyNames' order).
  int legacyRead_ = 0;
};
