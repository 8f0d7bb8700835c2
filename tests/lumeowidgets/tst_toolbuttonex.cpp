/*
 * Tests one tool button class that takes many forms chosen by its kind: plain and two-label
 * buttons, activated ones, cabinets and draggable senders. The first half checks style sheets,
 * captions, limits and thumbnail geometry, mostly as exact text or rectangles. The second half
 * sends mouse events and checks the signals, the start of a drag and the data a drag carries,
 * including that malformed cabinet data is refused.
 */
#include "widgettestsupport.h"

#include "toolbuttonex.h"

#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {
// The trailing space is part of the expected sheets, because the button's text continues directly
// after it.
const QString kFont = QStringLiteral("12pt \"微软雅黑\" ");
}

TEST(ToolButtonEx, EachKindBuildsItsSheet)
{
    // Sheets are compared in full, so spelling, case and spaces count. The add kind has an empty
    // sheet, and a number that is no known kind, such as 42, gets the same sheet as the normal
    // kind.
    struct Case {
        ToolButtonEx::ButtonType type;
        QString sheet;
    } cases[] = {
        {ToolButtonEx::LeftToRight_Button,
         "QToolButton{background:#ffffff;border-radius:0;font:" + kFont + ";}QToolButton:Pressed{background:#ffffff;}"},
        {ToolButtonEx::TopToBottom_Button,
         "QToolButton{background:#636363;border-radius:5;font:" + kFont + "pt;}QToolButton:Pressed{background:#4291f0;}"},
        {ToolButtonEx::Cabinet_Button,
         "QToolButton{background:#454545;color:#000000;font:" + kFont
             + ";border:0px;}QToolButton:Hover{background:#657c98;color:#dadada; border:1px solid "
               "#4382ce;}QToolButton:Pressed{background:#4291f0;color:#dadada; border:1px solid "
               "#0767aa;}QToolTip{background-color:rgb(56,56,56);color:rgb(178,178,178);border:1px solid "
               "rgb(128,128,128);}"},
        {ToolButtonEx::AddCabinet_Button, QString()},
        {ToolButtonEx::Activated_Button,
         "QToolButton{background:#4291f0;color:#d2d2d2;font:" + kFont
             + ";border-radius:5;}QToolButton:hover{background:#486d9a;color:#d2d2d2;}QToolButton:pressed{"
               "background:#2a4d78;color:#d2d2d2;}QToolButton:disabled{background:#555555;color:#828282;}"},
        {ToolButtonEx::NoActivated_Button,
         "QToolButton{background:#636363;color:#d2d2d2;font:" + kFont
             + ";border-radius:5;padding-left:0px;}QToolButton:Hover{background:#575a5c;color:#d2d2d2;}"
               "QToolButton:Pressed{background:#353637;color:#d2d2d2;}QToolButton:Disabled{background:#555555;"
               "color:#828282;}"},
        {ToolButtonEx::Normal_Button, QStringLiteral("color:rgb(255,255,255);")},
        {ToolButtonEx::ButtonType(42), QStringLiteral("color:rgb(255,255,255);")},
    };
    for (const Case &c : cases) {
        // The button is never shown: the sheet has to be complete when the constructor returns.
        ToolButtonEx button(nullptr, c.type, QStringLiteral("up"), QStringLiteral("down"));
        EXPECT_EQ(button.styleSheet(), c.sheet) << "kind " << int(c.type);
    }
    ToolButtonEx compact(nullptr, ToolButtonEx::CompactCabinet_Button);
    ToolButtonEx cabinet(nullptr, ToolButtonEx::Cabinet_Button);
    EXPECT_EQ(compact.styleSheet(), cabinet.styleSheet());
}

