#include "loadprogramaccessor.h"

#include "logcapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Bx;
using namespace Bx::NLoad;
using Bx::Load::LoadProgramAccessor;

namespace {

const char *const FullPackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<DataPackage DeviceTypes="FirstScaleDevice" Version="V2.3.1" ModuleID="61C4" IsSupportFromScratch="true" StepType="1">
  <BeforeStartCmd>
    <CommandConfig CmdName="StartSpecialPack" SpecialPackID="7" TimeOut="3000"/>
    <CommandConfig CmdName="EnterLoad" Address="318767104" Data="1--3" WaitTime="20" ExecuteTimes="3"/>
  </BeforeStartCmd>
  <FileInfo FileName="FPGA.bin" FileLabel="FPGA" ExtendNum="0" IsSupportBroadcast="true">
    <CommandConfig CmdName="SendFileLength" Address="16">
      <CommandConfig CmdName="SendFileData" Address="32"/>
    </CommandConfig>
    <CommandConfig CmdName="CheckFile" Address="48"/>
  </FileInfo>
  <FileInfo FileName="MCU.dat" FileLabel="MCU" ExtendNum="3" IsMCUFile="true" IsFileAddrNoIncrease="true"/>
  <FileInfo FileName="Web.bin" FileLabel="Web" ExtendNum="5"/>
  <EndSendCmd>
    <CommandConfig CmdName="EndSpecialPack" IsCommonCmd="true" CmdFromNoneType="2"/>
  </EndSendCmd>
</DataPackage>
)";

QString writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return QString();
    return path;
}

QByteArray packageWith(const QString &moduleId)
{
    return QStringLiteral("<DataPackage ModuleID=\"%1\" Version=\"1\"/>").arg(moduleId).toUtf8();
}

QStringList cmdNames(const CommandList &list)
{
    QStringList names;
    for (const CommandConfig *c : list.commands())
        names << c->m_cmdName;
    return names;
}

} // namespace

// The logical content of a package: properties, lists in order, nested commands.
TEST(PackageConfiguration, TheOperatorsPackageIsReadWithItsStepsInOrder)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir.filePath("LoadConfig.xml"), FullPackage);
    LoadProgramAccessor accessor;
    DataPackage package;
    ASSERT_TRUE(accessor.readXmlFile(path, package));

    EXPECT_EQ(package.m_deviceTypes, "FirstScaleDevice");
    EXPECT_EQ(package.m_version, "V2.3.1");
    EXPECT_EQ(package.m_moduleID, "61C4");
    EXPECT_TRUE(package.m_isSupportFromScratch);
    EXPECT_EQ(package.m_stepType, 1);
    EXPECT_EQ(cmdNames(*package.m_beforeStart), QStringList({"StartSpecialPack", "EnterLoad"}));
    const CommandConfig *enter = package.m_beforeStart->commands().at(1);
    EXPECT_EQ(enter->m_address, 0x13000000);
    EXPECT_EQ(enter->m_data, "1--3");
    EXPECT_EQ(enter->m_waitTime, 20);
    EXPECT_EQ(enter->m_executeTimes, 3);
    EXPECT_EQ(package.m_beforeStart->commands().at(0)->m_specialPackID, 7);
    EXPECT_EQ(package.m_beforeStart->commands().at(0)->m_timeOut, 3000);

    ASSERT_EQ(package.m_files.size(), 3);
    EXPECT_EQ(package.m_files[0]->m_fileName, "FPGA.bin");
    EXPECT_TRUE(package.m_files[0]->m_isSupportBroadcast);
    EXPECT_EQ(cmdNames(*package.m_files[0]), QStringList({"SendFileLength", "SendFileData", "CheckFile"}));
    EXPECT_TRUE(package.m_files[1]->m_isMCUFile);
    EXPECT_TRUE(package.m_files[1]->m_isFileAddrNoIncrease);
    EXPECT_EQ(package.m_files[1]->m_extendNum, 3);
    EXPECT_TRUE(package.m_files[2]->commands().isEmpty());
    ASSERT_EQ(package.m_endSend->commands().size(), 1);
    EXPECT_TRUE(package.m_endSend->commands()[0]->m_isCommonCmd);
    EXPECT_EQ(package.m_endSend->commands()[0]->m_cmdFromNoneType, 2);

    // A copy holds exactly the same content and owns it.
    DataPackage copy;
    copy = package;
    package.clearFiles();
    ASSERT_EQ(copy.m_files.size(), 3);
    EXPECT_EQ(cmdNames(*copy.m_files[0]), QStringList({"SendFileLength", "SendFileData", "CheckFile"}));
}

TEST(PackageConfiguration, ANewPackageReplacesEveryListOfTheRecord)
{
    QTemporaryDir dir;
    LoadProgramAccessor accessor;
    DataPackage package;
    ASSERT_TRUE(accessor.readXmlFile(writeFile(dir.filePath("aConfig.xml"), FullPackage), package));
    ASSERT_TRUE(accessor.readXmlFile(writeFile(dir.filePath("bConfig.xml"), "<DataPackage Version=\"9\"/>"), package));
    EXPECT_TRUE(package.m_endSend->commands().isEmpty());
    EXPECT_TRUE(package.m_beforeStart->commands().isEmpty());
    EXPECT_TRUE(package.m_files.isEmpty());
    EXPECT_EQ(package.m_moduleID, "0");
    EXPECT_EQ(package.m_stepType, 0);
}

