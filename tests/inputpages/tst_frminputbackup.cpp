/*
 * Tests FrmInputBackup in both of its layouts: combo box rows when the constructor gets true, a
 * scrolled list of CustomSourceGroup rows when it gets false. The page takes its inputs from
 * process-wide models, so selectDevice fills those before load hands the page a record. Results
 * are compared as text: pairsOf prints a record, itemsOf and flagsOf print a combo, and Sent logs
 * what the page emits on apply. BackupInfo() shows the record held by the page, which can differ
 * from the one sent.
 */
#include "frminputbackup.h"
#include "checkboxex.h"
#include "comboboxex.h"
#include "customsourcegroup.h"
#include "statemodelfixture.h"

#include <devicecontroldata.h>
#include <globalinfo.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace StateModelTest;

namespace {

constexpr int kWF900 = 0x620C;
constexpr int kWF500 = 0x620E;
constexpr int kZW38 = 0x6204;
constexpr int kOther = 0x6202;

// Records identify an input by type and group, not by type and no: in(6, 0, 2, "HDMI1") appears in
// them as 6/2.
StateModel::InputPropertyData in(int type, int no, int group, const QString &name)
{
    StateModel::InputInfo info(EInputSourceType(type), no, QStringLiteral("A"), group, EScanState(0),
                               ESourceTimingState(1), name);
    StateModel::InputPropertyData p;
    p.setInputInfo(info);
    return p;
}

// Selects a device of a shipped model with the given inputs and device mode.
void selectDevice(int model, const QList<StateModel::InputPropertyData> &inputs, int deviceMode = 0)
{
    // The models outlive a test, so whatever the previous device left is cleared first. This also
    // lets a test select a second device while its page stays alive.
    resetModels();
    DeviceCapabilityCollection::deleteInstance();
    StateModel::DeviceBookModel::getInstance()->loadXmlConfig(QStringLiteral(LUMEO_SOURCE_DIR "/resources/Devices"));
    const StateModel::DeviceBaseInfo dev = device(model, "backup");
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo(dev));
    StateModel::DeviceControlData data;
    data.setInputResolution(inputs);
    StateModel::GlobalInfo global;
    global.setDeviceModel(DeviceMode(deviceMode));
    data.setGlobalInfo(global);
    // The control data is filed under the same dev that was made current above, which ties the
    // inputs to the selected device.
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
}

// A backup type of 255 means that the pair has no backup.
StateModel::SignalSourceBackupInfo pair(int mainType, int mainNo, int backupType, int backupNo)
{
    StateModel::SignalSourceBackupInfo p;
    p.setSourceType(mainType);
    p.setChannelNo(mainNo);
    p.setBackupType(backupType);
    p.setBackupChannelNo(backupNo);
    return p;
}

StateModel::InputSourceBackupInfo record(const QList<StateModel::SignalSourceBackupInfo> &pairs, bool on = false,
                                         int groups = 0)
{
    StateModel::InputSourceBackupInfo r;
    r.setIsOpenBackup(on);
    r.setBackupGroupCount(groups);
    r.setBackupList(pairs);
    return r;
}

// Prints the switch, then each pair as main type/channel>backup type/channel: HDMI1 backed by
// HDMI2 on the WF900 list reads "6/2>6/3".
QString pairsOf(const StateModel::InputSourceBackupInfo &r)
{
    QStringList out;
    for (const auto &p : r.getBackupList())
        out << QStringLiteral("%1/%2>%3/%4")
                   .arg(p.getSourceType())
                   .arg(p.getChannelNo())
                   .arg(p.getBackupType())
                   .arg(p.getBackupChannelNo());
    return (r.getIsOpenBackup() ? "on " : "off ") + out.join(' ');
}

QStringList itemsOf(ComboBoxEx *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// "+" enabled, "-" greyed, per entry.
QString flagsOf(ComboBoxEx *c)
{
    QString out;
    // Qt's standard item model keeps an item's flags under this role. The value 1 is
    // Qt::ItemIsSelectable without Qt::ItemIsEnabled, which greys the entry; an entry whose flags
    // were never set reads 0 and counts as enabled.
    for (int i = 0; i < c->count(); ++i)
        out += c->itemData(i, Qt::UserRole - 1).toInt() == 1 ? '-' : '+';
    return out;
}

struct Sent
{
    QStringList log;
    void watch(FrmInputBackup &page)
    {
        // The lambda keeps this, so a Sent must stay where it is once watch has been called.
        QObject::connect(&page, &FrmInputBackup::ConfigInputSourceBackupEvent,
                         [this](StateModel::InputSourceBackupInfo r) { log << pairsOf(r); });
    }
};

// The settings page's order of calls.
void load(FrmInputBackup &page, bool freeChoice, const StateModel::InputSourceBackupInfo &r)
{
    // The record comes last because a stored pair can be shown only by an entry that setSignalList
    // has already put into the combos.
    page.setBackupType(freeChoice);
    page.updateControlsVisiable();
    page.setSignalList();
    page.setBackupInfo(r);
}

// Here 16 is DVI, 6 is HDMI and 14 is the mosaic. The second number restarts for each type, while
// the third runs from 0 to 4 over the whole list.
const QList<StateModel::InputPropertyData> kWF900Inputs = {in(16, 0, 0, "DVI1"), in(16, 1, 1, "DVI2"),
                                                           in(6, 0, 2, "HDMI1"), in(6, 1, 3, "HDMI2"),
                                                           in(14, 0, 4, "MOSAIC")};

} // namespace