TEST(ToolButtonEx, LabelSheetsAndCheckedStates)
{
    ToolButtonEx top(nullptr, ToolButtonEx::TopToBottom_Button, QStringLiteral("up"), QStringLiteral("down"));
    EXPECT_EQ(top.upLabel()->styleSheet(), QStringLiteral("font:9pt \"微软雅黑\" ;color: #ffffff;"));
    EXPECT_EQ(top.downLabel()->styleSheet(), QStringLiteral("font:9pt \"微软雅黑\" ;color:#ffffff;"));
    // For this kind checking and unchecking each write a complete sheet, and the checked one has
    // no rule for the pressed state.
    top.setChecked(true);
    EXPECT_EQ(top.styleSheet(), "QToolButton{background:#4291f0;border-radius:5;font: " + kFont + ";}");
    top.setChecked(false);
    EXPECT_EQ(top.styleSheet(),
              "QToolButton{background:#636363;border-radius:5;font:" + kFont + " ;}QToolButton:Pressed{background:#4291f0;}");

    ToolButtonEx left(nullptr, ToolButtonEx::LeftToRight_Button);
    // The normal picture appears as soon as its path is set, while the pressed one is only stored
    // until the mouse goes down.
    left.setStrLeftImgPathNormal(QStringLiteral(":/a.png"));
    left.setStrLeftImgPathPressed(QStringLiteral(":/b.png"));
    EXPECT_EQ(left.pLabelLeft()->styleSheet(), QStringLiteral("border-image: url(:/a.png);"));
    EXPECT_EQ(left.pLabelRight()->styleSheet(), QStringLiteral("font:9pt \"微软雅黑\" ;color: #333333;"));
    left.resize(100, 40);
    // A press changes the picture and the caption colour together, and the release brings the
    // normal picture back.
    QTest::mousePress(&left, Qt::LeftButton);
    EXPECT_EQ(left.pLabelLeft()->styleSheet(), QStringLiteral("border-image: url(:/b.png);"));
    EXPECT_EQ(left.pLabelRight()->styleSheet(), QStringLiteral("font:9pt \"微软雅黑\" ;color: #4291f0;"));
    QTest::mouseRelease(&left, Qt::LeftButton);
    EXPECT_EQ(left.pLabelLeft()->styleSheet(), QStringLiteral("border-image: url(:/a.png);"));

    // The top-to-bottom kind is left out because it writes its own sheets, checked above. For the
    // kinds listed here checking leaves only the given colour, and unchecking empties the sheet
    // without bringing back the one from construction.
    for (auto type : {ToolButtonEx::LeftToRight_Button, ToolButtonEx::Cabinet_Button, ToolButtonEx::Activated_Button,
                      ToolButtonEx::NoActivated_Button, ToolButtonEx::Normal_Button}) {
        ToolButtonEx b(nullptr, type);
        b.setNormalPressedBackgroundColor(QColor(1, 2, 3));
        b.setChecked(true);
        EXPECT_EQ(b.styleSheet(), QStringLiteral("QToolButton{background:#010203;}")) << int(type);
        b.setChecked(false);
        EXPECT_TRUE(b.styleSheet().isEmpty()) << int(type);
    }

    ToolButtonEx plain(nullptr, ToolButtonEx::Cabinet_Button);
    EXPECT_EQ(plain.strDownStyle(), QString()) << "a kind without a down label";
    // This kind has no down label, so the last two calls have nothing to style or show; the test
    // only needs them to return.
    plain.setStrDownStyle(QStringLiteral("color:red;"));
    plain.setRightBottomLableVisible(true);
}

TEST(ToolButtonEx, KindSettersRestyleOnlyTheirKindAndSetButtonTypeRestoresDefaults)
{
    ToolButtonEx activated(nullptr, ToolButtonEx::Activated_Button);
    activated.setActivatedNormalBgColor(QColor(1, 1, 1));
    EXPECT_TRUE(activated.styleSheet().startsWith(QStringLiteral("QToolButton{background:#010101;")));
    ToolButtonEx other(nullptr, ToolButtonEx::NoActivated_Button);
    const QString before = other.styleSheet();
    // The colour belongs to another kind: it is stored and can be read back, but the sheet on
    // screen stays as it was.
    other.setActivatedNormalBgColor(QColor(1, 1, 1));
    EXPECT_EQ(other.styleSheet(), before);
    EXPECT_EQ(other.activatedNormalBgColor(), QColor(1, 1, 1));
    // Setting the kind the button already has still resets its colours. QColor(66, 145, 240) is
    // the #4291f0 seen at the start of the sheet.
    activated.setButtonType(ToolButtonEx::Activated_Button);
    EXPECT_EQ(activated.activatedNormalBgColor(), QColor(66, 145, 240));
    EXPECT_TRUE(activated.styleSheet().startsWith(QStringLiteral("QToolButton{background:#4291f0;")));
}

