#include "bxtoolbutton.h"
#include "customtoolbuttonexport.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A caption whose width in `font` is the first at or above `pixels`.
QString captionOfWidth(const QFont &font, int pixels)
{
    const QFontMetrics fm(font);
    QString text;
    while (fm.horizontalAdvance(text) < pixels)
        text += 'n';
    return text;
}

} // namespace

TEST(BxToolButton, CaptionWidthDecidesTheButtonWidth)
{
    BxToolButton probe(nullptr, BxToolButton::TopToBottom);
    const QFont font = probe.downLabel()->font();
    struct Case
    {
        int captionWidth;
        bool shortened;
    } cases[] = {{20, false}, {60, false}, {120, true}};
    for (const Case &c : cases) {
        BxToolButton button(nullptr, BxToolButton::TopToBottom);
        const QString text = captionOfWidth(font, c.captionWidth);
        const int w = QFontMetrics(font).horizontalAdvance(text);
        button.setStrDownText(text);
        if (w < 50)
            EXPECT_EQ(button.width(), 60);
        else if (w <= 84)
            EXPECT_EQ(button.width(), w + 10);
        else
            EXPECT_EQ(button.width(), 94);
        EXPECT_EQ(button.strDownText().endsWith("..."), c.shortened) << button.strDownText().toStdString();
        EXPECT_EQ(button.downLabel()->text(), button.strDownText());
        EXPECT_EQ(button.toolTip(), button.strDownText());
        if (c.shortened) {
            // All but the last two characters that fit, then the ellipsis.
            QString fit = text;
            while (QFontMetrics(font).horizontalAdvance(fit) > 84)
                fit.chop(1);
            fit.chop(2);
            EXPECT_EQ(button.strDownText(), fit + "...");
        }
    }
}

TEST(BxToolButton, DisablingSwitchesPictureAndCaptionColour)
{
    BxToolButton button(nullptr, BxToolButton::TopToBottom);
    button.setUpLabelImg(":/img/new.png", ":/img/new_disabled.png");
    EXPECT_EQ(button.upLabel()->styleSheet(), "border-image:url(:/img/new.png);");
    EXPECT_EQ(button.downLabel()->styleSheet(), "color:#e6e6e6;");
    button.setBtnEnabled(false);
    EXPECT_EQ(button.upLabel()->styleSheet(), "border-image:url(:/img/new_disabled.png);");
    EXPECT_EQ(button.downLabel()->styleSheet(), "color:#4c5055;");
    button.setBtnEnabled(true);
    EXPECT_EQ(button.upLabel()->styleSheet(), "border-image:url(:/img/new.png);");
    EXPECT_EQ(button.downLabel()->styleSheet(), "color:#e6e6e6;");
}

TEST(BxToolButton, StyleSheetsFollowTheColoursOfEachArrangement)
{
    BxToolButton top(nullptr, BxToolButton::TopToBottom);
    EXPECT_EQ(top.styleSheet(),
              "QToolButton{background:transparent;border-radius:5px;}QToolButton:hover{background:#3f4048;border:1px "
              "solid rgba(255,255,255,12%);}QToolButton:checked{background:#292a2f;border:1px solid "
              "rgba(255,255,255,20%);}QToolButton:Pressed{background:#292a2f;border:1px solid "
              "rgba(255,255,255,20%);}QToolButton:disabled{background:#303238;}QToolTip{background:#303238; border: "
              "1px solid #3b3b3b;color:rgb(230,230,230)}");
    top.setTopToBottomHoverBtnColor(QColor(1, 2, 3));
    EXPECT_TRUE(top.styleSheet().contains("hover{background:#010203;"));
    EXPECT_EQ(top.upLabel()->size(), QSize(30, 30));
    EXPECT_EQ(top.minimumSize(), QSize(50, 70));

    BxToolButton side(nullptr, BxToolButton::LeftToRight);
    const QString sideStyle = "QToolButton{background:transparent;border-radius:5px;}QToolButton:hover{background:"
                              "#454545;}QToolButton:Pressed{background:#262626;}QToolButton:disabled{background:"
                              "#3b3b3b;}";
    EXPECT_EQ(side.styleSheet(), sideStyle);
    side.setTopToBottomHoverBtnColor(QColor(1, 2, 3));
    EXPECT_EQ(side.topToBottomHoverBtnColor(), QColor(1, 2, 3));
    EXPECT_EQ(side.styleSheet(), sideStyle);
    EXPECT_EQ(side.upLabel(), nullptr);
    ASSERT_NE(side.getLabelRight(), nullptr);
    side.setRightLabelImg(":/img/r.png");
    EXPECT_EQ(side.getLabelRight()->styleSheet(), "border-image: url(:/img/r.png);");
}

