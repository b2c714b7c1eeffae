/*
 * Builds the About dialog: the application icon at 32 by 32 beside the version text, which takes
 * the row's spare width, above a single OK button that accepts and closes the dialog. Every text
 * comes from the string table, so it follows the installed language.
 */
#include "caboutdlg.h"

#include "parvaneicons.h"
#include "parvanestrings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ParvaneStrings::text(ParvaneStrings::AboutTitle));
    auto *icon = new QLabel(this);
    icon->setPixmap(ParvaneIcons::application().pixmap(32, 32));
    auto *text = new QLabel(ParvaneStrings::text(ParvaneStrings::AboutVersion), this);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(ParvaneStrings::text(ParvaneStrings::Ok), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}