TEST(ToolButtonEx, DownTextIsShortenedForDisplayButKeptWhole)
{
    const QString text = QStringLiteral("A rather long caption for the button");
    ToolButtonEx button(nullptr, ToolButtonEx::TopToBottom_Button, QStringLiteral("up"), text);
    button.setFixedSize(300, 60);
    // Shown before the size changes, because Qt holds back the resize event of a hidden widget
    // until it is shown, and the caption is fitted again on resizing.
    button.show();
    button.setStrDownText(text);
    EXPECT_EQ(button.downLabel()->text(), text) << "fits unchanged";

    button.setFixedSize(60, 60);
    const QString shown = button.downLabel()->text();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...")));
    // Only the part before the dots is held to 60 px; the width of the dots comes on top.
    EXPECT_LE(QFontMetrics(button.downLabel()->font()).horizontalAdvance(shown.chopped(3)), 60);
    // The getter returns the whole text, which is what lets a wider button show it again.
    EXPECT_EQ(button.strDownText(), text);

    button.setFixedSize(300, 60);
    EXPECT_EQ(button.downLabel()->text(), text) << "a wider button shows the whole text again";
}

TEST(ToolButtonEx, CabinetSizesAndCounts)
{
    ToolButtonEx compact(nullptr, ToolButtonEx::CompactCabinet_Button);
    compact.setCabinetName(QStringLiteral("P3"));
    // Width and height are held between 1 and 65536, so 0 becomes 1 and 70000 becomes 65536.
    compact.setCabinetWidth(0);
    EXPECT_EQ(compact.cabinetWidth(), 1);
    compact.setCabinetHeight(70000);
    EXPECT_EQ(compact.cabinetHeight(), 65536);
    // The tooltip shows the numbers as passed in, while the stored width is limited as before.
    compact.setCabinetSize(-5, 70000);
    EXPECT_EQ(compact.toolTip(), QStringLiteral("P3_-5x70000"));
    EXPECT_EQ(compact.cabinetWidth(), 1);

    compact.setCabinetCount(3);
    // A negative count is ignored, so 3 stays and the button remains enabled. A count of 0 is
    // accepted and disables it.
    compact.setCabinetCount(-1);
    EXPECT_EQ(compact.cabinetCount(), 3);
    EXPECT_TRUE(compact.isEnabled());
    compact.setCabinetCount(0);
    EXPECT_FALSE(compact.isEnabled());
    StructCabinet record;
    record.count = 5;
    // The button was disabled by the 0 above. Taking over a record replaces the count but leaves
    // the enabled state alone.
    compact.setCabnetInfo(record);
    EXPECT_EQ(compact.cabinetCount(), 5);
    EXPECT_FALSE(compact.isEnabled()) << "the record sets the count without enabling";
}

TEST(ToolButtonEx, ThumbnailFollowsTheCabinetShapeAndStaysInsideTheButton)
{
    // The thumbnail keeps the cabinet's proportions and is centred in the 100 x 100 square at the
    // top of the button. For 2 x 1 the longer side is 70, so the size is 70 x 35 and the corner
    // (100 - 70) / 2 = 15 and (100 - 35) / 2 = 32, rounded down. From 511 to 512 the longer side
    // jumps from 70 to 100.
    struct Case {
        int w, h;
        QSize button;
        QRect expected;
    } cases[] = {
        {2, 1, {100, 120}, {15, 32, 70, 35}},
        {511, 511, {100, 120}, {15, 15, 70, 70}},
        {512, 512, {100, 120}, {0, 0, 100, 100}},
        {1000, 500, {100, 120}, {0, 25, 100, 50}},     // factor 1.3, capped at the button
        {65536, 65536, {100, 120}, {0, 0, 100, 100}},  // factor 44.5 without the cap
        {1, 2, {100, 120}, {32, 15, 35, 70}},
    };
    for (const Case &c : cases) {
        ToolButtonEx button(nullptr, ToolButtonEx::Cabinet_Button);
        button.resize(c.button);
        button.setCabinetSize(c.w, c.h);
        EXPECT_EQ(button.thumbnailRect(), c.expected) << c.w << "x" << c.h;
    }
    ToolButtonEx unset(nullptr, ToolButtonEx::Cabinet_Button);
    unset.resize(100, 120);
    EXPECT_TRUE(unset.thumbnailRect().isNull()) << "no size, no thumbnail";
    // grab() paints the button into a pixmap, so the paint code also runs without a cabinet size.
    unset.grab();
}

