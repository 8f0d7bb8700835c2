// The firmware upgrade dialog as the operator uses it: ports and devices, the version
// table and its selection, the package and its items, the update and its end.
#include "firmware_upgrade.h"

#include "../statemodel/statemodelfixture.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "labelex.h"
#include "modalanswer.h"
#include "radiobuttonex.h"
#include "scriptedhttpserver.h"
#include "systempages/accesscodes.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QAbstractItemView>
#include <QTranslator>

namespace {

constexpr int kPartial = 0x6204;    // lets a subset of its cascade be updated
constexpr int kWholeChain = 0x6208; // does not

struct ScriptedChooser : FlashChooser
{
    QString folder;
    QString directory(QWidget *, const QString &) override { return folder; }
    QString openFileName(QWidget *, const QString &, const QString &) override { return folder; }
};

StateModel::UpgradeDevinfo entry(const QString &port)
{
    StateModel::UpgradeDevinfo d;
    d.linkPortDescName = port;
    return d;
}

StateModel::UpdateProgramr programs(const QList<QPair<int, QString>> &list, const QString &remarks = "r")
{
    StateModel::UpdateProgramr info;
    info.setStrDeviceRemarks(remarks);
    info.setStrDeviceVersion("V9");
    QList<StateModel::ProgramInfo> out;
    for (const auto &p : list) {
        StateModel::ProgramInfo program;
        program.setProgram(p.first);
        program.setEdition(p.second);
        out << program;
    }
    info.setProgramInfo(out);
    return info;
}

struct Upgrade : ::testing::Test
{
    Upgrade()
    {
        // The downloader's folder lands in this test's own temporary folder.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        FlashChooser::setInstance(&chooser);
        StateModelTest::resetModels();
    }
    ~Upgrade() override
    {
        FlashChooser::setInstance(nullptr);
        qunsetenv("TMPDIR");
    }

    // Three devices behind the first port, as the system page answers.
    void fillTable(FrimWare_Upgrade &dialog, int model)
    {
        QMap<QString, StateModel::UpdateProgramr> map;
        const QList<QPair<int, QString>> list{{0, "1.0.3.7."}, {3, ""}, {10, "2.1.a.10"}};
        map.insert("dev-1", programs(list));
        map.insert("dev-2", programs(list));
        map.insert("dev-3", programs(list));
        dialog.setModelId(model);
        dialog.setHWVersionInfo_Ex(StateModelTest::device(model, "COM1"), map);
    }
    static QString cell(FrimWare_Upgrade &dialog, int row, int column)
    {
        QStandardItem *item = dialog.versionModel()->item(row, column);
        return item ? item->text() : QString();
    }
    static QVector<int> ids(FrimWare_Upgrade &dialog)
    {
        QVector<int> out;
        dialog.getCascadeIds(out);
        return out;
    }
    // The package answer as the system page gives it after the folder was chosen.
    void choosePackage(FrimWare_Upgrade &dialog, const QStringList &items, int model = kPartial)
    {
        chooser.folder = "/packages/FW2";
        QSignalSpy read(&dialog, &FrimWare_Upgrade::signal_GetModelIDVersion_FromFile);
        dialog.findChild<QPushButton *>()->parentWidget(); // the window is built
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == "browse")
                b->click();
        ASSERT_EQ(read.count(), 1);
        EXPECT_EQ(read.at(0).at(0).toString(), "/packages/FW2");
        dialog.setModelIdAndVersion("/packages/FW2", model, "V2.0", items);
    }
    static void type(FrimWare_Upgrade &dialog, const QString &keys)
    {
        for (QChar c : keys) {
            QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, c);
            QApplication::sendEvent(&dialog, &press);
        }
    }

    QTemporaryDir tmp;
    ScriptedChooser chooser;
};

} // namespace

TEST_F(Upgrade, EachLinkPortIsListedOnceAndTheFirstIsReadFirst)
{
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    QSignalSpy asked(&dialog, &FrimWare_Upgrade::signal_getCascadeListByPort);
    dialog.setAllDeviceInfo({entry("COM-A"), entry("COM-B"), entry("COM-A")});
    ASSERT_EQ(dialog.portBox()->count(), 2);
    EXPECT_EQ(dialog.portBox()->itemText(0), "COM-A");
    EXPECT_EQ(dialog.portBox()->itemText(1), "COM-B");
    EXPECT_EQ(dialog.deviceCountLabel()->text(), "3");
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), "COM-A");
    EXPECT_EQ(dialog.getCurSelDevicePort(), "COM-A");

    dialog.setAllDeviceInfo({});
    EXPECT_EQ(dialog.portBox()->count(), 0);
    EXPECT_EQ(dialog.deviceCountLabel()->text(), "0");
    EXPECT_EQ(asked.count(), 1);
}

