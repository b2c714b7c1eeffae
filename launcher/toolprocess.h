#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSocketNotifier;

// A tool started by the launcher. The tool runs on its own, as a detached
// process, so closing the launcher never ends a tool with unsaved work; the
// launcher only watches for its end (a pidfd, else polling the process id).
class ToolProcess : public QObject
{
    Q_OBJECT

public:
    explicit ToolProcess(QObject *parent = nullptr);
    ~ToolProcess() override;

    // False, and nothing started, when the program cannot be run or a tool
    // still runs.
    bool start(const QString &program, const QStringList &arguments, const QString &workingFolder);
    bool isRunning() const { return m_pid > 0; }
    qint64 processId() const { return m_pid; }

signals:
    // Emitted once when the started tool has ended.
    void finished();

private:
    void watch();
    void stopWatching();
    void onEnded();
    void poll();

    qint64 m_pid = 0;
    int m_pidfd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_pollTimer;
};
