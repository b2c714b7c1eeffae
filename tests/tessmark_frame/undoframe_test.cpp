#include "cmeasureinfo.h"
#include "cmoselleditorview.h"
#include "frametestutil.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

using namespace frametest;

namespace {

constexpr int kX = 1000;
constexpr int kPhoto = CObjectArea::kTypeImage;

// The frame with a saved template of two ID photos, the first one selected
// by a click, the focus in the view.
class UndoFrameTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        view = open("Passport");
        doc = &view->GetDocument();
        ASSERT_TRUE(doc->DoFileSave());
        frame->SetUnit(CMeasureInfo::Pixel);
        click(doc->GetArea(kPhoto, 0));
        view->setFocus();
    }

    void click(const CObjectArea *area)
    {
        view->viewport()->repaint();
        const CRect r = area->GetTrackerRect();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
            QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    }

    QString menuText(const QAction *action) const { return action->text().section(u'\t', 0, 0); }

    CMosellEditorView *view = nullptr;
    CMosellEditorDoc *doc = nullptr;
};

TEST_F(UndoFrameTest, EditMenuNamesTheStepAndIsOffWithNothingToUndo)
{
    QStringList titles;
    for (QAction *action : frame->menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles.indexOf("&Edit"), titles.indexOf("&File") + 1);
    EXPECT_EQ(titles.indexOf("&View"), titles.indexOf("&Edit") + 1);
    EXPECT_FALSE(frame->undoAction()->isEnabled());
    EXPECT_FALSE(frame->toolUndoAction()->isEnabled());
    EXPECT_FALSE(frame->redoAction()->isEnabled());
    EXPECT_EQ(menuText(frame->undoAction()), "&Undo");

    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(doc->GetAreaCount(kPhoto), 1);
    EXPECT_TRUE(frame->undoAction()->isEnabled());
    EXPECT_TRUE(frame->toolUndoAction()->isEnabled());
    EXPECT_EQ(menuText(frame->undoAction()), "&Undo Delete Area");
    EXPECT_EQ(frame->toolUndoAction()->toolTip(), "Undo Delete Area");
    EXPECT_TRUE(frame->undoAction()->text().endsWith("\tCtrl+Z"));

    frame->toolUndoAction()->trigger();
    EXPECT_EQ(doc->GetAreaCount(kPhoto), 2);
    EXPECT_FALSE(frame->undoAction()->isEnabled());
    EXPECT_EQ(menuText(frame->redoAction()), "&Redo Delete Area");
    // The photo is back and selected, and the bars show it.
    ASSERT_TRUE(view->HasSelection());
    EXPECT_EQ(view->GetSelectedType(), kPhoto);
    EXPECT_TRUE(control(kX)->isEnabled());
    frame->redoAction()->trigger();
    EXPECT_EQ(doc->GetAreaCount(kPhoto), 1);
    EXPECT_FALSE(view->HasSelection());
    EXPECT_FALSE(control(kX)->isEnabled());
}

// Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z act on the template while the view has the focus.
TEST_F(UndoFrameTest, KeysUndoAndRedoTheTemplate)
{
    const CRect start = doc->GetCurrentPaperRect(kPhoto);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    const CRect nudged = doc->GetCurrentPaperRect(kPhoto);
    EXPECT_EQ(nudged.left, start.left + 2 * CSheet::kNudgeStep);
    EXPECT_EQ(doc->undoStack().count(), 1); // one step for the nudges in a row
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto), start);
    EXPECT_EQ(control<QLineEdit>(kX)->text(), QString::number(start.left + 8)); // the bars follow
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto), nudged);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto), nudged);
}

// In a bar field Ctrl+Z undoes the typing there; the template keeps its steps.
TEST_F(UndoFrameTest, CtrlZInABarFieldUndoesTheTyping)
{
    QTest::keyClick(view, Qt::Key_Right);
    auto *field = control<QLineEdit>(kX);
    const QString shown = field->text();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "300");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), shown);
    EXPECT_EQ(doc->undoStack().index(), 1);
    view->setFocus(); // the field's value, unchanged, adds no step
    EXPECT_EQ(doc->undoStack().count(), 1);
}

// Undo from the menu with an edit pending in a field applies the edit
// first, as a save does, and undoes it.
TEST_F(UndoFrameTest, APendingBarEditIsAppliedBeforeTheUndo)
{
    QTest::keyClick(view, Qt::Key_Right);
    const CRect start = doc->GetCurrentPaperRect(kPhoto);
    auto *field = control<QLineEdit>(kX);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "600");
    frame->undoAction()->trigger();
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto), start);
    EXPECT_EQ(field->text(), QString::number(start.left + 8));
    EXPECT_EQ(menuText(frame->redoAction()), "&Redo Position");
    frame->redoAction()->trigger();
    EXPECT_EQ(doc->GetCurrentPaperRect(kPhoto).left, 600 - 8);
}

// Undo back to the state saved clears the modified mark: closing asks
// nothing. Undo after a save marks the template modified again.
TEST_F(UndoFrameTest, ModifiedMarkFollowsTheSavedState)
{
    CChildFrame *child = frame->documentWindows().first();
    EXPECT_FALSE(child->isWindowModified());
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_TRUE(child->isWindowModified());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(child->isWindowModified());
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(child->isWindowModified());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(child->isWindowModified());
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(child->isWindowModified());

    frame->OnFileClose();
    ASSERT_TRUE(QTest::qWaitFor([this] { return frame->documentWindows().isEmpty(); }, 5000));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// Each template has its own history; the Edit menu follows the active one.
TEST_F(UndoFrameTest, EachTemplateKeepsItsOwnSteps)
{
    QTest::keyClick(view, Qt::Key_Delete);
    CMosellEditorView *other = open("Other");
    EXPECT_FALSE(frame->undoAction()->isEnabled());
    frame->mdiArea()->setActiveSubWindow(frame->documentWindows().first());
    EXPECT_EQ(menuText(frame->undoAction()), "&Undo Delete Area");
    frame->undoAction()->trigger();
    EXPECT_EQ(doc->GetAreaCount(kPhoto), 2);
    EXPECT_EQ(other->GetDocument().undoStack().count(), 0);
}

} // namespace
