/*
 * Checks ComboBoxEx through the style sheet it builds, its picture rows, its signals and what it
 * paints. The sheet tests compare whole strings, so kNormalSheet and the edits splitSheet makes to
 * it have to change together with the sheet text in the widget. makeCombo supplies parentless
 * combos that the calling test owns through a unique_ptr, and picture writes image files that last
 * as long as the test's temporary folder. Signal spies keep counting through a test, so an
 * expected count includes the reports of the steps before it.
 */
#include "widgettestsupport.h"

#include "comboboxex.h"
#include "comboboxitem.h"
#include "labelex.h"

#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compared character by character, so even uneven spacing such as "1px solid#999999" counts. The
// adjacent literals join without a separator, which is why a rule may run over two lines.
const QString kNormalSheet = QStringLiteral(
    "QComboBox{border:1px solid #0b0b0b;border-radius:2px;background:#1f1f1f;padding-left: 8px;color:#e6e6e6;}"
    "QComboBox:hover{border:1px solid #999999;background:#1f1f1f;padding-left: 8px;color:#ffffff;}"
    "QComboBox:checked{border:1px solid #e2640c;background:#1f1f1f;padding-left: 8px;color:#ffffff;}"
    "QComboBox:disabled{border:1px solid #1d1d20;background:#2b2b2b;color:#565656;}"
    "QComboBox QAbstractItemView{background:#1f1f1f;border:1px solid#999999;outline:none;}"
    "QComboBox QAbstractItemView::item{height:24px;padding-left: 6px;selection-background-color:#e2640c;}"
    "QComboBox::down-arrow{image:url(:/Resource/Images/globalResource/combBox/combBox_normal.png);"
    "subcontrol-position:right;subcontrol-origin: padding;}"
    "QComboBox::down-arrow:disabled{image:url(:/Resource/Images/globalResource/combBox/combBox_disabled.png);}"
    "QComboBox::down-arrow:on{image:url(:/Resource/Images/globalResource/combBox/combBox_down.png);}"
    "QComboBox::drop-down{border:0px;min-width: 0px;}"
    "QListView{min-width:0px;border:none;}"
    "QListView::item{background:#1f1f1f;}"
    "QListView::item:hover{background:#e2640c;}"
    "QListView::item:disabled{color:#565656}");

// Derives the split sheet from the normal one by three replacements. QString::replace leaves the
// text alone when its pattern is not found, so a change to kNormalSheet that touches one of these
// patterns must be made here as well.
QString splitSheet()
{
    QString sheet = kNormalSheet;
    // The brace straight after the class name limits this to the base rule; the hover, checked and
    // disabled rules have a state in between and stay as they are.
    sheet.replace(QStringLiteral("QComboBox{border:"), QStringLiteral("QComboBox{combobox-popup: 0;border:"));
    sheet.replace(QStringLiteral("QComboBox::drop-down{border:0px;min-width: 0px;}"),
                  QStringLiteral("QComboBox::drop-down:disabled{border-left:1px solid rgb(29,29,32);width:22px;}"
                                 "QComboBox::drop-down{border-left:1px solid black;width:22px;}"));
    sheet.replace(QStringLiteral("QListView{min-width:0px;border:none;}"), QStringLiteral("QListView{min-width:0px;}"));
    return sheet;
}

// The null strings keep the default arrow pictures. The combo has no parent, so the caller must
// delete it.
ComboBoxEx *makeCombo(bool outer = false, bool split = false)
{
    return new ComboBoxEx(nullptr, QString(), QString(), QString(), outer, split);
}

// A picture file of a given size in a temporary folder.
QString picture(const QTemporaryDir &dir, const QString &name, QSize size, QColor colour)
{
    // The file format follows from the suffix of the name, so callers pass a name ending in one
    // that Qt can write, such as "big.png".
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

} // namespace

TEST(ComboBoxEx, TheThreeSheetsAreExact)
{
    std::unique_ptr<ComboBoxEx> normal(makeCombo());
    EXPECT_EQ(normal->styleSheet(), kNormalSheet);

    std::unique_ptr<ComboBoxEx> split(makeCombo(false, true));
    EXPECT_EQ(split->styleSheet(), splitSheet());
    // 24 is the item height already in kNormalSheet, so the split rules are all that can differ
    // after the rebuild.
    split->setItemHeight(24);
    EXPECT_EQ(split->styleSheet(), kNormalSheet) << "the first rebuild applies the normal sheet";

    // With both flags set the outer one decides: the sheet holds just the list view rule, and the
    // width setter changes the number in it.
    std::unique_ptr<ComboBoxEx> outer(makeCombo(true, true));
    EXPECT_EQ(outer->styleSheet(), QStringLiteral("QListView{min-width:0px;}"));
    outer->setListViewWidth(156);
    EXPECT_EQ(outer->styleSheet(), QStringLiteral("QListView{min-width:156px;}"));
}

