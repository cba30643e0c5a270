#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QScopedPointer>

#include "qtwait.h"
#include "studio/incubationcontroller.h"

namespace studiotest {
namespace {

// The start's order: the splash is the engine's first window, the main
// document's asynchronous Loader begins while it shows, and the splash goes
// before the Loader's page is built. The page is built all the same.
TEST(IncubationController, APageBegunWhileTheFirstWindowShowedIsBuiltAfterItWent)
{
    IncubationController incubation;
    QQmlApplicationEngine engine;
    engine.setIncubationController(&incubation);
    engine.loadData("import QtQuick.Window 2.15\nWindow { width: 100; height: 100 }");
    ASSERT_EQ(engine.rootObjects().size(), 1);
    EXPECT_EQ(engine.incubationController(), &incubation);

    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "Loader { asynchronous: true\n"
                      "         sourceComponent: Component { Rectangle { width: 10; height: 10 } } }",
                      QUrl());
    QScopedPointer<QObject> loader(component.create());
    ASSERT_TRUE(loader) << component.errorString().toStdString();
    ASSERT_EQ(loader->property("status").toInt(), 2);  // Loader.Loading

    delete engine.rootObjects().value(0);
    EXPECT_TRUE(lumettest::waitFor([&] { return loader->property("status").toInt() == 1; }))  // Loader.Ready
        << "status " << loader->property("status").toInt();
}

}  // namespace
}  // namespace studiotest
