/*
 * Drives the main frame through the FrameTest fixture: each test opens template windows, selects
 * areas, changes zoom or unit, or closes, and then reads the bar controls back by numeric id. The
 * helpers group those ids and reduce a control to the text it shows, so one loop can check whether
 * a whole group is enabled or empty. ShowSelection is called after each document change to make
 * the bars show it again. Answers for the scripted prompter are queued before the action that
 * asks, and they are used in queue order. A last test shows the frame in a fresh process and
 * checks that no image plugin was loaded.
 */
#include "cmainframe.h"

#include "cchildframe.h"
#include "cimagearea.h"
#include "climitededit.h"
#include "clogoarea.h"
#include "cmeasureinfo.h"
#include "cmoselleditorview.h"
#include "cscaleratioinfo.h"
#include "cthumbnailbar.h"
#include "frametestutil.h"
#include "menuitemtext.h"
#include "suitestyle.h"
#include "tessmarkstrings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QWheelEvent>

#include <functional>
#include <set>

using namespace frametest;

namespace {

// Controls whose state follows the selection.
const std::set<int> kAreaIds { 1000, 1001, 1002, 1004, 1011, 1057 };
// Each set lists the ids a test expects to turn on together for one kind of selection; kAreaIds is
// shared by every kind that has an area.
const std::set<int> kPhotoIds { 1043, 1044, 1041, 1042, 1045 };
const std::set<int> kTextIds { 1048 };
const std::set<int> kLogoIds { 1046, 1047 };
const std::set<int> kAddIds { 1053, 1054, 1055, 1056 };
// Ids in kTemplateIds stay enabled whatever is selected, so they are checked apart from the
// selection-dependent sets.
const std::set<int> kTemplateIds { 1013, 1038, 1039, 1020, 1040, 1019 };
// Ids in kFieldIds show text; when they are off they must show an empty string. The set overlaps
// the sets above, for example in 1000.
const std::set<int> kFieldIds { 1000, 1001, 1002, 1004, 1041, 1042, 1045, 1048, 1046, 1013, 1038,
    1039, 1040 };

// Merges several id sets into one set, so an id found in two groups is visited only once by the
// loops that use the result.
std::set<int> join(std::initializer_list<std::set<int>> sets)
{
    std::set<int> all;
    for (const auto &s : sets)
        all.insert(s.begin(), s.end());
    return all;
}

// Gives the visible string of an edit, label or combo box. Any other widget, such as a check box,
// radio button or plain text edit, yields an empty string, so those need their own checks.
QString text(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return {};
}

// Gives the pixmap that a label preview currently shows, as an image.
QImage previewImage(QWidget *preview)
{
    return qobject_cast<QLabel *>(preview)->pixmap().toImage();
}

// A null image fails the test even though the loop finds no differing pixel, because the result is
// !isNull.
bool isUniform(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != colour)
                return false;
    return !image.isNull();
}

} // namespace

// --- Selections -----------------------------------------------------------

struct SelectionCase
{
    // Becomes the suffix of the test name through the generator passed to
    // INSTANTIATE_TEST_SUITE_P.
    const char *name;
    // Selects an area of the kind (or none) in the active view; the area shown.
    std::function<CObjectArea *(CMosellEditorDoc &, CMosellEditorView &)> select;
    std::set<int> enabled; // of the selection-dependent controls
};

// Serves as the fixture for the parameterised selection cases and, through TEST_F, for the plain
// selection tests.
class SelectionTest : public FrameTest, public ::testing::WithParamInterface<SelectionCase>
{
};

// Selects the first area of the given type (index 0) in the document and returns it.
CObjectArea *selectHead(CMosellEditorDoc &doc, int type)
{
    return doc.SelectArea(type, 0, true);
}

