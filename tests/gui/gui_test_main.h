#pragma once

#include <QApplication>
#include <QtTest>

// The main of a window test: the offscreen platform, whatever the environment
// says, so that the binary runs alike from ctest, a shell or a debugger.
#define TEMBROLINE_GUI_TEST_MAIN(TestObject)     \
    int main(int argc, char** argv) {            \
        qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv);            \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject test;                         \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&test, argc, argv);  \
    }
