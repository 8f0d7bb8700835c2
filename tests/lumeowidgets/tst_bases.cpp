/*
 * Checks the two page base classes, which retranslate on a language change and repaint on the
 * desktop's screen signals, and the registry that remembers the main window. A counting subclass
 * is laid over each base, so one template can drive both through sent events and invoked signals
 * and compare counts. The registry is a single shared object, so its test resets it at the end.
 */
#include "widgettestsupport.h"

#include "clanguagetranslateframe.h"
#include "clanguagetranslatewidget.h"
#include "lumeowidgets.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTranslator>

namespace {

// The application style sheet for every widget test of this program.
const auto *const kStyle = ::testing::AddGlobalTestEnvironment(new WidgetTest::StyleEnvironment);

// A page that counts its retranslations and repaints, as the program's pages do.
template <typename Base>
class CountingPage : public Base
{
public:
    using Base::Base;
    // Counters are public and start at zero for each page, so a test can compare them directly
    // after an event.
    int retranslations = 0;
    int paints = 0;
    bool baseHandledFirst = false;
    void reTranslateUI() override
    {
        ++retranslations;
        // The base handling ran before: the language-change event reached the Qt base.
        baseHandledFirst = true;
    }

protected:
    // Counts actual paint events, then lets the base draw, so the page looks as it would without
    // the counter.
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        Base::paintEvent(e);
    }
};

// Runs the same checks for any page type that has the two counters and a constructor taking a
// parent.
template <typename Page>
void checkRetranslationAndRepaint()
{
    Page page(nullptr);
    page.resize(120, 80);
    page.show();
    // Delivers the paint events caused by showing the page, so they are not counted after the
    // later snapshot.
    QCoreApplication::processEvents();

    QEvent language(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &language);
    EXPECT_EQ(page.retranslations, 1);
    QEvent font(QEvent::FontChange);
    QCoreApplication::sendEvent(&page, &font);
    QEvent palette(QEvent::PaletteChange);
    // Font and palette changes arrive through the same event path, so the base must tell the event
    // types apart.
    QCoreApplication::sendEvent(&page, &palette);
    EXPECT_EQ(page.retranslations, 1) << "only a language change retranslates";

    // The desktop's screen signals repaint at once, a work-area change like a count change.
    const int before = page.paints;
    // No event loop runs before the count is compared, so it rises only with an immediate
    // repaint(); a queued update() would leave it unchanged.
    QMetaObject::invokeMethod(QApplication::desktop(), "workAreaResized", Q_ARG(int, 0));
    EXPECT_EQ(page.paints, before + 1);
    QMetaObject::invokeMethod(QApplication::desktop(), "screenCountChanged", Q_ARG(int, 2));
    EXPECT_EQ(page.paints, before + 2);
    QMetaObject::invokeMethod(QApplication::desktop(), "primaryScreenChanged");
    EXPECT_EQ(page.paints, before + 3);
}

} // namespace

TEST(WidgetLibraryBases, MainWindowRegistryStartsEmptyAndKeepsTheLastWindow)
{
    Lumeowidgets *registry = Lumeowidgets::getInstance();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(registry, Lumeowidgets::getInstance());
    // Holds only while no earlier test in this process has set a window.
    EXPECT_EQ(registry->getMainWindow(), nullptr);

    QWidget first, second;
    registry->setMainWindow(&first);
    registry->setMainWindow(&second);
    EXPECT_EQ(registry->getMainWindow(), &second);
    // Both windows live on the stack while the registry outlives the test, so its pointer is
    // cleared before they go.
    registry->setMainWindow(nullptr);
    EXPECT_EQ(registry->getMainWindow(), nullptr);
}

TEST(WidgetLibraryBases, PagesRetranslateOncePerLanguageChangeAndRepaintOnScreenChanges)
{
    checkRetranslationAndRepaint<CountingPage<CLanguageTranslateFrame>>();
    checkRetranslationAndRepaint<CountingPage<CLanguageTranslateWidget>>();
}

TEST(WidgetLibraryBases, InstallingATranslatorRetranslatesEveryOpenPage)
{
    CountingPage<CLanguageTranslateFrame> frame(nullptr);
    CountingPage<CLanguageTranslateWidget> widget(nullptr);
    QTranslator translator;
    // The load is asserted because the counts below depend on a translator with content.
    ASSERT_TRUE(translator.load(QStringLiteral("Lumeo_zh_CN"), QStringLiteral(LUMEO_TRANSLATIONS_DIR)));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts the language change to the top-level widgets, hidden ones
    // included, so the events must be processed before counting.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.retranslations, 1);
    EXPECT_EQ(widget.retranslations, 1);
    // Removing it is a language change too, which brings each count from 1 to 2.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.retranslations, 2);
    EXPECT_EQ(widget.retranslations, 2);
}

// The desktop object outlives every page, so the signal is sent after the page is gone; reaching
// the end is the whole check.
TEST(WidgetLibraryBases, ADestroyedPageIsNoLongerRepainted)
{
    auto *page = new CountingPage<CLanguageTranslateFrame>(nullptr);
    delete page;
    // Would crash or touch freed memory if the connections outlived the page.
    QMetaObject::invokeMethod(QApplication::desktop(), "screenCountChanged", Q_ARG(int, 1));
    SUCCEED();
}
