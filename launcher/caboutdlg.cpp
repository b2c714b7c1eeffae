/*
 * Builds the About dialog: an icon spanning two rows at the left, a bold version line and a
 * description to its right, and an OK button below that accepts the dialog. All texts come from
 * the string table, and the version text is filled in with the application version set at
 * start-up.
 */
#include "caboutdlg.h"

#include "kaveloicons.h"
#include "kavelostrings.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(KaveloStrings::text(KaveloStrings::AboutTitle));

    auto *icon = new QLabel(this);
    icon->setPixmap(KaveloIcons::application().pixmap(48, 48));
    auto *version = new QLabel(KaveloStrings::text(KaveloStrings::AboutVersion)
                                   .arg(QCoreApplication::applicationVersion()),
        this);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto *description = new QLabel(KaveloStrings::text(KaveloStrings::AboutDescription), this);
    auto *ok = new QPushButton(KaveloStrings::text(KaveloStrings::Ok), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(version, 0, 1);
    layout->addWidget(description, 1, 1);
    layout->addWidget(ok, 2, 1, Qt::AlignRight);
    layout->setHorizontalSpacing(16);
    // SetFixedSize keeps the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