// Every selection-dependent control must be enabled exactly when its id is in the case's set; all
// other ids in the joined groups must be off.
TEST_P(SelectionTest, EnablesTheFieldsOfTheSelectedKind)
{
    CMosellEditorView *view = open("Passport");
    CMosellEditorDoc &doc = view->GetDocument();
    CObjectArea *area = GetParam().select(doc, *view);
    frame->ShowSelection(area);

    for (int id : join({ kAreaIds, kPhotoIds, kTextIds, kLogoIds, kAddIds }))
        EXPECT_EQ(control(id)->isEnabled(), GetParam().enabled.count(id) == 1) << "control " << id;
    // The template and thumbnail bars show the template whatever is selected.
    for (int id : kTemplateIds)
        EXPECT_TRUE(control(id)->isEnabled()) << "control " << id;
    EXPECT_EQ(text(control(1013)), "Passport");
    EXPECT_EQ(text(control(1038)), "4x6");
    EXPECT_EQ(text(control(1039)), "2");
    // The 8 pixels are 8 / 300 inch × 25.4 ≈ 0.68 mm, shown as "0.7" because the unit list starts
    // on millimetres.
    EXPECT_EQ(text(control(1040)), "0.7"); // 8 pixels at 300 dpi
    // A field that is off shows nothing.
    for (int id : kFieldIds) {
        if (!control(id)->isEnabled()) {
            EXPECT_EQ(text(control(id)), "") << "control " << id;
        }
    }
}

// Each case sets up one kind of selection, or none, and lists the ids that selection turns on. The
// lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Kinds, SelectionTest,
    ::testing::Values(SelectionCase { "Photo",
                          [](CMosellEditorDoc &doc, CMosellEditorView &) {
                              return selectHead(doc, CObjectArea::kTypeImage);
                          },
                          join({ kAreaIds, kPhotoIds }) },
        SelectionCase { "EditableText",
            [](CMosellEditorDoc &doc, CMosellEditorView &view) {
                // AddText is called first so that there is an editable text at index 0 to return.
                view.AddText();
                return doc.GetArea(CObjectArea::kTypeEditableText, 0);
            },
            join({ kAreaIds, kTextIds }) },
        SelectionCase { "Logo",
            [](CMosellEditorDoc &doc, CMosellEditorView &view) {
                // AddLogo is called first for the same reason: the template starts with no logo to
                // select.
                view.AddLogo();
                return doc.GetArea(CObjectArea::kTypeLogo, 0);
            },
            join({ kAreaIds, kLogoIds }) },
        // Not deleted one by one, and the text field belongs to editable texts.
        SelectionCase { "FileInformation",
            [](CMosellEditorDoc &doc, CMosellEditorView &) {
                return selectHead(doc, CObjectArea::kTypeText);
            },
            { 1000, 1001, 1002, 1004, 1011 } },
        SelectionCase { "None",
            [](CMosellEditorDoc &, CMosellEditorView &) -> CObjectArea * { return nullptr; },
            kAddIds }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SelectionTest, PhotoShowsItsViewportInTheEditsAndItsOuterRectangleInTheLabels)
{
    CMosellEditorView *view = open("Passport");
    CMosellEditorDoc &doc = view->GetDocument();
    // The rotation of 1 turns the photo a quarter turn. Its viewport then becomes 532 pixels wide,
    // and control 1011 shows "90".
    doc.SetCurrentRotation(CObjectArea::kTypeImage, 1);
    const auto *photo = static_cast<CImageArea *>(doc.GetArea(CObjectArea::kTypeImage, 0));
    // Selected by a click, as the operator does.
    view->viewport()->repaint();
    // The centre of the tracker rectangle is clicked, and the next assertion confirms the click
    // selected the photo rather than some other area.
    const CRect tracker = photo->GetTrackerRect();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
        QPoint((tracker.left + tracker.right) / 2, (tracker.top + tracker.bottom) / 2));
    ASSERT_EQ(view->GetSelectedArea(), photo);
    const CRect inner = photo->GetViewport();
    const CRect outer = photo->GetPaperRect();
    // The outer rectangle is the viewport grown by 8 pixels on each side. For a photo, the edits
    // show the inner rectangle and the labels show the outer one.
    ASSERT_EQ(outer, (CRect { inner.left - 8, inner.top - 8, inner.right + 8, inner.bottom + 8 }));

    // Pixels are chosen so that the displayed strings can be compared directly with the rectangle
    // integers.
    frame->SetUnit(CMeasureInfo::Pixel);
    frame->ShowSelection(photo);
    // Edits 1000, 1001, 1002 and 1004 show left, top, width and height in that order; labels 1049
    // to 1052 show the same four values for the outer rectangle.
    const int edits[] = { 1000, 1001, 1002, 1004 };
    const int labels[] = { 1049, 1050, 1051, 1052 };
    const int innerValues[] = { inner.left, inner.top, inner.Width(), inner.Height() };
    const int outerValues[] = { outer.left, outer.top, outer.Width(), outer.Height() };
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(text(control(edits[f])), QString::number(innerValues[f]));
        EXPECT_EQ(text(control(labels[f])), QString::number(outerValues[f]));
    }
    EXPECT_EQ(text(control(1011)), "90");
    // A non-portrait photo checks radio 1044; the portrait test below shows the reverse.
    EXPECT_TRUE(control<QRadioButton>(1044)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(1043)->isChecked());
    EXPECT_EQ(text(control(1041)), "60");
    EXPECT_EQ(text(control(1042)), "354");
    EXPECT_EQ(text(control(1045)), photo->GetCaption());

    // A unit change shows the same lengths again in the new unit.
    ASSERT_EQ(inner.Width(), 532); // turned a quarter
    frame->SetUnit(CMeasureInfo::Inch);
    // At 300 dpi, 532 pixels are 532 / 300 ≈ 1.773 inch, shown with two decimals as "1.77".
    EXPECT_EQ(text(control(1002)), "1.77");
    // The outer width is 532 + 2 × 8 = 548 pixels, and 548 / 300 ≈ 1.827, which rounds to "1.83".
    EXPECT_EQ(text(control(1051)), "1.83"); // 548 pixels
    // 354 pixels / 300 = 1.18 inch exactly.
    EXPECT_EQ(text(control(1042)), "1.18");
    // In inches the width edit allows five characters of a decimal number; in pixels it allows
    // four digits only.
    EXPECT_EQ(control<CLimitedEdit>(1002)->maxLength(), 5);
    EXPECT_EQ(control<CLimitedEdit>(1042)->mode(), CLimitedEdit::NumberMode);
    frame->SetUnit(CMeasureInfo::Millimetre);
    // 532 / 300 × 25.4 ≈ 45.04 mm is shown in whole millimetres as "45".
    EXPECT_EQ(text(control(1002)), "45");
    // Whole millimetres are shown, but a fraction such as "41.5" may be typed.
    EXPECT_EQ(control<CLimitedEdit>(1002)->maxLength(), 5);
    EXPECT_EQ(control<CLimitedEdit>(1002)->mode(), CLimitedEdit::NumberMode);
    frame->SetUnit(CMeasureInfo::Pixel);
    EXPECT_EQ(control<CLimitedEdit>(1002)->maxLength(), 4);
    EXPECT_EQ(control<CLimitedEdit>(1002)->mode(), CLimitedEdit::DigitMode);
}