TEST(ComboBoxEx, SettersRebuildOnlyTheirPartAndArrowArgumentsReplaceDefaults)
{
    std::unique_ptr<ComboBoxEx> combo(makeCombo());
    combo->setBorderPressedWidth(3);
    QString expected = kNormalSheet;
    // The pressed width belongs to the :checked rule alone; the borders of the other states must
    // stay at 1px.
    expected.replace(QStringLiteral("QComboBox:checked{border:1px"), QStringLiteral("QComboBox:checked{border:3px"));
    EXPECT_EQ(combo->styleSheet(), expected);

    // The given path replaces the arrow of the open state, while the null third picture leaves the
    // default for the disabled state.
    ComboBoxEx custom(nullptr, QStringLiteral(""), QStringLiteral(":/down.png"), QString(), false, false);
    EXPECT_TRUE(custom.styleSheet().contains(QStringLiteral("QComboBox::down-arrow{image:url();")));
    EXPECT_TRUE(custom.styleSheet().contains(QStringLiteral("QComboBox::down-arrow:on{image:url(:/down.png);}")));
    EXPECT_TRUE(custom.styleSheet().contains(QStringLiteral("combBox_disabled.png")));

    EXPECT_FALSE(combo->isEditable());
    // Reading a dynamic property that was never set gives an invalid QVariant, which converts to
    // false, so this also fails if the property is missing.
    EXPECT_TRUE(combo->view()->verticalScrollBar()->property("isLoadImg").toBool());
}

TEST(ComboBoxEx, PictureRowsReportTheirIndexAndTheShownText)
{
    // Declared before the combo and therefore destroyed after it, so the picture files outlast the
    // rows made from them.
    QTemporaryDir dir;
    const QString big = picture(dir, QStringLiteral("big.png"), QSize(64, 64), Qt::red);
    std::unique_ptr<ComboBoxEx> combo(makeCombo());
    // Without the switch to picture rows discarding this entry, the count below would be 4 rather
    // than 3.
    combo->addItem(QStringLiteral("text entry"));
    const QString longText = QStringLiteral("a row text far wider than the hundred pixels of a new label");
    combo->addImageItem(big, QStringLiteral("first"));
    combo->addImageItem(big, longText);
    combo->addImageItem(big, QStringLiteral("third"));
    EXPECT_EQ(combo->count(), 3) << "the text entry added before is gone";
    EXPECT_EQ(combo->getItemHeight(), 21);
    EXPECT_TRUE(combo->styleSheet().contains(QStringLiteral("item{height:21px;")));
    EXPECT_TRUE(combo->isImageItemMode());

    auto *row = qobject_cast<ComboboxItem *>(combo->getPListWidget()->itemWidget(combo->getWidgetItemList().at(1)));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index(), 1);
    // The square 64 x 64 picture comes back as 30 x 18, so its proportions are not kept; keeping
    // them would give 18 x 18.
    EXPECT_EQ(row->pixMap().size(), QSize(30, 18));
    auto *label = row->findChild<LabelEx *>();
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->text(), longText) << "elided against the label's first width";
    EXPECT_EQ(label->toolTip(), longText);

    QSignalSpy chosen(combo.get(), &ComboBoxEx::signal_clickedItem);
    // In picture mode this call itself reports, which accounts for the single signal counted after
    // the lone release.
    combo->setCurrentIndex(0);
    QTest::mouseRelease(row, Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 1) << "a release without a press reports nothing";
    QTest::mousePress(row, Qt::LeftButton);
    QTest::mouseRelease(row, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    // Entry 0 of the spy is the report from setCurrentIndex; entry 1 comes from the press and
    // release on row 1.
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 1);
    // A click on a row moves the shown text but not currentIndex(), so code that needs the chosen
    // row has to take it from the signal.
    EXPECT_EQ(combo->currentIndex(), 0) << "the base's current index is untouched";
    EXPECT_EQ(combo->getText(), label->text()) << "the text as the row shows it";
    EXPECT_NE(combo->getText(), longText);
    EXPECT_EQ(combo->getItemText(1), longText);
    EXPECT_EQ(combo->getItemText(7), QString()) << "no such row";
}

