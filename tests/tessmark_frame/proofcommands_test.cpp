/*
 * Tests the frame's proof export and proof print commands against a saved two-photo template.
 * ProofTest saves a template, reopens it into the frame and records the bytes of the template and
 * its thumbnail, so each test can end with expectTemplateUntouched. Before a command runs, a test
 * queues the dialog's answer on ScriptedDialogs. It then judges the result by the file written,
 * the PDF media box, a rasterised page or the prompter's messages. ProofPrintTest runs the print
 * check twice, at true size and fitted to the page.
 */
#include "cimagearea.h"
#include "cmoselleditorview.h"
#include "frametestutil.h"
#include "localecases.h"
#include "pdfpages.h"
#include "proofcommands.h"
#include "sheetpainter.h"
#include "tessmarkstrings.h"
#include "testfiles.h"
#include "tmpfsmount.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QUndoStack>

#include <cmath>

namespace {

using namespace frametest;
using S = TessmarkStrings;

// A saved two-photo template opened in the frame, so that what a proof must
// not change can be compared byte for byte.
class ProofTest : public FrameTest
{
protected:
    // The template is saved from a separate document and then reopened from disk. The document in
    // the frame therefore matches the recorded bytes and starts unmodified.
    void SetUp() override
    {
        FrameTest::SetUp();
        auto saved = newDocument("Passport");
        ASSERT_TRUE(saved->DoFileSave());
        templatePath = saved->GetPathName();
        templateBytes = testfiles::readBytes(templatePath);
        // The thumbnail sits beside the template, with .bmp in place of .ini; replacing on a copy
        // leaves templatePath intact.
        thumbnailBytes = testfiles::readBytes(QString(templatePath).replace(".ini", ".bmp"));
        auto reopened = std::make_unique<CMosellEditorDoc>(env);
        ASSERT_TRUE(reopened->OnOpenDocument(templatePath));
        doc = &frame->OpenDocumentWindow(std::move(reopened))->GetDocument();
        const CRect first = doc->sheet().imageAreas().front()->GetPaperRect();
        // The first photo's paper rectangle is carried into a QRect, so pixel checks can use Qt
        // coordinates in 300 dpi sheet pixels.
        photo = QRect(first.left, first.top, first.Width(), first.Height());
        const CColor c = doc->sheet().imageAreas().front()->GetEmptyColor();
        empty = QColor(c.GetRed(), c.GetGreen(), c.GetBlue());
    }

    // A proof must leave the document unmodified and the undo action disabled, and it must rewrite
    // neither the template file nor its thumbnail.
    void expectTemplateUntouched() const
    {
        EXPECT_FALSE(doc->IsModified());
        EXPECT_FALSE(frame->undoAction()->isEnabled());
        EXPECT_EQ(testfiles::readBytes(templatePath), templateBytes);
        EXPECT_EQ(
            testfiles::readBytes(QString(templatePath).replace(".ini", ".bmp")), thumbnailBytes);
    }

