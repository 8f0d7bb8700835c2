/*
 * Exercises the exchange of picture folders between the picture tool and the disk: export from the
 * selected device's lists, import back into tool pages, and the static helpers that clear a folder
 * and split a text file. The fixture registers a capability set, selects a device named Hall and
 * gives it empty control data; a test then fills the lists and builds the tool. Folder choice goes
 * through a substituted chooser, and message boxes are answered by a ModalAnswer constructed
 * before the slot that raises them. The models are process-wide singletons, so the fixture's
 * destructor empties the selection and the control data again.
 */
#include "bxtoolbutton.h"
#include "osdexporttool.h"
#include "toolchooser.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "modalanswer.h"
#include "publicbase.h"
#include "tablewidgetex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using PictureTool::OSDExportTool;

namespace {

constexpr int kModel = 21170;

// Replaces the folder dialog: it returns the preset path at once and ignores both arguments. A
// test steers export as well as import by assigning directory before it calls the slot.
struct FolderChooser : PictureTool::ToolChooser
{
    QString directory;
    QString existingDirectory(QWidget *, const QString &) override { return directory; }
};

struct FolderFixture : ::testing::Test
{
    FolderFixture() { reset(true); }
    // A device with OSD layers, or one without.
    void reset(bool osdLayers)
    {
        // The osdLayers switch changes the SuppotyOSD text and nothing else, so a different result
        // between two resets comes from that property.
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170", 2,
            {{"OSDProperty",
              {{"osdMaxNum", "16"}, {"ImageMaxWidth", "8192"}, {"ImageMaxHeight", "8192"}, {"ImageMinWidth", "64"},
               {"ImageMinHeight", "32"}, {"ImageMaxPixel", "8847360"}, {"SuppotyOSD", osdLayers ? "true" : "false"}}},
             {"presetProperty", {{"IsSupportPresetImport", "true"}, {"IsSupportPresetExport", "true"}}}}}});
        device = StateModelTest::device(kModel, "COM1");
        device.setDeviceName("Hall");
        // The name is set before the device enters the group and the control data, so both know it
        // as Hall, the prefix of the exported folder names.
        StateModel::DeviceDataInfo group;
        group.addDevice(device);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        auto *controls = StateModel::DeviceControlDataModel::getInstance();
        // reset() also runs repeatedly inside a test, so the previous record is dropped before an
        // empty one is added under the same device.
        controls->clearDeviceControlData();
        controls->addDevBaseAndControlData(device, StateModel::DeviceControlData());
        PictureTool::ToolChooser::setInstance(&chooser);
    }
    ~FolderFixture() override
    {
        // The chooser is registered by address and is a member of this fixture; it is withdrawn
        // here, in the destructor body, while the object still exists.
        PictureTool::ToolChooser::setInstance(nullptr);
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }
    // Looks the record up on every call instead of keeping a pointer, because reset() clears the
    // model and adds a new record.
    StateModel::DeviceControlData *data()
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }
    // Builds a 64 x 32 picture for the zero-based index n. The red part is n * 20, so stored(0)
    // has 0 and stored(2) has 40 and their bytes differ; n must stay at 12 or below to keep the
    // colour within 255.
    static StateModel::ImageFileData stored(int n)
    {
        QImage image(64, 32, QImage::Format_ARGB32);
        image.fill(QColor(n * 20, 100, 200));
        int rowWidth = 0;
        StateModel::ImageFileData f;
        f.setImageIndex(n);
        f.setImageSize(image.size());
        // The conversion receives rowWidth by pointer, so it has to run before the completion
        // width is stored from that variable.
        f.setImageByteData(PublicBase::imageToByteArray(&image, &rowWidth));
        f.setICompletionImageWidth(rowWidth);
        f.setImageGrayRgb(1);
        f.setBIsAvailable(true);
        return f;
    }
    static QStringList titles(OSDExportTool &tool)
    {
        QStringList out;
        for (int i = 0; i < tool.tabWidget()->count(); ++i)
            out << tool.tabWidget()->tabText(i);
        return out;
    }

    QTemporaryDir dir;
    FolderChooser chooser;
    StateModel::DeviceBaseInfo device;
};

} // namespace

