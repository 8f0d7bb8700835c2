/*
 * Checks the frameless dialog base through a small concrete dialog, and checks the helper that
 * answers modal dialogs from inside a blocking exec(). SampleDialog fills the title bar, the
 * content area and the button row and opens these protected parts to the tests through accessors.
 * The dialog tests show it, wait until the window is exposed and then send widget events, so
 * clicks and drags run through the title bar into the dialog. The modal tests must create the
 * helper before exec(), since no test code runs again until the dialog closes.
 */
#include <gtest/gtest.h>

#include "framelessdialog.h"
#include "modalanswer.h"
#include "titlebar.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A dialog as the rename dialogs build it on the frameless base.
class SampleDialog : public Bx::Widgets::FramelessDialog
{
public:
    SampleDialog()
        : FramelessDialog(nullptr)
    {
        m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
        setWindowTitle(QStringLiteral("场景重命名"));
        setDialogResizable(true);
        setDialogtMovable(true);
        m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
        m_titleBar->setTitleButtonVisible(0, false);
        m_btnOk->setText(QStringLiteral("OK"));
        m_btnCancel->setText(QStringLiteral("Cancel"));
        // The sample itself ties the buttons to the dialog result: OK ends exec() with Accepted
        // and Cancel with Rejected. The modal test that clicks OK depends on this.
        connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
        connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
        setHorizontalLineHeight(1);
        auto *content = new QVBoxLayout;
        auto *label = new QLabel(QStringLiteral("content"));
        label->setObjectName(QStringLiteral("contentLabel"));
        content->addWidget(label);
        setLayout(content);
        // A fixed size makes minimum and maximum equal, so the dialog stays 380 x 200 although
        // resizing was turned on above.
        setFixedSize(380, 200);
    }
    Bx::Widgets::TitleBar *titleBar() const { return m_titleBar; }
    QPushButton *ok() const { return m_btnOk; }
    QWidget *bottom() const { return m_bottomWidget; }
};

} // namespace

TEST(FramelessDialog, ShowsItsTitleOkAndCancelAndHidesButtonZero)
{
    SampleDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.titleBar()->title(), QStringLiteral("场景重命名"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("场景重命名"));
    EXPECT_TRUE(dialog.ok()->isVisible());
    EXPECT_TRUE(dialog.bottom()->isAncestorOf(dialog.ok()));
    EXPECT_FALSE(dialog.titleBar()->titleButton(0)->isVisible());
    EXPECT_TRUE(dialog.titleBar()->titleButton(4)->isVisible());
    EXPECT_FALSE(dialog.titleBar()->titleButton(4)->icon().isNull());
    // Index 5 has no button and gives null, whereas button 0 exists and is merely hidden.
    EXPECT_EQ(dialog.titleBar()->titleButton(5), nullptr);
    EXPECT_EQ(dialog.titleBar()->getTitleVBarMainLayout()->contentsMargins().left(), 50);
    EXPECT_TRUE(dialog.contentWidget()->isAncestorOf(dialog.findChild<QLabel *>(QStringLiteral("contentLabel"))));
    EXPECT_EQ(dialog.size(), QSize(380, 200));
}

TEST(FramelessDialog, TheTitleBarsCloseButtonRunsTheDialogsCloseEvent)
{
    // A dialog that keeps what its close event did, as the upgrade dialog reports its close.
    class Closing : public SampleDialog
    {
    public:
        int closeEvents = 0;

    protected:
        void closeEvent(QCloseEvent *event) override
        {
            ++closeEvents;
            // Passes the event on, so the dialog closes as it would without the counter.
            SampleDialog::closeEvent(event);
        }
    };
    Closing dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.titleBar()->titleButton(4), Qt::LeftButton);
    EXPECT_EQ(dialog.closeEvents, 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(FramelessDialog, DraggingTheTitleBarMovesTheDialog)
{
    SampleDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Read after the window is exposed, because the window system may place it elsewhere than at
    // (100, 100).
    const QPoint start = dialog.pos();
    QWidget *bar = dialog.titleBar();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 10));
    // Built by hand because the move needs a held left button and a global position. From the
    // press at (20, 10) to (60, 40) the pointer travels (40, 30), the shift expected of the
    // dialog.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 40), QPointF(bar->mapToGlobal(QPoint(60, 40))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(60, 40));
    EXPECT_EQ(dialog.pos(), start + QPoint(40, 30));

    dialog.setDialogtMovable(false);
    const QPoint fixed = dialog.pos();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(20, 10));
    QCoreApplication::sendEvent(bar, &move);
    EXPECT_EQ(dialog.pos(), fixed);
}

TEST(ModalAnswer, PressesTheNamedButtonOfEachModalInTurn)
{
    SampleDialog first;
    // One action is used up per modal, in order: OK for the first dialog, Escape for the message
    // box.
    LumeoTest::ModalAnswer answer(
        {LumeoTest::ModalAction::click(QStringLiteral("OK")), LumeoTest::ModalAction::key(Qt::Key_Escape)});
    EXPECT_EQ(first.exec(), QDialog::Accepted);
    QMessageBox second(QMessageBox::Question, QStringLiteral("Tip"), QStringLiteral("Go on?"),
                       QMessageBox::Yes | QMessageBox::No);
    // Escape then answers No, so the key action has a definite result to compare.
    second.setEscapeButton(QMessageBox::No);
    EXPECT_EQ(second.exec(), QMessageBox::No);
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_EQ(answer.windowTitle(0), QStringLiteral("场景重命名"));
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("content")));
    EXPECT_TRUE(answer.texts(1).contains(QStringLiteral("Go on?")));
    EXPECT_EQ(answer.className(1), QStringLiteral("QMessageBox"));
}

TEST(ModalAnswer, GivesUpAndClosesTheModalWhenTheButtonNeverAppears)
{
    SampleDialog dialog;
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("No such button")), 300);
    // exec() returns although no button matched, so a misspelt name shows up as a timeout instead
    // of hanging the test run.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_TRUE(answer.timedOut());
    EXPECT_FALSE(answer.allAnswered());
}
