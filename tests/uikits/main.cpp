#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

#include "support/testhome.h"

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends; nothing else of Qt is excused.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

int main(int argc, char** argv)
{
    if (!lumettest::useFreshHome()) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