TEST_F(FolderFixture, ExportedListsImportAsTheSamePagesWithoutTouchingTheDevice)
{
    // The indices 0 and 2 leave a gap on purpose: the files must be 1.osd and 3.osd, numbered by
    // index + 1 and not by position in the list.
    data()->setOsdImageList({stored(0), stored(2)});
    // A copy by value, taken before any export or import, so the later comparison is not made
    // against the live list itself.
    const auto before = data()->getOsdImageList();
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    chooser.directory = dir.path();
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        tool.slot_outputButten();
        EXPECT_TRUE(answer.texts(0).contains("Export OSD success."));
    }
    const QDir folder(dir.filePath("Hall_OSD"));
    EXPECT_EQ(folder.entryList(QDir::Files), (QStringList{"1.osd", "3.osd"}));
    QFile first(folder.filePath("1.osd"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // A 256-byte header and three bytes per pixel: 256 + 6144 = 6400 bytes.
    EXPECT_EQ(first.size(), 256 + 64 * 32 * 3);

    // A second export asks before overwriting; Cancel keeps the folder.
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("Cancel"));
        tool.slot_outputButten();
        EXPECT_TRUE(answer.texts(0).contains("OSD Folder already exists, overwrite or not?"));
    }

    // Export was given the parent directory and made Hall_OSD inside it; import is given that
    // folder itself.
    chooser.directory = folder.path();
    tool.slot_inputButten();
    EXPECT_EQ(titles(tool), (QStringList{"OSD1", "OSD3"}));
    EXPECT_EQ(data()->getOsdImageList().size(), before.size());
    EXPECT_EQ(data()->getOsdImageList().at(1).imageByteData(), before.at(1).imageByteData());
}

// Which pictures a folder holds follows the device, not the dialog.
//   input                                   before                          now
//   LOGO or TEXT dialog, Export             nothing (no side)               the device's OSD folder
//   BKG dialog, device with OSD layers      the background folder           the OSD folder
//   OSD dialog, device without OSD layers   the OSD folder                  the background folder
TEST_F(FolderFixture, EveryKindOfDialogExchangesTheFolderOfTheDevicesPictures)
{
    struct Case {
        PictureTool::OSD_TYPE kind;
        bool osdLayers;
        const char *folder;
        const char *file;
    };
    const Case cases[] = {
        {PictureTool::LOGO, true, "Hall_OSD", "1.osd"}, {PictureTool::TEXT, true, "Hall_OSD", "1.osd"},
        {PictureTool::BKG, true, "Hall_OSD", "1.osd"},  {PictureTool::OSD, false, "Hall_BKG", "1.bkg"},
        {PictureTool::LOGO, false, "Hall_BKG", "1.bkg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " kind " + std::to_string(int(c.kind)));
        // The capability is replaced before the tool is constructed, so the dialog is built for
        // this case's device.
        reset(c.osdLayers);
        // Both lists hold a picture, so a tool that picked the wrong side would still export
        // successfully; the folder and file names below tell the sides apart.
        data()->setOsdImageList({stored(0)});
        data()->setBkgImageList({stored(0)});
        OSDExportTool tool(c.kind, nullptr, false);
        EXPECT_TRUE(tool.exportButton()->isVisibleTo(&tool));
        EXPECT_TRUE(tool.importButton()->isVisibleTo(&tool));
        // Several cases write the same folder name. A fresh directory per case keeps the overwrite
        // question of an existing folder from appearing.
        QTemporaryDir target;
        chooser.directory = target.path();
        {
            LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
            tool.slot_outputButten();
            EXPECT_TRUE(answer.allAnswered());
        }
        EXPECT_EQ(QDir(target.filePath(QString::fromLatin1(c.folder))).entryList(QDir::Files),
                  QStringList{QString::fromLatin1(c.file)});
    }
}

TEST_F(FolderFixture, ImportRefusesForeignFoldersAndFilesThatLie)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    // The suffix suits an OSD exchange, but the prefix is not the selected device's name, Hall.
    QDir(dir.path()).mkpath("Other_OSD");
    chooser.directory = dir.filePath("Other_OSD");
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
        tool.slot_inputButten();
        EXPECT_TRUE(answer.texts(0).contains("OSD file not found?"));
    }

    QDir(dir.path()).mkpath("Hall_OSD");
    QFile liar(dir.filePath("Hall_OSD/1.osd"));
    ASSERT_TRUE(liar.open(QIODevice::WriteOnly));
    // The length 44 at offset 0 agrees with the 44 bytes that follow, and layout 1 at offset 7 is
    // a usual one. What does not fit are the width, height and row width at 21, 25 and 29, whose
    // two low bytes FF FF read as 65535.
    QByteArray header(256, '\0');
    header[0] = 44;
    header[7] = 1;
    for (int offset : {21, 25, 29}) {
        header[offset] = char(0xFF);
        header[offset + 1] = char(0xFF);
    }
    liar.write(header + QByteArray(44, '\0')); // 300 bytes claiming 65535 x 65535
    // Closing flushes the 300 bytes, so the import reads the complete file from disk.
    liar.close();
    chooser.directory = dir.filePath("Hall_OSD");
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
    tool.slot_inputButten();
    EXPECT_TRUE(answer.texts(0).contains(QStringLiteral("The data is empty or invalid, nothing was imported!")));
    EXPECT_EQ(titles(tool), QStringList{"OSD1"});
}

