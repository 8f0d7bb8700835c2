// Every register builder of HXProtocolParser against its row: package kind, frame
// addressing, register words and reply length or payload bytes.

#include "builderrows.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace BuilderTables {

namespace {

// Rows where the builder and the register map disagree and the lead decides which
// side moves; they are compared and reported, but do not fail. Keyed by the
// unique row name (builder name, with _2, _3 ... for further rows of the same name).
const std::map<std::string, const char *> &knownMismatches()
{
    static const std::map<std::string, const char *> list = {
    };
    return list;
}


std::string rowName(const testing::TestParamInfo<BuilderRow> &info)
{
    return info.param.name;
}

class BuilderRows : public testing::TestWithParam<BuilderRow>
{
};

TEST_P(BuilderRows, PackageMatchesRow)
{
    const BuilderRow &row = GetParam();
    const QStringList diffs = differences(row);
    const auto known = knownMismatches().find(row.name);
    if (known != knownMismatches().end()) {
        if (diffs.isEmpty()) {
            std::cout << "[ KNOWN MISMATCH ] " << row.name << " now matches its row: take it off the list\n";
        } else {
            for (const QString &d : diffs)
                std::cout << "[ KNOWN MISMATCH ] " << row.name << " (" << known->second
                          << "): " << d.toStdString() << "\n";
        }
        return;
    }
    for (const QString &d : diffs)
        ADD_FAILURE() << row.name << ": " << d.toStdString();
}

#define ROWS(group, table) \
    INSTANTIATE_TEST_SUITE_P(group, BuilderRows, testing::ValuesIn(named(table())), rowName)

ROWS(GlobalCommand, globalCommandRows);
ROWS(Layout, layoutRows);
ROWS(ImageQuality, imageQualityRows);
ROWS(LinkGammaName, linkGammaNameRows);
ROWS(Hdr3d, hdr3dRows);
ROWS(Multiviewer, multiviewerRows);
ROWS(GlobalSetting, globalSettingRows);
ROWS(Scene, sceneRows);
ROWS(CardBackup, cardBackupRows);
ROWS(ColourTemperature, colourTemperatureRows);
ROWS(RawGlobalInput, rawGlobalInputRows);
ROWS(Program, programRows);
ROWS(DviPortRecord, dviPortRecordRows);
ROWS(ScannerIdentity, scannerIdentityRows);
ROWS(ScannerBrightness, scannerBrightnessRows);
ROWS(ProcessorState, processorStateRows);
ROWS(SenderPort, senderPortRows);
ROWS(VideoWindow, videoWindowRows);
ROWS(EthernetPort, ethernetPortRows);
ROWS(Rotation, rotationRows);
ROWS(ScannerStatus, scannerStatusRows);
ROWS(SenderBase, senderBaseRows);
ROWS(ScannerMapping, scannerMappingRows);
ROWS(SoftwareSpace, softwareSpaceRows);
ROWS(FreeAccess, freeAccessRows);
ROWS(DviSource, dviSourceRows);
ROWS(Udisk, udiskRows);
ROWS(SenderStatus, senderStatusRows);
ROWS(CardSetting, cardSettingRows);
ROWS(Transfer, transferRows);

// Lists the rows on the known-mismatch list at the end of the run, so that a clean
// run does not hide them.
class KnownMismatchReport : public testing::Environment
{
public:
    void TearDown() override
    {
        if (knownMismatches().empty())
            return;
        std::cout << "[ KNOWN MISMATCH ] rows compared but not failed (the lead decides):\n";
        for (const auto &k : knownMismatches())
            std::cout << "[ KNOWN MISMATCH ]   " << k.first << ": " << k.second << "\n";
    }
};

const testing::Environment *const kReport = testing::AddGlobalTestEnvironment(new KnownMismatchReport);

} // namespace

} // namespace BuilderTables
