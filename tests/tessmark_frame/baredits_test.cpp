/*
 * Tests how the main frame's bars edit the active template: typed fields, lists, check boxes and
 * buttons for the selected area, the photo guides, the cut margin, thumbnails and logos.
 * BarEditTest opens a two-photo template, shows pixels and selects the first photo, then drives
 * the bars as the operator would. A typed value is applied when the focus leaves the field, to the
 * template it was typed for. A refused value brings back the previous text with a warning through
 * the prompter. Fake dialogs answer file choices and passport sizes, and parameterised suites
 * cover locales, refused values and logo files.
 */
#include "cmainframe.h"

#include "cchildframe.h"
#include "cimagearea.h"
#include "clogoarea.h"
#include "cmeasureinfo.h"
#include "cmoselleditorview.h"
#include "frametestutil.h"
#include "localecases.h"
#include "tessmarkstrings.h"
#include "testfiles.h"
#include "testimages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWheelEvent>

#include <utility>

using namespace frametest;
using testfiles::writeBytes;
using testimages::encode;
using testimages::picture;

namespace {

// Ids of the bars' widgets, looked up with control(); each constant is named for the field the
// tests reach with it.
constexpr int kX = 1000, kY = 1001, kW = 1002, kH = 1004;
constexpr int kRotate = 1011, kDelete = 1057;
constexpr int kHeadLine = 1041, kFaceSize = 1042, kGroup = 1045;
constexpr int kPortrait = 1043, kIdPhoto = 1044, kAddPassport = 1053, kAddFreeSize = 1054;
constexpr int kText = 1048, kMargin = 1040, kTrimMark = 1020, kFileInfo = 1019;
constexpr int kAddThumbnailText = 1018, kThumbnailText = 1026, kOpenImage = 1047;

QString message(TessmarkStrings::Id id)
{
    return TessmarkStrings::text(id);
}

// The index-th image area. The cast relies on areas of kTypeImage being CImageArea.
CImageArea *photo(CMosellEditorDoc &doc, int index)
{
    return static_cast<CImageArea *>(doc.GetArea(CObjectArea::kTypeImage, index));
}

// A JPEG whose luminance is sampled 4 x 2, which the printer does not take.
QByteArray jpegLuminance4x2()
{
    QByteArray bytes = encode(picture(16, 16), "JPEG");
    // 0xFFC0 opens the baseline frame header, and adding 2 steps past the marker. frame + 9 then
    // falls on the first component's sampling byte, after length, precision, height, width,
    // component count and component id. 0x42 writes horizontal 4, vertical 2 there.
    const int frame = int(bytes.indexOf(QByteArray::fromHex("ffc0"))) + 2;
    bytes[frame + 9] = char(0x42);
    return bytes;
}

} // namespace

// The frame with one template of two ID photos (group "A", cut margin 8
// pixels) whose first photo is selected, lengths shown in pixels.
class BarEditTest : public FrameTest
{
protected:
    BarEditTest()
    {
        // Save As paths come from saveAsTarget, so a test sets it before triggering OnFileSaveAs.
        env.askSavePath = [this](const QString &) { return saveAsTarget; };
    }

    void SetUp() override
    {
        FrameTest::SetUp();
        view = open("Passport");
        doc = &view->GetDocument();
        // In pixels, every typed and shown length is a whole pixel count.
        frame->SetUnit(CMeasureInfo::Pixel);
        // Selecting last also clears the modified flag, so each test starts from an unchanged
        // template.
        selectPhoto(*view);
    }

    // Selects the first photo; the template counts as unchanged from then on.
    void selectPhoto(CMosellEditorView &v)
    {
        clickOn(v, v.GetDocument().GetArea(CObjectArea::kTypeImage, 0));
        v.GetDocument().SetModifiedFlag(false);
    }

