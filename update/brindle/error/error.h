#pragma once

#include <string>
#include <vector>

namespace brindle::error {

// Where an error was made.
struct CallerInfo {
  std::string file;
  std::string name;  // the function
  int line = 0;
};

// The module's error: a code, its text and where it was made.
class Error {
 public:
  Error(int code, std::string text, std::vector<CallerInfo> callers = {});

  int Code() const { return code_; }
  const std::string& ErrorText() const { return text_; }
  const std::vector<CallerInfo>& Caller() const { return callers_; }
  // The callers as compact JSON ([{"file","name","line"}, ...]); "" for none.
  std::string CallerInfoStr() const;

 private:
  int code_;
  std::string text_;
  std::vector<CallerInfo> callers_;
};

// The code table, empty at start. Registering a code again replaces its text.
void RegisterCode(int code, const std::string& text);
// False when the table lacks the code.
bool CodeText(int code, std::string& text);

}  // namespace brindle::error
