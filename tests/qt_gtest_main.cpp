// Test main for tests that need a Qt application: a QApplication on the
// offscreen platform, then every GoogleTest test.
#include "kaltrin_startup.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ApplyApplicationIdentity();
    ApplyApplicationStyle();
    InstallQtTranslation();
    // Keeps the pause before a click into an opened list short.
    QApplication::setDoubleClickInterval(80);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
