#include "cmainframe.h"

#include "cmoselleditorview.h"
#include "cmosellfile.h"
#include "cprinterinfo.h"
#include "frametestutil.h"
#include "localecases.h"
#include "namecheck.h"
#include "randominput.h"
#include "testfiles.h"
#include "testimages.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <utility>

#include <iterator>

using namespace frametest;
using randominput::Stream;

namespace {

// A seed and the locale its stream runs in: numbers typed with a decimal
// point and with a decimal comma.
struct RandomCase
{
    quint64 seed;
    localecases::LocaleCase locale;
};

const RandomCase kCases[] = {
    { 20261213, localecases::kLocales[0] },
    { 7, localecases::kLocales[2] },
};
constexpr int kEvents = 5000;
constexpr int kMaxWindows = 3;

// The fields the operator types into: x, y, w, h of the area bar; head line,
// face size and group of the photo bar; the text bar's text; the cut margin.
constexpr int kTypedFields[] = { 1000, 1001, 1002, 1004, 1041, 1042, 1045, 1048, 1040 };
constexpr int kAreaTypes[] = { CObjectArea::kTypeText, CObjectArea::kTypeImage,
    CObjectArea::kTypeEditableText, CObjectArea::kTypeLogo };
constexpr int kAddPassport = 1053, kAddFreeSize = 1054, kAddText = 1055, kAddLogo = 1056;
constexpr int kOpenImage = 1047, kRotation = 1011, kDeleteArea = 1057;
constexpr int kThumbnailText = 1026, kMarginArrows = 1065;
// Trim marks, file information, auto thumbnail, thumbnail text, portrait, ID photo.
constexpr int kCheckBoxes[] = { 1020, 1019, 1017, 1018, 1043, 1044 };

} // namespace

// Tessmark's main frame driven by a seeded stream of clicks, drags, keys,
// typed fields and commands; every save must give a file that opens again
// to the same sheet.
class RandomInputTest : public FrameTest, public ::testing::WithParamInterface<RandomCase>
{
protected:
    RandomInputTest()
        : locale(GetParam().locale.locale())
        , stream(Stream::seedFromEnvironment(GetParam().seed))
        , randomPrompter(stream)
        , closer(stream)
    {
        usePrompter(randomPrompter);
        env.askSavePath = [this](const QString &proposed) { return saveAsPath(proposed); };
    }

    void SetUp() override
    {
        FrameTest::SetUp();
        openWindow(QStringLiteral("Start"));
        ASSERT_NE(frame->GetActiveView(), nullptr);
        const QString images = dir.filePath(QStringLiteral("images"));
        QDir().mkpath(images);
        const auto image = [&](const QString &name, const QByteArray &bytes) {
            const QString path = images + u'/' + name;
            EXPECT_TRUE(testfiles::writeBytes(path, bytes));
            logoFiles << path;
        };
        using testimages::encode;
        using testimages::picture;
        image(QStringLiteral("brand.jpg"), encode(picture(40, 30), "JPEG"));
        image(QStringLiteral("Löwe 名.bmp"), encode(picture(24, 24), "BMP"));
        image(QStringLiteral("Studio \"Nord\".jpg"), encode(picture(8, 60), "JPEG"));
        image(QStringLiteral("progressive.jpg"), encode(picture(16, 16), "JPEG", true));
        image(QStringLiteral("broken.jpg"), QByteArray("\xff\xd8 not a picture"));
        logoFiles << images + QStringLiteral("/missing.jpg");
    }

    CMosellEditorView *view() const { return frame->GetActiveView(); }
    CMosellEditorDoc *doc() const { return &view()->GetDocument(); }

