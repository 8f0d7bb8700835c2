/*
 * Builds the styled widgets with mixed Chinese and Latin texts, shows them, and passes each to
 * checkScreenshot with a picture name and the child widgets that matter in it. Sizes, texts and
 * values are set before shown(), which waits until the window is exposed, so the picture is taken
 * from a laid-out window. Some tests also read single pixels or sizes, to pin a fact that should
 * not depend on a picture alone. Dynamic properties such as isLumeo are set by hand on plain host
 * widgets, so that the rules of the application style sheet reach them.
 */
#include "widgettestsupport.h"

#include "comboboxex.h"
#include "custommessagebox.h"
#include "customtoolbutton.h"
#include "customwindowbase.h"
#include "dialog_processing.h"
#include "gatherwidget.h"
#include "interceptwidget.h"
#include "labelex.h"
#include "lineeditex.h"
#include "mytitlebar.h"
#include "newbuttongroupex.h"
#include "pushbuttonex.h"
#include "renamescene.h"
#include "shapewidgetcontent.h"
#include "sliderwithspinwidget.h"
#include "switchingspeedframe.h"
#include "tablewidgetex.h"
#include "toolbtncombinationwidget.h"
#include "toolbuttoncombine.h"
#include "toolbuttonex.h"
#include "ctooldesksetbutton.h"
#include "ui_newbuttongroupex.h"
#include "ui_switchingspeedframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// calling test goes on with its next line.
template <typename W>
void shown(W &w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
}

// Collects the labels that have something to read: visible, with text, and wider than 4 pixels.
// Call it after shown(), because isVisible() is false while the window is hidden and the list
// would come back empty.
QList<QWidget *> labelsOf(QWidget *w)
{
    QList<QWidget *> parts;
    for (QLabel *label : w->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty() && label->width() > 4)
            parts << label;
    return parts;
}

} // namespace

TEST(Screenshots, LabelsButtonsAndInputs)
{
    QWidget page;
    page.setProperty("isLumeo", true);
    page.setProperty("isMainBackground", true);
    // Lets the style sheet paint the page's own background, so the controls are pictured on the
    // surface that the rule for isMainBackground gives.
    page.setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(&page);
    auto *label = new LabelEx(&page);
    // The width is fixed before the text is set, so the long caption has to be shortened; the
    // check after shown() makes sure of this before the picture is used.
    label->setFixedWidth(120);
    label->setText(QStringLiteral("一个很长的标签文字 that does not fit"));
    auto *primary = new PushButtonEx(&page, PushButtonEx::Btn_Activated);
    primary->setText(QStringLiteral("应用"));
    auto *secondary = new PushButtonEx(&page, PushButtonEx::Btn_NoActivated);
    secondary->setText(QStringLiteral("Cancel"));
    auto *rename = new LineEditEx(&page, LineEditEx::LineEdit_Rename);
    rename->setText(QStringLiteral("场景 1"));
    auto *combo = new ComboBoxEx(&page, QString(), QString(), QString(), false, false);
    combo->addItems({QStringLiteral("1920x1080@60"), QStringLiteral("3840x2160@30")});
    combo->setFixedWidth(150);
    // The casts give the list one element type; a braced list of different pointer types would not
    // compile in this loop.
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(primary),
                       static_cast<QWidget *>(secondary), static_cast<QWidget *>(rename),
                       static_cast<QWidget *>(combo)})
        layout->addWidget(w);
    shown(page);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    WidgetTest::checkScreenshot(&page, QStringLiteral("labels-buttons-inputs"),
                                {label, primary, secondary, rename, combo});
}

TEST(Screenshots, TabWidgetSliderRowAndEditors)
{
    TableWidgetEx tabs(nullptr, TableWidgetEx::TableWidget_AddTab, QStringLiteral("图片"));
    tabs.setBMovedCornerButton(true);
    tabs.resize(500, 120);
    tabs.addTable(true);
    tabs.addTable(false);
    shown(tabs);
    WidgetTest::checkScreenshot(&tabs, QStringLiteral("tabwidget"), {tabs.tabBar(), tabs.addButton()});

    SliderWithSpinWidget row(nullptr);
    row.setLabelName(QStringLiteral("亮度"));
    row.setLabelWidth(60);
    row.showPercentageLabel();
    // A fixed value puts the handle, the number and the percentage in the same place on each run.
    row.setSpinBoxValue(60);
    row.resize(360, 30);
    shown(row);
    WidgetTest::checkScreenshot(&row, QStringLiteral("sliderrow"), {row.captionLabel(), row.percentLabel()});

    GatherWidget gather(nullptr, 6);
    gather.initControls(0);
    gather.setLabelText(QStringLiteral("位置与大小"));
    // The quiet form fills the four fields without signals. Four different numbers let a swapped
    // pair show up in the picture.
    gather.setDefaultRect(QRect(10, 20, 64, 48), true);
    gather.resize(420, 110);
    shown(gather);
    WidgetTest::checkScreenshot(&gather, QStringLiteral("gatherwidget"), labelsOf(&gather));

    InterceptWidget crop(nullptr, 6);
    crop.initControls(0);
    crop.setXText(QStringLiteral("全部"));
    crop.setDefaultRect(QRect(30, 40, 50, 60), true);
    crop.resize(420, 180);
    shown(crop);
    WidgetTest::checkScreenshot(&crop, QStringLiteral("interceptwidget"), labelsOf(&crop));
}