// Each entry is the link's description, with the same text as its tip; picking one asks
// for that port's devices.
TEST_F(Upgrade, AnEntryIsTheLinksDescriptionAndPickingItAsksForItsDevices)
{
    const QStringList ports{"Silicon Labs CP210x USB to UART Bridge Controller (/dev/ttyUSB0)",
                            "Silicon Labs CP210x USB to UART Bridge Controller (/dev/ttyUSB1)"};
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    dialog.show();
    QSignalSpy asked(&dialog, &FrimWare_Upgrade::signal_getCascadeListByPort);
    dialog.setAllDeviceInfo({entry(ports.at(0)), entry(ports.at(1))});
    ComboBoxEx *box = dialog.portBox();
    ASSERT_EQ(box->count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(box->itemText(i), ports.at(i));
        EXPECT_EQ(box->itemData(i, Qt::ToolTipRole).toString(), ports.at(i));
    }
    EXPECT_EQ(dialog.getCurSelDevicePort(), ports.at(0));
    // The operator picks the second entry.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), 1);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.last().at(0).toString(), ports.at(1));
    EXPECT_EQ(dialog.getCurSelDevicePort(), ports.at(1));
}

TEST_F(Upgrade, TheTableShowsEveryDevicesProgramVersionsAllSelected)
{
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    fillTable(dialog, kPartial);
    EXPECT_EQ(dialog.versionModel()->rowCount(), 4);
    EXPECT_EQ(cell(dialog, 0, 1), "  devRemarks");
    EXPECT_EQ(cell(dialog, 0, 3), "MCU Version");
    EXPECT_EQ(cell(dialog, 0, 4), "FPGA_A Version");
    EXPECT_EQ(cell(dialog, 0, 5), "Image Version");
    EXPECT_EQ(dialog.tableView()->columnWidth(5), 130);
    EXPECT_EQ(cell(dialog, 1, 3), "  V1.0.3.7");
    EXPECT_EQ(cell(dialog, 2, 4), "  "); // an empty version loses its "V"
    EXPECT_EQ(cell(dialog, 3, 5), "  V2.1.a.10") << "a version as the device reader gives it keeps its last digit";
    EXPECT_EQ(dialog.selectedRows(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ids(dialog), (QVector<int>{0, 1, 2}));
    EXPECT_FALSE(dialog.isMultipleSelectionUpdate());

    dialog.reTranslateUI();
    EXPECT_EQ(cell(dialog, 0, 4), "FPGA_A Version"); // still tied to its program
}

TEST_F(Upgrade, RowsAreChosenByTheirBoxesInTheOrderTheyWereChosen)
{
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    dialog.show();
    fillTable(dialog, kPartial);
    QApplication::processEvents();
    ASSERT_NE(dialog.rowBox(2), nullptr);
    dialog.rowBox(2)->click();
    EXPECT_EQ(dialog.selectedRows(), (QStringList{"1", "3"}));
    EXPECT_FALSE(dialog.allSelectBox()->isChecked());
    EXPECT_EQ(ids(dialog), (QVector<int>{0, 2}));
    EXPECT_TRUE(dialog.isMultipleSelectionUpdate());
    dialog.rowBox(2)->click();
    EXPECT_EQ(ids(dialog), (QVector<int>{0, 2, 1}));
    EXPECT_TRUE(dialog.allSelectBox()->isChecked());
    EXPECT_FALSE(dialog.isMultipleSelectionUpdate());

    dialog.allSelectBox()->click();
    EXPECT_TRUE(dialog.selectedRows().isEmpty());
    EXPECT_FALSE(dialog.rowBox(1)->isChecked());
    dialog.allSelectBox()->click();
    EXPECT_EQ(dialog.selectedRows(), (QStringList{"1", "2", "3"}));

    // A chain that is always updated whole: its boxes cannot be changed.
    FrimWare_Upgrade whole(nullptr, "Firmware", false);
    fillTable(whole, kWholeChain);
    EXPECT_FALSE(whole.rowBox(1)->isEnabled());
    EXPECT_FALSE(whole.allSelectBox()->isEnabled());
    EXPECT_TRUE(whole.rowBox(1)->isChecked());
}

TEST_F(Upgrade, ThePackagesItemsAreLoadedAndHiddenOnesCanBeRevealedAndUnchecked)
{
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    fillTable(dialog, kPartial);
    choosePackage(dialog, {"MCU", "FontData", "ImageLib"});
    EXPECT_EQ(dialog.packagePath(), "/packages/FW2");
    const QList<CheckBoxEx *> boxes = dialog.optionalItemBoxes();
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[1]->text(), "Font");
    EXPECT_EQ(boxes[2]->text(), "Image");
    EXPECT_TRUE(boxes[0]->isHidden());

    // "q", "a", a wrong "x", then the whole sequence in small letters.
    type(dialog, "qax");
    EXPECT_FALSE(dialog.optionalShown());
    type(dialog, "qarz");
    EXPECT_TRUE(dialog.optionalShown());
    EXPECT_FALSE(boxes[0]->isHidden());
    boxes[1]->click();

    QSignalSpy update(&dialog, &FrimWare_Upgrade::signal_OnUpdateButtonClicked);
    dialog.updateButton()->click();
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update.at(0).at(1).toStringList(), (QStringList{"MCU", "ImageLib"}));
    dialog.updateButton()->click(); // a run is on
    EXPECT_EQ(update.count(), 1);
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        dialog.notifyUpdateEnd(true, QString::fromUtf8("Update device successful！"));
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QString::fromUtf8("Update device successful！")));
    }
    EXPECT_FALSE(dialog.isUpdating());
    dialog.updateButton()->click();
    EXPECT_EQ(update.count(), 2);
}