    QString templatePath;
    QByteArray templateBytes;
    QByteArray thumbnailBytes;
    CMosellEditorDoc *doc = nullptr;
    QRect photo; // the first photo's outer rectangle in paper pixels
    QColor empty;
};

// Compares each colour channel and ignores alpha. For example, a tolerance of 8 accepts a red of
// 207 against 200 but rejects 209.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The bounding box of everything on a page that is not white paper.
QRect inkBox(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 240)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST_F(ProofTest, CommandsFollowTheDocumentWindowAndItsKeys)
{
    EXPECT_TRUE(frame->exportProofAction()->isVisible());
    EXPECT_TRUE(frame->printProofAction()->isVisible());
    EXPECT_TRUE(frame->exportProofAction()->text().endsWith(
        QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText)));
    // With a document open, each key reaches its dialog once, so calls becomes 2.
    QTest::keyClick(frame.get(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs.calls, 2);
    // The export starts at the template's name in the user's documents,
    // never in the folder the printer reads.
    ASSERT_EQ(dialogs.proofSuggestions.size(), 1);
    EXPECT_EQ(QFileInfo(dialogs.proofSuggestions[0]).fileName(), "Passport.pdf");
    // The suggestion must not lie under the test's temporary directory, which holds the save root
    // the printer reads.
    EXPECT_FALSE(dialogs.proofSuggestions[0].startsWith(dir.path()));

    // Cleared so that closing the window asks nothing.
    doc->SetModifiedFlag(false);
    frame->OnFileClose();
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->documentWindows().isEmpty(); }, 5000));
    // A zero wait lets queued events run before the actions' visibility is read.
    QTest::qWait(0);
    EXPECT_FALSE(frame->exportProofAction()->isVisible());
    EXPECT_FALSE(frame->printProofAction()->isVisible());
    QTest::keyClick(frame.get(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    // With no document window, both shortcuts reach no dialog, and calls stays at 2.
    EXPECT_EQ(dialogs.calls, 2);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// File names as studios give them, written where the dialog said, as PDF or
// PNG by their extension in any case.
TEST_F(ProofTest, ExportWritesTheChosenFileAndLeavesTheTemplateAlone)
{
    // The stems hold non-ASCII letters, quotes, a leading blank and punctuation, so each name must
    // reach the disk exactly as given.
    const QStringList stems = { "proof", "Passbild Müller", "\"Ölçü\" 'Ž'", "Фото 証明写真",
        " leading blank", "comma, semicolon;" };
    // Mixed-case extensions check that the format is chosen without regard to case.
    const QStringList extensions = { "pdf", "PNG", "png", "Pdf" };
    // A studio's German desktop writes numbers with a decimal comma.
    const localecases::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    QDir(dir.path()).mkpath("proofs");
    // A selected photo must not lend the proof its guides.
    doc->sheet().imageAreas().front()->Select(true);
    for (const QString &stem : stems) {
        for (const QString &extension : extensions) {
            const QString path = dir.filePath("proofs/" + stem + "." + extension);
            SCOPED_TRACE(path.toStdString());
            dialogs.proofExport = TemplateDialogs::ProofExport { path, false };
            QTest::keyClick(frame.get(), Qt::Key_E, Qt::ControlModifier);
            ASSERT_TRUE(prompter.messages().isEmpty()) << prompter.texts().join(' ').toStdString();
            const QByteArray bytes = testfiles::readBytes(path);
            if (extension.compare("pdf", Qt::CaseInsensitive) == 0) {
                ASSERT_TRUE(bytes.startsWith("%PDF"));
                // The paper's size in whole points, as the PDF writer sizes pages.
                const QSizeF box = pdfpages::mediaBox(bytes);
                // 1844 px at 300 dpi is 6.147 in, or 442.6 pt; 1240 px gives 297.6 pt. The 0.5
                // allows for rounding to whole points.
                EXPECT_NEAR(box.width(), 1844 / 300.0 * 72, 0.5);
                EXPECT_NEAR(box.height(), 1240 / 300.0 * 72, 0.5);
                continue;
            }
            const QImage image = QImage::fromData(bytes, "PNG");
            ASSERT_EQ(image.size(), QSize(1844, 1240));
            // x 5 lies left of the safe area, which starts at 20, and x 25 lies inside it, so both
            // the paper colour and the safe colour must be drawn.
            EXPECT_EQ(image.pixelColor(5, 600), SheetPainter::kPaperColor);
            EXPECT_EQ(image.pixelColor(25, 600), SheetPainter::kSafeColor);
            // A photo area with no image shows its empty colour.
            EXPECT_EQ(image.pixelColor(photo.left() + 20, photo.top() + 30), empty);
            // Down 150 rows of the first photo no pixel may take the guide colour, because guides
            // were not asked for even though the photo is selected.
            for (int y = photo.top(); y < photo.top() + 150; ++y)
                ASSERT_NE(image.pixelColor(photo.left() + 40, y), SheetPainter::kGuideColor);
        }
    }
    // Nothing else is left beside them: no temporary file.
    EXPECT_EQ(QDir(dir.filePath("proofs")).entryList(QDir::Files | QDir::Hidden).size(),
        stems.size() * extensions.size());
    expectTemplateUntouched();
    // The export must leave the selection as it was.
    EXPECT_TRUE(doc->sheet().imageAreas().front()->isSelected());
}

// The same column that stays free of guide colour in a plain export must show at least one
// guide-coloured pixel once guides are asked for.
TEST_F(ProofTest, ExportAsksForTheGuides)
{
    const QString path = dir.filePath("guides.png");
    dialogs.proofExport = TemplateDialogs::ProofExport { path, true };
    frame->OnFileExportProof();
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    int yellow = 0;
    for (int y = photo.top(); y < photo.top() + 150; ++y)
        yellow += image.pixelColor(photo.left() + 40, y) == SheetPainter::kGuideColor;
    EXPECT_GE(yellow, 1);
}

// Every refusal names the file and says why; a file already there stays.
TEST_F(ProofTest, ExportRefusesWhatItCannotWrite)
{
    // A jpg extension and a name without an extension are refused as formats. A missing folder
    // means the file cannot be created. Each message takes the path as its argument.
    const struct
    {
        QString path;
        S::Id message;
    } cases[] = {
        { dir.filePath("proof.jpg"), S::ProofFormatRefused },
        { dir.filePath("proof"), S::ProofFormatRefused },
        { dir.filePath("no such folder/proof.pdf"), S::ProofNotCreated },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Only the messages added by this case are compared, so those left by earlier cases don't
        // count.
        const qsizetype before = prompter.messages().size();
        dialogs.proofExport = TemplateDialogs::ProofExport { c.path, false };
        frame->OnFileExportProof();
        EXPECT_EQ(prompter.texts().mid(before), QStringList { S::text(c.message).arg(c.path) });
        EXPECT_FALSE(QFileInfo::exists(c.path));
    }
    expectTemplateUntouched();
}

TEST_F(ProofTest, ExportOnAFullDiskKeepsTheEarlierFile)
{
    TmpfsMount disk;
    if (!disk.isMounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QString path = disk.path() + "/proof.png";
    ASSERT_TRUE(testfiles::writeBytes(path, "earlier"));
    // The filler takes the disk's remaining space, so the new proof cannot be written.
    disk.fill("filler");
    dialogs.proofExport = TemplateDialogs::ProofExport { path, false };
    frame->OnFileExportProof();
    EXPECT_EQ(prompter.texts(), QStringList { S::text(S::ProofNotWritten).arg(path) });
    EXPECT_EQ(testfiles::readBytes(path), "earlier");
    // Only the earlier file and the filler remain, so no partial or temporary proof is left
    // behind.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Printed to a PDF printer on A4 and drawn back at 100 dpi: at true size the
// 1844 x 1240 sheet of 300 dpi is 614.7 x 413.3 pixels in the page's middle.
class ProofPrintTest : public ProofTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ProofPrintTest, SheetIsCentredAtTrueSizeUnlessFitted)
{
    const bool fit = GetParam();
    const localecases::LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const QString path = dir.filePath("printed.pdf");
    QRectF printable; // in points, as the dialog left the printer
    // ScriptedDialogs calls this only when a print answer is queued. The printable rect is taken
    // after the A4 page size is set, so it matches the page the proof lands on.
    dialogs.setUpPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printable = printer.pageRect(QPrinter::Point);
    };
    dialogs.proofPrint = TemplateDialogs::ProofPrint { fit, false };
    QTest::keyClick(frame.get(), Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(prompter.messages().isEmpty()) << prompter.texts().join(' ').toStdString();

    // A landscape sheet is offered on a landscape page.
    const QSizeF box = pdfpages::mediaBox(testfiles::readBytes(path));
    // A4 in landscape is 297 mm, or 841.9 pt, wide and 210 mm, or 595.3 pt, high.
    EXPECT_NEAR(box.width(), 297 / 25.4 * 72, 1);
    EXPECT_NEAR(box.height(), 210 / 25.4 * 72, 1);
    QString error;
    // At 100 dpi a point becomes 100/72 pixels, and a 300 dpi sheet pixel becomes a third of a
    // page pixel.
    const QImage page = pdfpages::rasterise(path, 100, error);
    ASSERT_FALSE(page.isNull()) << error.toStdString();
    const QRect ink = inkBox(page);
    // When fitted, the sheet is scaled into the printable area at its aspect ratio. At true size
    // it is 1844/3 by 1240/3, that is 614.7 x 413.3 page pixels.
    const QRectF expected = fit
        ? QRectF(printable.topLeft() * 100 / 72,
            QSizeF(1844, 1240).scaled(printable.size() * 100 / 72, Qt::KeepAspectRatio))
        : QRectF(QPointF(0, 0), QSizeF(1844 / 3.0, 1240 / 3.0));
    EXPECT_NEAR(ink.width(), expected.width(), 2);
    EXPECT_NEAR(ink.height(), expected.height(), 2);
    // A fitted sheet is centred on the printable area, a true-size sheet on the whole page.
    const QPointF middle = fit ? printable.center() * 100 / 72 : QPointF(page.rect().center());
    EXPECT_NEAR(QRectF(ink).center().x(), middle.x(), 2);
    EXPECT_NEAR(QRectF(ink).center().y(), middle.y(), 2);
    if (!fit) {
        // The photo's corner and the printable area where the sheet has them.
        EXPECT_TRUE(near(page.pixelColor(ink.left() + qRound((photo.left() + 20) / 3.0),
                             ink.top() + qRound((photo.top() + 30) / 3.0)),
            empty, 8));
        // Ten page pixels are 30 sheet pixels, inside the safe area that starts at 20. Three page
        // pixels are 9 sheet pixels, still on bare paper.
        EXPECT_TRUE(
            near(page.pixelColor(ink.left() + 10, ink.top() + 200), SheetPainter::kSafeColor, 8));
        EXPECT_TRUE(
            near(page.pixelColor(ink.left() + 3, ink.top() + 200), SheetPainter::kPaperColor, 8));
    }
    expectTemplateUntouched();
}

// Bool() runs the test once without fitting and once with it.
INSTANTIATE_TEST_SUITE_P(FitToPage, ProofPrintTest, ::testing::Bool());

TEST_F(ProofTest, PrinterThatCannotStartIsNamed)
{
    const QString path = dir.filePath("no such folder/printed.pdf");
    dialogs.setUpPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    };
    // A value-initialised answer still counts as the dialog being accepted, so printing is
    // attempted. The missing folder then makes it fail, and the message names the output path.
    dialogs.proofPrint = TemplateDialogs::ProofPrint {};
    frame->OnFilePrintProof();
    EXPECT_EQ(prompter.texts(), QStringList { S::text(S::ProofPrintFailed).arg(path) });
    expectTemplateUntouched();
}

} // namespace