TEST(ComboBoxEx, SetCurrentIndexReportsOnlyInPictureMode)
{
    QTemporaryDir dir;
    const QString pic = picture(dir, QStringLiteral("p.png"), QSize(10, 10), Qt::blue);
    std::unique_ptr<ComboBoxEx> combo(makeCombo());
    // The spy is in place before the first entries, so it also shows that adding text entries or
    // picture rows reports nothing.
    QSignalSpy chosen(combo.get(), &ComboBoxEx::signal_clickedItem);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->setCurrentIndex(1);
    EXPECT_EQ(chosen.count(), 0);

    combo->addImageItem(pic, QStringLiteral("one"));
    combo->addImageItem(pic, QStringLiteral("two"));
    combo->setCurrentIndex(1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(combo->getText(), QStringLiteral("two"));

    combo->removeItem(0);
    EXPECT_EQ(combo->getWidgetItemList().size(), 1);
    combo->clear();
    EXPECT_EQ(combo->count(), 0);
    combo->setCurrentIndex(0);
    // The second report comes from setCurrentIndex on the empty list; removeItem and clear added
    // none. The text stays "two" because no row is there to replace it.
    EXPECT_EQ(chosen.count(), 2) << "also with no rows left";
    EXPECT_EQ(combo->getText(), QStringLiteral("two"));
}

TEST(ComboBoxEx, ToolTipOnlyForATextThatDoesNotFit)
{
    std::unique_ptr<ComboBoxEx> combo(makeCombo());
    combo->setFixedWidth(120);
    const QFontMetrics metrics(combo->font());
    QString exact;
    // Stops when one more x would pass 100 px. With an x of 7 px, for example, the text ends at 14
    // letters and 98 px.
    while (metrics.horizontalAdvance(exact + QLatin1Char('x')) <= 100)
        exact += QLatin1Char('x');
    // Make it exactly 100 px where the font allows, else take what fits.
    combo->addItem(QStringLiteral("start"));
    // Sits at index 1 because "start" became current on being added; choosing either of the next
    // two entries is then a real index change.
    combo->addItem(exact);
    combo->addItem(exact + QStringLiteral("xxxxx"));
    // The qualified call goes straight to the base class, so the tooltip has to follow the base's
    // own index change. The long text comes first to prove that the fitting one clears a tooltip
    // that was set.
    combo->QComboBox::setCurrentIndex(2);
    EXPECT_EQ(combo->toolTip(), exact + QStringLiteral("xxxxx"));
    combo->QComboBox::setCurrentIndex(1);
    EXPECT_TRUE(combo->toolTip().isEmpty());
}

TEST(ComboBoxEx, EditingFinishedOnEnterAndAgainOnLeaving)
{
    std::unique_ptr<ComboBoxEx> combo(makeCombo());
    combo->setEditable(true);
    QSignalSpy finished(combo.get(), &ComboBoxEx::editingFinished);
    QTest::keyClicks(combo.get(), QStringLiteral("abc"));
    QTest::keyClick(combo.get(), Qt::Key_Return);
    // The combo is never shown and so has no real focus to lose; the event is sent by hand.
    // Receivers get the same edit twice, once for Return and once for leaving.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(combo.get(), &out);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_EQ(finished.at(0).at(0).toString(), QStringLiteral("abc"));
}

TEST(ComboBoxEx, DefaultPictureFollowsTheEnabledStateAndIsPaintedAtHalfSize)
{
    std::unique_ptr<ComboBoxEx> combo(makeCombo());
    QPixmap normal(40, 21), disabled(40, 21);
    normal.fill(Qt::red);
    disabled.fill(Qt::green);
    combo->setNormalAndDisabledPixMap(normal, disabled);
    combo->setComboxEnabled(false);
    EXPECT_EQ(combo->getDefaultPixMap().toImage().pixelColor(0, 0), QColor(Qt::green));
    combo->setComboxEnabled(true);
    EXPECT_EQ(combo->getDefaultPixMap().toImage().pixelColor(0, 0), QColor(Qt::red));

    combo->setDefaultPixMap(normal, 5, 3);
    combo->setIsChangeImg(true);
    combo->resize(120, 30);
    // grab() renders the widget without showing it.
    const QImage shot = combo->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 3), QColor(Qt::red));
    // Half of 40 x 21 is 20 x 10 in whole pixels. Drawn from (5, 3) it covers x 5 to 24 and y 3 to
    // 12, so this is its last pixel.
    EXPECT_EQ(shot.pixelColor(24, 12), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(26, 14), QColor(Qt::red)) << "drawn into 20 x 10 only";
}
