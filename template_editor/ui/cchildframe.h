#pragma once

#include <QMdiSubWindow>

#include <memory>

class CMosellEditorDoc;
class CMosellEditorView;
class EditorFrame;
class Prompter;

// The document window: one template's editor view inside the main frame. It
// owns the template; its title is the template's name, marked while modified.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT

public:
    CChildFrame(std::unique_ptr<CMosellEditorDoc> document, EditorFrame &frame, Prompter &prompter,
        QWidget *parent = nullptr);
    ~CChildFrame() override;

    CMosellEditorView *view() const { return m_view; }
    CMosellEditorDoc &document() const { return *m_document; }

    // A modified template asks whether to save it: Yes saves (a failed save
    // keeps the window), No discards, Cancel keeps the window. True when the
    // window may close; once true it is not asked again.
    bool QueryClose();
    // The standard question before a modified document closes.
    static QString saveChangesQuestion(const QString &title);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateTitle();
    // Sizes the window so the view's client area shows the whole sheet.
    void fitToSheet();

    std::unique_ptr<CMosellEditorDoc> m_document;
    CMosellEditorView *m_view = nullptr;
    Prompter &m_prompter;
    bool m_fitted = false;
    bool m_closeConfirmed = false;
};
