#pragma once

namespace lumettest {

// Gives the test program a fresh HOME and XDG_DATA_HOME, removed at exit, so
// nothing a test writes reaches the real user folders and no run sees
// another's files. False when the folder could not be made.
bool useFreshHome();

}  // namespace lumettest