TEST_F(SelectionTest, PortraitTurnsTheGuideFieldsOff)
{
    CMosellEditorDoc &doc = open("Passport")->GetDocument();
    CObjectArea *photo = selectHead(doc, CObjectArea::kTypeImage);
    // The photo type is changed on the document before ShowSelection, so the bars pick it up when
    // they are shown again.
    doc.SetPhotoType(CImageArea::kPortrait);
    frame->ShowSelection(photo);

    EXPECT_TRUE(control<QRadioButton>(1043)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(1044)->isChecked());
    // In portrait mode both guide fields are disabled and blank, while field 1045 stays usable.
    for (int id : { 1041, 1042 }) {
        EXPECT_FALSE(control(id)->isEnabled());
        EXPECT_EQ(text(control(id)), "");
    }
    EXPECT_TRUE(control(1045)->isEnabled());
}

TEST_F(SelectionTest, OtherAreasShowTheirPaperRectangleAndNoOuterOne)
{
    CMosellEditorView *view = open("Passport");
    view->AddLogo();
    auto *logo = static_cast<CLogoArea *>(view->GetDocument().GetArea(CObjectArea::kTypeLogo, 0));
    logo->SetFileName(QStringLiteral("/studio/brand.png"));
    frame->SetUnit(CMeasureInfo::Pixel);
    frame->ShowSelection(logo);

    // For a non-photo area the edits show its paper rectangle, not a viewport.
    const CRect paper = logo->GetPaperRect();
    EXPECT_EQ(text(control(1000)), QString::number(paper.left));
    EXPECT_EQ(text(control(1002)), QString::number(paper.Width()));
    // The four outer-rectangle labels are photo-only and stay blank for a logo.
    for (int id : { 1049, 1050, 1051, 1052 })
        EXPECT_EQ(text(control(id)), "");
    EXPECT_EQ(text(control(1046)), "/studio/brand.png");

    view->AddText();
    // Adding a text area updates field 1048 without an explicit ShowSelection, showing the default
    // caption of a new text.
    EXPECT_EQ(text(control(1048)), CMosellEditorDoc::kNewTextCaption);
}

