// The picture dialog's Apply with several devices selected: the selected devices take the one
// list of pages the dialog holds, on one link or two; a device gone before Apply, one whose
// list could not be read and one holding pictures the dialog never showed are passed over,
// and the last two are named.

#include "osdexporttool.h"
#include "osditem.h"
#include "videocontrolosd.h"

#include "../statemodel/statemodelfixture.h"

#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "modalanswer.h"
#include "publicbase.h"
#include "tablewidgetex.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using PictureTool::OSDExportTool;
using StateModel::DeviceBaseInfo;
using StateModel::ImageFileData;

namespace {

// The capability entry and both devices have to use the same number, or the tool would find no
// limits for them.
constexpr int kModel = 21170;

// Ties a kind of picture to the getter and setter of its list through member pointers, so that one
// test body covers all three kinds.
struct Kind
{
    const char *name;
    PictureTool::OSD_TYPE tool;
    QList<ImageFileData> (StateModel::DeviceControlData::*list)() const;
    void (StateModel::DeviceControlData::*setList)(const QList<ImageFileData> &);
};

const Kind kKinds[] = {
    {"OSD", PictureTool::OSD, &StateModel::DeviceControlData::getOsdImageList,
     &StateModel::DeviceControlData::setOsdImageList},
    {"LOGO", PictureTool::LOGO, &StateModel::DeviceControlData::getLogoImageList,
     &StateModel::DeviceControlData::setLogoImageList},
    {"BKG", PictureTool::BKG, &StateModel::DeviceControlData::getBkgImageList,
     &StateModel::DeviceControlData::setBkgImageList},
};

// A picture as a device holds it, of one colour: its bytes tell pictures apart.
ImageFileData stored(int n, QColor colour)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(colour);
    // Filled by imageToByteArray with the width of a row in the bytes. It has to be stored with
    // them, because colours() needs it to turn the bytes back into a picture.
    int rowWidth = 0;
    ImageFileData f;
    f.setImageIndex(n);
    f.setImageSize(image.size());
    f.setImageByteData(PublicBase::imageToByteArray(&image, &rowWidth));
    f.setICompletionImageWidth(rowWidth);
    f.setImageGrayRgb(1);
    f.setBIsAvailable(true);
    return f;
}

// Two devices share one capability entry with the same limits for all three kinds. Each list takes
// 16 pictures, far more than any row uses, so the count never decides a result. The models outlive
// the test and are cleared in the destructor.
struct ApplyDevices : ::testing::Test
{
    ApplyDevices()
    {
        const QList<QPair<QString, QString>> limits{{"ImageMaxWidth", "8192"}, {"ImageMaxHeight", "8192"},
                                                    {"ImageMinWidth", "64"},    {"ImageMinHeight", "64"},
                                                    {"ImageMaxPixel", "8847360"}};
        StateModelTest::resetModels({StateModelTest::Capability{
            "2.0", kModel, "W2170", 2,
            {{"OSDProperty", limits + QList<QPair<QString, QString>>{{"osdMaxNum", "16"}}},
             {"BkgProperty", limits + QList<QPair<QString, QString>>{{"ListMaxNum", "16"}}},
             {"LogoProperty", limits + QList<QPair<QString, QString>>{{"logoListMaxNum", "16"}}}}}});
    }
    ~ApplyDevices() override
    {
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(StateModel::DeviceDataInfo());
    }
    // Looks the device up afresh on each call and gives null once it has been removed, so tests
    // call this again instead of keeping the pointer.
    static StateModel::DeviceControlData *data(const DeviceBaseInfo &device)
    {
        return StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    }
};

// Number -> colour of what a list holds; the colour of a new picture is the operator's.
QMap<int, QRgb> colours(const QList<ImageFileData> &list)
{
    // Takes the picture itself where an entry has one and otherwise decodes its bytes; entries
    // made by stored() have only bytes. Should two entries share a number, the later one wins.
    QMap<int, QRgb> out;
    for (const ImageFileData &f : list) {
        QImage image = f.image();
        if (image.isNull()) {
            // The decoded image is a new object that the caller owns.
            std::unique_ptr<QImage> decoded(
                PublicBase::qColorToImage(f.imageByteData(), f.imageSize(), f.iCompletionImageWidth()));
            if (decoded)
                image = *decoded;
        }
        // An entry that gives no picture counts as 0, which matches no expected colour, since
        // opaque ones have a full alpha byte. The pages are of one colour, so a single pixel will
        // do.
        out.insert(f.imageIndex(), image.isNull() ? 0 : image.pixelColor(5, 5).rgb());
    }
    return out;
}

QList<int> changed(const StateModel::DeviceControlData *data)
{
    QList<int> out;
    for (const auto &change : data->getChangeImageIdList())
        out << change.index;
    // Sorted, so that the tests depend on which numbers changed and not on the order in which they
    // were noted.
    std::sort(out.begin(), out.end());
    return out;
}