TEST_F(FolderFixture, ADeviceNameThatLeavesTheFolderIsRefused)
{
    // A copy of the fixture's device that differs in its name alone, so the registered capability
    // still applies to it.
    StateModel::DeviceBaseInfo named = device;
    named.setDeviceName("../escape");
    StateModel::DeviceDataInfo group;
    group.addDevice(named);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
    StateModel::DeviceControlData control;
    control.setOsdImageList({stored(0)});
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(named, control);
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    // The chosen directory lies one level below the temporary one. A name followed literally would
    // create escape_OSD beside inner, where the last check looks for it.
    chooser.directory = dir.filePath("inner");
    QDir().mkpath(chooser.directory);
    LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click("OK"));
    tool.slot_outputButten();
    EXPECT_TRUE(answer.texts(0).contains("OSD file export fail?"));
    EXPECT_FALSE(QDir(dir.path()).exists("escape_OSD"));
}

TEST_F(FolderFixture, TheFolderHelpersClearFilesReadThreeTextsAndRefuseAnEmptyList)
{
    OSDExportTool tool(PictureTool::OSD, nullptr, false);
    EXPECT_FALSE(tool.loadBKGFiles({})) << "nothing to load";

    QDir folder(dir.path());
    ASSERT_TRUE(folder.mkpath("sub"));
    for (const char *name : {"a.osd", "b.bin"}) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    OSDExportTool::clearFiles(dir.path());
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList());
    EXPECT_TRUE(folder.exists("sub")) << "folders stay";

    // A text counts as valid when it splits at "$+$" into exactly three parts. The second row
    // passes its length, 29, so that the bytes behind the zero byte are kept: the reading must end
    // at that byte, else "more" would be a fourth part, and the empty middle text must survive.
    const struct
    {
        QByteArray content;
        bool ok;
        QStringList parts;
    } cases[] = {
        {QByteArray("one$+$two$+$three"), true, {"one", "two", "three"}},
        {QByteArray("one$+$$+$three\0ignored$+$more", 29), true, {"one", "", "three"}},
        {QByteArray("one$+$two"), false, {"keep", "keep", "keep"}},
        {QByteArray("a$+$b$+$c$+$d"), false, {"keep", "keep", "keep"}},
    };
    for (const auto &c : cases) {
        QFile f(folder.filePath("local.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.content);
        f.close();
        // The outputs start as "keep", which shows that a refused file leaves the caller's strings
        // untouched instead of clearing them.
        QString a = "keep", b = "keep", d = "keep";
        EXPECT_EQ(OSDExportTool::releaseLocalOSDfile(f.fileName(), a, b, d), c.ok) << c.content.constData();
        EXPECT_EQ((QStringList{a, b, d}), c.parts) << c.content.constData();
    }
    QString a, b, d;
    EXPECT_FALSE(OSDExportTool::releaseLocalOSDfile(folder.filePath("missing"), a, b, d));
}