TEST(BxToolButton, LongTextIsElidedWithTheWholeTextAsTooltip)
{
    BxToolButton button(nullptr, BxToolButton::LeftToRight);
    button.setFixedWidth(60);
    const QString longText = captionOfWidth(button.font(), 200);
    button.setText(longText);
    EXPECT_EQ(button.text(), longText);
    EXPECT_EQ(button.toolTip(), longText);
    EXPECT_EQ(button.QToolButton::text(), QFontMetrics(button.font()).elidedText(longText, Qt::ElideRight, 60));
    button.setText("ab");
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_EQ(button.QToolButton::text(), "ab");
}

TEST(CustomToolButtonExport, CaptionWidthSizesFrameAndButton)
{
    QPushButton probeButton;
    CustomToolButtonExport probe(&probeButton);
    const QFont font = probe.textLabel()->font();
    for (int wanted : {30, 60, 120}) {
        QPushButton button;
        CustomToolButtonExport frame(&button);
        const QString text = captionOfWidth(font, wanted);
        const int w = QFontMetrics(font).horizontalAdvance(text);
        frame.Init(text);
        const int expected = w <= 43 ? 68 : (w <= 84 ? w + 24 : 108);
        EXPECT_EQ(frame.width(), expected) << wanted;
        EXPECT_EQ(button.width(), expected) << wanted;
        EXPECT_EQ(frame.caption().endsWith("..."), w > 84);
        EXPECT_EQ(frame.textLabel()->text(), frame.caption());
    }
}

TEST(CustomToolButtonExport, ClicksReachTheButtonButTheFilterPathNeverClicks)
{
    QPushButton button;
    button.resize(80, 60);
    CustomToolButtonExport frame(&button);
    QSignalSpy frameClicked(&frame, qOverload<bool>(&CustomToolButtonExport::clicked));
    QSignalSpy frameReleased(&frame, &CustomToolButtonExport::released);
    QSignalSpy buttonClicked(&button, &QPushButton::clicked);
    QTest::mouseClick(&frame, Qt::LeftButton);
    EXPECT_EQ(frameClicked.count(), 1);
    EXPECT_EQ(frameReleased.count(), 1);
    EXPECT_GE(buttonClicked.count(), 1);
    EXPECT_EQ(frame.hoverState(), 1);

    QWidget other;
    other.installEventFilter(&frame);
    QTest::mouseClick(&other, Qt::LeftButton);
    EXPECT_EQ(frameClicked.count(), 1);
    EXPECT_EQ(frameReleased.count(), 2);
}

#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "modalanswer.h"

TEST(FramelessMessageBox, WarningIsModalAndShowsTitleAndText)
{
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
    const auto result = Bx::Widgets::FramelessMessageBox::warning(nullptr, "Tip", "Image falied to load!",
                                                                  QMessageBox::Ok, QMessageBox::NoButton);
    EXPECT_TRUE(answer.allAnswered());
    EXPECT_EQ(result, QMessageBox::Ok);
    EXPECT_EQ(answer.windowTitle(0), "Tip");
    EXPECT_TRUE(answer.texts(0).contains("Image falied to load!"));
    EXPECT_EQ(Bx::Widgets::FramelessDialog::m_defaultSpecialBackgroungColor, QColor(69, 69, 69));
}
