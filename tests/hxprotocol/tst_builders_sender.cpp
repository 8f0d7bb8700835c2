// Register rows of the sending card (the controller, device type 0) and of the units
// behind its Ethernet ports.

#include "builderrows.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointF>
#include <QSize>

namespace BuilderTables {

namespace {

using PortInfo = HXProtocolParser::PortInfo;

PortInfo portInfo(bool flag, unsigned short first, unsigned short second, unsigned short third,
                  unsigned short fourth)
{
    PortInfo p;
    p.flag = flag;
    p.first = first;
    p.second = second;
    p.third = third;
    p.fourth = fourth;
    return p;
}

// Three records and their 9-byte wire forms (inverted flag, third, fourth, first, second).
PortInfo recordA() { return portInfo(true, 0x0140, 0x00F0, 0x0010, 0x0020); }
PortInfo recordB() { return portInfo(false, 0x0001, 0x0002, 0x0003, 0x0004); }
PortInfo recordC() { return portInfo(true, 0xABCD, 0x1234, 0x5678, 0x9ABC); }
const char *const kWireA = "00 1000 2000 4001 f000";
const char *const kWireB = "01 0300 0400 0100 0200";
const char *const kWireC = "00 7856 bc9a cdab 3412";

// A list of the first n records A, B, C; the records live as long as the test.
QList<PortInfo *> *portList(int n)
{
    static PortInfo records[3] = {recordA(), recordB(), recordC()};
    static QList<PortInfo *> lists[4];
    QList<PortInfo *> &list = lists[n];
    list.clear();
    for (int i = 0; i < n; ++i)
        list.append(&records[i]);
    return &list;
}

QByteArray wire(std::initializer_list<const char *> parts)
{
    QByteArray out;
    for (const char *p : parts)
        out += hex(p);
    return out;
}

} // namespace

std::vector<BuilderRow> linkGammaNameRows()
{
    return {
        rd(BUILD(Read_fiberWorkMode, FULL), 0x020001DA, 1, kFull),
        wr(BUILD(Set_FiberWorkMode, FULL, true, data5()), 0x020001DA, data5(), kFull, true),
        rd(BUILD(Read_lowLatency, FULL), 0x02000074, 1, kFull),
        wr(BUILD(Set_LowLatency, FULL, true, data5()), 0x02000074, data5(), kFull, true),
        rd(BUILD(Read_optStatus, FULL), 0x020001D7, 1, kFull),
        rd(BUILD(Read_screenFlag, FULL), 0x02810000, 1, kFull),
        // colour base (red, green, blue) plus the offset
        wr(BUILD(writeSender_10bitGammaTableData, FULL, true, data5(), 0x10, E{0}), 0x0E002010, data5(), kFull, true),
        wr(BUILD(writeSender_10bitGammaTableData, FULL, true, data5(), 0x100, E{1}), 0x0E102100, data5(), kFull, true),
        wr(BUILD(writeSender_10bitGammaTableData, FULL, false, data5(), 0, E{2}), 0x0E202000, data5(), kFull, false),
        wr(BUILD(writeSender_12bitGammaTableData, FULL, true, data5(), 0x10, E{0}), 0x0E000010, data5(), kFull, true),
        wr(BUILD(writeSender_12bitGammaTableData, FULL, true, data5(), 0x2000, E{1}), 0x0E102000, data5(), kFull, true),
        wr(BUILD(writeSender_12bitGammaTableData, FULL, true, data5(), 0x1FF, E{2}), 0x0E2001FF, data5(), kFull, true),
        wr(BUILD(setEnabledDeviceRenameData, SHORT, true, 0x101), 0x0F800000, hex("01"), kShort, true),
        wr(BUILD(setEnabledDeviceRenameData, SHORT, false, 0), 0x0F800000, hex("00"), kShort, false),
        wr(BUILD(setDeviceRenameFileNumberData, SHORT, true, 0x1234), 0x0F800001, hex("34"), kShort, true),
        wr(BUILD(setDeviceRenameData, SHORT, true, data5()), 0x0F800100, data5(), kShort, true),
        wr(BUILD(setDeviceRenameFilePseudoData, SHORT, true, data5()), 0x0F801000, data5(), kShort, true),
        wr(BUILD(setFileSendCompleted, SHORT, true, data5()), 0x0FF00001, data5(), kShort, true),
        rd(BUILD(ReadDeviceRenameData, FULL), 0x0F800100, 64, kFull),
        rd(BUILD(ReadDeviceRenameData, SHORT), 0x0F800100, 64),
    };
}

std::vector<BuilderRow> cardBackupRows()
{
    // the receiving-card rows of the same group are in the receiving-card tables
    return {
        rd(BUILD(readMirrorFlip1_3, SHORT), 0x0200003A, 1),
        wr(BUILD(writeMirrorFlip1_3, SHORT, true, data5()), 0x0200003A, hex("a1"), kShort, true),
        rd(BUILD(readMirrorFlip4_6, SHORT), 0x02000087, 1),
        wr(BUILD(writeMirrorFlip4_6, SHORT, true, data5()), 0x02000087, hex("a1"), kShort, true),
        rd(BUILD(readZeroFrameDelay, SHORT), 0x02000074, 1),
        wr(BUILD(writeZeroFrameDelay, SHORT, true, hex("78")), 0x02000074, hex("78"), kShort, true),
        rd(BUILD(readSourceSingalState, SHORT), 0x0200004D, 1),
        rd(BUILD(readOPTPortStatus, SHORT), 0x020001D7, 1),
        rd(BUILD(readThresholdValue381VEX, SHORT, 0x0300ABCDu, 7), 0x0300ABCD, 7),
        wr(BUILD(writeBackupStartEn, SHORT, true, data5()), 0x1A000000, hex("a1"), kShort, true),
        rd(BUILD(readBackupFinishFlag, SHORT), 0x1A000001, 1),
        rd(BUILD(readRestoreFinishFlag, SHORT), 0x1A000002, 1),
        wr(BUILD(writeRestoreFinishFlag, SHORT, true, data5()), 0x1A000002, hex("a1"), kShort, true),
        rd(BUILD(readRestoreWaitFinish, SHORT), 0x1A000003, 1),
        rd(BUILD(readBackupFileHeader, SHORT), 0x1A000100, 256),
        wr(BUILD(writeBackupFileHeader, SHORT, true, pattern(258)), 0x1A000100, pattern(256), kShort, true),
        rd(BUILD(readBackupFile, SHORT, 1000), 0x1A000101, 1000),
        wr(BUILD(writeBackupFile, SHORT, true, data5(), 3), 0x1A000101, hex("a1b2c3"), kShort, true),
        // more bytes asked than given: the rest is zeros
        wr(BUILD(writeBackupFile, SHORT, false, data5(), 7), 0x1A000101, hex("a1b2c3d4e50000"), kShort, false),
    };
}

std::vector<BuilderRow> programRows()
{
    return {
        // no destination argument: every sending card
        wr(BUILD(SetSender_Reset, kKey, kTimeout, kTag), 0x04080000, hex("00"), kAll, false).dest(0xFF),
        rd(BUILD(ReadSender_McuProgramEdition, SHORT), 0x04000004, 4),
        rd(BUILD(ReadSender_McuProgramRemarks, SHORT), 0x04000008, 248),
        rd(BUILD(ReadSender_McuProgramInfo, SHORT), 0x04000000, 256),
        rd(BUILD(ReadSender_FPGA_3917ProgramEdition, SHORT), 0x04500004, 4),
        rd(BUILD(ReadSender_FPGA_3917ProgramRemarks, SHORT), 0x04500008, 248),
        rd(BUILD(ReadSender_FPGA_3917ProgramInfo, SHORT), 0x04500000, 256),
        rd(BUILD(ReadSender_ImageProgramEdition, SHORT), 0x06000004, 4),
        rd(BUILD(ReadSender_ImageProgramTailEdition, SHORT), 0x067FF000, 4),
        rd(BUILD(ReadSender_ImageProgramInfo, SHORT), 0x06000000, 256),
        rd(BUILD(ReadSender_FPGA_ProgramInfo, SHORT), 0x04100000, 256),
        rd(BUILD(readupdateItempack, SHORT), 0x18000000, 256),
        rd(BUILD(readupdateStartspecialpack, SHORT, 0x0123ABCDu, 33), 0x0123ABCD, 33),
        // the address comes first; the read starts 4 bytes before it
        rd(BUILD(ReadSender_ProgramInfo, 0x04000004u, SHORT), 0x04000000, 256),
        rd(BUILD(ReadSender_ProgramInfo, 0x04500004u, SHORT), 0x04500000, 256),
        wr(BUILD(SetSender_Mcu, SHORT, true, 0x10000u, pattern(2048)), 0x04010000, pattern(2048), kAll, true),
        wr(BUILD(SetSender3917_FPGA, SHORT, true, 0x123u, data5()), 0x04500123, data5(), kAll, true),
        wr(BUILD(SetSender_ImageFileData, SHORT, false, 0x7FF000u, data5()), 0x067FF000, data5(), kAll, false),
        wr(BUILD(SetSender_AllFileProgramLength, SHORT, 70000u), 0x01F00000, hex("70110100"), kAll, false),
        wr(BUILD(SetSender_CurrentFileProgramLength, SHORT, 0x12345678u), 0x01F00004, hex("78563412"), kAll, false),
    };
}

std::vector<BuilderRow> dviPortRecordRows()
{
    return {
        rd(BUILD(readDisplayMode, SHORT), 0x03100101, 1),
        rd(BUILD(readDviMode, SHORT), 0x02000022, 1),
        wr(BUILD(writeDviMode, SHORT, true, 0x1A5), 0x02000022, hex("a5"), kShort, true),
        rd(BUILD(readDviSelect, SHORT), 0x02000023, 1),
        wr(BUILD(writeDviSelect, SHORT, true, 0x102), 0x02000023, hex("02"), kShort, true),
        rd(BUILD(readDVIInfo, SHORT), 0x02000026, 8),
        // width rounded up to a multiple of 8, height, x, y, width unrounded
        wr(BUILD(writeDVIInfo, SHORT, true, 1917, 1080, 0, 0), 0x02000024, hex("8007 3804 0000 0000 7d07"), kShort, true),
        wr(BUILD(writeDVIInfo, SHORT, false, 1920, 1200, 16, 32), 0x02000024, hex("8007 b004 1000 2000 8007"), kShort,
           false),
        wr(BUILD(writeScreenSize, SHORT, true, 1920, 1080), 0x020001EC, hex("8007 3804"), kShort, true),
        wr(BUILD(writeDVIWidth, SHORT, true, 0x1234), 0x0200002C, hex("3412"), kShort, true),
        wr(BUILD(writeDVIHeight, SHORT, true, 1080), 0x02000026, hex("3804"), kShort, true),
        rd(BUILD(readsenderEdidinterlacedflag, SHORT), 0x0200004B, 1),
    };
}

std::vector<BuilderRow> senderPortRows()
{
    using uc = unsigned char;
    return {
        // records of ports 0-3 at 0x02000050 + 9p, 4-7 at 0x020000B0 + 9(p-4), 8-15 at 0x02000130 + 9(p-8)
        rd(BUILD(readsenderPortDataInFirst4Port, kKey, kDst, kTimeout, uc(1), uc(3), kTag), 0x02000059, 27),
        rd(BUILD(readsenderPortDataInFirst4Port, kKey, kDst, kTimeout, uc(0), uc(0), kTag), 0x02000050, 9),
        none(BUILD(readsenderPortDataInFirst4Port, kKey, kDst, kTimeout, uc(2), uc(4), kTag)),
        none(BUILD(readsenderPortDataInFirst4Port, kKey, kDst, kTimeout, uc(3), uc(2), kTag)),
        wr(BUILD(writesenderPortDataInFirst4Port, SHORT, true, uc(2), portList(2)), 0x02000062,
           wire({kWireA, kWireB}), kShort, true),
        wr(BUILD(writesenderPortDataInFirst4Port, SHORT, false, uc(1), portList(3)), 0x02000059,
           wire({kWireA, kWireB, kWireC}), kShort, false),
        none(BUILD(writesenderPortDataInFirst4Port, SHORT, true, uc(2), portList(3))),
        none(BUILD(writesenderPortDataInFirst4Port, SHORT, true, uc(4), portList(0))),
        none(BUILD(writesenderPortDataInFirst4Port, SHORT, true, uc(0), nullptr)),
        rd(BUILD(readsenderPortDataIn5To8Port, kKey, kDst, kTimeout, uc(5), uc(7), kTag), 0x020000B9, 27),
        rd(BUILD(readsenderPortDataIn5To8Port, kKey, kDst, kTimeout, uc(4), uc(4), kTag), 0x020000B0, 9),
        none(BUILD(readsenderPortDataIn5To8Port, kKey, kDst, kTimeout, uc(3), uc(5), kTag)),
        none(BUILD(readsenderPortDataIn5To8Port, kKey, kDst, kTimeout, uc(6), uc(8), kTag)),
        wr(BUILD(writesenderPortDataIn5To8Port, SHORT, true, uc(6), portList(2)), 0x020000C2,
           wire({kWireA, kWireB}), kShort, true),
        none(BUILD(writesenderPortDataIn5To8Port, SHORT, true, uc(7), portList(2))),
        none(BUILD(writesenderPortDataIn5To8Port, SHORT, true, uc(3), portList(1))),
        rd(BUILD(readsenderPortDataIn9To16Port, kKey, kDst, kTimeout, uc(8), uc(15), kTag), 0x02000130, 72),
        rd(BUILD(readsenderPortDataIn9To16Port, kKey, kDst, kTimeout, uc(10), uc(11), kTag), 0x02000142, 18),
        none(BUILD(readsenderPortDataIn9To16Port, kKey, kDst, kTimeout, uc(14), uc(16), kTag)),
        none(BUILD(readsenderPortDataIn9To16Port, kKey, kDst, kTimeout, uc(7), uc(9), kTag)),
        wr(BUILD(writesenderPortDataIn9To16Port, SHORT, true, uc(15), portList(1)), 0x0200016F, wire({kWireA}),
           kShort, true),
        none(BUILD(writesenderPortDataIn9To16Port, SHORT, true, uc(15), portList(2))),
        none(BUILD(writesenderPortDataIn9To16Port, SHORT, true, uc(8), nullptr)),
        rd(BUILD(readsenderPortData, kKey, kDst, kTimeout, uc(6), kTag), 0x020000C2, 9),
        rd(BUILD(readsenderPortData, kKey, kDst, kTimeout, uc(2), kTag), 0x02000062, 9),
        rd(BUILD(readsenderPortData, kKey, kDst, kTimeout, uc(9), kTag), 0x02000139, 9),
        wr(BUILD(writesenderPortData, SHORT, true, uc(9), recordA()), 0x02000139, wire({kWireA}), kShort, true),
        wr(BUILD(writesenderPortData, SHORT, false, uc(0), recordC()), 0x02000050, wire({kWireC}), kShort, false),
        wr(BUILD(writesenderPortData, SHORT, true, uc(5), recordB()), 0x020000B9, wire({kWireB}), kShort, true),
        rd(BUILD(readsenderChannelDVI, SHORT), 0x02000178, 4),
        wr(BUILD(writesenderChannelDVI, SHORT, true, pattern(6)), 0x02000178, pattern(4), kShort, true),
        rd(BUILD(readsenderDVI1, SHORT), 0x0200017C, 10),
        wr(BUILD(writesenderDVI1, SHORT, true, pattern(12)), 0x0200017C, pattern(10), kShort, true),
        rd(BUILD(readsenderDVI2, SHORT), 0x02000186, 10),
        wr(BUILD(writesenderDVI2, SHORT, true, pattern(12)), 0x02000186, pattern(10), kShort, true),
        rd(BUILD(readsenderSourceType, SHORT), 0x020001A5, 1),
        wr(BUILD(writesenderSourceType, SHORT, true, data5()), 0x020001A5, hex("a1"), kShort, true),
        rd(BUILD(ReadDviOf4KInfo, SHORT), 0x02000178, 47),
        wr(BUILD(WriteDviOf4KInfo, SHORT, true, pattern(49)), 0x02000178, pattern(47), kShort, true),
        // short fixed-length data is padded with zeros
        wr(BUILD(WriteDviOf4KInfo, SHORT, false, pattern(40)), 0x02000178, padded(pattern(40), 47), kShort, false),
        rd(BUILD(readHDEnable, SHORT), 0x03100109, 1),
        wr(BUILD(writeHDEnable, SHORT, true, data5()), 0x03100109, hex("a1"), kShort, true),
        rd(BUILD(readSenderBKinfo, SHORT), 0x0200009D, 1),
        wr(BUILD(writeSenderBKinfo, SHORT, true, data5()), 0x0200009D, hex("a1"), kShort, true),
        rd(BUILD(Read_VideoControlMasterControlData, SHORT), 0x0200009D, 1),
        wr(BUILD(setSender_EnableSyncAndTotalData, SHORT, true, true, 0x0898u, 0x0465u), 0x020000D4,
           hex("01 9808 6504"), kShort, true),
        wr(BUILD(setSender_EnableSyncAndTotalData, SHORT, false, false, 0x12345u, 0x1FFFFu), 0x020000D4,
           hex("00 4523 ffff"), kShort, false),
        rd(BUILD(readSenderEDIDSpace, SHORT), 0x08000000, 256),
        wr(BUILD(writeSenderEDIDSpace, SHORT, true, pattern(258)), 0x08000000, pattern(256), kShort, true),
    };
}

std::vector<BuilderRow> videoWindowRows()
{
    using uc = unsigned char;
    return {
        rd(BUILD(readsenderVideoscalingmode, SHORT), 0x02200000, 1),
        wr(BUILD(writesenderVideoscalingmode, SHORT, true, uc(0x3C)), 0x02200000, hex("3c"), kShort, true),
        rd(BUILD(readsenderVideosValue, SHORT), 0x02200000, 256),
        rd(BUILD(readsenderVideoscreenoffset, SHORT), 0x02200001, 4),
        wr(BUILD(writesenderVideoscreenoffset, SHORT, data5()), 0x02200001, hex("a1b2c3d4")),
        wr(BUILD(wf_writesenderVideoscreenoffsetX_Y, SHORT, short(-2), short(300)), 0x02200001, hex("feff 2c01")),
        rd(BUILD(readsenderVideoinputcut, SHORT), 0x02200005, 8),
        wr(BUILD(writesenderVideoinputcut, SHORT, true, pattern(10)), 0x02200005, pattern(8), kShort, true),
        rd(BUILD(readsenderVideowindowrect, SHORT), 0x0220000D, 8),
        wr(BUILD(writesenderVideowindowrect, SHORT, true, pattern(10)), 0x0220000D, pattern(8), kShort, true),
        rd(BUILD(readSenderEnable3DStateSpace, SHORT), 0x02000039, 1),
        wr(BUILD(writeSenderEnable3DStateSpace, SHORT, true, true), 0x02000039, hex("a8"), kShort, true),
        wr(BUILD(writeSenderEnable3DStateSpace, SHORT, true, false), 0x02000039, hex("00"), kShort, true),
        rd(BUILD(readSenderThreeDPerSpace, SHORT), 0x02000041, 2),
        wr(BUILD(writeSenderThreeDPerSpace, SHORT, true, hex("3218")), 0x02000041, hex("3218"), kShort, true),
    };
}

std::vector<BuilderRow> ethernetPortRows()
{
    using uc = unsigned char;
    using us = unsigned short;
    const Frame port2{2, 0};
    const Frame port3{3, 0};
    const Frame port5{5, 0};
    return {
        // positions at 0x03000000 + 0x1000 x port + 4 x first card, X then Y per card
        wr(BUILD(writeEthernetPortDistribute, kKey, kDst, uc(2), (QList<QPoint>{{16, 32}, {272, 32}}), kTimeout, kTag,
                 true, us(3)),
           0x0300200C, hex("1000 2000 1001 2000"), port2, true),
        wr(BUILD(writeEthernetPortDistribute, kKey, kDst, uc(2), QList<QPoint>(), kTimeout, kTag, false, us(0)),
           0x03002000, QByteArray(), port2, false),
        wr("writeEthernetPortScannerBoardLoad",
           []() -> PackageBase * {
               static QSize size(128, 256);
               static QList<QSize *> sizes{&size};
               return HXProtocolParser::writeEthernetPortScannerBoardLoad(kKey, kDst, 0, &sizes, kTimeout, kTag, true,
                                                                          0);
           },
           0x03200000, hex("8000 0001"), kShort, true),
        wr("writeEthernetPortScannerBoardLoad",
           []() -> PackageBase * {
               static QSize a(64, 32), b(0x1234, 1);
               static QList<QSize *> sizes{&a, &b};
               return HXProtocolParser::writeEthernetPortScannerBoardLoad(kKey, kDst, 3, &sizes, kTimeout, kTag, false,
                                                                          5);
           },
           0x03203014, hex("4000 2000 3412 0100"), port3, false),
        wr(BUILD(writeEthernetPortScannerBoardLoad, kKey, kDst, uc(3), nullptr, kTimeout, kTag, true, us(0)),
           0x03203000, QByteArray(), port3, true),
        // card counts at 0x03100000 + 32 x port + 2 x type, ports from 8 at 0x03100200 + 32 x (port - 8)
        rd(BUILD(readNumberOfCardOrScanBoardInPort, SHORT, 9, E{1}), 0x03100222, 2),
        rd(BUILD(readNumberOfCardOrScanBoardInPort, SHORT, 2, E{5}), 0x0310004A, 2),
        wr(BUILD(writeNumberOfCardOrScanBoardInPort, SHORT, true, 9, E{1}, 0x0102), 0x03100222, hex("0201"), kShort,
           true),
        wr(BUILD(writeNumberOfCardOrScanBoardInPort, SHORT, false, 0, E{0}, 7), 0x03100000, hex("0700"), kShort,
           false),
        // master flag of ports 0-3 at 0x02000018 + p, 4-7 at 0x02000098 + (p-4), 8-15 at 0x02000100 + (p-8)
        wr(BUILD(writeMasterFlagForKovra, kKey, kDst, uc(5), kTimeout, kTag), 0x02000099, hex("00"), port5, false),
        wr(BUILD(writeMasterFlagForKovra, kKey, kDst, uc(2), kTimeout, kTag), 0x0200001A, hex("00"), port2, false),
        wr(BUILD(writeMasterFlagForKovra, kKey, kDst, uc(12), kTimeout, kTag), 0x02000104, hex("00"), Frame{12, 0},
           false),
        none(BUILD(writeMasterFlagForKovra, kKey, kDst, uc(16), kTimeout, kTag)),
        // device type 3: the unit behind the port and card given
        rd(BUILD(readDistributeEthernetPortScannerX, FULL, 1u, 2u), 0x0400100A, 2, kFull, 3),
        rd(BUILD(readDistributeEthernetPortScannerY, FULL, 1u, 2u), 0x0400100C, 2, kFull, 3),
        wr(BUILD(writeDistributeEthernetPortScannerY, FULL, true, 3u, 5u, 0x0304), 0x04003018, hex("0403"), kFull,
           true, 3),
        rdFile(BUILD(readDistributeEthernetPortScannerXY, FULL, 2, readFilePath()), 0x04002000, 4096, kFull, 3),
        wrFile(BUILD(writeDistributeEthernetPortScannerXY, FULL, true, 5, writeFilePath(), kWriteFileSize),
               0x04005000, kFull, true, 3),
        // counts of device type 3: 0x04008000 + 32m + 2t for m below 4, 0x04009000 + 32(m-4) + 2t above
        rd(BUILD(readDistributeNumberOfCardOrScanBoardInPort, FULL, 5, E{3}), 0x04009026, 2, kFull, 3),
        rd(BUILD(readDistributeNumberOfCardOrScanBoardInPort, FULL, 2, E{4}), 0x04008048, 2, kFull, 3),
        wr(BUILD(writeDistributeNumberOfCardOrScanBoardInPort, FULL, true, 5, E{3}, 0x0A0B), 0x04009026, hex("0b0a"),
           kFull, true, 3),
    };
}

std::vector<BuilderRow> rotationRows()
{
    using uc = unsigned char;
    using us = unsigned short;
    return {
        wr(BUILD(writeSenderGlobalRotationControl, SHORT, true), 0x02700000, hex("a8")),
        wr(BUILD(writeSenderGlobalRotationControl, SHORT, false), 0x02700000, hex("00")),
        // 16-bit mask of rotated ports, then zeros, 31 bytes
        wr(BUILD(writeSenderPortRotateControl, SHORT, (QList<uc>{0, 3})), 0x02700001, padded(hex("0900"), 31)),
        wr(BUILD(writeSenderPortRotateControl, SHORT, (QList<uc>{15, 8})), 0x02700001, padded(hex("0081"), 31)),
        wr(BUILD(writeSenderPortRotateControl, SHORT, QList<uc>()), 0x02700001, padded(QByteArray(), 31)),
        wr(BUILD(writeSenderRecalculateRotate, SHORT), 0x02700004, hex("a8")),
        rd(BUILD(readRotationData, SHORT, 0x130, 192), 0x02700130, 192),
        wr(BUILD(writeRotationData, SHORT, 0x200, 3, data5()), 0x02700200, hex("a1b2c3")),
        // port area records: width, height, X x 10000, Y x 10000
        wr("writesenderPortOffsetDataForRotate",
           []() -> PackageBase * {
               static QPointF offset(1.5, -0.25);
               static QSize size(64, 32);
               return HXProtocolParser::writesenderPortOffsetDataForRotate(
                   SHORT, true, QMap<uc, QPointF *>{{0, &offset}}, QMap<uc, QSize *>{{0, &size}});
           },
           0x02700130, padded(hex("4000 2000 983a0000 3cf6ffff"), 192), kShort, true),
        wr("writesenderPortOffsetDataForRotate",
           []() -> PackageBase * {
               static QPointF offset(0.5, 2.0);
               static QSize size(0x100, 0x200);
               return HXProtocolParser::writesenderPortOffsetDataForRotate(
                   SHORT, false, QMap<uc, QPointF *>{{2, &offset}}, QMap<uc, QSize *>{{2, &size}});
           },
           0x02700130, padded(QByteArray(24, '\0') + hex("0001 0002 88130000 204e0000"), 192), kShort, false),
        wr(BUILD(writesenderPortOffsetDataForRotate, SHORT, true, (QMap<uc, QPointF *>()), (QMap<uc, QSize *>())),
           0x02700130, QByteArray(), kShort, true),
        // zone count of one port at 0x02700200 + 2 x port
        wr(BUILD(writeEthernetPortZoneCount, kKey, kDst, uc(3), us(513), kTimeout, kTag, true), 0x02700206,
           hex("0102"), Frame{3, 0}, true),
        wr(BUILD(writeEthernetPortZoneCount, kKey, kDst, (QMap<uc, us>{{1, 2}, {15, 0x0102}}), kTimeout, kTag, false),
           0x02700200, padded(hex("0000 0200"), 30) + hex("0201"), kShort, false),
        wr(BUILD(writeEthernetPortZoneCount, kKey, kDst, (QMap<uc, us>()), kTimeout, kTag, true), 0x02700200,
           QByteArray(), kShort, true),
        // card rotation records at 0x02701000 + 0x2000 x port + 32 x first card
        wr("writeEthernetPortScannerBoardRotate",
           []() -> PackageBase * {
               static QList<float> angles{90.0f, -45.5f};
               static QPointF a1(1.5, -0.25), a2(2.0, 0.5), b1(0.0, 0.0), b2(3.0, -2.0);
               static QList<QPointF *> first{&a1, &b1};
               static QList<QPointF *> second{&a2, &b2};
               static QSize sa(64, 32), sb(128, 16);
               static QList<QSize *> sizes{&sa, &sb};
               return HXProtocolParser::writeEthernetPortScannerBoardRotate(kKey, kDst, 1, &angles, &first, &second,
                                                                            &sizes, kTimeout, kTag, true, 2);
           },
           0x02703040,
           hex("2823 983a0000 3cf6ffff 204e0000 88130000 4000 2000 00000000000000000000"
               "3aee 00000000 00000000 30750000 e0b1ffff 8000 1000 00000000000000000000"),
           Frame{1, 0}, true),
        wr(BUILD(writeEthernetPortScannerBoardRotate, kKey, kDst, uc(0), nullptr, nullptr, nullptr, nullptr, kTimeout,
                 kTag, false, us(0)),
           0x02701000, QByteArray(), kShort, false),
    };
}

std::vector<BuilderRow> senderBaseRows()
{
    return {
        rd(BUILD(Read_AudioControl, SHORT), 0x0200000B, 1),
        wr(BUILD(Set_AudioControl, SHORT, true, data5()), 0x0200000B, hex("a1"), kShort, true),
        rd(BUILD(Read_ControllerBaseInfo, SHORT), 0x02000000, 512),
        rd(BUILD(readDviOffsetX, SHORT), 0x02000028, 2),
        wr(BUILD(writeDviOffsetX, SHORT, true, hex("102030")), 0x02000028, hex("1020"), kShort, true),
        rd(BUILD(readDviOffsetY, SHORT), 0x0200002A, 2),
        wr(BUILD(writeDviOffsetY, SHORT, true, data5()), 0x0200002A, hex("a1b2"), kShort, true),
        rd(BUILD(readDviOffset, SHORT), 0x02000028, 4),
        rd(BUILD(readHotBackUpInfo, SHORT, 0x02300000, 0x10, 64), 0x02300010, 64),
        wr(BUILD(writeHotBackUpInfo, SHORT, true, 0x02300000, 0x1F0, 3, data5()), 0x023001F0, hex("a1b2c3"), kShort,
           true),
        wr(BUILD(SetSender_HardWareBackupInfos, SHORT, true, data5()), 0x02300000, data5(), kShort, true),
        wr(BUILD(writeSaveSendCardsParameters, SHORT, true), 0x01000001, hex("00"), kShort, true),
        wr(BUILD(writeSaveSendCardsParameters, SHORT, false), 0x01000001, hex("00"), kShort, false),
    };
}

std::vector<BuilderRow> softwareSpaceRows()
{
    using uc = unsigned char;
    return {
        rd(BUILD(readSoftwareSpace, SHORT, 0x1234, 256), 0x05001234, 256),
        wr(BUILD(writeSoftwareSpace, SHORT, true, 0x10, 3, data5()), 0x05000010, hex("a1b2c3"), kShort, true),
        wr(BUILD(writeSoftwareSpace, SHORT, false, 0, 8, pattern(10)), 0x05000000, pattern(8), kShort, false),
        rd(BUILD(endWriteSoftSpace, SHORT), 0x0500FFFF, 1),
        rd(BUILD(readLUMEOSoftwareSpace, SHORT, 0x20, 33), 0x13400020, 33),
        wr(BUILD(writeLUMEOSoftwareSpace, SHORT, true, 16, 4, data5()), 0x13400010, hex("a1b2c3d4"), kShort, true),
        rd(BUILD(readHardwareScreenConfig, SHORT), 0x02100000, 15),
        rd(BUILD(readHardwareScreenConfigFlag, SHORT), 0x02100000, 2),
        wr(BUILD(WriteHardwareScreenConfigFlag, kKey, kDst, uc(1), uc(0), true, kTimeout, kTag), 0x02100000,
           hex("0100"), kShort, true),
        wr(BUILD(WriteHardwareScreenConfigFlag, kKey, kDst, uc(0x5A), uc(0xA5), false, kTimeout, kTag), 0x02100000,
           hex("5aa5"), kShort, false),
        wr(BUILD(WriteHardwareScreenConfigFlagForKovra, kKey, kDst, uc(1), true, kTimeout, kTag), 0x02810000,
           hex("01"), kShort, true),
        rd(BUILD(readQuickLightScreenData, SHORT), 0x02810000, 38),
        rd(BUILD(readComplexScreenFlag, SHORT), 0x0200004A, 1),
        wr(BUILD(WriteComplexScreenFlag, kKey, kDst, true, kTimeout, false, kTag), 0x0200004A, hex("01"), kShort,
           false),
        wr(BUILD(WriteComplexScreenFlag, kKey, kDst, false, kTimeout, true, kTag), 0x0200004A, hex("00"), kShort,
           true),
        wr(BUILD(WriteApplyScreenInfoFlag, kKey, kDst, kTimeout, true, kTag, pattern(7)), 0x020000D4, pattern(5),
           kShort, true),
        // short fixed-length data is padded with zeros
        wr(BUILD(WriteApplyScreenInfoFlag, kKey, kDst, kTimeout, false, kTag, hex("010203")), 0x020000D4,
           hex("0102030000"), kShort, false),
    };
}

std::vector<BuilderRow> freeAccessRows()
{
    return {
        wr(BUILD(WriteSenderRegisterAddressData, kKey, kDst, 0x0200ABCDu, kTimeout, kTag, data5()), 0x0200ABCD,
           data5()),
        wr(BUILD(WriteScannerRegisterAddressData, kKey, kDst, 0x02000100, kPort, kCard, kTimeout, kTag, data5()),
           0x02000100, data5(), kFull, false, 1),
        wr(BUILD(WriteScannerRegisterAddressData, kKey, kDst, static_cast<int>(0xF0001234u), kPort, kCard, kTimeout,
                 kTag, data5()),
           0xF0001234, data5(), kFull, false, 1),
        rd(BUILD(ReadSenderRegisterAddressData, kKey, kDst, 0x0300ABCDu, kTimeout, kTag, 19u), 0x0300ABCD, 19),
        // one state byte per port: 0x80 slave, 0x00 master
        wr(BUILD(SetMasterOrSlave, SHORT, true, 5, false), 0x02000099, hex("80"), kShort, true),
        wr(BUILD(SetMasterOrSlave, SHORT, false, 12, true), 0x02000104, hex("00"), kShort, false),
        wr(BUILD(SetMasterOrSlave, SHORT, true, 0, false), 0x02000018, hex("80"), kShort, true),
        wr(BUILD(SetMasterOrSlave, SHORT, true, 15, false), 0x02000107, hex("80"), kShort, true),
        // a port outside 0-15 would switch port 0 or port 8 instead
        none(BUILD(SetMasterOrSlave, SHORT, true, -1, false)),
        none(BUILD(SetMasterOrSlave, SHORT, true, 20, false)),
        wr(BUILD(setMasterOrSlaveForDevMaster, SHORT, true, 9, false), 0x02000100, hex("8080808080808080"), kShort,
           true),
        wr(BUILD(setMasterOrSlaveForDevMaster, SHORT, false, 2, true), 0x02000018, hex("00000000"), kShort, false),
        wr(BUILD(setMasterOrSlaveForDevMaster, SHORT, true, 6, false), 0x02000098, hex("80808080"), kShort, true),
        rd(BUILD(readsenderMasterOrSlavePort0_3, SHORT), 0x02000018, 4),
        rd(BUILD(readsenderMasterOrSlavePort4_7, SHORT), 0x02000098, 4),
        rd(BUILD(readsenderMasterOrSlavePort8_15, SHORT), 0x02000100, 8),
    };
}

std::vector<BuilderRow> dviSourceRows()
{
    using uc = unsigned char;
    using us = unsigned short;
    return {
        rd(BUILD(readsendersourcemutiparas, SHORT), 0x02000178, 44),
        rd(BUILD(readsenderFourDvi, SHORT), 0x020001A7, 32),
        // high word 0x0000 as the register map gives it (not 0x0200)
        wr(BUILD(writesenderDVISingelSource, SHORT, us(384), us(200), us(128), us(0), 2), 0x000001B7,
           hex("8001 c800 8000 0000")),
        wr(BUILD(writesenderDVISingelSource, SHORT, us(1920), us(1080), us(16), us(32), 0), 0x000001A7,
           hex("8007 3804 1000 2000")),
        rd(BUILD(readsenderPortSelDvi, kKey, kDst, 5, kTimeout, kTag), 0x020001CC, 1),
        wr(BUILD(writesenderPortSelDvi, SHORT, E{3}, 4), 0x020001CB, hex("03")),
        rd(BUILD(readsenderModeAndSelect, SHORT), 0x02000022, 2),
        wr(BUILD(writesenderModeAndSelect, SHORT, true, E{3}), 0x02000022, hex("5a03")),
        wr(BUILD(writesenderModeAndSelect, SHORT, false, E{3}), 0x02000022, hex("0000")),
        wr(BUILD(writesenderCascadeModeofDVI, SHORT, E{2}), 0x020001A4, hex("02")),
        rd(BUILD(readSenderMosaicorMultiSendersType, SHORT), 0x020001A6, 1),
        wr(BUILD(writesenderMosaicorMultiSendersType, SHORT, true), 0x020001A6, hex("a8")),
        wr(BUILD(writesenderMosaicorMultiSendersType, SHORT, false), 0x020001A6, hex("00")),
        rd(BUILD(readsenderLeftFirstThenRight, SHORT), 0x02000041, 1),
        wr(BUILD(writesenderLeftFirstThenRight, SHORT, true), 0x02000041, hex("32")),
        wr(BUILD(writesenderLeftFirstThenRight, SHORT, false), 0x02000041, hex("00")),
        rd(BUILD(readsenderThreeDModel, SHORT), 0x02000042, 1),
        wr(BUILD(writesenderThreeDModel, SHORT, E{24}), 0x02000042, hex("18")),
        rd(BUILD(readsenderVideoAllParas, SHORT), 0x13050001, 6),
        wr(BUILD(writesenderVideoAllParas, SHORT, uc(1), uc(2), uc(3), short(-2)), 0x13050001, hex("00 010203 feff")),
    };
}

std::vector<BuilderRow> udiskRows()
{
    using uc = unsigned char;
    return {
        rd(BUILD(readsenderReadAllParas, SHORT, 256), 0x02200000, 256),
        rd(BUILD(readsender_readUdiskDataControl, SHORT), 0x02200040, 22),
        wr(BUILD(writesender_UdiskPlayControl, SHORT, uc(0x5C)), 0x02200100, hex("5c")),
        wr(BUILD(writesender_UDiskPlaySound, SHORT, true), 0x02200110, hex("01")),
        wr(BUILD(writesender_UDiskPlaySound, SHORT, false), 0x02200110, hex("00")),
        wr(BUILD(writesender_UDiskPlayVolume, SHORT, uc(80)), 0x02200111, hex("50")),
        wr(BUILD(writesender_UDiskPlayRoundMode, SHORT, uc(2)), 0x02200114, hex("02")),
        wr(BUILD(writesender_UDiskInterfaceChoose, SHORT, true), 0x02200115, hex("01")),
        wr(BUILD(writesender_UDiskInterfaceChoose, SHORT, false), 0x02200115, hex("00")),
    };
}

std::vector<BuilderRow> senderStatusRows()
{
    using uc = unsigned char;
    return {
        rd(BUILD(readsenderCommunicationProtocol, SHORT), 0x00000004, 2),
        rd(BUILD(readsenderDviAllParas, SHORT), 0x02000024, 10),
        rd(BUILD(readsenderIsHasDVISignal, SHORT), 0x02000017, 1),
        rd(BUILD(readsenderRedundantStatus1_4, SHORT), 0x0200001E, 1),
        rd(BUILD(readsenderPortLinkStatus1_4, SHORT), 0x0200001F, 1),
        rd(BUILD(readsenderRedundantStatus5_8, SHORT), 0x0200009E, 1),
        rd(BUILD(readsenderPortLinkStatus5_8, SHORT), 0x0200009F, 1),
        rd(BUILD(readsenderRedundantStatus9_16, SHORT), 0x02000120, 2),
        rd(BUILD(readsenderPortLinkStatus9_16, SHORT), 0x02000126, 2),
        rd(BUILD(readsenderLinkRedundantStatus1_4, SHORT), 0x0200001E, 2),
        rd(BUILD(readsenderLinkRedundantStatus5_8, SHORT), 0x0200009E, 2),
        rd(BUILD(readsenderLinkRedundantStatus9_16, SHORT), 0x02000120, 8),
        rd(BUILD(readsenderGenlockSycnSignal, SHORT), 0x02000020, 1),
        wr(BUILD(writesenderGenlockSycnSignal, SHORT, true), 0x02000020, hex("20")),
        wr(BUILD(writesenderGenlockSycnSignal, SHORT, false), 0x02000020, hex("00")),
        rd(BUILD(readsenderSourceInfoAndScreenInfo, SHORT), 0x02000020, 46),
        rd(BUILD(readInputSourceSave, SHORT), 0x13120000, 256),
        // '[' when enabled, the count, 14 zeros, then per entry: first code, k+1, second code, k+1
        wr(BUILD(writeInputSourceSave, SHORT, true, uc(2), (QList<uc>{0x10, 0x44}), (QList<uc>{0x15, 0x00})),
           0x13120000, padded(hex("5b02 0000000000000000000000000000 10011501 44020002"), 256)),
        wr(BUILD(writeInputSourceSave, SHORT, false, uc(0), QList<uc>(), QList<uc>()), 0x13120000,
           QByteArray(256, '\0')),
        wr(BUILD(writeInputSourceSave, SHORT, true, uc(0), QList<uc>(), QList<uc>()), 0x13120000,
           padded(hex("5b"), 256)),
    };
}

} // namespace BuilderTables
