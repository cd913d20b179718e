// The document manager: the one open drawing of the headless host, the resource-handle stack
// and document locks. REAL for the resource stack (the framework's resource lookups follow it)
// and the lock counts; RECORDING for graphics flushes and stack misuse, which tests assert.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "arx/acad.h"
#include "mfc/cstring.h"

class AcDbDatabase;
class AcApDocument;

namespace AcAp {
enum DocLockMode {
  kNone = 0x00,
  kAutoWrite = 0x01,
  kNotLocked = 0x02,
  kWrite = 0x04,
  kProtectedAutoWrite = 0x14,
  kRead = 0x20,
  kXWrite = 0x40,
};
}  // namespace AcAp

// The document's transaction manager; only the graphics flush is used, and it is counted.
class AcTransactionManager {
 public:
  Acad::ErrorStatus flushGraphics();
  long flushCount() const { return flushes_; }

 private:
  long flushes_ = 0;
};

class AcApDocument {
 public:
  AcDbDatabase* database() const { return database_; }
  // The drawing's file name; empty for a new drawing that has not been saved.
  const ACHAR* fileName() const { return fileName_.c_str(); }
  AcTransactionManager* transactionManager() { return &transactions_; }
  AcAp::DocLockMode lockMode() const { return lockCount_ > 0 ? AcAp::kWrite : AcAp::kNotLocked; }
  int lockCount() const { return lockCount_; }

  // Writes the recovery copy of the drawing through the saver the host installed.
  // False (and a message on stderr) when there is none or it failed.
  bool saveRecoveryCopy();

  // Host side.
  void setDatabase(AcDbDatabase* db) { database_ = db; }
  void setFileName(const std::wstring& name) { fileName_ = name; }

 private:
  friend class AcApDocManager;
  AcDbDatabase* database_ = nullptr;
  std::wstring fileName_;
  AcTransactionManager transactions_;
  int lockCount_ = 0;
};

class AcApDocManager {
 public:
  static AcApDocManager* instance();

  AcApDocument* curDocument() { return &document_; }
  AcApDocument* mdiActiveDocument() { return &document_; }
  int documentCount() const { return 1; }

  // The resource stack. Each push makes the handle current for the framework's resource
  // lookups; a pop brings back the handle that was current before the matching push.
  void pushResourceHandle(HINSTANCE hDll);
  // Popping an empty stack changes nothing and is recorded in stackErrors().
  void popResourceHandle();
  // The handle pushed last, or nullptr when the stack is empty.
  HINSTANCE topResourceHandle() const;
  size_t resourceDepth() const { return stack_.size(); }

  // Counted locks. Locking a document other than the current one is refused (eInvalidInput);
  // an unlock without a lock is refused (eNotApplicable) and recorded.
  Acad::ErrorStatus lockDocument(AcApDocument* doc, AcAp::DocLockMode mode = AcAp::kWrite,
                                 const ACHAR* globalCmdName = nullptr, const ACHAR* localCmdName = nullptr,
                                 bool prompt = true);
  Acad::ErrorStatus unlockDocument(AcApDocument* doc);

  // Misuse seen so far ("popResourceHandle with an empty stack", "unlockDocument without a lock").
  const std::vector<std::wstring>& stackErrors() const { return errors_; }

  // The host installs the routine that writes the recovery copy of the current drawing.
  void setRecoverySaver(std::function<bool(AcApDocument&)> saver) { saver_ = std::move(saver); }
  bool hasRecoverySaver() const { return static_cast<bool>(saver_); }

  // Back to a fresh host's state (the database is left to its owner).
  void reset();

 private:
  friend class AcApDocument;
  AcApDocManager() = default;

  struct Entry {
    HINSTANCE pushed;
    HINSTANCE previous;
  };
  std::vector<Entry> stack_;
  std::vector<std::wstring> errors_;
  std::function<bool(AcApDocument&)> saver_;
  AcApDocument document_;
};

#define acDocManager AcApDocManager::instance()
