#include "cchildframe.h"

#include "cmoselleditordoc.h"
#include "cmoselleditorview.h"
#include "prompter.h"
#include "tessmarkicons.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>

CChildFrame::CChildFrame(std::unique_ptr<CMosellEditorDoc> document, EditorFrame &frame,
    Prompter &prompter, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_document(std::move(document))
    , m_prompter(prompter)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(TessmarkIcons::application());
    m_view = new CMosellEditorView(*m_document, frame, prompter, this);
    setWidget(m_view);
    updateTitle();
    connect(m_document.get(), &CMosellEditorDoc::modifiedChanged, this,
        [this](bool modified) { setWindowModified(modified); });
    // A save under another name renames the template.
    connect(m_document.get(), &CMosellEditorDoc::updateViews, this, &CChildFrame::updateTitle);
}

CChildFrame::~CChildFrame()
{
    // The view refers to the document: it goes first.
    delete m_view;
    m_view = nullptr;
}

QString CChildFrame::saveChangesQuestion(const QString &title)
{
    return tr("Save changes to %1?").arg(title);
}

bool CChildFrame::QueryClose()
{
    if (m_closeConfirmed || !m_document->IsModified())
        return m_closeConfirmed = true;
    switch (m_prompter.askYesNoCancel(saveChangesQuestion(m_document->GetTitle()))) {
    case Prompter::Answer::Yes:
        // The document told the operator why a save failed; the window stays.
        if (!m_document->DoFileSave())
            return false;
        break;
    case Prompter::Answer::No:
        break;
    case Prompter::Answer::Cancel:
        return false;
    }
    return m_closeConfirmed = true;
}

void CChildFrame::closeEvent(QCloseEvent *event)
{
    if (!QueryClose()) {
        event->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(event);
}

void CChildFrame::showEvent(QShowEvent *event)
{
    QMdiSubWindow::showEvent(event);
    if (!m_fitted) {
        m_fitted = true;
        fitToSheet();
    }
}

void CChildFrame::fitToSheet()
{
    if (isMaximized() || isMinimized())
        return;
    // Frame size + sheet size - client size, the client being the view's
    // viewport without scroll bars; the position stays.
    const QSize client = m_view->maximumViewportSize();
    if (client.isEmpty())
        return;
    QSize fitted = size() + m_view->sheetSize() - client;
    // On a small screen the window stays within the document area, where the
    // view scrolls, rather than reaching under the bars.
    if (const QMdiArea *area = mdiArea())
        fitted = fitted.boundedTo(area->viewport()->size());
    resize(fitted);
}

void CChildFrame::updateTitle()
{
    setWindowTitle(m_document->GetTitle() + QStringLiteral("[*]"));
    setWindowModified(m_document->IsModified());
}