TEST(Screenshots, ToolButtonsAndTabRow)
{
    ToolButtonEx cabinet(nullptr, ToolButtonEx::Cabinet_Button);
    cabinet.resize(100, 120);
    cabinet.setCabinetSize(640, 360);
    shown(cabinet);
    // The thumbnail's colour is read from the grabbed image at the centre of thumbnailRect. The
    // widget's coordinates serve directly as image coordinates, which holds for a device pixel
    // ratio of 1.
    const QImage image = cabinet.grab().toImage();
    const QRect thumb = cabinet.thumbnailRect();
    EXPECT_EQ(image.pixelColor(thumb.center()), QColor(183, 187, 194)) << "the grey thumbnail";
    // No child widgets are listed, so the picture is checked without named parts.
    WidgetTest::checkScreenshot(&cabinet, QStringLiteral("toolbutton-cabinet"), {});

    ToolButtonEx top(nullptr, ToolButtonEx::TopToBottom_Button, QStringLiteral("上"), QStringLiteral("发送卡"));
    top.setFixedSize(90, 70);
    shown(top);
    WidgetTest::checkScreenshot(&top, QStringLiteral("toolbutton-toptobottom"), {top.upLabel(), top.downLabel()});

    ToolBtnCombinationWidget strip(nullptr);
    // Each key names both the normal and the pressed image and also begins the caption. Only
    // "System" is pressed, so one picture holds both states side by side.
    for (const char *key : {"OSD", "System", "Setup"}) {
        auto *tab = new ToolButtonCombine(&strip, ToolButtonCombine::ImageInLeft, 20);
        tab->setMinimumWidth(70);
        tab->setMaximumWidth(150);
        tab->setNormalImageStr(QLatin1String(key));
        tab->setPressedImageStr(QLatin1String(key));
        tab->setText(QString::fromUtf8(key) + QStringLiteral(" 设置"));
        strip.addWidget(tab);
        tab->setIsPressed(QLatin1String(key) == QLatin1String("System"));
    }
    strip.resize(520, 40);
    shown(strip);
    // The parts are taken from the strip's own list and not from the loop above, so the check also
    // depends on addWidget having registered the tabs.
    QList<QWidget *> parts;
    for (ToolButtonCombine *tab : strip.getToolButtonCombineLs())
        parts << tab->getRightTextLabel() << tab->getLeftImageLabel();
    WidgetTest::checkScreenshot(&strip, QStringLiteral("tabrow"), parts);

    // The icon sits on a plain QPushButton, which needs both properties before it is shown for the
    // sheet's rules to apply to it. The host is its parent and deletes it at the end of the test.
    QPushButton host;
    host.setProperty("isLumeo", true);
    host.setProperty("CustomToolButton", true);
    host.resize(70, 70);
    auto *icon = new CustomToolButton(&host);
    icon->Init(QStringLiteral("连接"));
    shown(host);
    WidgetTest::checkScreenshot(&host, QStringLiteral("customtoolbutton"), {icon->captionLabel()});
}

TEST(Screenshots, BoxesAndGrid)
{
    NewButtonGroupEx row(nullptr);
    row.setTitleName(QStringLiteral("切换特效"));
    // The content gets its size before it goes into the group, and it stays blank: the title is
    // the only part listed for the picture.
    auto *content = new QWidget;
    content->resize(200, 40);
    row.addWidget(content);
    row.resize(300, 90);
    shown(row);
    WidgetTest::checkScreenshot(&row, QStringLiteral("buttonrow"), {row.form()->labelTitle});

    ShapeWidgetContent grid(nullptr);
    grid.setProperty("isLumeo", true);
    grid.setProperty("isPopWinBackground", true);
    // The same list serves twice, as the cells given to the grid and as the parts to check. The
    // numbers 1 to 6 make the order of the cells visible.
    QList<QWidget *> choices;
    for (int i = 0; i < 6; ++i) {
        auto *b = new CToolDeskSetButton(&grid);
        b->setFixedSize(40, 40);
        b->setText(QString::number(i + 1));
        choices << b;
    }
    grid.setLsWidget(choices);
    shown(grid);
    WidgetTest::checkScreenshot(&grid, QStringLiteral("grid"), choices);
}

