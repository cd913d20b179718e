// A project file made with the plain SQLite API, as another tool would write it.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <string>

inline std::string WriteProjectFile(const char* name, const char* sql) {
  // The process id keeps checkouts that test at the same time apart.
  std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  return path;
}
