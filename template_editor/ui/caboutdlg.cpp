/*
 * Builds a fixed-size About dialog: the application icon on the left, the program name, version
 * and purpose stacked beside it, and an OK button that accepts the dialog.
 */
#include "caboutdlg.h"

#include "tessmarkicons.h"
#include "tessmarkstrings.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(TessmarkStrings::programName()));
    auto *icon = new QLabel(this);
    icon->setPixmap(TessmarkIcons::application().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);
    auto *name = new QLabel(
        QStringLiteral("<b>%1</b>").arg(TessmarkStrings::programName().toHtmlEscaped()), this);
    auto *version = new QLabel(tr("Version %1").arg(QStringLiteral(PROJECT_VERSION)), this);
    version->setObjectName(QStringLiteral("version"));
    auto *purpose = new QLabel(tr("Templates of ID photos and print sheets"), this);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    // Object names let the version label and the OK button be found with findChild.
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addWidget(purpose);
    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addSpacing(8);
    // Stretch 1 gives the texts any extra width beside the icon.
    row->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