TEST_F(Upgrade, TheRevealSequenceIsTheConfiguredAccessCode)
{
    QTemporaryDir settings;
    const QString file = settings.filePath("access.ini");
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue("AccessCodes/UpgradeReveal", "wkvb");
    }
    AccessCodes::setSettingsFile(file);
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    AccessCodes::setSettingsFile(QString());
    fillTable(dialog, kPartial);
    choosePackage(dialog, {"MCU", "FontData"});
    type(dialog, "qarz");
    EXPECT_FALSE(dialog.optionalShown()) << "the shipped sequence no longer reveals";
    type(dialog, "WKVB");
    EXPECT_TRUE(dialog.optionalShown());
}

TEST_F(Upgrade, WrongPackagesAndMissingChoicesAreTold)
{
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    fillTable(dialog, kPartial);
    QSignalSpy update(&dialog, &FrimWare_Upgrade::signal_OnUpdateButtonClicked);
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        dialog.updateButton()->click();
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QString::fromUtf8("Please select a path to update the device！")));
    }
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        choosePackage(dialog, {"MCU"}, 0x1234);
        EXPECT_TRUE(answer.texts(0).join(' ').contains(QString::fromUtf8("It is not match between file and device")));
    }
    EXPECT_TRUE(dialog.packagePath().isEmpty());

    // One item: always loaded.
    choosePackage(dialog, {"MCU"});
    ASSERT_EQ(dialog.optionalItemBoxes().size(), 1);
    EXPECT_FALSE(dialog.optionalItemBoxes()[0]->isEnabled());
    EXPECT_TRUE(dialog.optionalItemBoxes()[0]->isChecked());

    // Cancelling the next folder choice drops the package whole: nothing is handed on.
    chooser.folder.clear();
    for (QPushButton *b : dialog.findChildren<QPushButton *>())
        if (b->text() == "browse")
            b->click();
    EXPECT_TRUE(dialog.optionalItemBoxes().isEmpty());
    EXPECT_TRUE(dialog.packagePath().isEmpty());
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        dialog.updateButton()->click();
        EXPECT_TRUE(answer.allAnswered());
    }
    EXPECT_EQ(update.count(), 0);
    EXPECT_FALSE(dialog.isUpdating());

    // Escape is no way out of the dialog.
    dialog.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(Upgrade, AnOnlinePackageIsDownloadedCheckedAndLoadedWithAllItsItems)
{
    LumeoTest::ScriptedHttpServer service;
    ASSERT_TRUE(service.listen());
    const QString base = QString("http://127.0.0.1:%1").arg(service.port());
    StateModelTest::resetModels({StateModelTest::Capability{
        "2.0", kPartial, "W2204", 2, {{"UpgradeProperty", {{"HardWareUpdatePackageDescUrl", base + "/fw.json"}}}}}});
    QByteArray zip;
    {
        QuaZip archive(tmp.filePath("p.zip"));
        ASSERT_TRUE(archive.open(QuaZip::mdCreate));
        QuaZipFile out(&archive);
        QuaZipNewInfo info("FW/Config.xml");
        info.externalAttr = quint32(0100644) << 16;
        ASSERT_TRUE(out.open(QIODevice::WriteOnly, info));
        out.write("<DataPackage/>");
        out.close();
        archive.close();
        QFile f(tmp.filePath("p.zip"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        zip = f.readAll();
    }
    auto describe = [&](const QByteArray &md5) {
        service.setAnswer("/fw.json", {200, QString(R"({"productType":"FW","productVersion":"2.1.0","md5":"%1",
            "size":"%2","downloadAddress":"%3/FW.V2.zip","upgradeDescription":{"en":"notes","jp":"notes"}})")
                                                .arg(QString(md5))
                                                .arg(zip.size())
                                                .arg(base)
                                                .toUtf8()});
    };
    describe(QCryptographicHash::hash(zip, QCryptographicHash::Md5).toHex());
    service.setAnswer("/FW.V2.zip", {200, zip});

    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    dialog.setAllDeviceInfo({entry("COM1")});
    fillTable(dialog, kPartial);
    dialog.onlineChoice()->setChecked(true);
    QStringList asked;
    QObject::connect(&dialog, &FrimWare_Upgrade::signal_GetModelIDVersion_FromFile, &dialog,
                     [&](const QString &folder, const QString &) {
                         asked << folder;
                         dialog.setModelIdAndVersion(folder, kPartial, "2.1.0", {"FPGA", "MCU"});
                     });
    QSignalSpy update(&dialog, &FrimWare_Upgrade::signal_OnUpdateButtonClicked);
    dialog.updateButton()->click();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(QFile::exists(QDir(asked.first()).filePath("Config.xml")));
    // The label elides what does not fit and then carries the whole text as its tool tip.
    EXPECT_TRUE((dialog.versionLabel()->text() + dialog.versionLabel()->toolTip()).contains("2.1.0 FW"));
    ASSERT_EQ(update.count(), 1);
    EXPECT_EQ(update.at(0).at(1).toStringList(), (QStringList{"FPGA", "MCU"}));
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        dialog.notifyUpdateEnd(true, "done");
    }
    EXPECT_FALSE(QFileInfo::exists(asked.first())); // the download is cleared after the run

    // A package that does not match its description is never unpacked nor offered: its
    // missing file is reported, then the failed download.
    describe(QByteArray(32, 'b'));
    {
        LumeoTest::ModalAnswer answer({LumeoTest::ModalAction::click("OK"), LumeoTest::ModalAction::click("OK")});
        dialog.updateButton()->click();
        ASSERT_EQ(answer.answeredCount(), 2);
        EXPECT_TRUE(answer.texts(0).join(' ').contains("download failed"));
        EXPECT_TRUE(answer.texts(1).join(' ').contains("download failed!"));
    }
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(update.count(), 1);
    EXPECT_FALSE(dialog.isUpdating());
}