int pageOf(OSDExportTool &tool, int number)
{
    // Tabs are found by picture number, since position and number differ as soon as a number is
    // skipped. Gives -1 when no page has it.
    for (int pos = 0; pos < tool.tabWidget()->count(); ++pos)
        if (tool.getCurretTableImageIndex(pos) == number)
            return pos;
    return -1;
}

} // namespace

// Runs each row for each kind of picture: fill both devices, open the dialog, make one edit,
// Apply, then compare what each device holds and which numbers are marked as changed.
TEST_F(ApplyDevices, TheSelectedDevicesTakeTheDialogsPagesUnlessTheyWouldLosePicturesNeverShown)
{
    const QRgb red = QColor(Qt::red).rgb(), blue = QColor(Qt::blue).rgb(), green = QColor(Qt::green).rgb();
    // Unlike the colours used for stored pictures, so a result shows whether an entry is old or
    // new.
    const QRgb added = QColor(200, 100, 50).rgb();
    enum Edit { AddOne, RemoveFirstShown };
    // One scene and its outcome. The changed lists hold the numbers that still have to be sent to
    // a device, so they may differ between two devices that end up with the same pictures.
    struct Row
    {
        const char *name;
        bool oneLink;
        QList<ImageFileData> first, second; // what each device holds when the dialog opens
        bool firstUnread;                   // the first device's last read of the list failed
        Edit edit;
        bool secondGoesBeforeApply;
        QMap<int, QRgb> firstAfter, secondAfter;
        QList<int> firstChanged, secondChanged;
        const char *told; // what the box says, empty when none shows
    };
    // Two rows traced: in the second, the other device lacks picture 1, so it is marked for 1 and
    // 2 while the first is marked only for 2. In the third, picture 3 was never on a page, and
    // taking the list would lose it, so that device is left as it was and gets no marks.
    const Row rows[] = {
        {"one link, alike: the added picture takes the lowest free number", true, {stored(0, red), stored(1, blue)},
         {stored(0, red), stored(1, blue)}, false, AddOne, false, {{0, red}, {1, blue}, {2, added}},
         {{0, red}, {1, blue}, {2, added}}, {2}, {2}, ""},
        {"the second holds part of what was shown: it takes the one list", false, {stored(0, red), stored(1, blue)},
         {stored(0, red)}, false, AddOne, false, {{0, red}, {1, blue}, {2, added}},
         {{0, red}, {1, blue}, {2, added}}, {2}, {1, 2}, ""},
        {"two links, the second holds pictures never shown: it keeps them and is named", false, {stored(0, red)},
         {stored(0, green), stored(3, blue)}, false, AddOne, false, {{0, red}, {1, added}},
         {{0, green}, {3, blue}}, {1}, {}, "W2170-2 holds pictures this page did not show; nothing was written to it."},
        {"a closed page goes from both", false, {stored(0, red), stored(1, blue)}, {stored(0, red), stored(1, blue)},
         false, RemoveFirstShown, false, {{1, blue}}, {{1, blue}}, {0}, {0}, ""},
        {"the first's list could not be read: the page shows the second's, which keeps its pictures", false, {},
         {stored(0, green), stored(1, blue)}, true, AddOne, false, {}, {{0, green}, {1, blue}, {2, added}}, {}, {2},
         "The picture list of W2170-1 could not be read; nothing was written to it."},
        {"the second device goes before Apply: the first still takes the picture", false, {stored(0, red)},
         {stored(0, red)}, false, AddOne, true, {{0, red}, {1, added}}, {}, {1}, {}, ""},
    };
    for (const Kind &kind : kKinds) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(kind.name) + ": " + row.name);
            auto *controls = StateModel::DeviceControlDataModel::getInstance();
            // The rows reuse the same two devices, so the lists and marks of the row before have
            // to go first.
            controls->clearDeviceControlData();
            DeviceBaseInfo first = StateModelTest::device(kModel, "COM1", 1);
            // On one link both devices sit on the same port and differ only in the last argument.
            DeviceBaseInfo second = StateModelTest::device(kModel, row.oneLink ? "COM1" : "COM2", 2);
            first.setDeviceName(QStringLiteral("W2170"));
            // The index supplies the number in the messages, counted from 1: index 0 is named
            // W2170-1 and index 1 is W2170-2.
            first.setDevIndex(0);
            second.setDeviceName(QStringLiteral("W2170"));
            second.setDevIndex(1);
            StateModel::DeviceDataInfo group;
            group.addDevice(first);
            group.addDevice(second);
            StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
            // Makes the first device the current one. Its list fills the pages, unless it could
            // not be read.
            controls->setSigCurSelDevice(first);
            controls->addDevBaseAndControlData(first, StateModel::DeviceControlData());
            controls->addDevBaseAndControlData(second, StateModel::DeviceControlData());
            (data(first)->*kind.setList)(row.first);
            (data(second)->*kind.setList)(row.second);
            // The flag is kept per kind of picture, so it is set for the kind this dialog edits.
            data(first)->setImageListReadFailed(int(kind.tool), row.firstUnread);

            OSDExportTool tool(kind.tool, nullptr, false);
            tool.show();
            // Builds the pages from the devices' lists, so those lists and the failed-read flag
            // must be in place before it.
            tool.initImageListUI();
            if (row.edit == AddOne) {
                // The add button opens a new page, and the picture then goes onto that page
                // without the file dialog.
                tool.tabWidget()->addButton()->click();
                QImage picture(64, 64, QImage::Format_ARGB32);
                picture.fill(QColor(added));
                tool.createPictureItem(picture);
            } else {
                const int pos = pageOf(tool, row.first.first().imageIndex());
                // Stops here if the picture has no page; otherwise the close below would be sent
                // for position -1.
                ASSERT_GE(pos, 0);
                // The signal that a click on the tab's close button sends.
                emit tool.tabWidget()->tabCloseRequested(pos);
            }
            // Only the control data goes. The device stays in the selection, so Apply meets a
            // selected device that has no data any more.
            if (row.secondGoesBeforeApply)
                controls->deleteDevBaseAndControlData(second);
            // Watches from after the edit, so only Apply can be counted. One signal is expected
            // for the whole Apply, even with two links.
            QSignalSpy sent(controls, &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas);
            {
                // Exists only around the click. In the rows that expect no box nothing is
                // answered, and the text then stays empty.
                LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("OK")));
                tool.applyButton()->click();
                // texts(0) may be asked for only when a box did come up.
                const QString told = answer.allAnswered() ? answer.texts(0).join('|') : QString();
                if (*row.told)
                    EXPECT_TRUE(told.contains(QString::fromUtf8(row.told))) << told.toStdString();
                else
                    EXPECT_EQ(told.toStdString(), "") << "no box";
            }
            // Naming a device that was passed over does not keep the dialog open, as long as
            // another device took the list.
            EXPECT_FALSE(tool.isVisible());
            EXPECT_EQ(sent.count(), 1);

            // Read again from the model after Apply, for this kind's list.
            EXPECT_EQ(colours((data(first)->*kind.list)()), row.firstAfter);
            EXPECT_EQ(changed(data(first)), row.firstChanged);
            if (!row.secondGoesBeforeApply) {
                EXPECT_EQ(colours((data(second)->*kind.list)()), row.secondAfter);
                EXPECT_EQ(changed(data(second)), row.secondChanged);
            } else {
                // Apply must not bring the removed device back into the model.
                EXPECT_EQ(data(second), nullptr);
            }
        }
    }
}

