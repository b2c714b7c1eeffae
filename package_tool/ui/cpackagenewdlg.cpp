#include "cpackagenewdlg.h"

#include "cfilenameedit.h"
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

namespace {

// "%s (%.2fx%.2finch) (%dx%dmm) (%dx%dpixel)" with the paper's safe area.
QString paperEntry(const CPaperInfo &paper, int dpi)
{
    const CRect safe = paper.GetSafeRect();
    const int w = safe.Width();
    const int h = safe.Height();
    const double inchW = dpi > 0 ? double(w) / dpi : 0.0;
    const double inchH = dpi > 0 ? double(h) / dpi : 0.0;
    return QString::asprintf(ParvaneStrings::text(ParvaneStrings::PaperEntry).toUtf8().constData(),
        paper.GetModelName().toUtf8().constData(), inchW, inchH, int(inchW * 25.4),
        int(inchH * 25.4), w, h);
}

} // namespace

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
    for (int i = 0; printer && i < printer->GetPaperCount(); ++i)
        m_paperCombo->addItem(paperEntry(*printer->GetPaper(i), printer->GetDpi()));
    m_paperCombo->setCurrentIndex(-1);
    m_nameEdit->setTypingLimit(kMaxNameLength);
    m_okButton->setEnabled(false);
    m_nameEdit->setEnabled(false);
    return true;
}

void CPackageNewDlg::accept()
{
    const CPrinterInfo *printer = m_app.GetCurrentPrinter();
    const CPaperInfo *paper = printer ? printer->GetPaper(m_paperCombo->currentIndex()) : nullptr;
    const QString name = m_nameEdit->text();
    if (!paper || name.isEmpty())
        return;
    // Dots and pasted text pass the key filter: the whole name gets the check of every new name.
    if (const NameCheck::Result check = NameCheck::check(name); !check.isAccepted()) {
        m_prompter.warn(NameCheck::message(check));
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    const QString path = m_app.GetPackageFolder() + CParvaneApp::paperFolderName(paper->GetSize())
        + u'/' + name + QStringLiteral(".txt");
    if (QFileInfo::exists(path)
        && m_prompter.askYesNo(name + u'\n' + ParvaneStrings::text(ParvaneStrings::AlreadyExists),
               Prompter::Icon::Warning)
            != Prompter::Answer::Yes)
        return;
    m_paperName = paper->GetSize();
    m_packageName = name;
    QDialog::accept();
}
