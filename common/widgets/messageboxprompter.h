#pragma once

#include "prompter.h"

#include <QPointer>
#include <QWidget>

// The real prompter: a QMessageBox titled with the application's display name.
class MessageBoxPrompter : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr);

    // The window the messages are modal to; none means the whole application.
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    QWidget *parentWidget() const { return m_parent; }

protected:
    Answer prompt(Kind kind, Icon icon, const QString &text) override;
    Answer promptWithDetails(
        Kind kind, Icon icon, const QString &text, const QString &details) override;

private:
    QPointer<QWidget> m_parent;
};