    // A new template in its own window; each save of it is recorded as the
    // path and the bytes of its sheet, for checkSaved.
    void openWindow(const QString &name)
    {
        CMosellEditorView *opened
            = frame->OpenDocumentWindow(newDocument(name, stream.between(1, 4)));
        CMosellEditorDoc *document = &opened->GetDocument();
        QObject::connect(
            document, &CMosellEditorDoc::updateViews, document, [this, document](int hint) {
                if (hint != CMosellEditorDoc::HintSaved)
                    return;
                const QString path = document->GetPathName();
                saved.append({ path,
                    CMosellFile::toBytes(document->sheet(), CMosellFile::templateName(path)) });
            });
    }

    // Another window: a new template while there is room, else one of the others.
    void switchWindow()
    {
        const QList<CChildFrame *> windows = frame->documentWindows();
        if (windows.size() < kMaxWindows && stream.chance(50)) {
            QString name = stream.name(20);
            openWindow(NameCheck::check(name).isAccepted() ? name : QStringLiteral("Other"));
            return;
        }
        frame->mdiArea()->setActiveSubWindow(stream.pick(windows));
    }

    // Closes the active window when others remain; a changed template asks first.
    void closeWindow()
    {
        if (frame->documentWindows().size() > 1)
            frame->OnFileClose();
    }

    // A name typed into the Save As dialog, placed as the dialog places it.
    QString saveAsPath(const QString &proposed)
    {
        if (stream.chance(10))
            return {};
        // The dialog's name field takes no folder separator.
        const QString name = stream.name(20).remove(u'/');
        QDir pixelFolder = QFileInfo(proposed).dir();
        const QString pixelName = pixelFolder.dirName();
        pixelFolder.cdUp();
        pixelFolder.cdUp();
        return pixelFolder.filePath(name + u'/' + pixelName + u'/' + name + ".ini");
    }

    // A point of the view: inside an area, on or near its edges and corners
    // (the tracker's handles), or anywhere.
    QPoint somePoint()
    {
        view()->viewport()->repaint();
        QList<CRect> rects;
        for (int type : kAreaTypes)
            for (int i = 0; i < doc()->GetAreaCount(type); ++i)
                rects << doc()->GetArea(type, i)->GetTrackerRect();
        const QRect client = view()->viewport()->rect();
        if (rects.isEmpty() || stream.chance(25))
            return { stream.between(-5, client.width() + 5),
                stream.between(-5, client.height() + 5) };
        const CRect r = stream.pick(rects);
        if (stream.chance(50))
            return { stream.between(r.left, r.right), stream.between(r.top, r.bottom) };
        const int x = stream.pick(QList<int> { r.left, (r.left + r.right) / 2, r.right });
        const int y = stream.pick(QList<int> { r.top, (r.top + r.bottom) / 2, r.bottom });
        return { x + stream.between(-6, 6), y + stream.between(-6, 6) };
    }

