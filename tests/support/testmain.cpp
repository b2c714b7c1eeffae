#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Every test program gets a QApplication on the offscreen platform, so widget
// tests need no display and the tests never open a window on the desktop.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Numbers are shown with the default locale's decimal separator: the tests
    // expect the C locale's on any desktop and switch locales where they test them.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
