/*
 * Pins the table of result codes and messages, and the empty text read for a code outside it.
 */
#include <gtest/gtest.h>

#include "service/app/code/code.h"

namespace {

TEST(CodeMsg, HoldsTheTwentySixCodesWithTheirExactMessages) {
  // The whole map is compared, so an added or missing code fails as well as a changed text. The
  // messages must match letter by letter, in the spelling given here.
  const std::map<int, std::string> expected = {
      {-2, "Sign failed"},
      {-1, "Error"},
      {0, "Success"},
      {999, "System error"},
      {2001, "Parameter is missing"},
      {2002, "Parameter is mismatch"},
      {2003, "Invalid compression id"},
      {2004, "Invalid id"},
      {2005, "Invalid param"},
      {2006, "Invalid uuid"},
      {2007, "Invalid project id"},
      {2008, "Invalid cfg id"},
      {2010, "Config error"},
      {3001, "File not found"},
      {3002, "File add error"},
      {3003, "File not found video stream"},
      {3004, "File dir not found"},
      {3005, "The file already exists"},
      {3006, "File limit exceeded"},
      {3007, "Unreachable format"},
      {3008, "The project name already exists"},
      {3009, "File not found audio stream"},
      {4001, "Task not running"},
      {4002, "Task not pasue"},
      {4003, "Task is running"},
      {5001, "Information does not exist or the task has been processed"},
  };
  EXPECT_EQ(code::CodeMsg(), expected);
}

TEST(CodeMsg, CodeOutsideTheTableReadsTheEmptyMessage) {
  EXPECT_EQ(code::message(2009), "");
  EXPECT_EQ(code::message(12345), "");
  EXPECT_EQ(code::message(code::TaskNotPaused), "Task not pasue");
  // This check has to follow the lookups above: reading an unknown code must not insert an entry,
  // as operator[] on a std::map would.
  EXPECT_EQ(code::CodeMsg().count(2009), 0u);
}

}  // namespace