TEST_F(FrameTest, EnableBarsOffDisablesAndEmptiesEveryBar)
{
    CMosellEditorDoc &doc = open("Passport")->GetDocument();
    doc.SetTrimMark(true);
    doc.SetThumbnailTextFlag(true);
    frame->SetThumbnailText(QStringLiteral("Studio"));
    frame->ShowSelection(selectHead(doc, CObjectArea::kTypeImage));
    // The field is confirmed to hold text first, so its emptiness later can only come from
    // EnableBars(false).
    ASSERT_EQ(text(control(1000)).isEmpty(), false);
    ASSERT_TRUE(control<QCheckBox>(1020)->isChecked());
    ASSERT_TRUE(control<QCheckBox>(1018)->isChecked());

    frame->EnableBars(false);

    for (int id : join({ kAreaIds, kPhotoIds, kTextIds, kLogoIds, kAddIds, kTemplateIds,
             { 1049, 1050, 1051, 1052, 1017, 1018, 1026 } })) {
        EXPECT_FALSE(control(id)->isEnabled()) << "control " << id;
        // Control 1011, which shows "90" for a quarter-turned photo, falls back to "0" instead of
        // going blank.
        EXPECT_EQ(text(control(id)), id == 1011 ? "0" : "") << "control " << id;
    }
    // Turning the bars off also clears these check boxes and radios. Their state is checked
    // directly, because text() returns nothing for them.
    for (int id : { 1020, 1019, 1017, 1018 })
        EXPECT_FALSE(control<QCheckBox>(id)->isChecked()) << "control " << id;
    for (int id : { 1043, 1044 })
        EXPECT_FALSE(control<QRadioButton>(id)->isChecked()) << "control " << id;
    // The plain text edit is read directly, since text() does not handle that widget type.
    EXPECT_EQ(control<QPlainTextEdit>(1026)->toPlainText(), "");
    // A disabled thumbnail bar fills its whole preview with kGreyPreview.
    EXPECT_TRUE(isUniform(previewImage(control(1029)), CThumbnailBar::kGreyPreview));
}

TEST_F(FrameTest, ThumbnailBarFollowsTheTemplatesFlags)
{
    CMosellEditorDoc &doc = open("Passport")->GetDocument();
    // A new template generates its thumbnail and holds none it could keep.
    EXPECT_TRUE(control<QCheckBox>(1017)->isChecked());
    // For a new template, box 1017 is checked but locked; the next test shows that it unlocks only
    // once the template holds a thumbnail.
    EXPECT_FALSE(control(1017)->isEnabled());
    EXPECT_TRUE(control(1018)->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(1018)->isChecked());
    EXPECT_FALSE(control(1026)->isEnabled());
    // A generated preview is not all grey and measures 160 × 120 pixels.
    EXPECT_FALSE(isUniform(previewImage(control(1029)), CThumbnailBar::kGreyPreview));
    EXPECT_EQ(previewImage(control(1029)).size(), QSize(160, 120));

    doc.SetThumbnailTextFlag(true);
    // ShowSelection(nullptr) makes the bars show the document's changed flag again, with nothing
    // selected.
    frame->ShowSelection(nullptr);
    EXPECT_TRUE(control<QCheckBox>(1018)->isChecked());
    EXPECT_TRUE(control(1026)->isEnabled());
}

TEST_F(FrameTest, ThumbnailGenerationCanBeOffOnlyForATemplateHoldingOne)
{
    // Saving and reopening gives a document that holds a thumbnail, which a new template does not.
    auto saved = newDocument("Passport");
    ASSERT_TRUE(saved->DoFileSave());
    auto reopened = std::make_unique<CMosellEditorDoc>(env);
    ASSERT_TRUE(reopened->OnOpenDocument(saved->GetPathName()));
    ASSERT_TRUE(reopened->HasThumbnail());
    reopened->SetThumbnailTextFlag(true);
    // The reopened document is handed to the frame, which wraps it in a document window.
    CMosellEditorDoc &doc = frame->OpenDocumentWindow(std::move(reopened))->GetDocument();
    EXPECT_TRUE(control(1017)->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(1018)->isChecked());

    // Without generation the text flag counts as off.
    doc.SetAutoThumbnail(false);
    // The bars are shown again after the flag change, as above, so the check boxes report the new
    // state.
    frame->ShowSelection(nullptr);
    EXPECT_FALSE(control<QCheckBox>(1017)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(1018)->isChecked());
    EXPECT_FALSE(control(1018)->isEnabled());
    EXPECT_FALSE(control(1026)->isEnabled());
}