TEST(Screenshots, DialogsWithChineseTexts)
{
    auto *box = new CustomMessageBox(nullptr, true);
    box->setBoxInformation(QStringLiteral("提示"), QStringLiteral("输入名字不能为空！"),
                           QPixmap(QStringLiteral(":/Resource/Images/globalResource/messageBox/information.png")),
                           false, false, false, true, QString(), QStringLiteral("确定"), QStringLiteral("取消"));
    shown(*box);
    // The text is short, so these lower bounds show that the box keeps at least 400 x 200 and does
    // not shrink to fit its contents.
    EXPECT_GE(box->width(), 400);
    EXPECT_GE(box->height(), 200);
    WidgetTest::checkScreenshot(box, QStringLiteral("messagebox"),
                                {box->titleLabel(), box->textLabel(), box->iconLabel(), box->okButton(),
                                 box->cancelButton()});
    // Closing comes after the last use of the pointer; its size, labels and buttons are all read
    // before this.
    box->close();

    RenameScene rename(nullptr, 3, false);
    rename.setCurrentName(QStringLiteral("场景三"));
    shown(rename);
    WidgetTest::checkScreenshot(&rename, QStringLiteral("renamescene"), labelsOf(&rename));
    rename.close();

    SwitchingSpeedFrame speed(nullptr);
    speed.setFrameText(QStringLiteral("特效时间"));
    // A fixed value keeps the text shown by the labels the same from run to run.
    speed.setSpeedValue(1200);
    shown(speed);
    WidgetTest::checkScreenshot(&speed, QStringLiteral("switchingspeed"),
                                {speed.form()->label_speed, speed.form()->label_speed_2, speed.okButton()});

    Dialog_Processing wait(nullptr);
    wait.setProcessValue(42, QStringLiteral("正在读取"), true);
    shown(wait);
    WidgetTest::checkScreenshot(&wait, QStringLiteral("processing"), labelsOf(&wait));
    wait.hide();

    // The content is built and sized first and then handed to the factory. The test keeps the
    // pointer because the content is one of the parts checked in the picture.
    auto *user = new QLabel(QStringLiteral("窗口内容"));
    user->resize(200, 100);
    user->setAlignment(Qt::AlignCenter);
    // The factory returns a raw pointer; unique_ptr ties the window to the scope, so it is
    // destroyed even if a check fails on the way.
    std::unique_ptr<CustomWindowBase> window(
        CustomWindow::CreateCustomWindow(nullptr, user, QStringLiteral("修改密码"), QString(), true));
    shown(*window);
    WidgetTest::checkScreenshot(window.get(), QStringLiteral("customwindow"),
                                {window->m_titleBar->captionLabel(), user});
}

// The box the facade builds carries only its controls' style properties; the application
// sheet gives the dialog itself its dark surface, so its light texts stay readable.
TEST(Screenshots, TheFacadesMessageBoxIsDarkWithoutAPropertyOfItsOwn)
{
    auto *box = new CustomMessageBox(nullptr, false);
    box->setBoxInformation(QStringLiteral("Tips"), QStringLiteral("Save Preset Successful!"),
                           QPixmap(QStringLiteral(":/Resource/Images/globalResource/messageBox/information.png")),
                           false, false, true, true, QString(), QStringLiteral("OK"), QString());
    shown(*box);
    // An unset property rules out that the dark colour comes from a rule that selects on isLumeo
    // or isMainBackground on the box itself.
    EXPECT_FALSE(box->property("isLumeo").isValid());
    EXPECT_FALSE(box->property("isMainBackground").isValid());
    const QImage picture = box->grab().toImage();
    // The pixel is 4 in from the left edge at half height, chosen to hit the dialog's bare surface
    // and not a control. The picture is grabbed from the widget, so other windows on the screen do
    // not affect it.
    EXPECT_EQ(QColor(picture.pixel(4, picture.height() / 2)), QColor(56, 58, 63));
    WidgetTest::checkScreenshot(box, QStringLiteral("messagebox-facade"),
                                {box->titleLabel(), box->textLabel(), box->okButton()});
    box->close();
}