// With no selected device whose list the Apply may take, nothing is written, the box says
// why, and the dialog stays with the operator's pages.
TEST_F(ApplyDevices, WhenNoDeviceMayTakeTheListNothingIsWrittenAndThePagesStay)
{
    auto *controls = StateModel::DeviceControlDataModel::getInstance();
    DeviceBaseInfo first = StateModelTest::device(kModel, "COM1", 1);
    DeviceBaseInfo second = StateModelTest::device(kModel, "COM2", 2);
    StateModel::DeviceDataInfo group;
    group.addDevice(first);
    group.addDevice(second);
    StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
    controls->setSigCurSelDevice(first);
    controls->addDevBaseAndControlData(first, StateModel::DeviceControlData());
    controls->addDevBaseAndControlData(second, StateModel::DeviceControlData());
    // Different colours, so that a list copied from one device to the other would show.
    data(first)->setLogoImageList({stored(0, Qt::red)});
    data(second)->setLogoImageList({stored(0, Qt::green)});
    // With both reads failed, neither list may be replaced: what the devices really hold is not
    // known.
    data(first)->setImageListReadFailed(int(PictureTool::LOGO), true);
    data(second)->setImageListReadFailed(int(PictureTool::LOGO), true);

    OSDExportTool tool(PictureTool::LOGO, nullptr, false);
    tool.show();
    tool.initImageListUI();
    // An edit that Apply could write. Picture 0 must still be in both lists afterwards.
    emit tool.tabWidget()->tabCloseRequested(0);
    QSignalSpy sent(controls, &StateModel::DeviceControlDataModel::signal_comleteLoadOSDdatas);
    {
        LumeoTest::ModalAnswer answer(LumeoTest::ModalAction::click(QStringLiteral("OK")));
        tool.applyButton()->click();
        // Must hold before the text is read, since without a box there is none.
        ASSERT_TRUE(answer.allAnswered());
        EXPECT_TRUE(answer.texts(0).join('|').contains("could not be read")) << answer.texts(0).join('|').toStdString();
    }
    // Sending is not even announced, whereas one device able to take the list would be enough for
    // the signal.
    EXPECT_EQ(sent.count(), 0);
    EXPECT_TRUE(tool.isVisible()) << "the dialog stays open with the operator's pages";
    EXPECT_EQ(colours(data(first)->getLogoImageList()), (QMap<int, QRgb>{{0, QColor(Qt::red).rgb()}}));
    EXPECT_EQ(colours(data(second)->getLogoImageList()), (QMap<int, QRgb>{{0, QColor(Qt::green).rgb()}}));
    // A mark left behind could send these pictures with some later Apply, although the operator
    // was told that nothing was written.
    EXPECT_TRUE(changed(data(first)).isEmpty() && changed(data(second)).isEmpty()) << "nothing is left to send";
}
