#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "support/testhome.h"

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends; nothing else of Qt is excused.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

// The application's C++ runs here under a Qt application (widgets, for its
// dialogs) on a fresh home, offscreen with the software scene graph.
int main(int argc, char** argv)
{
    if (!lumettest::useFreshHome()) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
