#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

// Ends the program once its first window is on the screen: the start-up
// benchmarks time a whole process from its start to its first shown window.
// Registered with Q_COREAPP_STARTUP_FUNCTION, so the program itself is unchanged.
class QuitAfterShow : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!m_done && event->type() == QEvent::Expose && window && window->isExposed()) {
            m_done = true;
            // After the event loop has painted what the expose asked for.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    bool m_done = false;
};

// For Q_COREAPP_STARTUP_FUNCTION, which takes a plain function.
static void quitAfterShow()
{
    qApp->installEventFilter(new QuitAfterShow(qApp));
}