    // Selects the area by a click in the middle of it, as the operator does.
    void clickOn(CMosellEditorView &v, const CObjectArea *area)
    {
        v.viewport()->repaint();
        const CRect r = area->GetTrackerRect();
        QTest::mouseClick(v.viewport(), Qt::LeftButton, {},
            QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        // Stops the test if the centre click selected anything other than the area.
        ASSERT_EQ(v.GetSelectedArea(), area);
    }

    // Replaces the field's text by typing, with the focus in the field.
    void type(int id, const QString &text)
    {
        auto *field = control<QLineEdit>(id);
        ASSERT_TRUE(field->isEnabled()) << "control " << id;
        field->setFocus();
        field->selectAll();
        // selectAll then Backspace empties the field by a key. keyClicks then types each character
        // through the field's key filter, unlike setText.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Types the text, then the focus goes to the view.
    void enter(int id, const QString &text)
    {
        type(id, text);
        // Taking the focus away ends the edit, which is when the frame applies the typed text.
        view->setFocus();
    }

    QString fieldText(int id) { return control<QLineEdit>(id)->text(); }

    CMosellEditorView *view = nullptr;
    CMosellEditorDoc *doc = nullptr;
    QString saveAsTarget; // the Save As dialog's answer; empty is a cancel
};

// --- Area bar ------------------------------------------------------------

TEST_F(BarEditTest, XOfZeroPutsThePhotosOuterRectangleAtTheEdge)
{
    const CRect before = photo(*doc, 0)->GetPaperRect();
    enter(kX, "0");

    EXPECT_EQ(photo(*doc, 0)->GetPaperRect().left, 0);
    // The outer rectangle includes the cut margin of 8, so an outer left of 0 puts the viewport at
    // 8. The X field shows the viewport's left.
    EXPECT_EQ(photo(*doc, 0)->GetViewport().left, 8);
    EXPECT_EQ(photo(*doc, 0)->GetPaperRect().Width(), before.Width());
    EXPECT_EQ(fieldText(kX), "8");
    EXPECT_EQ(control<QLabel>(1049)->text(), "0");
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(BarEditTest, XOrYPastTheFarEdgeIsMovedBackInside)
{
    enter(kX, "5000");
    enter(kY, "5000");

    const CRect outer = photo(*doc, 0)->GetPaperRect();
    // The outer rectangle is moved back until it ends at the paper's 1844 x 1240 pixel edges.
    EXPECT_EQ(outer.right, 1844);
    EXPECT_EQ(outer.bottom, 1240);
    // The field shows the viewport's left: the outer left, 1844 minus the outer width, plus the
    // margin of 8.
    EXPECT_EQ(fieldText(kX), QString::number(1844 - outer.Width() + 8));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(BarEditTest, NewWidthGoesToTheWholeGroupAndRefitsTheGuides)
{
    // 200 pixels tall leaves no room for a head line of 60 and a face of 354.
    enter(kH, "200");

    // Each photo of the group gets the height, and the head line and face size shrink until their
    // sum fits in it.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(photo(*doc, i)->GetViewport().Height(), 200) << i;
        EXPECT_LE(photo(*doc, i)->GetHeadLine() + photo(*doc, i)->GetFaceSize(), 200) << i;
    }
    EXPECT_EQ(photo(*doc, 1)->GetFaceSize(), photo(*doc, 0)->GetFaceSize());
    EXPECT_EQ(fieldText(kHeadLine), QString::number(photo(*doc, 0)->GetHeadLine()));
    EXPECT_EQ(fieldText(kFaceSize), QString::number(photo(*doc, 0)->GetFaceSize()));
    EXPECT_EQ(fieldText(kH), "200");
}

TEST_F(BarEditTest, UnchangedFieldAppliesNothingAndEmptyFieldIsRefilled)
{
    // Entering and leaving the field without typing must not mark the template modified.
    control<QLineEdit>(kW)->setFocus();
    view->setFocus();
    EXPECT_FALSE(doc->IsModified());

    // An emptied field is refilled with this same text and leaves the template unmodified.
    const QString width = fieldText(kW);
    enter(kW, "");
    EXPECT_EQ(fieldText(kW), width);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// One refused value: the unit it is typed in, the field, the text, and whether a logo is selected
// instead of the photo.
struct RefusedCase
{
    const char *name;
    int unit;
    int field;
    const char *text;
    bool logo = false; // a logo area instead of the photo
};

class RefusedAreaTest : public BarEditTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedAreaTest, LeavesTheAreaAndRefillsTheField)
{
    // AddLogo selects the new logo, so the selected area read below is the logo.
    if (GetParam().logo)
        view->AddLogo();
    frame->SetUnit(GetParam().unit);
    CObjectArea *area = view->GetSelectedArea();
    const CRect before = area->GetPaperRect();
    // The text shown before typing, which the refusal must bring back.
    const QString shown = fieldText(GetParam().field);

    enter(GetParam().field, GetParam().text);

    EXPECT_EQ(area->GetPaperRect(), before);
    EXPECT_EQ(fieldText(GetParam().field), shown);
    EXPECT_EQ(prompter.texts(), QStringList { message(TessmarkStrings::InvalidParameters) });
    EXPECT_EQ(prompter.messages().first().icon, Prompter::Icon::Warning);
}

// Against the 1844 x 1240 pixel paper, 2000 and 1300 pixels are too large. 0 pixels and 0.00 inch
// leave no outer rectangle. 150 mm, about 1772 pixels, is under the paper's width yet still
// refused. A logo 4 pixels tall does not exceed 4.
INSTANTIATE_TEST_SUITE_P(Rows, RefusedAreaTest,
    ::testing::Values(RefusedCase { "WiderThanThePaper", CMeasureInfo::Pixel, kW, "2000" },
        RefusedCase { "TallerThanThePaper", CMeasureInfo::Pixel, kH, "1300" },
        // The outer rectangle must exceed twice the margin and 4 pixels.
        RefusedCase { "NoWidth", CMeasureInfo::Pixel, kW, "0" },
        RefusedCase { "ZeroInches", CMeasureInfo::Inch, kW, "0.00" },
        RefusedCase { "WiderThanTheRestOfThePaper", CMeasureInfo::Millimetre, kW, "150" },
        RefusedCase { "TinyLogo", CMeasureInfo::Pixel, kH, "4", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BarEditTest, RotationTurnsTheGroup)
{
    const CRect before = photo(*doc, 0)->GetViewport();
    // Index 1 of the rotation list turns both photos of the group, swapping width and height.
    control<QComboBox>(kRotate)->setCurrentIndex(1);

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(photo(*doc, i)->GetRotation(), 1) << i;
        EXPECT_EQ(photo(*doc, i)->GetViewport().Width(), before.Height()) << i;
    }
    EXPECT_EQ(fieldText(kW), QString::number(before.Height()));
}

TEST_F(BarEditTest, DeleteAreaRemovesTheSelection)
{
    QTest::mouseClick(control<QPushButton>(kDelete), Qt::LeftButton);

    EXPECT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 1);
    EXPECT_FALSE(control(kDelete)->isEnabled());
    EXPECT_TRUE(control(kAddPassport)->isEnabled());
}

// --- Which template an edit reaches ----------------------------------------

TEST_F(BarEditTest, EditGoesToTheTemplateItWasTypedForWhenAnotherBecomesActive)
{
    // A second template, its first photo selected and its modified flag cleared.
    CMosellEditorView *other = open("Other");
    selectPhoto(*other);
    const CRect otherBefore = photo(other->GetDocument(), 0)->GetPaperRect();
    // The first template's child frame, made active again so X is typed for it.
    auto *first = qobject_cast<CChildFrame *>(view->parentWidget());
    frame->mdiArea()->setActiveSubWindow(first);
    ASSERT_EQ(frame->GetActiveView(), view);

    type(kX, "100");
    // Switching windows before the focus leaves the field must not redirect the edit. It goes to
    // the template it was typed for once the field is left.
    frame->mdiArea()->setActiveSubWindow(qobject_cast<CChildFrame *>(other->parentWidget()));
    ASSERT_EQ(frame->GetActiveView(), other);
    other->setFocus();

    EXPECT_EQ(photo(*doc, 0)->GetViewport().left, 100);
    EXPECT_EQ(photo(other->GetDocument(), 0)->GetPaperRect(), otherBefore);
    // The bars show the template now active.
    EXPECT_EQ(fieldText(kX), QString::number(photo(other->GetDocument(), 0)->GetViewport().left));
    EXPECT_FALSE(other->GetDocument().IsModified());
}

TEST_F(BarEditTest, EditTypedForAClosingWindowIsAppliedBeforeItAsks)
{
    type(kX, "100");
    // The save question comes after the edit reached the template.
    prompter.queueAnswer(Prompter::Answer::Cancel);
    // OnFileClose first applies the pending edit to the template, then asks Yes/No/Cancel about
    // saving; Cancel keeps the window.
    frame->OnFileClose();

    EXPECT_EQ(photo(*doc, 0)->GetViewport().left, 100);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_EQ(prompter.messages().first().kind, Prompter::Kind::YesNoCancel);
}

TEST_F(BarEditTest, EditTypedForAWindowThatIsGoneReachesNoOtherTemplate)
{
    CMosellEditorView *other = open("Other");
    selectPhoto(*other);
    auto *first = qobject_cast<CChildFrame *>(view->parentWidget());
    frame->mdiArea()->setActiveSubWindow(first);
    type(kX, "100");
    // Gone without a close (and its question).
    doc->SetModifiedFlag(false);
    // Clearing the flag lets the child frame be deleted without a save question. processEvents
    // lets the frame see that the other window is now active.
    delete first;
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->GetActiveView(), other);
    const CRect otherBefore = photo(other->GetDocument(), 0)->GetPaperRect();

    // Focusing the field and leaving it again would end the pending edit, which must not reach the
    // other template.
    control<QLineEdit>(kX)->setFocus();
    other->setFocus();

    EXPECT_EQ(photo(other->GetDocument(), 0)->GetPaperRect(), otherBefore);
    EXPECT_FALSE(other->GetDocument().IsModified());
}

TEST_F(BarEditTest, SaveKeyAppliesTheFieldItLeavesTheFocusIn)
{
    type(kX, "100");
    // Ctrl+S pressed in the field applies the edit first and then saves. The saved file holds the
    // new X and the template is no longer modified.
    QTest::keyClick(control<QLineEdit>(kX), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(photo(*doc, 0)->GetViewport().left, 100);
    EXPECT_FALSE(doc->IsModified()) << prompter.texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(doc->GetPathName()));
}

class WheelTest : public BarEditTest, public ::testing::WithParamInterface<int>
{
};

// The wheel turns a list without taking the focus from the field being typed in.
TEST_P(WheelTest, OverAListAppliesTheFieldAsTyped)
{
    type(kH, "200");
    auto *list = control<QComboBox>(GetParam());
    const int before = list->currentIndex();
    const QPoint middle = list->rect().center();
    // One notch to a neighbouring entry: pixels to inches, or 25% to 50%.
    const QPoint notch(0, before == 0 ? -120 : 120);
    QWheelEvent wheel(middle, list->mapToGlobal(middle), QPoint(), notch, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent straight to the list, the wheel never moves the focus, yet the typed height is still
    // applied.
    QApplication::sendEvent(list, &wheel);

    ASSERT_NE(list->currentIndex(), before);
    EXPECT_EQ(photo(*doc, 0)->GetViewport().Height(), 200);
    EXPECT_TRUE(doc->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Lists, WheelTest,
    ::testing::Values(CMainFrame::kUnitListId, CMainFrame::kZoomListId), [](const auto &info) {
        return std::string(info.param == CMainFrame::kUnitListId ? "Unit" : "Zoom");
    });

TEST_F(BarEditTest, ContextMenuOfTheFieldDoesNotEndTheEdit)
{
    type(kX, "1");
    // A focus loss with PopupFocusReason, as when the field's context menu opens, leaves the edit
    // pending. The later keys then extend 1 to 100.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(control(kX), &toMenu);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(frame->hasPendingEdit());

    QTest::keyClicks(control(kX), "00");
    view->setFocus();
    EXPECT_EQ(photo(*doc, 0)->GetViewport().left, 100);
}

TEST_F(BarEditTest, NothingIsAppliedWhileTheFrameFillsTheFields)
{
    // The frame writing into the fields (a new selection) is no edit.
    selectPhoto(*view);
    // Setting the rotation list and calling ShowSelection write into the bar widgets from the
    // frame's side. That must leave the template unmodified and no edit pending.
    control<QComboBox>(kRotate)->setCurrentIndex(0);
    frame->ShowSelection(photo(*doc, 0));
    view->setFocus();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(frame->hasPendingEdit());
}

// --- Photo bar -----------------------------------------------------------

struct GuideCase
{
    const char *name;
    int field;
    // The typed value as a difference to the outer height.
    int offset;
    // Expected head line and face size, -1 for "the outer height".
    int headLine;
    int faceSize;
};

class GuideTest : public BarEditTest, public ::testing::WithParamInterface<GuideCase>
{
};

TEST_P(GuideTest, GuidesShareTheOuterHeightAndTheGroupFollows)
{
    // e is the outer height. resolve turns -1 into e and -21 into e - 20, because v < 0 maps to e
    // + v + 1.
    const int e = photo(*doc, 0)->GetPaperRect().Height();
    const auto resolve = [e](int v) { return v < 0 ? e + v + 1 : v; };
    enter(GetParam().field, QString::number(e + GetParam().offset));

    const int head = resolve(GetParam().headLine);
    const int face = resolve(GetParam().faceSize);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(photo(*doc, i)->GetHeadLine(), head) << i;
        EXPECT_EQ(photo(*doc, i)->GetFaceSize(), face) << i;
    }
    EXPECT_EQ(fieldText(kHeadLine), QString::number(head));
    EXPECT_EQ(fieldText(kFaceSize), QString::number(face));
}

INSTANTIATE_TEST_SUITE_P(Rows, GuideTest,
    ::testing::Values(
        // Face size 354 and head line 60 at first.
        GuideCase { "FaceAboveTheHeightBecomesIt", kFaceSize, 100, 0, -1 },
        GuideCase { "FaceLeavesTheHeadLineWhatRemains", kFaceSize, -20, 20, -21 },
        GuideCase { "HeadLineAboveTheHeightBecomesIt", kHeadLine, 10, -1, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BarEditTest, HeadLineThatFitsChangesOnlyItself)
{
    // 100 + 354 fits the outer height, so the face size stays, and the other photo of the group
    // takes the same head line.
    enter(kHeadLine, "100");
    EXPECT_EQ(photo(*doc, 0)->GetHeadLine(), 100);
    EXPECT_EQ(photo(*doc, 0)->GetFaceSize(), 354);
    EXPECT_EQ(photo(*doc, 1)->GetHeadLine(), 100);
}

TEST_F(BarEditTest, PortraitAndIdPhotoGoToTheGroup)
{
    // Portrait disables the head line and blanks the face size. ID photo brings both back, with
    // the face size 354 kept.
    QTest::mouseClick(control<QRadioButton>(kPortrait), Qt::LeftButton);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(photo(*doc, i)->GetPhotoType(), CImageArea::kPortrait) << i;
    EXPECT_FALSE(control(kHeadLine)->isEnabled());
    EXPECT_EQ(fieldText(kFaceSize), "");

    QTest::mouseClick(control<QRadioButton>(kIdPhoto), Qt::LeftButton);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(photo(*doc, i)->GetPhotoType(), CImageArea::kIdPhoto) << i;
    EXPECT_TRUE(control(kHeadLine)->isEnabled());
    EXPECT_EQ(fieldText(kFaceSize), "354");
}

TEST_F(BarEditTest, GroupJoinsThePhotoToAnotherGroup)
{
    // The second photo leaves the group with another size, then the first joins it.
    auto *second = photo(*doc, 1);
    clickOn(*view, second);
    enter(kGroup, "B");
    enter(kW, "300");
    ASSERT_EQ(second->GetCaption(), "B");
    // After the second photo's change of group, index 1 holds the other photo, which the ASSERT_NE
    // checks.
    auto *first = photo(*doc, 1);
    ASSERT_NE(first, second);
    ASSERT_NE(first->GetViewport().Width(), 300);

    clickOn(*view, first);
    // Joining group B gives the first photo the width B already has, 300.
    enter(kGroup, "B");
    EXPECT_EQ(first->GetCaption(), "B");
    EXPECT_EQ(first->GetViewport().Width(), 300);
    EXPECT_EQ(fieldText(kW), "300");
}

struct CaptionCase
{
    const char *name;
    const char *typed;
    const char *expected; // null: the caption stays
};

class CaptionTest : public BarEditTest, public ::testing::WithParamInterface<CaptionCase>
{
};

TEST_P(CaptionTest, TextDropsOuterBlanksAndAnEmptyOneRestoresTheCaption)
{
    view->AddText();
    CObjectArea *text = view->GetSelectedArea();
    doc->SetModifiedFlag(false);
    enter(kText, GetParam().typed);

    // A null expected means the field falls back to the new text area's default caption and the
    // template stays unmodified.
    const QString expected
        = GetParam().expected ? GetParam().expected : CMosellEditorDoc::kNewTextCaption;
    EXPECT_EQ(text->GetCaption(), expected);
    EXPECT_EQ(fieldText(kText), expected);
    EXPECT_EQ(doc->IsModified(), GetParam().expected != nullptr);
}

// Outer blanks are trimmed, and a matching pair of quotes or apostrophes around the text is
// dropped. What is left empty restores the caption, and a quote without its partner stays.
INSTANTIATE_TEST_SUITE_P(Rows, CaptionTest,
    ::testing::Values(CaptionCase { "Typed", "Studio 7", "Studio 7" },
        CaptionCase { "OuterBlanks", "  Studio 7 ", "Studio 7" },
        CaptionCase { "Empty", "", nullptr }, CaptionCase { "Blanks", "   ", nullptr },
        CaptionCase { "PairOfQuotes", "\"\"", nullptr },
        CaptionCase { "BlanksAroundQuotes", " \"\" ", nullptr },
        CaptionCase { "PairOfApostrophes", "''", nullptr },
        CaptionCase { "QuotedText", "'Studio 7'", "Studio 7" },
        CaptionCase { "OneSidedQuote", "'Studio 7", "'Studio 7" }),
    [](const auto &info) { return std::string(info.param.name); });

// The group field's key filter takes letters and digits; pasted text is kept
// as the template file will give it back.
TEST_F(BarEditTest, PastedGroupIsKeptAsTheFileWillGiveItBack)
{
    auto *field = control<QLineEdit>(kGroup);
    // Each paste runs against the state left by the previous one: '' strips to nothing and keeps
    // B, and the blanks around C are trimmed.
    for (const auto &[pasted, expected] :
        { std::pair { "'B'", "B" }, std::pair { "''", "B" }, std::pair { " C ", "C" } }) {
        field->setFocus();
        field->selectAll();
        field->insert(pasted);
        view->setFocus();
        EXPECT_EQ(photo(*doc, 0)->GetCaption(), expected) << pasted;
        EXPECT_EQ(fieldText(kGroup), expected) << pasted;
    }
}

TEST_F(BarEditTest, EmptyGroupRestoresTheCaption)
{
    enter(kGroup, "");
    EXPECT_EQ(photo(*doc, 0)->GetCaption(), "A");
    EXPECT_EQ(fieldText(kGroup), "A");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(BarEditTest, FileInformationLeavesTheTextFieldOff)
{
    view->AddText();
    // With file information on, the text area is off for editing and the editable text area keeps
    // its default caption.
    control<QCheckBox>(kFileInfo)->click();
    ASSERT_TRUE(doc->GetFileInfo());
    clickOn(*view, doc->GetArea(CObjectArea::kTypeText, 0));

    EXPECT_FALSE(control(kText)->isEnabled());
    EXPECT_EQ(fieldText(kText), "");
    EXPECT_EQ(doc->GetArea(CObjectArea::kTypeEditableText, 0)->GetCaption(),
        CMosellEditorDoc::kNewTextCaption);
}

TEST_F(BarEditTest, AddPassportPhotoAddsTheChosenSizeAndEndsFreeSizeMode)
{
    CIdPhotoPassportTemplate size;
    size.SetWidth(400);
    size.SetHeight(500);
    size.SetHeadline(40);
    size.SetFacesize(300);
    // The fake dialogs answer the passport-size request with this 400 x 500 size.
    dialogs.passport = size;
    // The selection is cleared before free-size mode is switched on, so the button press below
    // starts from free-size mode with nothing selected.
    frame->ShowSelection(nullptr);
    control<QPushButton>(kAddFreeSize)->click();
    ASSERT_TRUE(frame->IsFreeSizeMode());

    control<QPushButton>(kAddPassport)->click();

    EXPECT_FALSE(frame->IsFreeSizeMode());
    ASSERT_EQ(doc->GetAreaCount(CObjectArea::kTypeImage), 3);
    EXPECT_EQ(photo(*doc, 0)->GetViewport().Width(), 400);
    EXPECT_EQ(photo(*doc, 0)->GetFaceSize(), 300);
    // The new photo becomes image area 0 of three and is selected.
    EXPECT_EQ(view->GetSelectedArea(), photo(*doc, 0));
}

// --- Template and thumbnail bars -------------------------------------------

TEST_F(BarEditTest, CutMarginAboveTheLimitIsRefused)
{
    // 2.5 mm exceeds the limit. The margin stays 8 pixels and the field returns to 0.7, since 8
    // pixels at 300 dpi are 0.68 mm.
    enter(kMargin, "2.5");
    EXPECT_EQ(doc->GetCutMargin(), 8);
    EXPECT_EQ(fieldText(kMargin), "0.7");
    EXPECT_EQ(prompter.texts(), QStringList { message(TessmarkStrings::InvalidParameters) });
}

TEST_F(BarEditTest, NewCutMarginRefitsEveryPhoto)
{
    // The first photo's outer rectangle at the paper's left edge.
    enter(kX, "0");
    const CRect viewport = photo(*doc, 1)->GetViewport();
    enter(kMargin, "2");

    // The margin text goes through the same conversion the field uses, so the test need not know
    // its rounding.
    const int margin = CMeasureInfo::MarginTextToPixel("2", 300, true);
    EXPECT_EQ(doc->GetCutMargin(), margin);
    for (int i = 0; i < 2; ++i) {
        const CImageArea *p = photo(*doc, i);
        EXPECT_EQ(p->GetBoundary(), margin) << i;
        EXPECT_GE(p->GetPaperRect().left, 0) << i;
        EXPECT_EQ(p->GetPaperRect().Width(), p->GetViewport().Width() + 2 * margin) << i;
    }
    // Moved right to keep the outer rectangle on the paper; the other one stays.
    EXPECT_EQ(photo(*doc, 0)->GetViewport().left, margin);
    EXPECT_EQ(photo(*doc, 1)->GetViewport(), viewport);
    EXPECT_EQ(fieldText(kMargin), CMeasureInfo::PixelToMarginText(margin, 300));
    EXPECT_EQ(control<QLabel>(1049)->text(), "0");
}

TEST_F(BarEditTest, MarginArrowsStepHalfMillimetresUpToTwo)
{
    auto *up = frame->findChild<QToolButton *>("marginUp");
    auto *down = frame->findChild<QToolButton *>("marginDown");
    ASSERT_TRUE(up && down);

    up->click(); // 0.7 + 0.5
    EXPECT_EQ(doc->GetCutMargin(), CMeasureInfo::MarginTextToPixel("1.2", 300, true));
    // Three more steps pass two millimetres, so the margin stops at GetMaxCutMargin and no warning
    // is given.
    for (int i = 0; i < 3; ++i)
        up->click();
    EXPECT_EQ(doc->GetCutMargin(), CMeasureInfo::GetMaxCutMargin(300));
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Six half-millimetre steps down from the maximum reach zero, shown as 0.0.
    for (int i = 0; i < 6; ++i)
        down->click();
    EXPECT_EQ(doc->GetCutMargin(), 0);
    EXPECT_EQ(fieldText(kMargin), "0.0");
}

// --- Decimal numbers in every locale ------------------------------------

// The bars built under one of the test locales (the edits take the locale's
// separator when they are made).
class LocaleBarEditTest : public BarEditTest,
                          public ::testing::WithParamInterface<localecases::LocaleCase>
{
protected:
    QString shown(const char *text) const { return localecases::shown(GetParam(), text); }

    // The member is built in the fixture's constructor, so the locale is in force before SetUp
    // builds the bars.
    localecases::LocaleScope scope { GetParam().locale() };
};

// Each decimal field takes "." and "," alike, and shows its value with the
// locale's separator. Before each typing the field is set to another value,
// so every typed text must itself have moved the photo.
TEST_P(LocaleBarEditTest, DecimalFieldsTakeBothSeparatorsAndShowTheLocales)
{
    CImageArea *first = photo(*doc, 0);
    for (const char *point : { ".", "," }) {
        SCOPED_TRACE(point);
        // Joins whole and fraction with the separator under test, giving 41.5 or 41,5.
        const auto typed = [point](const char *whole, const char *fraction) {
            return QString::fromLatin1(whole) + QLatin1String(point) + QLatin1String(fraction);
        };

        frame->SetUnit(CMeasureInfo::Millimetre);
        enter(kX, "10");
        // 10 mm at 300 dpi is 118.1 pixels, so 118.
        ASSERT_EQ(first->GetViewport().left, 118);
        enter(kX, typed("41", "5"));
        EXPECT_EQ(first->GetViewport().left, 490); // 41.5 mm at 300 dpi
        EXPECT_EQ(fieldText(kX), "41"); // millimetres are shown whole

        frame->SetUnit(CMeasureInfo::Inch);
        // 490 pixels are 1.633 inch, shown with two decimals.
        EXPECT_EQ(fieldText(kX), shown("1.63"));
        enter(kX, typed("1", "5"));
        EXPECT_EQ(first->GetViewport().left, 450);
        EXPECT_EQ(fieldText(kX), shown("1.50"));
        enter(kHeadLine, "1");
        enter(kHeadLine, typed("0", "25"));
        EXPECT_EQ(first->GetHeadLine(), 75);
        EXPECT_EQ(fieldText(kHeadLine), shown("0.25"));

        enter(kMargin, "0");
        enter(kMargin, typed("1", "5"));
        EXPECT_EQ(doc->GetCutMargin(), 20); // 18 pixels raised to the 4-pixel step
        // 20 pixels are 1.69 mm, shown as 1.7.
        EXPECT_EQ(fieldText(kMargin), shown("1.7"));
        frame->findChild<QToolButton *>("marginUp")->click();
        // 1.7 + 0.5 passes two millimetres, so the step stops at 24 pixels, shown as 2.0.
        EXPECT_EQ(doc->GetCutMargin(), 24);
        EXPECT_EQ(fieldText(kMargin), shown("2.0"));
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleBarEditTest, ::testing::ValuesIn(localecases::kLocales),
    localecases::localeName);

TEST_F(BarEditTest, TrimMarksAndFileInformationFollowTheirBoxes)
{
    // Each check box paired with the document getter it sets.
    const std::pair<int, bool (CMosellEditorDoc::*)() const> boxes[] = {
        { kTrimMark, &CMosellEditorDoc::GetTrimMark },
        { kFileInfo, &CMosellEditorDoc::GetFileInfo },
    };
    for (const auto &[id, flag] : boxes) {
        SCOPED_TRACE(id);
        doc->SetModifiedFlag(false);
        control<QCheckBox>(id)->click();
        EXPECT_TRUE((doc->*flag)());
        // Written into the template, so a close asks before it is lost.
        EXPECT_TRUE(doc->IsModified());
        doc->SetModifiedFlag(false);
        control<QCheckBox>(id)->click();
        EXPECT_FALSE((doc->*flag)());
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(BarEditTest, ThumbnailTextGoesLiveIntoTheTemplateAndThePreview)
{
    auto *preview = control<QLabel>(1029);
    // Ticking add-thumbnail-text enables the text box, and every key goes into the template at
    // once.
    control<QCheckBox>(kAddThumbnailText)->click();
    ASSERT_TRUE(doc->GetThumbnailTextFlag());
    auto *textEdit = control<QPlainTextEdit>(kThumbnailText);
    ASSERT_TRUE(textEdit->isEnabled());
    // The preview picture before typing, to show that the typed text redraws it.
    const QImage before = preview->pixmap().toImage();

    textEdit->setFocus();
    QTest::keyClicks(textEdit, "Studio Nord");
    EXPECT_EQ(doc->GetThumbnailText(), "Studio Nord");
    EXPECT_NE(preview->pixmap().toImage(), before);

    // Studio Nord is 11 characters; with 80 more, the text is cut to 64.
    QTest::keyClicks(textEdit, QString(80, u'x'));
    EXPECT_EQ(doc->GetThumbnailText().size(), 64);

    control<QCheckBox>(kAddThumbnailText)->click();
    EXPECT_FALSE(doc->GetThumbnailTextFlag());
    EXPECT_FALSE(textEdit->isEnabled());
}

TEST_F(FrameTest, AutoThumbnailOffTakesTheThumbnailTextWithIt)
{
    // Only a template holding a thumbnail may keep it instead of a new one.
    auto saved = newDocument("Passport");
    ASSERT_TRUE(saved->DoFileSave());
    // Reopening the saved template gives a document holding a thumbnail, so the auto box is
    // enabled.
    auto reopened = std::make_unique<CMosellEditorDoc>(env);
    ASSERT_TRUE(reopened->OnOpenDocument(saved->GetPathName()));
    reopened->SetThumbnailTextFlag(true);
    CMosellEditorDoc &doc = frame->OpenDocumentWindow(std::move(reopened))->GetDocument();
    auto *autoBox = control<QCheckBox>(1017);
    ASSERT_TRUE(autoBox->isEnabled());

    autoBox->click();
    EXPECT_FALSE(doc.GetAutoThumbnail());
    EXPECT_FALSE(doc.GetThumbnailTextFlag());
    EXPECT_FALSE(control<QCheckBox>(kAddThumbnailText)->isChecked());
    EXPECT_FALSE(control(kAddThumbnailText)->isEnabled());
    EXPECT_FALSE(control(kThumbnailText)->isEnabled());

    // Turning auto back on enables the box again but leaves it unticked, so the text field stays
    // off.
    autoBox->click();
    EXPECT_TRUE(doc.GetAutoThumbnail());
    EXPECT_TRUE(control(kAddThumbnailText)->isEnabled());
    EXPECT_FALSE(control(kThumbnailText)->isEnabled());
}

TEST_F(BarEditTest, ClickThatEndsARefusedEditDoesNotActOnTheSheet)
{
    CImageArea *first = photo(*doc, 0);
    CImageArea *second = photo(*doc, 1);
    type(kW, "2000");
    // The click on the other photo takes the focus from the field first.
    view->viewport()->repaint();
    const CRect r = second->GetTrackerRect();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
        QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));

    // The refusal swallows the click that ended the edit, so the first photo stays selected.
    EXPECT_EQ(prompter.texts(), QStringList { message(TessmarkStrings::InvalidParameters) });
    EXPECT_EQ(view->GetSelectedArea(), first);
    // The next click acts again.
    QCoreApplication::processEvents();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
        QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    EXPECT_EQ(view->GetSelectedArea(), second);
}

// --- Logo bar ------------------------------------------------------------

class LogoBarTest : public BarEditTest
{
protected:
    void SetUp() override
    {
        BarEditTest::SetUp();
        view->AddLogo();
        logo = static_cast<CLogoArea *>(view->GetSelectedArea());
        good = file("brand.jpg", encode(picture(40, 30), "JPEG"));
        choose(good);
        ASSERT_EQ(logo->GetFileName(), good);
        // A fresh prompter drops anything said while choosing the good logo in SetUp.
        prompter = ScriptedPrompter();
    }

    QString file(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath("images/" + name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }

    void choose(const QString &path)
    {
        // The fake file dialog returns this path when the open-image button is clicked.
        dialogs.logoFiles = { path };
        QTest::mouseClick(control<QPushButton>(kOpenImage), Qt::LeftButton);
    }

    CLogoArea *logo = nullptr;
    QString good;
};

// One refused logo file: its name, a maker of its bytes, and the message the operator must get.
struct LogoCase
{
    const char *name;
    const char *fileName;
    std::function<QByteArray()> bytes;
    TessmarkStrings::Id message;
};

class LogoResultTest : public LogoBarTest, public ::testing::WithParamInterface<LogoCase>
{
};

TEST_P(LogoResultTest, RefusedFileIsToldAndThePreviousOneLoadedAgain)
{
    doc->SetModifiedFlag(false); // as after a save
    choose(file(GetParam().fileName, GetParam().bytes()));

    EXPECT_EQ(prompter.texts(), QStringList { message(GetParam().message) });
    EXPECT_EQ(logo->GetFileName(), good);
    EXPECT_FALSE(doc->IsModified()) << "nothing changed, nothing to save";
    // Field 1046 goes back to the previous logo's path, and so does the last start path handed to
    // the fake logo dialog.
    EXPECT_EQ(fieldText(1046), good);
    EXPECT_EQ(dialogs.logoStarts.last(), good);
}

// PNG is not opened as a picture, and 8001 pixels wide is too large. Progressive, grey
// one-component and 4 x 2 luminance JPEGs, and an 8-bit indexed BMP, are each refused with their
// own message.
INSTANTIATE_TEST_SUITE_P(Codes, LogoResultTest,
    ::testing::Values(
        LogoCase { "NotAPicture", "logo.png", [] { return encode(picture(40, 30), "PNG"); },
            TessmarkStrings::ImageOpenFailed },
        LogoCase { "TooLarge", "wide.jpg", [] { return encode(picture(8001, 2), "JPEG"); },
            TessmarkStrings::ImageTooLarge },
        LogoCase { "Progressive", "prog.jpg", [] { return encode(picture(40, 30), "JPEG", true); },
            TessmarkStrings::ImageProgressiveJpeg },
        LogoCase { "Sampling", "sampled.jpg", jpegLuminance4x2, TessmarkStrings::ImageJpegFormat },
        LogoCase { "FrameHeader", "grey.jpg",
            [] { return encode(picture(40, 30, QImage::Format_Grayscale8), "JPEG"); },
            TessmarkStrings::ImageJpegFormat },
        LogoCase { "Bmp8", "logo.bmp",
            [] { return encode(picture(40, 30, QImage::Format_Indexed8), "BMP"); },
            TessmarkStrings::ImageBmpFormat }),
    [](const auto &info) { return std::string(info.param.name); });

struct LogoNameCase
{
    const char *name;
    const char16_t *fileName;
    bool refused;
};

class LogoNameTest : public LogoBarTest, public ::testing::WithParamInterface<LogoNameCase>
{
};

// The template names its logo copy by the file name, in Windows-1252 and
// without blanks around it; a name it cannot hold so is refused when chosen.
TEST_P(LogoNameTest, NameTheTemplateCannotHoldIsRefusedWhenChosen)
{
    const QString name = QString::fromUtf16(GetParam().fileName);
    // An RGB888 BMP, so only the name can be refused.
    const QString path = file(name, encode(picture(40, 30, QImage::Format_RGB888), "BMP"));
    choose(path);

    // The %s in the message is replaced by the file name.
    const QStringList told = GetParam().refused
        ? QStringList { message(TessmarkStrings::LogoNameNotStorable).replace("%s", name) }
        : QStringList();
    EXPECT_EQ(prompter.texts(), told);
    EXPECT_EQ(logo->GetFileName(), GetParam().refused ? good : path);
}

// é is in Windows-1252, so café is kept. Cyrillic letters are not, and a leading blank is not
// allowed either.
INSTANTIATE_TEST_SUITE_P(Names, LogoNameTest,
    ::testing::Values(LogoNameCase { "Plain", u"studio.bmp", false },
        LogoNameCase { "Accent", u"caf\u00e9.bmp", false },
        LogoNameCase { "Cyrillic", u"\u043b\u043e\u0433\u043e\u0442\u0438\u043f.bmp", true },
        LogoNameCase { "LeadingBlank", u" studio.bmp", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(LogoBarTest, ProgressiveJpegMessageEndsInADoubleQuote)
{
    EXPECT_TRUE(message(TessmarkStrings::ImageProgressiveJpeg)
                    .endsWith(QStringLiteral("The Progressive JPEG image is not supported.\"")));
}

TEST_F(LogoBarTest, NameInUseAsksAndYesReplacesEveryLogoOfThatName)
{
    // A second logo shows another brand.jpg.
    view->AddLogo();
    CLogoArea *second = static_cast<CLogoArea *>(view->GetSelectedArea());
    // The same file name as the first logo, in another folder.
    const QString other = dir.filePath("other/brand.jpg");
    ASSERT_TRUE(writeBytes(other, encode(picture(20, 20), "JPEG")));

    doc->SetModifiedFlag(false); // as after a save
    prompter.queueAnswer(Prompter::Answer::No);
    // No leaves the second logo empty and the template unmodified. Yes then points both logos at
    // the new file.
    choose(other);
    EXPECT_EQ(prompter.texts(),
        QStringList { message(TessmarkStrings::LogoNameInUse).replace("%s", "brand.jpg") });
    EXPECT_TRUE(second->GetFileName().isEmpty());
    EXPECT_FALSE(doc->IsModified());

    prompter.queueAnswer(Prompter::Answer::Yes);
    choose(other);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(second->GetFileName(), other);
    EXPECT_EQ(logo->GetFileName(), other);
    EXPECT_EQ(fieldText(1046), other);
}

TEST_F(LogoBarTest, LogoNamedAsTheThumbnailIsRefused)
{
    // passport.BMP matches the Passport template's thumbnail name except for case, and is still
    // refused.
    choose(file("passport.BMP", encode(picture(40, 30), "BMP")));

    EXPECT_EQ(prompter.texts(),
        QStringList {
            message(TessmarkStrings::LogoIsThumbnailName).replace("%s", "passport.BMP") });
    EXPECT_EQ(logo->GetFileName(), good);
}

TEST_F(LogoBarTest, SaveAsUnderTheLogosNameIsRefused)
{
    // Saved as "studio", the template's thumbnail studio.bmp and the copy of
    // the logo Studio.bmp would be one file.
    const QString bmp = file("Studio.bmp", encode(picture(40, 30), "BMP"));
    choose(bmp);
    ASSERT_EQ(logo->GetFileName(), bmp);
    saveAsTarget = QFileInfo(doc->GetPathName()).absolutePath() + "/studio.ini";

    // Refused before anything is written: no studio.ini appears and the document keeps its path.
    frame->OnFileSaveAs();

    EXPECT_EQ(prompter.texts(),
        QStringList { message(TessmarkStrings::LogoIsThumbnailName).replace("%s", "Studio.bmp") });
    EXPECT_FALSE(QFileInfo::exists(saveAsTarget));
    EXPECT_EQ(doc->GetPathName().endsWith("/Passport.ini"), true);
}