    void moveWithButton(QPoint point)
    {
        QWidget *target = view()->viewport();
        QMouseEvent move(QEvent::MouseMove, point, target->mapToGlobal(point), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    void click() { QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, somePoint()); }

    void drag()
    {
        QPoint point = somePoint();
        QTest::mousePress(view()->viewport(), Qt::LeftButton, {}, point);
        for (int n = stream.between(1, 4); n > 0; --n) {
            point += QPoint(stream.between(-150, 150), stream.between(-150, 150));
            moveWithButton(point);
        }
        QTest::mouseRelease(view()->viewport(), Qt::LeftButton, {}, point);
    }

    void arrow()
    {
        view()->setFocus();
        const Qt::Key key
            = stream.pick(QList<Qt::Key> { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down });
        QTest::keyClick(view(), key, stream.chance(50) ? Qt::ShiftModifier : Qt::NoModifier);
    }

    void deleteKey()
    {
        view()->setFocus();
        QTest::keyClick(view(), stream.chance(80) ? Qt::Key_Delete : Qt::Key_Escape);
    }

    // Types into an enabled field; the edit ends by a focus change, Return,
    // or later, when the next event takes the focus.
    void type()
    {
        auto *field
            = control<QLineEdit>(kTypedFields[stream.between(0, int(std::size(kTypedFields)) - 1)]);
        if (!field || !field->isEnabled() || field->isReadOnly())
            return;
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        randominput::typeText(field, stream.fieldText().left(120));
        if (stream.chance(40))
            view()->setFocus();
        else if (stream.chance(30))
            QTest::keyClick(field, Qt::Key_Return);
    }

    void clickButton(int id)
    {
        QWidget *button = control(id);
        if (button && button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void addPassport()
    {
        CIdPhotoPassportTemplate size;
        size.SetName(stream.name(12));
        size.SetWidth(stream.between(60, 900));
        size.SetHeight(stream.between(60, 900));
        size.SetHeadline(stream.between(0, 120));
        size.SetFacesize(stream.between(0, 800));
        dialogs.passport = size;
        clickButton(kAddPassport);
        dialogs.passport.reset();
    }

    void freeSize()
    {
        clickButton(kAddFreeSize);
        if (stream.chance(80))
            drag();
    }

    void chooseLogo()
    {
        dialogs.logoFiles = { stream.pick(logoFiles) };
        clickButton(kOpenImage);
        dialogs.logoFiles.clear();
    }

    void rotate()
    {
        auto *list = control<QComboBox>(kRotation);
        if (list->isEnabled())
            list->setCurrentIndex(stream.between(0, list->count() - 1));
    }

    void toggle()
    {
        clickButton(kCheckBoxes[stream.between(0, int(std::size(kCheckBoxes)) - 1)]);
        if (auto *text = control<QPlainTextEdit>(kThumbnailText);
            text->isEnabled() && stream.chance(30)) {
            text->setFocus();
            randominput::typeText(text, stream.name(10));
        }
    }

    void marginStep()
    {
        auto *arrows = control(kMarginArrows);
        const char *name = stream.chance(50) ? "marginUp" : "marginDown";
        auto *button = arrows->findChild<QToolButton *>(QString::fromLatin1(name));
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void zoomOrUnit()
    {
        auto *list = control<QComboBox>(
            stream.chance(50) ? CMainFrame::kZoomListId : CMainFrame::kUnitListId);
        list->setCurrentIndex(stream.between(0, list->count() - 1));
    }

    // The keys, wherever the focus is (a field undoes its own typing), or a
    // few steps undone and redone twice from the menu: each way back and
    // forth writes the same bytes.
    void undoOrRedo()
    {
        if (stream.chance(40)) {
            const auto [key, modifiers]
                = stream.pick(QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> {
                    { Qt::Key_Z, Qt::ControlModifier }, { Qt::Key_Y, Qt::ControlModifier },
                    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier } });
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(
                focus && focus->window() == frame.get() ? focus : frame.get(), key, modifiers);
            return;
        }
        frame->applyPendingEdit();
        const CMosellEditorDoc &document = view()->GetDocument();
        const auto bytes
            = [&document] { return CMosellFile::toBytes(document.sheet(), document.GetTitle()); };
        const int steps = stream.between(1, 5);
        int undone = 0;
        for (; undone < steps && frame->undoAction()->isEnabled(); ++undone)
            frame->undoAction()->trigger();
        const QByteArray back = bytes();
        for (int i = 0; i < undone; ++i)
            frame->redoAction()->trigger();
        const QByteArray forth = bytes();
        for (int i = 0; i < undone; ++i)
            frame->undoAction()->trigger();
        EXPECT_EQ(bytes(), back) << stream.where().toStdString() << ": undone again";
        for (int i = 0; i < undone; ++i)
            frame->redoAction()->trigger();
        EXPECT_EQ(bytes(), forth) << stream.where().toStdString() << ": redone again";
    }

    void save()
    {
        if (stream.chance(80))
            randominput::pressShortcut(frame.get(), Qt::Key_S);
        else
            frame->OnFileSaveAs();
    }

    // Each file saved by the event passes the open's checks, holds the sheet
    // as it was saved and opens to a sheet that writes the same bytes.
    void checkSaved()
    {
        for (const auto &[path, sheetBytes] : std::exchange(saved, {})) {
            const std::string where = stream.where().toStdString() + ": " + path.toStdString();
            const QByteArray bytes = testfiles::readBytes(path);
            CSheet sheet;
            const TemplateFault fault
                = CMosellFile().openBytes(bytes, path, sheet, { env.printer, &config });
            ASSERT_FALSE(fault.isFault()) << where << ": " << fault.text().toStdString();
            EXPECT_NE(env.printer->FindPaperById(sheet.ribbon()), nullptr) << where;
            EXPECT_EQ(sheetBytes, bytes) << where << ": the file differs from the sheet";
            CMosellEditorDoc reopened(env);
            ASSERT_TRUE(reopened.OnOpenDocument(path)) << where;
            EXPECT_EQ(
                CMosellFile::toBytes(reopened.sheet(), CMosellFile::templateName(path)), bytes)
                << where << ": the reopened sheet differs";
            ++saves;
        }
    }

    // Every area of every template stays on the paper, whatever the input.
    void checkAreas()
    {
        for (CChildFrame *window : frame->documentWindows()) {
            const CMosellEditorDoc &document = window->document();
            const QSize paper = document.GetPaperSize();
            for (int type : kAreaTypes) {
                for (int i = 0; i < document.GetAreaCount(type); ++i) {
                    const CRect r = document.GetArea(type, i)->GetPaperRect();
                    ASSERT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= paper.width()
                        && r.bottom <= paper.height() && r.left < r.right && r.top < r.bottom)
                        << stream.where().toStdString() << ": " << document.GetTitle().toStdString()
                        << ", area " << type << '/' << i << " at (" << r.left << ", " << r.top
                        << ", " << r.right << ", " << r.bottom << ')';
                }
            }
        }
    }

    localecases::LocaleScope locale;
    Stream stream;
    randominput::RandomPrompter randomPrompter;
    randominput::ModalCloser closer;
    QList<std::pair<QString, QByteArray>> saved; // path and sheet bytes of each save
    QStringList logoFiles;
    int saves = 0;
};

TEST_P(RandomInputTest, EverySaveReopensToTheSameSheet)
{
    const QList<Stream::Kind> kinds {
        { "click", 20, [this] { click(); } },
        { "drag", 14, [this] { drag(); } },
        { "arrow", 10, [this] { arrow(); } },
        { "delete", 3, [this] { deleteKey(); } },
        { "type", 16, [this] { type(); } },
        { "add passport photo", 3, [this] { addPassport(); } },
        { "add free-size photo", 3, [this] { freeSize(); } },
        { "add text", 3, [this] { clickButton(kAddText); } },
        { "add logo", 3, [this] { clickButton(kAddLogo); } },
        { "logo file", 3, [this] { chooseLogo(); } },
        { "delete area", 2, [this] { clickButton(kDeleteArea); } },
        { "rotate", 3, [this] { rotate(); } },
        { "toggle", 4, [this] { toggle(); } },
        { "margin arrows", 2, [this] { marginStep(); } },
        { "zoom or unit", 4, [this] { zoomOrUnit(); } },
        { "save", 7, [this] { save(); } },
        { "undo or redo", 6, [this] { undoOrRedo(); } },
        { "switch window", 2, [this] { switchWindow(); } },
        { "close window", 1, [this] { closeWindow(); } },
    };
    stream.run(Stream::eventCountFromEnvironment(kEvents), kinds, [this] {
        checkSaved();
        checkAreas();
        // Some window stays active for the next event's clicks and keys.
        ASSERT_NE(frame->GetActiveView(), nullptr) << stream.where().toStdString();
    });
    // The stream saved often enough to prove something.
    EXPECT_GT(saves, 10) << "seed " << stream.seed();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest, ::testing::ValuesIn(kCases),
    [](const auto &info) { return std::string(info.param.locale.name); });
