/*
 * Asks for the paper and the name of a new package. The constructor builds the form and wires the
 * enabling: the name edit is usable only while a paper is chosen, and OK only while the name is
 * not empty. OnInitDialog fills the papers from the current printer and starts with nothing chosen
 * and both controls disabled. accept checks the name, builds the package file path in the paper's
 * folder, asks before reusing an existing file, and only then stores the paper size and name for
 * the getters.
 */
#include "cpackagenewdlg.h"

#include "cfilenameedit.h"
#include "cpackagedata.h"
#include "cparvaneapp.h"
#include "cprinterinfo.h"
#include "namecheck.h"
#include "parvanestrings.h"
#include "prompter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CPackageNewDlg::CPackageNewDlg(const CParvaneApp &app, Prompter &prompter, QWidget *parent)
    : CAppBaseDialog(parent)
    , m_app(app)
    , m_prompter(prompter)
    , m_paperCombo(new QComboBox(this))
    , m_nameEdit(new CFileNameEdit(this))
{
    setWindowTitle(ParvaneStrings::text(ParvaneStrings::NewTitle));
    m_paperCombo->setObjectName(QStringLiteral("1014"));
    m_nameEdit->setObjectName(QStringLiteral("1013"));
    auto *form = new QFormLayout;
    form->addRow(ParvaneStrings::text(ParvaneStrings::PaperSizeLabel), m_paperCombo);
    form->addRow(ParvaneStrings::text(ParvaneStrings::PackageNameLabel), m_nameEdit);
    auto *buttons = new QDialogButtonBox(this);
    m_okButton = buttons->addButton(
        ParvaneStrings::text(ParvaneStrings::Ok), QDialogButtonBox::AcceptRole);
    m_okButton->setDefault(true);
    buttons->addButton(ParvaneStrings::text(ParvaneStrings::Cancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPackageNewDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPackageNewDlg::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_paperCombo, &QComboBox::currentIndexChanged, this,
        [this](int index) { m_nameEdit->setEnabled(index >= 0); });
    connect(m_nameEdit, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_okButton->setEnabled(!text.isEmpty()); });
}

bool CPackageNewDlg::OnInitDialog()
{
    const CPrinterInfo *printer = m_app.GetCurrentPrinter();
    // Without a current printer the list stays empty, so no paper can be chosen and the dialog
    // cannot be accepted.
    for (int i = 0; printer && i < printer->GetPaperCount(); ++i)
        m_paperCombo->addItem(printer->GetPaper(i)->GetDescription(
            ParvaneStrings::text(ParvaneStrings::PaperEntry), printer->GetDpi()));
    // The first addItem selects index 0; resetting it to -1 forces the operator to pick a paper
    // and disables the name edit through the signal above.
    m_paperCombo->setCurrentIndex(-1);
    m_nameEdit->setTypingLimit(NameCheck::kMaxLength);
    m_okButton->setEnabled(false);
    m_nameEdit->setEnabled(false);
    return true;
}

void CPackageNewDlg::accept()
{
    const CPrinterInfo *printer = m_app.GetCurrentPrinter();
    // The combo index is used as the printer's paper index, which holds because the combo was
    // filled in the printer's order.
    const CPaperInfo *paper = printer ? printer->GetPaper(m_paperCombo->currentIndex()) : nullptr;
    const QString name = m_nameEdit->text();
    // OK is the default button, so Enter can reach accept with no paper or an empty name; the
    // dialog then simply stays open.
    if (!paper || name.isEmpty())
        return;
    // Dots and pasted text pass the key filter: the whole name gets the check of every new name.
    if (const NameCheck::Result check = NameCheck::check(name); !check.isAccepted()) {
        m_prompter.warn(NameCheck::message(check));
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    const QString path = CPackageData::FilePath(
        m_app.GetPackageFolder(), CParvaneApp::paperFolderName(paper->GetSize()), name);
    // When the file exists and the answer is anything but Yes, the dialog stays open with its
    // input unchanged.
    if (QFileInfo::exists(path)
        && m_prompter.askYesNo(name + u'\n' + ParvaneStrings::text(ParvaneStrings::AlreadyExists),
               Prompter::Icon::Warning)
            != Prompter::Answer::Yes)
        return;
    // Stored only on success, so the getters keep their previous values after a cancel.
    m_paperName = paper->GetSize();
    m_packageName = name;
    QDialog::accept();
}
