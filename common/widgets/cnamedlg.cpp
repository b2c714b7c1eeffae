/*
 * Builds the name dialog and runs its Save check. The constructor ties the field's textChanged
 * signal to Save's enabled state, and showEvent() puts the focus in the field. accept() checks, in
 * order, for an empty name, the refusal and the overwrite question before it closes the dialog.
 * Subclasses supply OverwriteQuestion() and may replace NameRefusal(); accept() is the only caller
 * of either.
 */
#include "cnamedlg.h"

#include "cfilenameedit.h"
#include "namecheck.h"
#include "prompter.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CNameDlg::CNameDlg(const Texts &texts, int maxLength, Prompter &prompter, QWidget *parent)
    : QDialog(parent)
    , m_prompter(prompter)
    , m_nameEdit(new CFileNameEdit(this))
{
    setWindowTitle(texts.title);
    m_nameEdit->setObjectName(QStringLiteral("1037"));
    // The limit bounds typing only; setName() on the field can still show a longer name.
    m_nameEdit->setTypingLimit(maxLength);
    m_nameEdit->setMinimumWidth(220);
    auto *label = new QLabel(texts.label, this);
    label->setBuddy(m_nameEdit);

    auto *buttons = new QDialogButtonBox(this);
    m_saveButton = buttons->addButton(texts.save, QDialogButtonBox::AcceptRole);
    m_saveButton->setObjectName(QStringLiteral("1"));
    m_saveButton->setDefault(true);
    // Save starts off; textChanged from any source, whether typed or set by the program, turns it
    // on for non-empty text.
    m_saveButton->setEnabled(false);
    buttons->addButton(texts.cancel, QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CNameDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNameDlg::reject);
    connect(m_nameEdit, &QLineEdit::textChanged, this,
        [this](const QString &text) { m_saveButton->setEnabled(!text.isEmpty()); });

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_nameEdit, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
}

QString CNameDlg::GetName() const
{
    return m_nameEdit->text();
}

QString CNameDlg::NameRefusal(const QString &name) const
{
    return NameCheck::message(NameCheck::check(name));
}

void CNameDlg::showEvent(QShowEvent *event)
{
    m_nameEdit->setFocus();
    m_nameEdit->selectAll();
    QDialog::showEvent(event);
}

void CNameDlg::accept()
{
    const QString name = GetName();
    // Kept even though Save is off for empty text, because accept() can also be called directly.
    if (name.isEmpty())
        return;
    // A refusal leaves the dialog open with the name selected, so the operator can retype it at
    // once.
    if (const QString refusal = NameRefusal(name); !refusal.isEmpty()) {
        m_prompter.warn(refusal);
        m_nameEdit->setFocus();
        m_nameEdit->selectAll();
        return;
    }
    const QString question = OverwriteQuestion(name);
    // Any answer other than Yes, closing the box included, keeps the dialog open on the same name.
    if (!question.isEmpty()
        && m_prompter.askYesNo(question, Prompter::Icon::Warning) != Prompter::Answer::Yes)
        return;
    QDialog::accept();
}