// --- Zoom and unit --------------------------------------------------------

TEST_F(FrameTest, ZoomListFollowsTheActiveTemplate)
{
    // The zoom list is shared by all document windows and shows the scale of whichever window is
    // active.
    auto *zoom = control<QComboBox>(CMainFrame::kZoomListId);
    CMosellEditorView *first = open("First");
    EXPECT_EQ(zoom->currentText(), "25%");
    // Index 2 of the list sets the active document to 0.75; a new document starts at 0.25, the
    // "25%" entry.
    zoom->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(first->GetDocument().GetScale(), 0.75);

    CMosellEditorView *second = open("Second");
    EXPECT_EQ(zoom->currentText(), "25%");
    EXPECT_DOUBLE_EQ(second->GetDocument().GetScale(), 0.25);
    EXPECT_DOUBLE_EQ(first->GetDocument().GetScale(), 0.75);

    const QList<CChildFrame *> windows = frame->documentWindows();
    ASSERT_EQ(windows.size(), 2);
    // Activating the first window again brings back its own 75 % in the list, so each document
    // keeps its own scale.
    frame->mdiArea()->setActiveSubWindow(windows[0]);
    EXPECT_EQ(frame->GetActiveView(), first);
    EXPECT_EQ(zoom->currentText(), "75%");
    frame->mdiArea()->setActiveSubWindow(windows[1]);
    EXPECT_EQ(zoom->currentText(), "25%");
    EXPECT_EQ(frame->windowTitle(), "Second - Tessmark");
}

TEST_F(FrameTest, ZoomOrUnitWithoutDocumentWindowChangesNothing)
{
    auto *zoom = control<QComboBox>(CMainFrame::kZoomListId);
    // With no document window open, the list keeps index 3 even after a ratio that has no entry of
    // its own.
    zoom->setCurrentIndex(3);
    frame->SetZoomRatio(0.3); // no entry matches
    EXPECT_EQ(zoom->currentIndex(), 3);
    // The unit is still recorded and applied to the edits' limits without a document, while the
    // fields stay disabled and blank.
    frame->SetUnit(CMeasureInfo::Inch);
    EXPECT_EQ(frame->GetUnit(), CMeasureInfo::Inch);
    EXPECT_EQ(control<CLimitedEdit>(1000)->maxLength(), 5);
    for (int id : { 1000, 1041 }) {
        EXPECT_FALSE(control(id)->isEnabled());
        EXPECT_EQ(text(control(id)), "");
    }
    EXPECT_EQ(frame->GetActiveView(), nullptr);

    // The next template starts at its own scale.
    CMosellEditorView *view = open("Passport");
    EXPECT_DOUBLE_EQ(view->GetDocument().GetScale(), 0.25);
    EXPECT_EQ(zoom->currentText(), "25%");
}

