#include <QApplication>
#include <gtest/gtest.h>

// Every test program gets a QApplication on the offscreen platform, so widget
// tests need no display and the tests never open a window on the desktop.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