TEST(FrmInputBackup, Wf900GetsFixedPairsWithTheirPartners)
{
    selectDevice(kWF900, kWF900Inputs);
    FrmInputBackup page(nullptr, true);
    Sent sent;
    sent.watch(page);
    load(page, false, record({}));
    // An empty record still becomes three pairs, each with the first input of its kind as main and
    // no backup.
    EXPECT_EQ(pairsOf(page.BackupInfo()), "off 16/0>255/0 6/2>255/0 14/4>255/0");
    EXPECT_EQ(itemsOf(page.mainDVI()), QStringList{"DVI1"});
    EXPECT_EQ(itemsOf(page.backupDVI()), (QStringList{"N/A", "DVI2"}));
    EXPECT_EQ(itemsOf(page.backupHDMI()), (QStringList{"N/A", "HDMI2"}));
    // The mosaic input is its own partner, so choosing this entry gives 14/4>14/4.
    EXPECT_EQ(itemsOf(page.backupMOSIC()), (QStringList{"N/A", "MOSAIC(D)"}));
    EXPECT_EQ(page.backupDVI()->currentIndex(), 0);
    EXPECT_FALSE(page.mainDVI()->isEnabled());
    EXPECT_TRUE(page.mainForth()->isHidden());
    // Loading moves combo indexes too, yet nothing may be sent before apply.
    EXPECT_TRUE(sent.log.isEmpty());

    page.backupHDMI()->setCurrentIndex(1);
    page.enableCheck()->setChecked(true);
    page.slot_OnApplyButtonClicked(true);
    EXPECT_EQ(sent.log, QStringList{"on 16/0>255/0 6/2>6/3 14/4>255/0"});

    // Off again keeps the partner's channel.
    page.backupHDMI()->setCurrentIndex(0);
    // The switch reads off although apply has just sent on: the check box goes into the record
    // that is sent, not into the one the page holds.
    EXPECT_EQ(pairsOf(page.BackupInfo()), "off 16/0>255/0 6/2>255/3 14/4>255/0");

    // A stored record keeps its first three pairs and shows their backups.
    load(page, false,
         record({pair(16, 0, 16, 1), pair(6, 2, 255, 0), pair(14, 4, 14, 4), pair(0, 9, 0, 9), pair(1, 9, 1, 9)}));
    EXPECT_EQ(pairsOf(page.BackupInfo()), "off 16/0>16/1 6/2>255/0 14/4>14/4");
    EXPECT_EQ(page.backupDVI()->currentIndex(), 1);
    EXPECT_EQ(page.backupHDMI()->currentIndex(), 0);
    EXPECT_EQ(page.backupMOSIC()->currentIndex(), 1);
}

TEST(FrmInputBackup, ALoneDviInputIsNeverItsOwnBackup)
{
    selectDevice(kOther, {in(0, 0, 0, "DVI1"), in(1, 0, 1, "HDMI1"), in(1, 1, 2, "HDMI2"), in(14, 0, 3, "M")});
    FrmInputBackup page(nullptr, true);
    load(page, false, record({}));
    EXPECT_EQ(itemsOf(page.backupDVI()), QStringList{"N/A"});

    // The same page is loaded again, so the old entries have to be replaced, not added to. DVI1 is
    // no longer first in the list, and the row now offers the first input, HDMI1; in the list
    // above the first input was DVI1 itself, which left only N/A.
    selectDevice(kOther, {in(1, 0, 1, "HDMI1"), in(0, 0, 0, "DVI1"), in(1, 1, 2, "HDMI2"), in(14, 0, 3, "M")});
    load(page, false, record({}));
    EXPECT_EQ(itemsOf(page.backupDVI()), (QStringList{"N/A", "HDMI1"}));
    EXPECT_EQ(pairsOf(page.BackupInfo()), "off 0/0>255/0 1/1>255/0 14/3>255/0");
}