TEST(ToolButtonEx, CabinetPressAndReleaseSignals)
{
    ToolButtonEx counted(nullptr, ToolButtonEx::Cabinet_Button);
    counted.resize(80, 80);
    // With the count drawn, a click reports that a cabinet was taken; without it, the button
    // further down asks for one to be added.
    counted.setIsDrawCabinetCount(true);
    StructCabinet record;
    record.count = 2;
    counted.setCabnetInfo(record);
    WidgetTest::SignalLog log;
    log.watch(&counted, &ToolButtonEx::signal_notifyChangedPortInfo, QStringLiteral("changed"));
    log.watch(&counted, &ToolButtonEx::signal_notifyAddBeenTakenCabinetModel, QStringLiteral("taken"));
    // Watched although nothing is expected from it: the list is compared as a whole, so a stray
    // "add" would fail the test.
    log.watch(&counted, &ToolButtonEx::notifyAddCabineModel, QStringLiteral("add"));
    QTest::mouseClick(&counted, Qt::LeftButton);
    EXPECT_EQ(log.take(), (QStringList{"changed(cabinet count 2)", "taken(cabinet count 2)"}));
    EXPECT_FALSE(counted.cursor().pixmap().isNull()) << "the add cursor";

    ToolButtonEx uncounted(nullptr, ToolButtonEx::CompactCabinet_Button);
    uncounted.resize(80, 80);
    uncounted.setCabinetSize(640, 480);
    uncounted.setMakerName(QStringLiteral("maker"));
    uncounted.setCabinetName(QStringLiteral("P2.5"));
    log.watch(&uncounted, &ToolButtonEx::notifyAddCabineModel, QStringLiteral("add"));
    log.watch(&uncounted, &ToolButtonEx::signal_notifyChangedPortInfo, QStringLiteral("changed"));
    QTest::mouseClick(&uncounted, Qt::LeftButton);
    // Size, maker and name come from the setters above; the remaining values were not set here and
    // are the button's defaults.
    EXPECT_EQ(log.take(), (QStringList{"add(640x480,maker,P2.5,50,50,5,0.01,1)"}));
    // The click has already ended, so this release has no press of its own and must not ask for a
    // second cabinet.
    QTest::mouseRelease(&uncounted, Qt::LeftButton);
    EXPECT_TRUE(log.take().isEmpty()) << "a release without a press does nothing";
}