TEST_F(FrameTest, FitAndWheelZoomShowTheRatioInUse)
{
    auto *zoom = control<QComboBox>(CMainFrame::kZoomListId);
    QAction *fit = frame->fitAction();
    // The action's text includes its shortcut, formatted by menuItemText.
    EXPECT_EQ(fit->text(), menuItemText("&Fit", Qt::CTRL | Qt::Key_0));
    EXPECT_FALSE(fit->isEnabled());
    QTest::keyClick(frame.get(), Qt::Key_0, Qt::ControlModifier); // no document: nothing
    EXPECT_EQ(zoom->currentText(), "25%");

    CMosellEditorView *view = open("Passport");
    EXPECT_TRUE(fit->isEnabled());
    // Index 3 is 100 %, which sets a known scale before Fit is tried.
    zoom->setCurrentIndex(3);
    ASSERT_DOUBLE_EQ(view->GetDocument().GetScale(), 1.0);
    const int fitting = CScaleRatioInfo::GetFitIndex(
        view->GetDocument().GetPaperSize(), view->maximumViewportSize());
    // The fit index must be below 100 % so that Ctrl+0 visibly changes the scale.
    ASSERT_LT(fitting, 3) << "the document window is smaller than the sheet at 100 %";
    QTest::keyClick(frame.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(view->GetDocument().GetScale(), CScaleRatioInfo::GetRatio(fitting));
    EXPECT_EQ(zoom->currentIndex(), fitting);

    const QPoint at = view->viewport()->rect().center();
    // The angle delta of (0, 120) is one wheel notch forward. With Ctrl held, it moves the zoom
    // one list entry up from the fitting one.
    QWheelEvent wheel(QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), QPoint(),
        QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_DOUBLE_EQ(view->GetDocument().GetScale(), CScaleRatioInfo::GetRatio(fitting + 1));
    EXPECT_EQ(zoom->currentIndex(), fitting + 1);
}

// --- Menus, toolbar, keys and bars ---------------------------------------

TEST_F(FrameTest, MenusAndToolbarFollowTheDocumentWindows)
{
    // Only visible menu actions are counted, because the document menus are hidden rather than
    // removed while no window is open.
    const auto menuTitles = [this] {
        QStringList titles;
        for (QAction *action : frame->menuBar()->actions())
            if (action->isVisible())
                titles << action->text();
        return titles;
    };
    auto *toolBar = frame->findChild<QToolBar *>("toolBar");
    ASSERT_NE(toolBar, nullptr);
    QStringList tools;
    QAction *toolSave = nullptr;
    for (QAction *action : toolBar->actions()) {
        // Separators are recorded as "|" so the expected list shows where the groups split.
        tools << (action->isSeparator() ? "|" : action->text());
        if (action->text() == "Save")
            toolSave = action;
    }
    EXPECT_EQ(tools, QStringList({ "New", "Open", "Save", "|", "Undo", "Redo", "|", "About" }));
    ASSERT_NE(toolSave, nullptr);

    EXPECT_EQ(menuTitles(), QStringList({ "&File", "&View", "&Help" }));
    EXPECT_FALSE(frame->saveAction()->isVisible());
    EXPECT_FALSE(frame->closeAction()->isVisible());
    EXPECT_FALSE(toolSave->isEnabled());
    EXPECT_EQ(frame->windowTitle(), "Tessmark");

    auto *toolBarToggle = frame->findChild<QAction *>("viewToolBar");
    auto *statusBarToggle = frame->findChild<QAction *>("viewStatusBar");
    ASSERT_NE(toolBarToggle, nullptr);
    ASSERT_NE(statusBarToggle, nullptr);
    // Each view toggle flips its bar's visibility; the tool bar is switched off and then on again.
    toolBarToggle->trigger();
    statusBarToggle->trigger();
    EXPECT_FALSE(toolBar->isVisible());
    EXPECT_FALSE(frame->statusBar()->isVisible());
    toolBarToggle->trigger();
    EXPECT_TRUE(toolBar->isVisible());
    // Bars are never hidden through a context menu.
    EXPECT_EQ(frame->createPopupMenu(), nullptr);

    open("Passport");
    EXPECT_EQ(menuTitles(), QStringList({ "&File", "&Edit", "&View", "&Window", "&Help" }));
    EXPECT_TRUE(frame->saveAction()->isVisible());
    EXPECT_TRUE(frame->saveAsAction()->isVisible());
    EXPECT_TRUE(frame->closeAction()->isVisible());
    EXPECT_TRUE(toolSave->isEnabled());
    EXPECT_EQ(frame->windowTitle(), "Passport - Tessmark");

    // The answer No lets the modified document close without saving.
    prompter.queueAnswer(Prompter::Answer::No);
    frame->OnFileClose();
    // Closing finishes asynchronously, so the test waits until the window list is empty.
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->documentWindows().isEmpty(); }, 5000));
    QTest::qWait(0); // the queued notice of the window's end
    EXPECT_EQ(menuTitles(), QStringList({ "&File", "&View", "&Help" }));
    EXPECT_FALSE(toolSave->isEnabled());
    EXPECT_EQ(frame->windowTitle(), "Tessmark");
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    // Once the last window is gone, the controls that add areas are off, as they are with no
    // selection.
    EXPECT_FALSE(control(1053)->isEnabled());
}