TEST(FrmInputBackup, BypassModeLocksTheMosaicBackupThroughReset)
{
    selectDevice(kWF900, kWF900Inputs, 1);
    FrmInputBackup page(nullptr, true);
    load(page, false, record({pair(16, 0, 16, 1), pair(6, 2, 6, 3), pair(14, 4, 14, 4)}, true));
    EXPECT_FALSE(page.backupMOSIC()->isEnabled());
    QTest::mouseClick(page.resetButton(), Qt::LeftButton);
    EXPECT_FALSE(page.enableCheck()->isChecked());
    // Reset clears the DVI and HDMI backups to type 255 but keeps their channels 1 and 3. The
    // locked mosaic pair stays as stored, and so does the record's switch, although the check box
    // is now off.
    EXPECT_EQ(pairsOf(page.BackupInfo()), "on 16/0>255/1 6/2>255/3 14/4>14/4");
}

TEST(FrmInputBackup, SmallFamiliesShowOnlyTheHdmiRow)
{
    selectDevice(kWF500, kWF900Inputs);
    FrmInputBackup page(nullptr, true);
    load(page, false, record({}));
    // The page is never shown, so isVisible() would be false for every combo; isHidden() tells
    // which ones were hidden explicitly.
    EXPECT_FALSE(page.mainHDMI()->isHidden());
    EXPECT_FALSE(page.backupHDMI()->isHidden());
    for (ComboBoxEx *c : {page.mainDVI(), page.backupDVI(), page.mainMOSIC(), page.backupMOSIC(), page.mainForth(),
                          page.backupForth()})
        EXPECT_TRUE(c->isHidden());
}

TEST(FrmInputBackup, FreeChoiceGreysWhatIsChosenAndWhatMayNotPair)
{
    selectDevice(kZW38, {in(1, 0, 0, "A"), in(17, 0, 9, "B"), in(0, 0, 1, "C"), in(0, 1, 2, "D"), in(14, 0, 3, "M")});
    FrmInputBackup page(nullptr, true);
    Sent sent;
    sent.watch(page);
    load(page, true, record({}));
    // B, of type 17, is not offered. N/A stands last here, at index 4, whereas the fixed pairs
    // have it at index 0.
    EXPECT_EQ(itemsOf(page.backupForth()), (QStringList{"A", "C", "D", "M", "N/A"}));
    EXPECT_EQ(pairsOf(page.BackupInfo()), "off 255/0>255/0 255/0>255/0 255/0>255/0 255/0>255/0");
    EXPECT_EQ(page.mainDVI()->currentIndex(), 4);
    EXPECT_TRUE(page.mainDVI()->isEnabled());
    EXPECT_FALSE(page.mainForth()->isHidden());

    page.mainDVI()->setCurrentIndex(1); // C, a DVI input
    EXPECT_EQ(pairsOf(page.BackupInfo()), "off 0/1>255/0 255/0>255/0 255/0>255/0 255/0>255/0");
    EXPECT_EQ(flagsOf(page.mainDVI()), "+-+++");   // C taken
    // Of A, C, D, M and N/A only D and N/A remain: A and M are no DVI inputs, and C is already the
    // main.
    EXPECT_EQ(flagsOf(page.backupDVI()), "--+-+"); // only DVI partners, C taken
    EXPECT_EQ(flagsOf(page.mainHDMI()), "+-+-+"); // and M never beside a DVI input

    page.backupDVI()->setCurrentIndex(2); // D
    // A is chosen and withdrawn to show that this leaves a trace: the second main is sent as type
    // 15, while mains that were never touched stay at 255.
    page.mainHDMI()->setCurrentIndex(0);
    page.mainHDMI()->setCurrentIndex(4); // N/A
    // Apply gets false here and true in other tests; the record is sent either way.
    page.slot_OnApplyButtonClicked(false);
    EXPECT_EQ(sent.log, QStringList{"off 0/1>0/2 15/0>255/0 255/0>255/0 255/0>255/0"});
}

TEST(FrmInputBackup, FreeChoiceWithFewerThanFourPairsStillTakesTheChoice)
{
    selectDevice(kZW38, {in(1, 0, 0, "A"), in(1, 1, 1, "B")});
    FrmInputBackup page(nullptr, true);
    load(page, true, record({pair(1, 0, 1, 1)}, true));
    // The single stored pair is filled up to four, so that every row has a pair to write its
    // choice into.
    EXPECT_EQ(page.BackupInfo().getBackupList().size(), 4);
    EXPECT_EQ(page.mainDVI()->currentText(), "A");
    EXPECT_EQ(page.backupDVI()->currentText(), "B");
    // Greying does not hold back an index set from code, so the fourth pair takes B although the
    // first already uses it as backup.
    page.mainForth()->setCurrentIndex(1);
    EXPECT_EQ(pairsOf(page.BackupInfo()), "on 1/0>1/1 255/0>255/0 255/0>255/0 1/1>255/0");
}

