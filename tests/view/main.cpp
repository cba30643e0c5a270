#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

#include "support/testhome.h"

// Qt's offscreen platform plugin keeps its screen objects until the process
// ends; nothing else of Qt is excused.
extern "C" const char* __lsan_default_suppressions()
{
    // The recorder's queued-connection slot objects: a report the player's
    // worker queues while a test's recorder goes away may keep its slot's
    // reference (seen once in a few hundred runs); it is the test helper's,
    // not the player's.
    return "leak:libqoffscreen.so\n"
           "leak:lumettest::PlayerRecorder::PlayerRecorder\n";
}

// The view tests run offscreen with the software scene graph and the null
// sound sink, under a Qt application so that queued signals and QML work.
int main(int argc, char** argv)
{
    if (!lumettest::useFreshHome()) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("LUMET_AUDIO_SINK", "null", 0);
    // The tests name a capture file per player while other players' threads
    // may still start (a starting QThread reads the environment). Present
    // from the start, empty (no capture), the variable is later only given
    // a new value: the environment's table is never moved under a reader.
    setenv("LUMET_AUDIO_SINK_CAPTURE", "", 0);
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
