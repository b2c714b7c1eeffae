#pragma once

#include "cchildframe.h"
#include "cidphotoconfiginfo.h"
#include "cidphotogrid.h"
#include "cmainframe.h"
#include "cmoselleditordoc.h"
#include "cnewsheetinfo.h"
#include "fakevolumes.h"
#include "scriptedprompter.h"
#include "templatedialogs.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace frametest {

// Answers nothing unless a test queued an answer: an unexpected dialog is a
// cancel.
class ScriptedDialogs : public TemplateDialogs
{
public:
    int calls = 0;
    // Answers of the passport-size list and the logo chooser, used once each.
    std::optional<CIdPhotoPassportTemplate> passport;
    QStringList logoFiles;
    QStringList logoStarts; // the current file each logo chooser started from

    std::optional<NewSheet> runNew(QWidget *, int) override { return none<NewSheet>(); }
    std::optional<QString> runOpen(QWidget *) override { return none<QString>(); }
    std::optional<QString> runSaveAs(QWidget *, const QString &) override
    {
        return none<QString>();
    }
    std::optional<CIdPhotoPassportTemplate> runPassportSize(QWidget *, int) override
    {
        ++calls;
        return std::exchange(passport, std::nullopt);
    }
    std::optional<QString> chooseLogoFile(QWidget *, const QString &current) override
    {
        ++calls;
        logoStarts.append(current);
        if (logoFiles.isEmpty())
            return std::nullopt;
        return logoFiles.takeFirst();
    }
    void runAbout(QWidget *) override { ++calls; }

    // Answers of the proof commands, used once each; the print answer also
    // sets the printer up, as the print dialog would.
    std::optional<ProofExport> proofExport;
    QStringList proofSuggestions;
    std::optional<ProofPrint> proofPrint;
    std::function<void(QPrinter &)> setUpPrinter;
    std::optional<ProofExport> runExportProof(QWidget *, const QString &suggested) override
    {
        ++calls;
        proofSuggestions.append(suggested);
        return std::exchange(proofExport, std::nullopt);
    }
    std::optional<ProofPrint> runPrintProof(QWidget *, QPrinter &printer) override
    {
        ++calls;
        if (proofPrint && setUpPrinter)
            setUpPrinter(printer);
        return std::exchange(proofPrint, std::nullopt);
    }

private:
    template <typename T> std::optional<T> none()
    {
        ++calls;
        return std::nullopt;
    }
};

inline const QString kPrinter = QStringLiteral("Varnholt Lumo 40"); // 300 dpi
constexpr int kPaper4x6 = 1; // 1844 x 1240, safe (20, 20, 1824, 1220)

// The real main frame, shown and active, with documents on the sample
// configuration's first printer.
class FrameTest : public ::testing::Test
{
protected:
    FrameTest()
    {
        config.SetPrinterName(kPrinter);
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        env.printer = config.FindPrinter(kPrinter);
        env.idPhotoConfig = &config;
        env.idPhotoFolder = dir.filePath("IDPhoto");
        env.saveRoot = dir.path();
        env.prompter = &prompter;
        volumes.add({ QStringLiteral("/"), false, false, quint64(1) << 30, 0 });
        env.volumes = &volumes;
    }

    void SetUp() override
    {
        ASSERT_NE(env.printer, nullptr);
        frame = std::make_unique<CMainFrame>(*framePrompter, dialogs);
        // A studio's screen: the test screen is smaller, and would leave the
        // document windows too little room to show their sheets.
        frame->resize(1280, 860);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get(), 5000));
    }

    void TearDown() override
    {
        // Nothing may ask on the way out.
        for (CChildFrame *child : frame->documentWindows())
            child->document().SetModifiedFlag(false);
        frame.reset();
    }

    // A new 4x6 template of `count` ID photos of 413 x 531 pixels (35 x 45 mm)
    // with a cut margin of 8 pixels.
    std::unique_ptr<CMosellEditorDoc> newDocument(const QString &name, int count = 2)
    {
        constexpr int margin = 8;
        const CRect safe { 20, 20, 1824, 1220 };
        const QSize cell(413 + 2 * margin, 531 + 2 * margin);
        const CPhotoGrid grid = CIdPhotoGrid::computeGrid(safe, cell, count);
        CNewSheetInfo info;
        info.SetPaperIndex(kPaper4x6);
        info.SetName(name);
        info.SetCellWidth(413);
        info.SetCellHeight(531);
        info.SetColumns(grid.columns);
        info.SetRows(grid.rows);
        info.SetCount(count);
        info.SetGapX(grid.gapX);
        info.SetGapY(grid.gapY);
        info.SetCutMargin(margin);
        info.SetIdPhoto(1);
        info.SetHeadLine(60);
        info.SetFaceSize(354);
        auto document = std::make_unique<CMosellEditorDoc>(env);
        EXPECT_TRUE(document->OnNewDocument(info));
        return document;
    }

    CMosellEditorView *open(const QString &name, int count = 2)
    {
        return frame->OpenDocumentWindow(newDocument(name, count));
    }

    template <typename Control = QWidget> Control *control(int id) const
    {
        auto *found = frame->control<Control>(id);
        EXPECT_NE(found, nullptr) << "control " << id;
        return found;
    }

    // Another prompter for the frame and the documents, set before SetUp.
    void usePrompter(Prompter &other)
    {
        framePrompter = &other;
        env.prompter = &other;
    }

    CIdPhotoConfigInfo config;
    QTemporaryDir dir;
    FakeVolumes volumes;
    CMosellEditorDoc::Environment env;
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    Prompter *framePrompter = &prompter;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace frametest
