/*
 * Implements the prompter with a modal QMessageBox. The icon and the kind are mapped to the box's
 * icon and buttons, and the button pressed is mapped back to an Answer. prompt() is
 * promptWithDetails() with no details.
 */
#include "messageboxprompter.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::Warning:
        return QMessageBox::Warning;
    case Prompter::Icon::Error:
        return QMessageBox::Critical;
    }
    // Reached only for a value outside the listed ones, which gets a box without an icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttons(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Prompter::Kind::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompter::Kind::Warning:
    case Prompter::Kind::Error:
        break;
    }
    // Warnings and errors only inform, so they offer a single Ok button.
    return QMessageBox::Ok;
}

} // namespace

MessageBoxPrompter::MessageBoxPrompter(QWidget *parent)
    : m_parent(parent)
{ }

Prompter::Answer MessageBoxPrompter::prompt(Kind kind, Icon icon, const QString &text)
{
    return promptWithDetails(kind, icon, text, {});
}

Prompter::Answer MessageBoxPrompter::promptWithDetails(
    Kind kind, Icon icon, const QString &text, const QString &details)
{
    QMessageBox box(
        boxIcon(icon), QGuiApplication::applicationDisplayName(), text, buttons(kind), m_parent);
    if (!details.isEmpty())
        box.setDetailedText(details);
    // Closing the window counts as the safest answer the buttons offer.
    if (kind == Kind::YesNoCancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (kind == Kind::YesNo)
        box.setEscapeButton(QMessageBox::No);
    // exec() blocks until the box closes and returns the standard value of the button used.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Ok from a warning or error box comes back as Cancel; a YesNo box reaches here only with
        // some other value, which counts as No.
        return kind == Kind::YesNo ? Answer::No : Answer::Cancel;
    }
}
