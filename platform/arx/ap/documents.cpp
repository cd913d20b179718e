// The document manager of the headless host.
#include "arx/ap/documents.h"

#include <cstdio>

#include "mfc/module_state.h"

// Keeps the state of one open drawing: its lock count, flush count, recovery saver and the stack
// of resource handles. It all hangs on the single manager from instance(), which holds the
// document by value. Pushes pair with pops and locks with unlocks; a surplus pop or unlock only
// adds to the error list.
Acad::ErrorStatus AcTransactionManager::flushGraphics() {
  ++flushes_;
  return Acad::eOk;
}

bool AcApDocument::saveRecoveryCopy() {
  AcApDocManager* mgr = AcApDocManager::instance();
  if (!mgr->saver_) {
    std::fputs("cadhost: no recovery copy written: the host installed no saver\n", stderr);
    return false;
  }
  // No exception from the saver gets past this point; a throw becomes a message and false.
  try {
    return mgr->saver_(*this);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cadhost: the recovery copy failed: %s\n", e.what());
  } catch (...) {
    std::fputs("cadhost: the recovery copy failed\n", stderr);
  }
  return false;
}

AcApDocManager* AcApDocManager::instance() {
  static AcApDocManager manager;
  return &manager;
}

void AcApDocManager::pushResourceHandle(HINSTANCE hDll) {
  // The current handle must be read before the next line replaces it, or the pop could not restore
  // it.
  stack_.push_back({hDll, AfxGetResourceHandle()});
  AfxSetResourceHandle(hDll);
}

void AcApDocManager::popResourceHandle() {
  if (stack_.empty()) {
    errors_.push_back(L"popResourceHandle with an empty stack");
    return;
  }
  Entry top = stack_.back();
  stack_.pop_back();
  AfxSetResourceHandle(top.previous);
}

HINSTANCE AcApDocManager::topResourceHandle() const { return stack_.empty() ? nullptr : stack_.back().pushed; }

Acad::ErrorStatus AcApDocManager::lockDocument(AcApDocument* doc, AcAp::DocLockMode, const ACHAR*, const ACHAR*,
                                               bool) {
  if (doc != &document_) return Acad::eInvalidInput;
  ++document_.lockCount_;
  return Acad::eOk;
}

Acad::ErrorStatus AcApDocManager::unlockDocument(AcApDocument* doc) {
  if (doc != &document_) return Acad::eInvalidInput;
  if (document_.lockCount_ == 0) {
    errors_.push_back(L"unlockDocument without a lock");
    return Acad::eNotApplicable;
  }
  --document_.lockCount_;
  return Acad::eOk;
}

// Unwinding through popResourceHandle(), not clearing the stack, returns the framework to the
// handle it had before the first push.
void AcApDocManager::reset() {
  while (!stack_.empty()) popResourceHandle();
  errors_.clear();
  saver_ = nullptr;
  document_.database_ = nullptr;
  document_.fileName_.clear();
  document_.transactions_ = AcTransactionManager();
  document_.lockCount_ = 0;
}