TEST(FrmInputBackup, ListLayoutRowsNamePairsByChannelAndApplyMatchesThem)
{
    selectDevice(kOther, {});
    FrmInputBackup page(nullptr, false);
    Sent sent;
    sent.watch(page);
    page.setBackupType(true);
    page.setSignalList(); // nothing in the list layout
    // Pair 1's main type decodes to DDVI: its channel is offered by no row.
    page.setBackupInfo(record({pair(0x00, 4, 0, 0), pair(0x50, 5, 0, 0), pair(0x10, 6, 0, 2), pair(0x10, 7, 0, 3)},
                              true, 8));
    ASSERT_EQ(page.groupRows().size(), 3);
    EXPECT_EQ(page.groupRows()[0]->MainSource(), 4);
    // Rows are stacked 32 pixels apart, and the first pair's row lies lowest, so the order of
    // groupRows() is not the order on screen.
    EXPECT_EQ(page.groupRows()[0]->y(), 64);
    EXPECT_EQ(page.groupRows()[1]->y(), 0);
    EXPECT_EQ(page.groupRows()[2]->y(), 32);
    EXPECT_TRUE(page.groupRows()[0]->isEnabled());
    page.enableCheck()->setChecked(false);
    EXPECT_FALSE(page.groupRows()[0]->isEnabled());

    // Row 1 stands for channel 6, the third pair. Apply looks pairs up by main channel rather than
    // by row index, so 16/6 changes its backup from 2 to 3 and 80/5, which has no row, passes
    // through unchanged.
    page.groupRows()[1]->setBackSource(3);
    page.slot_OnApplyButtonClicked(true);
    EXPECT_EQ(sent.log, QStringList{"off 0/4>0/0 80/5>0/0 16/6>0/3 16/7>0/3"});

    // A rebuild replaces the rows; a channel without a label gets none.
    const QList<CustomSourceGroup *> old = page.groupRows();
    page.setBackupInfo(record({pair(0x00, 30, 0, 0), pair(0x10, 2, 0, 0)}));
    // Widgets given to deleteLater() go only when their event is delivered, and no event loop runs
    // here; without this call findChildren below could still count the old rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(page.groupRows().size(), 1);
    EXPECT_EQ(page.groupRows()[0]->MainSource(), 2);
    EXPECT_EQ(page.groupRows()[0]->y(), 0);
    EXPECT_EQ(page.form()->scrollAreasourceList->findChildren<CustomSourceGroup *>().size(), 1);
}

TEST(FrmInputBackup, WithoutASelectedDeviceNothingIsTaken)
{
    // The models are cleared and no device is selected afterwards, so the pair passed to load must
    // not reach the page's record.
    resetModels();
    FrmInputBackup page(nullptr, true);
    load(page, true, record({pair(1, 0, 1, 1)}));
    EXPECT_TRUE(page.BackupInfo().getBackupList().isEmpty());
    EXPECT_EQ(page.mainDVI()->count(), 0);
    QTest::mouseClick(page.resetButton(), Qt::LeftButton); // combos empty: only the switch
    EXPECT_TRUE(page.BackupInfo().getBackupList().isEmpty());
}

namespace {

// Marks translated text with "T:" so that a test can see which strings the page fetched again.
// Other contexts get a null string, which makes Qt fall back to the source text.
class PrefixTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and installTranslator() sends no
    // LanguageChange for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("FrmInputBackup") ? QStringLiteral("T:") + QLatin1String(source)
                                                                         : QString();
    }
};

} // namespace

TEST(FrmInputBackup, LanguageChangeNamesTheNoBackupEntryButNoRealInput)
{
    selectDevice(kWF900, kWF900Inputs);
    FrmInputBackup fixed(nullptr, true);
    load(fixed, false, record({}));
    selectDevice(kZW38, {in(1, 0, 0, "A"), in(1, 1, 1, "B")});
    FrmInputBackup free(nullptr, true);
    load(free, true, record({}));
    EXPECT_EQ(fixed.backupDVI()->itemText(0), "N/A"); // until the first language change

    PrefixTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The application posts the change to its top-level widgets, so it has to be delivered by hand
    // before the texts are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(fixed.backupDVI()->itemText(0), "T:close");
    EXPECT_EQ(fixed.enableCheck()->text(), "T:Enable Backup");
    EXPECT_EQ(fixed.windowTitle(), "T:Frame"); // the form's own title comes last
    // In free choice index 0 is a real input, so retranslating the no-backup entry by a fixed
    // position would overwrite A.
    EXPECT_EQ(free.backupDVI()->itemText(0), "A");
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator posts another change, which is delivered here while both pages still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}
