// A fresh editor fed from a script text, with its transcript and script errors captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arx/ed/editor_session.h"
#include "arx/ed/sysvars.h"
#include "script.h"
#include "script_input.h"

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AcEdSession::instance().reset();
    acedResetSysVars();
    AcEdSession::instance().setTranscriptSink([this](const std::string& s) { transcript += s; });
  }
  void TearDown() override {
    AfxSetUiDriver(nullptr);
    AcEdSession::instance().reset();
  }

  // Installs `text` (UTF-8 script lines) as the answers of the prompts to come.
  void Answers(const std::string& text) {
    cadhost::ScriptError error;
    ASSERT_TRUE(script.parse(text, error)) << WideToUtf8(error.message);
    input = std::make_unique<cadhost::ScriptInput>(
        script, [this](int line, const std::wstring& m) { errors.push_back({line, WideToUtf8(m)}); });
    AcEdSession::instance().setInputSource(input.get());
    AfxSetUiDriver(input.get());
  }

  struct Error {
    int line;
    std::string message;
  };
  cadhost::Script script;
  std::unique_ptr<cadhost::ScriptInput> input;
  std::vector<Error> errors;
  std::string transcript;
};
