#pragma once

#include "cidphotoconfiginfo.h"
#include "cmoselleditordoc.h"
#include "cmoselleditorview.h"
#include "cnewsheetinfo.h"
#include "cprinterinfo.h"
#include "recordingframe.h"
#include "scriptedprompter.h"

#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline std::ostream &operator<<(std::ostream &out, const CRect &r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

inline std::ostream &operator<<(std::ostream &out, const QColor &c)
{
    return out << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace viewtest {

inline const QString kPrinter = QStringLiteral("Varnholt Lumo 40");
// "4x6" of the sample configuration: 1844 x 1240 pixels at 300 dpi, safe
// rectangle (20, 20, 1824, 1220), file-information boxes at the bottom.
constexpr int kPaper4x6 = 1;
constexpr int kPaperWidth = 1844;
constexpr int kPaperHeight = 1240;
inline const CRect kSafe { 20, 20, 1824, 1220 };
inline const CRect kStudioNameBox { 40, 1160, 640, 1210 };
inline const QColor kEmptyPhoto { CMosellEditorDoc::kEmptyPhotoRed,
    CMosellEditorDoc::kEmptyPhotoGreen, CMosellEditorDoc::kEmptyPhotoBlue };

} // namespace viewtest

// A document on the sample configuration and a view of it, shown offscreen
// without scroll bars or frame so that the client size is the widget size.
class EditorViewTest : public ::testing::Test
{
protected:
    EditorViewTest()
    {
        config.SetPrinterName(viewtest::kPrinter);
        config.Load(QStringLiteral(SUITE_SAMPLE_CONFIG));
        env.printer = config.FindPrinter(viewtest::kPrinter);
        env.idPhotoConfig = &config;
        env.idPhotoFolder = dir.filePath("IDPhoto");
        env.saveRoot = dir.path();
        env.prompter = &prompter;
        doc = std::make_unique<CMosellEditorDoc>(env);
    }

    void SetUp() override { ASSERT_NE(env.printer, nullptr); }

    // An empty 4x6 sheet with its file-information boxes.
    void newSheet(double scale, int cutMargin = 0)
    {
        CNewSheetInfo info;
        info.SetPaperIndex(viewtest::kPaper4x6);
        info.SetName(QStringLiteral("View"));
        info.SetCutMargin(cutMargin);
        ASSERT_TRUE(doc->OnNewDocument(info));
        doc->SetScale(scale);
    }

    void showView(QSize client)
    {
        view = std::make_unique<CMosellEditorView>(*doc, frame, prompter);
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->resize(client);
        view->show();
        ASSERT_EQ(view->viewport()->size(), client);
    }

    // A photo with that outer paper rectangle, made the head of the photos.
    CImageArea *addPhoto(const CRect &paper)
    {
        CImageArea *photo = doc->AddPhotoArea({ 0, 0, 8, 8 });
        if (photo)
            doc->SetCurrentPaperRect(CObjectArea::kTypeImage, paper);
        return photo;
    }

    CLogoArea *addLogo(const CRect &paper)
    {
        CLogoArea *logo = doc->AddLogoArea({ 0, 0, 8, 8 });
        if (logo)
            doc->SetCurrentPaperRect(CObjectArea::kTypeLogo, paper);
        return logo;
    }

    // The view pixel of a paper pixel as the view places the sheet now.
    QPoint toView(int x, int y)
    {
        view->renderClient();
        const double s = doc->GetScale();
        return doc->GetOrigin() + QPoint(int(x * s), int(y * s));
    }

    QColor pixel(const QImage &image, QPoint at) { return image.pixelColor(at); }

    QWidget *viewport() { return view->viewport(); }

    CIdPhotoConfigInfo config;
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    CMosellEditorDoc::Environment env;
    RecordingFrame frame;
    std::unique_ptr<CMosellEditorDoc> doc;
    std::unique_ptr<CMosellEditorView> view; // destroyed before the document
};
