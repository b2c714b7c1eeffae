/*
 * Puts a line edit and a browse button side by side. The button asks the injected file chooser for
 * a save path, starting from the current text and using the stored filter and default suffix, then
 * writes a chosen path back into the edit. text() and setText() read and write the edit directly.
 */
#include "ceditbrowsesavectrl.h"

#include "filechooser.h"
#include "kaveloicons.h"
#include "kavelostrings.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

CEditBrowseSaveCtrl::CEditBrowseSaveCtrl(FileChooser &chooser, QWidget *parent)
    : QWidget(parent)
    , m_chooser(chooser)
    , m_edit(new QLineEdit(this))
    , m_button(new QToolButton(this))
{
    m_edit->setObjectName(QStringLiteral("pathEdit"));
    m_button->setObjectName(QStringLiteral("browseButton"));
    m_button->setIcon(KaveloIcons::browse());
    m_button->setToolTip(KaveloStrings::text(KaveloStrings::BrowseTip));
    connect(m_button, &QToolButton::clicked, this, &CEditBrowseSaveCtrl::OnBrowse);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);
    // Focus given to this widget, for instance through a label buddy, passes on to the edit.
    setFocusProxy(m_edit);
}

QString CEditBrowseSaveCtrl::text() const
{
    return m_edit->text();
}

void CEditBrowseSaveCtrl::setText(const QString &text)
{
    m_edit->setText(text);
}

void CEditBrowseSaveCtrl::OnBrowse()
{
    const QString chosen = m_chooser.chooseSaveFile(
        this, m_edit->text(), KaveloStrings::toQtFilter(m_filter), m_defaultSuffix);
    // An empty answer leaves the current text as it was.
    if (chosen.isEmpty())
        return;
    m_edit->setText(chosen);
    m_edit->setFocus();
}
