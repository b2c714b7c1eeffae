// The yardsticks of Tessmark's start-up, shown the same way as Tessmark:
//   empty_window_start               an empty main window at Qt's own size
//   empty_window_start --first-size  the same window at Tessmark's first size
//   empty_window_start --bare-frame  at that size with Tessmark's frame pieces
//                                    and nothing in them: four menus, a toolbar
//                                    of five buttons, the two lists' toolbars,
//                                    a status bar and six titled docks, in the
//                                    programs' style as Tessmark has them
#include "firstwindowsize.h"
#include "quitaftershow.h"
#include "suitestyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

Q_COREAPP_STARTUP_FUNCTION(quitAfterShow)

namespace {

void addBareFrame(QMainWindow &window)
{
    for (const char *menu : { "&File", "&View", "&Window", "&Help" })
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("&Item"));
    QToolBar *tools = window.addToolBar(QStringLiteral("Toolbar"));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const char *button : { "New", "Open", "Save", "About", "Exit" })
        tools->addAction(QString::fromLatin1(button));
    for (const char *list : { "mm", "25%" }) {
        auto *combo = new QComboBox;
        combo->addItem(QString::fromLatin1(list));
        window.addToolBar(QString::fromLatin1(list))->addWidget(combo);
    }
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Ready")), 1);
    for (const char *bar : { "Area", "Photo", "Logo", "Text", "Template", "Thumbnail" }) {
        auto *dock = new QDockWidget(QString::fromLatin1(bar));
        dock->setWidget(new QLabel(QString::fromLatin1(bar)));
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.contains(QStringLiteral("--bare-frame")))
        QApplication::setStyle(new SuiteStyle);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tessmark"));
    if (arguments.contains(QStringLiteral("--bare-frame")))
        addBareFrame(window);
    if (arguments.contains(QStringLiteral("--first-size"))
        || arguments.contains(QStringLiteral("--bare-frame")))
        window.resize(firstWindowSize(window.screen()));
    window.show();
    return app.exec();
}