TEST(ToolButtonEx, CabinetDragStartsOnlyPastTheButtonWidth)
{
    ToolButtonEx counted(nullptr, ToolButtonEx::Cabinet_Button);
    counted.resize(60, 60);
    counted.setIsDrawCabinetCount(true);
    const QString cabinetSheet = counted.styleSheet();
    QTest::mousePress(&counted, Qt::LeftButton, {}, QPoint(5, 5));
    // The distance is the sum of both axes: from (5, 5) to (40, 20) it is 35 + 15 = 50, below the
    // width of 60.
    QTest::mouseMove(&counted, QPoint(40, 20));
    EXPECT_EQ(counted.styleSheet(), cabinetSheet) << "a move shorter than the width starts no drag";
    // 35 + 25 = 60 reaches the width, and that is enough to start. The event is built by hand to
    // carry the left button as held down, and sendEvent() returns only after the handler has run.
    QMouseEvent far(QEvent::MouseMove, QPointF(40, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&counted, &far);
    // The drag cuts the sheet down to its first rule, so the missing hover and pressed rules are
    // the sign that it ran.
    EXPECT_TRUE(counted.styleSheet().endsWith(QStringLiteral("border:0px;}"))) << "the drag ran";
    EXPECT_FALSE(counted.styleSheet().contains(QStringLiteral("Hover")));
    WidgetTest::sendEnter(&counted);
    EXPECT_EQ(counted.styleSheet(), cabinetSheet) << "entering restores the full sheet";

    for (auto type : {ToolButtonEx::CompactCabinet_Button, ToolButtonEx::Cabinet_Button}) {
        ToolButtonEx noDrag(nullptr, type);
        noDrag.resize(60, 60);
        // Gives each kind the setting that might be expected to allow or prevent a drag: the
        // compact kind has its count drawn and the cabinet kind does not. Neither may react to the
        // same move that started one above.
        noDrag.setIsDrawCabinetCount(type == ToolButtonEx::CompactCabinet_Button);
        const QString sheet = noDrag.styleSheet();
        QTest::mousePress(&noDrag, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::sendEvent(&noDrag, &far);
        EXPECT_EQ(noDrag.styleSheet(), sheet) << "kind 3 and uncounted kind 2 never drag";
    }
}

TEST(StructCabinet, DragPayloadCarriesTheTextsAndRejectsMalformedData)
{
    // The numbers and texts differ from field to field, so two fields swapped on the way would
    // break the comparison. The negative number and the Chinese text also check the sign and the
    // encoding.
    StructCabinet record;
    record.index0 = 3;
    record.index1 = 4;
    record.count = 7;
    record.text0 = QStringLiteral("maker");
    record.text1 = QStringLiteral("箱体");
    record.area = QRect(1, 2, 320, 160);
    record.value0 = -9;
    record.text2 = QStringLiteral("P2.5");
    record.value1 = 11;
    ToolButtonEx button(nullptr, ToolButtonEx::Cabinet_Button);
    button.setCabnetInfo(record);
    // The caller owns the returned data, here through a unique_ptr; no drag is started that would
    // take it over.
    std::unique_ptr<QMimeData> mime(button.createCabinetMimeData());
    ASSERT_TRUE(mime->hasFormat(QStringLiteral("CabinetInfo")));
    const QByteArray bytes = mime->data(QStringLiteral("CabinetInfo"));

    StructCabinet back;
    ASSERT_TRUE(StructCabinet::fromMimeData(bytes, &back));
    EXPECT_TRUE(back == record);

    // Each entry breaks one rule: the data must be complete, have nothing after its end, stay
    // within the size limit, and hold no text length that goes beyond the bytes present.
    struct Bad {
        const char *why;
        QByteArray bytes;
    } bad[] = {
        {"empty", QByteArray()},
        {"truncated", bytes.left(bytes.size() - 1)},
        {"trailing byte", bytes + '\0'},
        {"raw 80-byte image", QByteArray(80, '\x01')},
        {"oversized", QByteArray(StructCabinet::kMaxPayloadBytes + 1, '\0')},
        {"text longer than the payload", [&] {
             // Writing to the copy detaches it, so the valid bytes used by the other entries stay
             // unchanged.
             QByteArray b = bytes;
             b[19] = '\x7f'; // the first text's length field
             return b;
         }()},
    };
    for (const Bad &b : bad) {
        StructCabinet untouched;
        // 99 is a marker: a refused payload must leave the caller's record as it was, even if the
        // fault is found late in the data.
        untouched.count = 99;
        EXPECT_FALSE(StructCabinet::fromMimeData(b.bytes, &untouched)) << b.why;
        EXPECT_EQ(untouched.count, 99) << b.why;
    }
}

TEST(ToolButtonEx, SenderDragCarriesTheTextOnTheChosenPicture)
{
    ToolButtonEx sender(nullptr, ToolButtonEx::Normal_Button);
    sender.setBIsVsender(true);
    sender.setVsenderText(QStringLiteral("3"));
    std::unique_ptr<QMimeData> mime(sender.createSenderMimeData());
    EXPECT_EQ(mime->text(), QStringLiteral("3"));
    // The two pictures are the expected backgrounds: the first while the sender has no data, the
    // second once setIsHasData(true) is called.
    const QImage save = QImage(QStringLiteral(":/Resource/Images/vSender/save.png"));
    const QImage clear = QImage(QStringLiteral(":/Resource/Images/vSender/clear.png"));
    QImage picture = sender.senderDragPixmap().toImage();
    EXPECT_EQ(picture.size(), save.size());
    // A pixel near the corner identifies the background, because the text painted on top rules out
    // comparing the whole picture.
    EXPECT_EQ(picture.pixelColor(2, 2), save.pixelColor(2, 2));
    sender.setIsHasData(true);
    picture = sender.senderDragPixmap().toImage();
    EXPECT_EQ(picture.pixelColor(2, 2), clear.pixelColor(2, 2));
    // The corner pixel matches but the whole picture must not, and the difference is the painted
    // text.
    EXPECT_NE(picture, clear) << "the text is painted on the picture";
}