TEST_F(Upgrade, TheEnglishCatalogueGivesTheKeysTheirTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(LUMEO_TRANSLATIONS_DIR "/flashdialog_en.qm")));
    QCoreApplication::installTranslator(&english);
    FrimWare_Upgrade dialog(nullptr, "Firmware", false);
    fillTable(dialog, kPartial);
    EXPECT_EQ(cell(dialog, 0, 1), "  Device remarks");
    EXPECT_EQ(dialog.updateButton()->text(), "Update");
    EXPECT_EQ(dialog.advancedButton()->text(), "Advanced");
    // Texts that read the same in English still have their entry: the catalogue itself is
    // asked, which answers nothing for a text it lacks (the application falls back to it).
    EXPECT_EQ(english.translate("DialogPasswordEx", "Please input the password!"), "Please input the password!");
    EXPECT_EQ(english.translate("UpgradePackageDownLoadder", "download failed!"), "download failed!");
    EXPECT_EQ(english.translate("FrimWare_Upgrade", "download failed"), "download failed");
    EXPECT_TRUE(english.translate("FrimWare_Upgrade", "a text no catalogue has").isNull());
    QCoreApplication::removeTranslator(&english);
}

TEST(UpgradeLabels, ItemLabelsBecomeLoaderProgramTypes)
{
    const struct
    {
        const char *label;
        int type;
    } cases[] = {{"MCU", 0},      {"Font", 12},   {"Web", 13},      {"9H", 8},    {"Image", 10},
                 {"Mstar", 15},   {"MCU_Core", 18}, {"FPGA", 2},    {"FPGA_B_G", 21}, {"nothing", 27},
                 {"", 0},         {"A", 2},       {"FPGA_Sender", 2}, {"ImageDataTail", 11}, {"fpga_9h", 8}};
    for (const auto &c : cases)
        EXPECT_EQ(FrimWare_Upgrade::getProgramTypeFromString(c.label), c.type) << c.label;
}
