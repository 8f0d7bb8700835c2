#pragma once

// One row per register builder: the call with distinctive arguments and the package
// it must produce. The expected values are written out by hand from the register
// map, never taken from the builder code.

#include "hxprotocolparser.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <iosfwd>
#include <string>
#include <type_traits>
#include <vector>

namespace BuilderTables {

enum class Kind { Read, Write, ReadFile, WriteFile, Null };

// Where the package must point: port address and receiving-card address.
struct Frame
{
    int port;
    int card;
};

// The leading arguments every row passes, chosen so that a builder that drops or
// swaps one of them shows.
inline const QString kKey = QStringLiteral("COM7");
constexpr unsigned char kDst = 3;
constexpr unsigned char kPort = 5;
constexpr unsigned short kCard = 0x0102;
constexpr unsigned char kCardByte = 0x42; // builders whose card argument is one byte
constexpr int kTimeout = 1234;
inline const QString kTag = QStringLiteral("t");

constexpr Frame kFull{kPort, kCard};       // full shape: port and card as given
constexpr Frame kShort{0, 0};              // short shape: port 0, card 0
constexpr Frame kAll{0xFF, 0xFFFF};        // every port, every card
constexpr Frame kCardByteFrame{kPort, kCardByte};

// Distinctive payload for pass-through writes.
inline QByteArray data5() { return QByteArray::fromHex("a1b2c3d4e5"); }

// n distinctive bytes (0x30, 0x37, 0x3E, ...), for fixed-length writes.
QByteArray pattern(int n);

// Hex text to bytes; spaces are skipped.
inline QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }

// Bytes followed by zero bytes up to total.
QByteArray padded(const QByteArray &head, int total);

// Paths handed to the file builders: the read target is only stored; the write
// source is a real file of kWriteFileSize bytes (its size is the write's length).
QString readFilePath();
QString writeFilePath();
constexpr int kWriteFileSize = 24;

// Passes an integer where a builder takes one of the library's enumerations.
struct E
{
    int v;
    template <class T, class = std::enable_if_t<std::is_enum<T>::value>>
    operator T() const { return static_cast<T>(v); }
};

struct BuilderRow
{
    std::string name;
    std::function<PackageBase *()> build;
    Kind kind = Kind::Read;
    int deviceType = 0;
    int destination = kDst;
    Frame frame = kShort;
    unsigned int reg = 0;
    int length = 0;       // reply length of a read, payload length of a write
    QByteArray payload;   // bytes of a data write
    bool broadcast = false;
    QString file;         // path of a file request
    int fileOffset = -1;  // offset a write-file package keeps; -1: not compared

    BuilderRow &dest(int d) { destination = d; return *this; }
};

BuilderRow rd(std::string name, std::function<PackageBase *()> build, unsigned int reg, int length,
              Frame frame = kShort, int deviceType = 0);
BuilderRow wr(std::string name, std::function<PackageBase *()> build, unsigned int reg,
              QByteArray payload, Frame frame = kShort, bool broadcast = false, int deviceType = 0);
BuilderRow rdFile(std::string name, std::function<PackageBase *()> build, unsigned int reg,
                  int length, Frame frame, int deviceType);
BuilderRow wrFile(std::string name, std::function<PackageBase *()> build, unsigned int reg,
                  Frame frame, bool broadcast, int deviceType);
BuilderRow none(std::string name, std::function<PackageBase *()> build);

// Builds the row's package and lists every field that differs from the row (empty
// when the package matches); the package is released afterwards.
QStringList differences(const BuilderRow &row);

// Unique row names within a table: the builder's name, then _2, _3 ... for its
// further rows.
std::vector<BuilderRow> named(std::vector<BuilderRow> rows);

void PrintTo(const BuilderRow &row, std::ostream *os);

// Tables by group of device functions.
std::vector<BuilderRow> globalCommandRows();     // factory, scenes, switches, network
std::vector<BuilderRow> layoutRows();            // windows, crops, screens, outputs, OSD
std::vector<BuilderRow> imageQualityRows();      // image quality and inputs
std::vector<BuilderRow> linkGammaNameRows();     // link mode, sender gamma, device name
std::vector<BuilderRow> hdr3dRows();             // HDR and 3D
std::vector<BuilderRow> multiviewerRows();       // MVR, output timing, combination
std::vector<BuilderRow> globalSettingRows();     // global settings, times, identity
std::vector<BuilderRow> sceneRows();             // scenes, names, time table, EDID
std::vector<BuilderRow> cardBackupRows();        // mirror and flip, zero frame delay, backup
std::vector<BuilderRow> colourTemperatureRows(); // receiving-card colour temperature, flash commands
std::vector<BuilderRow> rawGlobalInputRows();    // raw access, global block, inputs
std::vector<BuilderRow> programRows();           // sending-card programs
std::vector<BuilderRow> dviPortRecordRows();     // sending-card DVI and EDID flag
std::vector<BuilderRow> scannerIdentityRows();   // receiving-card identity
std::vector<BuilderRow> scannerBrightnessRows(); // receiving-card brightness and gamma
std::vector<BuilderRow> processorStateRows();    // processor state and input EDID
std::vector<BuilderRow> senderPortRows();        // sending-card port records and DVI
std::vector<BuilderRow> videoWindowRows();       // sending-card video window and 3D
std::vector<BuilderRow> ethernetPortRows();      // Ethernet-port card layout
std::vector<BuilderRow> rotationRows();          // rotation, offsets, zones
std::vector<BuilderRow> scannerStatusRows();     // receiving-card status and gamma
std::vector<BuilderRow> senderBaseRows();        // audio, base info, DVI offset, backup
std::vector<BuilderRow> scannerMappingRows();    // receiving-card mapping, size, modes
std::vector<BuilderRow> softwareSpaceRows();     // software space, screen configuration
std::vector<BuilderRow> freeAccessRows();        // free access, master and slave
std::vector<BuilderRow> dviSourceRows();         // DVI source, mosaic, video parameters
std::vector<BuilderRow> udiskRows();             // U-disk playback
std::vector<BuilderRow> senderStatusRows();      // status, redundancy, link, sources
std::vector<BuilderRow> cardSettingRows();       // sending- and receiving-card settings
std::vector<BuilderRow> transferRows();          // picture, capture, presets, version, log

} // namespace BuilderTables

// A row's call: the builder's name (the row's name) and the call itself.
#define BUILD(fn, ...) \
    #fn, []() -> PackageBase * { return HXProtocolParser::fn(__VA_ARGS__); }

// The two common leading argument shapes.
#define FULL kKey, kDst, kPort, kCard, kTimeout, kTag
#define SHORT kKey, kDst, kTimeout, kTag