TEST(PackageConfiguration, ModelIdIsTheModuleIdReadAsHex)
{
    const struct
    {
        const char *moduleId;
        int modelId;
    } cases[] = {{"1A", 26}, {"26", 38}, {"61C4", 0x61C4}, {"zz", 0}, {"", 0}};
    QTemporaryDir dir;
    LoadProgramAccessor accessor;
    for (const auto &c : cases) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        writeFile(dir.filePath("PackConfig.xml"), packageWith(c.moduleId));
        int modelId = -5;
        QString version;
        ASSERT_TRUE(accessor.getFileInfo(dir.path(), modelId, version)) << c.moduleId;
        EXPECT_EQ(modelId, c.modelId) << c.moduleId;
        EXPECT_EQ(version, "1");
    }
}

TEST(PackageConfiguration, OfferedItemsFollowTheBoardTypeOfTheTarget)
{
    const struct
    {
        int board;
        QStringList labels;
    } cases[] = {
        {-1, {"FPGA", "MCU", "Web"}},
        {0, {"FPGA", "MCU"}},
        {3, {"FPGA", "MCU"}},
        {255, {"FPGA", "MCU"}},
        {5, {"FPGA", "Web"}},
        {7, {"FPGA"}},
    };
    QTemporaryDir dir;
    writeFile(dir.filePath("LoadConfig.xml"), FullPackage);
    for (const auto &c : cases) {
        LoadProgramAccessor accessor;
        accessor.setDeviceBoardType(c.board);
        int modelId = 0;
        QString version;
        QStringList labels{"kept"};
        logcapture::QtMessageCapture capture;
        ASSERT_TRUE(accessor.getFileInfo(dir.path(), modelId, version, labels));
        EXPECT_EQ(labels, QStringList{"kept"} + c.labels) << c.board;
        if (c.board == 0) {
            EXPECT_TRUE(capture.messages().join('\n').contains("(*it)->strFileLabel ==  Web"))
                << capture.messages().join('\n').toStdString();
        }
    }

    // Without board filtering every file is offered.
    writeFile(dir.filePath("LoadConfig.xml"), QByteArray(FullPackage).replace("StepType=\"1\"", "StepType=\"0\""));
    LoadProgramAccessor accessor;
    accessor.setDeviceBoardType(7);
    int modelId = 0;
    QString version;
    QStringList labels;
    ASSERT_TRUE(accessor.getFileInfo(dir.path(), modelId, version, labels));
    EXPECT_EQ(labels, QStringList({"FPGA", "MCU", "Web"}));
}

TEST(PackageConfiguration, TheFolderIsDescribedByItsFirstXmlEntryByName)
{
    const struct
    {
        const char *what;
        QList<QPair<QString, QByteArray>> files;
        bool found;
        int modelId;
    } cases[] = {
        {"the configuration", {{"LoadConfig.xml", packageWith("1A")}, {"FPGA.bin", "x"}}, true, 26},
        {"the first by name, in any case", {{"b.xml", packageWith("2")}, {"AConfig.xml", packageWith("1A")}}, true, 26},
        {"another .xml before it", {{"Aaa.xml", packageWith("2")}, {"ZConfig.xml", packageWith("1A")}}, true, 2},
        {"the suffix in another case", {{"LoadConfig.XML", packageWith("1A")}}, false, 0},
        {"no .xml entry", {{"FPGA.bin", packageWith("1A")}}, false, 0},
        {"unreadable configuration", {{"LoadConfig.xml", "<DataPackage ModuleID=\"1A\""}}, false, 0},
        {"empty configuration", {{"LoadConfig.xml", ""}}, false, 0},
    };
    for (const auto &c : cases) {
        QTemporaryDir dir;
        for (const auto &f : c.files)
            writeFile(dir.filePath(f.first), f.second);
        LoadProgramAccessor accessor;
        int modelId = -5;
        QString version = "untouched";
        QStringList labels;
        EXPECT_EQ(accessor.getFileInfo(dir.path(), modelId, version, labels), c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(modelId, c.modelId) << c.what;
        } else {
            EXPECT_EQ(modelId, -5) << c.what;
            EXPECT_EQ(version, "untouched") << c.what;
        }
    }
}

TEST(PackageConfiguration, LabelsAndTargetKindsAreMatchedExactly)
{
    using namespace Bx::TZDEFINE;
    const struct
    {
        const char *label;
        int type;
    } cases[] = {{"MCU", 0},       {"FPGA", 2},      {"FPGA_A", 3},    {"FPGA_B", 4},     {"FPGA_C", 5},
                 {"3917", 6},      {"9H", 8},        {"ImageLib", 10}, {"Font", 12},      {"Web", 13},
                 {"MSTAR", 15},    {"FPGA_A_E", 16}, {"FPGA_A_B", 17}, {"MCU_Core", 18},  {"MCU_G", 19},
                 {"FPGA_A_G", 20}, {"FPGA_B_G", 21}, {"FPGA_C_G", 22}, {"mcu", 27},       {"MCU ", 27},
                 {"", 27},         {"ARM", 27}};
    for (const auto &c : cases)
        EXPECT_EQ(getUpdataType(c.label), c.type) << '"' << c.label << '"';
    EXPECT_EQ(getUpdataDeviceType("Scanner"), en_Scanner);
    EXPECT_EQ(getUpdataDeviceType("scanner"), en_FirstScaleDevice);
    EXPECT_EQ(getUpdataDeviceType("FirstScaleDevice"), en_FirstScaleDevice);
}