TEST_F(FrameTest, KeysReachNewOpenAndSave)
{
    // The spies count whether Ctrl+N and Ctrl+O reach the frame's request signals. With no
    // document, Ctrl+S raises no prompt at all.
    QSignalSpy newSpy(frame.get(), &CMainFrame::newRequested);
    QSignalSpy openSpy(frame.get(), &CMainFrame::openRequested);
    QTest::keyClick(frame.get(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier); // no document: nothing
    EXPECT_EQ(newSpy.count(), 1);
    EXPECT_EQ(openSpy.count(), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());

    // Saving a template without photos is refused by the document: proof the key reached it.
    open("Empty", 0);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(
        prompter.texts(), QStringList({ TessmarkStrings::text(TessmarkStrings::SaveNoPhotoArea) }));
}

TEST_F(FrameTest, BarsDockRightAndNeverClose)
{
    // Every bar must start docked on the right, and none may be closable, though each can float.
    const QStringList names { "areaBar", "photoBar", "logoBar", "textBar", "templateBar",
        "thumbnailBar" };
    for (const QString &name : names) {
        auto *bar = frame->findChild<QDockWidget *>(name);
        ASSERT_NE(bar, nullptr) << name.toStdString();
        EXPECT_EQ(frame->dockWidgetArea(bar), Qt::RightDockWidgetArea) << name.toStdString();
        EXPECT_FALSE(bar->features().testFlag(QDockWidget::DockWidgetClosable));
        EXPECT_TRUE(bar->features().testFlag(QDockWidget::DockWidgetFloatable));
    }
    const auto bar
        = [this](const char *name) { return frame->findChild<QDockWidget *>(name)->geometry(); };
    // Paired bars stack vertically, and the template column sits to the right of the area column.
    EXPECT_LT(bar("areaBar").bottom(), bar("photoBar").top());
    EXPECT_LT(bar("logoBar").bottom(), bar("textBar").top());
    EXPECT_LT(bar("templateBar").bottom(), bar("thumbnailBar").top());
    EXPECT_GT(bar("templateBar").left(), bar("areaBar").right());
    // On a screen less than 1024 pixels high the logo and text bars have a column of their own.
    if (frame->screen()->geometry().height() < CMainFrame::kTallScreenHeight)
        EXPECT_GT(bar("logoBar").left(), bar("areaBar").right());
    else
        EXPECT_GT(bar("logoBar").top(), bar("photoBar").bottom());
    // The unit and zoom lists live in tool bars at the top, not in the docks.
    for (const char *name : { "unitBar", "zoomBar" })
        EXPECT_EQ(frame->toolBarArea(frame->findChild<QToolBar *>(name)), Qt::TopToolBarArea);

    // There are three units, millimetres first; the zoom list starts at its first entry, "25%".
    auto *units = control<QComboBox>(CMainFrame::kUnitListId);
    EXPECT_EQ(units->count(), 3);
    EXPECT_EQ(units->currentText(), "mm");
    auto *zoom = control<QComboBox>(CMainFrame::kZoomListId);
    EXPECT_EQ(zoom->itemText(0), "25%");
    EXPECT_EQ(zoom->itemText(3), "100%");
    EXPECT_EQ(zoom->currentIndex(), 0);
}

// --- Closing ---------------------------------------------------------------

struct CloseCase
{
    const char *name;
    Prompter::Answer answer;
    // Two photos let Yes save the document; zero makes the save fail, so the window stays and an
    // error follows the question.
    int photos; // a template without photos cannot be saved
    bool staysOpen;
    QStringList messagesAfterQuestion;
};

class CloseTest : public FrameTest, public ::testing::WithParamInterface<CloseCase>
{
};

TEST_P(CloseTest, ModifiedDocumentWindowAsksBeforeClosing)
{
    QPointer<CMosellEditorView> view = open("Passport", GetParam().photos);
    ASSERT_TRUE(view->GetDocument().IsModified());
    // The answer is queued before the close so that the first prompt receives it.
    prompter.queueAnswer(GetParam().answer);

    frame->OnFileClose();
    QTest::qWait(0);
    // Deferred deletions are run now, so a window that was closed is destroyed and the QPointer
    // reads null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QStringList expected { CChildFrame::saveChangesQuestion("Passport") };
    expected += GetParam().messagesAfterQuestion;
    EXPECT_EQ(prompter.texts(), expected);
    // The question offers Yes, No and Cancel, matching the three answers used by the cases.
    EXPECT_EQ(prompter.messages().first().kind, Prompter::Kind::YesNoCancel);
    EXPECT_EQ(frame->documentWindows().size(), GetParam().staysOpen ? 1 : 0);
    EXPECT_EQ(!view.isNull(), GetParam().staysOpen);
}

// Only Cancel and a failed save keep the window open; No and a successful Yes both close it.
INSTANTIATE_TEST_SUITE_P(Answers, CloseTest,
    ::testing::Values(CloseCase { "Cancel", Prompter::Answer::Cancel, 2, true, {} },
        CloseCase { "No", Prompter::Answer::No, 2, false, {} },
        CloseCase { "YesSaves", Prompter::Answer::Yes, 2, false, {} },
        CloseCase { "YesButSaveFails", Prompter::Answer::Yes, 0, true,
            { TessmarkStrings::text(TessmarkStrings::SaveNoPhotoArea) } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FrameTest, ExitCancelledByOneDocumentKeepsTheFrameOpen)
{
    open("First");
    open("Second");
    // The first document gets No and the second gets Cancel. Both windows are still open
    // afterwards, so one Cancel keeps even the window already answered No.
    prompter.queueAnswer(Prompter::Answer::No);
    prompter.queueAnswer(Prompter::Answer::Cancel);

    // Cancelling makes close() return false, and the frame stays shown.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(prompter.texts(),
        QStringList({ CChildFrame::saveChangesQuestion("First"),
            CChildFrame::saveChangesQuestion("Second") }));
    EXPECT_EQ(frame->documentWindows().size(), 2);
}

TEST_F(FrameTest, FirstSizeFitsTheScreen)
{
    // The test screen is smaller than the frame's preferred first size; the
    // frame takes the screen, or the least its bars need where that is more.
    CMainFrame fresh(prompter, dialogs);
    // A separate frame is built so its first size can be checked before the fixture resizes
    // anything.
    const QSize room = fresh.screen()->availableGeometry().size();
    ASSERT_LT(room.width(), 1280);
    const QSize least = fresh.minimumSizeHint();
    EXPECT_LE(fresh.width(), std::max(room.width(), least.width()));
    EXPECT_LE(fresh.height(), std::max(room.height(), least.height()));
}

TEST_F(FrameTest, DocumentWindowOpensAtTheSheetSize)
{
    // The document area must be wider than the 461-pixel sheet at 25 % for the sheet to show
    // whole.
    ASSERT_GT(frame->mdiArea()->viewport()->width(), 480);
    CMosellEditorView *view = open("Passport");
    QTest::qWait(0);
    // 1844 x 1240 at 25%
    EXPECT_EQ(view->sheetSize(), QSize(461, 310));
    // The client area without scroll bars; the position is where the MDI area put it.
    EXPECT_EQ(view->maximumViewportSize(), view->sheetSize());
    // The whole sheet shows, so the view needs no scroll bars.
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
    EXPECT_EQ(view->viewport()->size(), view->sheetSize());
}

TEST_F(FrameTest, DocumentWindowStaysWithinASmallDocumentArea)
{
    // A frame at its least size leaves the document area narrower than the sheet.
    frame->resize(frame->minimumSizeHint());
    frame->layout()->activate();
    const QSize area = frame->mdiArea()->viewport()->size();
    // 461 is the sheet width at 25 %, so a narrower area must crop the window.
    ASSERT_LT(area.width(), 461);
    CMosellEditorView *view = open("Passport");
    QTest::qWait(0);
    QWidget *window = view->parentWidget();
    // Walks up from the view to the MDI subwindow that holds it, whose size is bounded by the
    // area.
    while (window && !qobject_cast<QMdiSubWindow *>(window))
        window = window->parentWidget();
    ASSERT_NE(window, nullptr);
    EXPECT_LE(window->width(), area.width());
    EXPECT_LE(window->height(), area.height());
    // The rest of the sheet is reached by scrolling.
    EXPECT_TRUE(view->horizontalScrollBar()->isVisible());
}

TEST(MainFrameStartTest, ShowingTheFrameReadsNoImageFile)
{
    // Reading Qt's first image file loads every image plugin, QtSvg and libjpeg
    // among them: a sizeable part of Tessmark's start.
    const auto imagePluginsLoaded = [] {
        // On Linux, /proc/self/maps lists the files mapped into the process, plugins among them.
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    // Plugins loaded by an earlier test in the same process would make the check meaningless, so
    // the test skips.
    if (imagePluginsLoaded()) {
        GTEST_SKIP() << "needs a process of its own, as CTest gives it";
    }
    // The style is installed before the frame is built, as in the other frame tests.
    QApplication::setStyle(new SuiteStyle);
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    CMainFrame frame(prompter, dialogs);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.grab(); // every bar painted
    EXPECT_FALSE(imagePluginsLoaded());
}
