/*
 * Declares the request builders and reply parsers for one processor family's register protocol. A
 * builder turns an address, a timeout and a tag into a package; the caller sends it, hands the
 * completed read to the matching parser, and then frees it. Writes have no parser partner here.
 * Nothing is kept between calls, so whatever a parser needs to know about the request, such as a
 * count or port, comes from the caller or the package itself. The argument macros keep the long
 * parameter lists in step and are removed at the end, so including files never see them.
 */
#pragma once

#include "hxprotocol_global.h"
#include "hxprotocolcardenums.h"
#include "hxprotocolenums.h"
#include "packagebase.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// Argument shapes of the builders (undefined again at the end of this header):
// full = device key, destination, port, receiving card (one byte), timeout, tag;
// short = device key, destination, timeout, tag (port 0, card 0).
#define WG41_FULL QString key, unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag
// The macros nest and are expanded only where they are used, so WG41_FULL must still be defined at
// the last WG41_FULLW. They end without a comma, which lets a declaration append its own
// parameters after them.
#define WG41_FULLW WG41_FULL, bool bBroadcast, QByteArray data
// Timeout moves up to third place here, where the full form has the port. The argument counts
// differ, four against six, so the compiler catches a call that uses the full list for a short
// builder.
#define WG41_SHORT QString key, unsigned char des, int timeout, QString tag
// The broadcast flag follows the tag and the data comes last, as in the full write form. Builders
// that add an offset or index put it between these two, so they spell the tail out themselves.
#define WG41_SHORTW WG41_SHORT, bool bBroadcast, QByteArray data
// The distribution unit's form: the receiving card is a full 16-bit index.
#define WG41_DIST QString key, unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag

// The register protocol of the WG41 processor family: one static builder per device
// function and the Parse partner that checks and unpacks its reply. It shares nothing
// with HXProtocolParser, whose names it repeats with this family's register map.
//
// Every builder returns a new package without a Qt parent; the caller owns it, sends it
// through the proxy and, after its completion, frees it with DeletcPackage. Frames
// carry source 0xFE and reserved byte 0; device type 0 unless a builder says otherwise.
// A read reply passes only with communication result ok, package result ok,
// acknowledge 0 and exactly the expected number of received bytes. Fixed-length writes
// given fewer bytes send the missing bytes as 0 and log a warning.
//
// Builders that return null (callers check): the EDID read and write for an input type
// other than DVI, HDMI or VGA or a block outside 0..15; scene names outside 0..254;
// input names before entry 0; the port data record of a port above 15; the port tables
// of a port outside 0..7 or an entry outside 0..1023; the card counts of a port outside
// 0..15 or a card type outside 0..15.
//
// Stateless and callable from any thread.
class HXPROTOCOL_EXPORT HXProtocolParserWG41 : public QObject
{
    Q_OBJECT

public:
    // The protocol functions are all static, so no instance is needed to build or parse a package.
    // The constructor matters only to code that wants an object in a Qt parent tree.
    explicit HXProtocolParserWG41(QObject *parent = nullptr);
    ~HXProtocolParserWG41() override;

    // Kept as unsigned char because 0xFE is 254; held in a signed char it would become -2 and no
    // longer compare equal to 0xFE.
    static constexpr unsigned char SourceAddress = 0xFE;
    // All 32 bits set, 4294967295 as unsigned. GetEdidAddress is the one function here that
    // returns an address, and it has no separate success flag. Keep addresses in an unsigned type
    // when comparing with this value, since an int would show it as -1.
    static constexpr unsigned int InvalidAddress = 0xFFFFFFFFu;

    // Conventions and reply checks.
    static bool DeletcPackage(PackageBase *package);
    // The length is an exact match, not a minimum: with 16 expected, replies of 15 and of 17 bytes
    // both fail. It must therefore agree with the length the read builder asked for.
    static bool IsPackageIntegrated(PackageRequestReadData *package, int length);
    // The returned int is a status, and the register value comes back through the pointer. The
    // Parse partners return bool instead; an int handed on as a bool turns every nonzero code into
    // true, so compare it explicitly.
    static int ParseData(PackageRequestReadData *package, int *value);
    // The counterpart of ParseData for replies that are passed on as raw bytes. It uses the same
    // split of status in the return value and content through the pointer.
    static int ParseBytes(PackageRequestReadData *package, QByteArray *out);
    // Changes the caller's array in place and returns nothing, so a caller that still needs the
    // earlier content must copy it first.
    static void PatchDataWithoutUnLockCodes(QByteArray *out, int count, int value);

    // Windows, crops, screens, outputs and image quality (block 0x13).
    static PackageRequestReadData *Read_VideoControlFrmTotalData(WG41_FULL);
    static bool Parse_VideoControlFrmTotalData(PackageRequestReadData *package, int *value);
    // Short data for a fixed-length write still produces a package, so a non-null result does not
    // prove the data was complete. The missing tail goes out as zeros and overwrites what the
    // device held there. To change one field, start from a full block that was read back.
    static PackageRequestWriteData *Set_VideoControlFrmTotalData(WG41_FULLW);
    // The parser takes the count again. Use the same number for both calls, since the reply must
    // have exactly the expected length and a different count makes a good reply fail.
    static PackageRequestReadData *Read_VideoControlFrmData(WG41_FULL, int count);
    static bool Parse_VideoControlFrmData(PackageRequestReadData *package, int count, QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlFrmData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlFrmInputSourceCropTotalData(WG41_FULL);
    static bool Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *Set_VideoControlFrmInputSourceCropTotalData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlFrmInputSourceCropData(WG41_FULL, int count);
    static bool Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData *package, int count,
                                                         QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlFrmInputSourceCropData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlScreenTotalData(WG41_FULL);
    // Delivers bytes, whereas the window and crop totals above are unpacked into a single int.
    // Code written for those totals cannot be reused here unchanged.
    static bool Parse_VideoControlScreenTotalData(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlScreenTotalData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlScreenData(WG41_FULL, int count);
    static bool Parse_VideoControlScreenData(PackageRequestReadData *package, int count, QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlScreenData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlResolutionData(WG41_FULL);
    // Here the last parameter is an output that reports a length. In the parsers with a count, the
    // number is an input that the caller has to supply.
    static bool Parse_VideoControlResolutionData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlResolutionData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlImageQualityAdjustmentData(WG41_FULL, int count);
    static bool Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData *package, int count,
                                                             QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlImageQualityAdjustmentData(WG41_FULLW);

    // Processor state and inputs.
    static PackageRequestReadData *Read_VideoControlHWOperStateData(WG41_SHORT);
    // A state that can only be read: this class has no builder that writes it.
    static bool Parse_VideoControlHWOperStateData(PackageRequestReadData *package, QByteArray *out, int *length);
    // Uses the short form, so the request goes to port 0, card 0. The resolution data read that
    // follows takes an explicit port and card, and the caller must choose them there.
    static PackageRequestReadData *Read_VideoCtrlInputResolutionTotal(WG41_SHORT);
    static bool Parse_VideoCtrlInputResolutionTotal(PackageRequestReadData *package, int *value);
    static PackageRequestReadData *Read_VideoControlInputResolutionData(WG41_FULL, int count);
    static bool Parse_VideoControlInputResolutionData(PackageRequestReadData *package, int count, QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlInputResolutionData(WG41_FULLW);

    // Single settings.
    static PackageRequestReadData *Read_VideoControlSwitchOSDData(WG41_FULL);
    static bool Parse_VideoControlSwitchOSDData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlSwitchOSDData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlCommunicationData(WG41_FULL);
    static bool Parse_VideoControlCommunicationData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlCommunicationData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlEffectData(WG41_FULL);
    static bool Parse_VideoControlEffectData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlEffectData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlSwitchTimeData(WG41_FULL);
    static bool Parse_VideoControlSwitchTimeData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlSwitchTimeData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlTestPatternData(WG41_FULL);
    static bool Parse_VideoControlTestPatternData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlTestPatternData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlCutLogoData(WG41_FULL);
    static bool Parse_VideoControlCutLogoData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlCutLogoData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlFPGAStatusData(WG41_FULL);
    static bool Parse_VideoControlFPGAStatusData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlFPGAStatusData(WG41_FULLW);
    // Not the same function group as readDisplayMode further down, which uses the short address
    // form and yields an int instead of bytes.
    static PackageRequestReadData *Read_VideoControlDisplayModeData(WG41_FULL);
    static bool Parse_VideoControlDisplayModeData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlDisplayModeData(WG41_FULLW);

    // OSD and logo data share one register; the first read asks for a fixed length, the
    // second for the caller's. The copy form of the parser takes the reply whatever its
    // length, once the exchange itself succeeded.
    static PackageRequestReadData *Read_VideoControlOSDData(WG41_FULL);
    // Differs from the form above only by the trailing length, so leaving out that argument
    // compiles and silently selects the fixed-length request.
    static PackageRequestReadData *Read_VideoControlOSDData(WG41_FULL, int length);
    // Takes the package by value, so the caller must dereference its pointer and has to rule out
    // null first. The copy does not change ownership: the original package still has to be freed
    // by the caller.
    static bool Parse_VideoControlOSDData(PackageRequestReadData package, QByteArray *out, int *length);
    // Two lengths with opposite directions: length is what the caller expects, replyLength
    // receives what came back. Pair it with the read that takes a length and pass the same number
    // to both.
    static bool Parse_VideoControlOSDData(PackageRequestReadData *package, QByteArray *out, int length,
                                          int *replyLength);
    // Because the register is shared with the logo, this write and Set_VideoControlLoadLogoData
    // have the same target. Finish one write and its read-back before starting the other, or a
    // read may return the other kind of data.
    static PackageRequestWriteData *Set_VideoControlOSDData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlLoadLogoData(WG41_FULL);
    static PackageRequestReadData *Read_VideoControlLoadLogoData(WG41_FULL, int length);
    // By value like the OSD parser, with the same duty to check the pointer before dereferencing
    // it and to free the original afterwards.
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData package, QByteArray *out, int *length);
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData *package, QByteArray *out, int length,
                                               int *replyLength);
    static PackageRequestWriteData *Set_VideoControlLoadLogoData(WG41_FULLW);

    // Input EDID areas and the factory reset.
    static unsigned int GetEdidAddress(QString inputType, int block);
    // Check the result for null before sending. The type and block select the area, while port and
    // card remain part of the frame address; the two choices are independent arguments.
    static PackageRequestReadData *Read_VideoControlEDIDData(WG41_FULL, QString inputType, int block);
    // Neither input type nor block is reported back, so a caller reading several blocks has to
    // remember which package belongs to which block. The count comes last here, unlike the parsers
    // that take it before the output.
    static bool Parse_VideoControlEDIDData(PackageRequestReadData *package, QByteArray *out, int count);
    // Input type and block follow the data here, whereas in the read they follow the tag directly.
    static PackageRequestWriteData *Set_VideoControlEDIDData(WG41_FULLW, QString inputType, int block);
    // Takes no data, so the address and the broadcast flag are the only things that decide how far
    // the reset reaches. Check both before sending it.
    static PackageRequestWriteData *Set_ReturnFactoryValuesData(WG41_FULL, bool bBroadcast);

    // Presets, scenes and scene names.
    static PackageRequestReadData *Read_VideoControlPresetData(WG41_FULL);
    static bool Parse_VideoControlPresetData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlPresetData(WG41_FULLW);
    // The one read in the preset and scene group with the short form; port and card cannot be
    // chosen and are 0.
    static PackageRequestReadData *Read_VideoCtrlSceneDataCopy(WG41_SHORT);
    static bool Parse_VideoCtrlSceneDataCopy(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoCtrlSceneDataCopy(WG41_SHORTW);
    static PackageRequestReadData *Read_VideoControlScenesData(WG41_FULL);
    // As with the OSD data, the extra length selects this overload. Its reply belongs with the
    // parser that also takes a length.
    static PackageRequestReadData *Read_VideoControlScenesData(WG41_FULL, int length);
    // Both scene parsers take a pointer, unlike the OSD and logo pair, so the number of arguments
    // alone tells them apart.
    static bool Parse_VideoControlScenesData(PackageRequestReadData *package, QByteArray *out, int *length);
    static bool Parse_VideoControlScenesData(PackageRequestReadData *package, QByteArray *out, int length,
                                             int *replyLength);
    static PackageRequestWriteData *Set_VideoControlScenesData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlSolidifyScenesData(WG41_FULL);
    static bool Parse_VideoControlSolidifyScenesData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlSolidifyScenesData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlScenesStateData(WG41_FULL);
    static bool Parse_VideoControlScenesStateData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlScenesStateData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlSwitchScenesData(WG41_FULL);
    static bool Parse_VideoControlSwitchScenesData(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlSwitchScenesData(WG41_FULLW);
    static PackageRequestReadData *Read_VideoControlTimeTableOfScenesData(WG41_FULL);
    static bool Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData *package, QByteArray *out,
                                                        int *length);
    static PackageRequestWriteData *Set_VideoControlTimeTableOfScenesData(WG41_FULLW);
    // Only read and parsed here; names themselves are written with the index-based builder below.
    static PackageRequestReadData *Read_VideoControlReNameScenesStateData(WG41_FULL);
    static bool Parse_VideoControlReNameScenesStateData(PackageRequestReadData *package, QByteArray *out,
                                                        int *length);
    // Valid indexes run from 0 to 254, which is 255 names; -1 and 255 give null. The parameter is
    // an int so that 256 can be recognised as out of range, where an unsigned char would have
    // wrapped it to 0.
    static PackageRequestReadData *Read_VideoControlReNameScenesDontHaveCharacterLibraryData(WG41_FULL, int index);
    // The index is not returned, so the caller must keep it beside the package to know which name
    // the bytes belong to.
    static bool Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData *package,
                                                                           QByteArray *out);
    static PackageRequestWriteData *Set_VideoControlReNameScenesData(WG41_FULL, bool bBroadcast, int index,
                                                                     QByteArray data);
    // Takes neither an index nor data, so it cannot be tied to a single name.
    static PackageRequestWriteData *Set_VideoControlReNameScenesEndData(WG41_FULL, bool bBroadcast);

    // Sending-card programs, input backup and input names.
    static PackageRequestWriteData *SetSender_Reset(QString key, int timeout, QString tag);
    // Info, edition and remarks are three separate exchanges. Each needs its own package, its own
    // parser and its own release, and one can fail while the others succeed.
    static PackageRequestReadData *ReadSender_McuProgramInfo(WG41_SHORT);
    static bool ParseSender_McuProgramInfo(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestReadData *ReadSender_McuProgramEdition(WG41_SHORT);
    static bool ParseSender_McuProgramEdition(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestReadData *ReadSender_McuProgramRemarks(WG41_SHORT);
    static bool ParseSender_McuProgramRemarks(PackageRequestReadData *package, QByteArray *out, int *length);
    // One call covers only the bytes passed in, and the offset places them. Nothing is remembered
    // between calls, so a caller that sends a program in pieces must advance the offset itself.
    static PackageRequestWriteData *SetSender_Mcu(WG41_SHORT, bool bBroadcast, unsigned int offset,
                                                  QByteArray data);
    static PackageRequestReadData *ReadSender_FPGA_3917ProgramInfo(WG41_SHORT);
    static bool ParseSender_FPGA_3917ProgramInfo(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestReadData *ReadSender_FPGA_3917ProgramEdition(WG41_SHORT);
    static bool ParseSender_FPGA_3917ProgramEdition(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestReadData *ReadSender_FPGA_3917ProgramRemarks(WG41_SHORT);
    static bool ParseSender_FPGA_3917ProgramRemarks(PackageRequestReadData *package, QByteArray *out, int *length);
    // Has exactly the same parameter types as SetSender_Mcu and SetSender_ImageFileData. The
    // compiler cannot notice a mix-up between the three, so the function name alone decides which
    // program is written.
    static PackageRequestWriteData *SetSender3917_FPGA(WG41_SHORT, bool bBroadcast, unsigned int offset,
                                                       QByteArray data);
    static PackageRequestReadData *ReadSender_ImageProgramInfo(WG41_SHORT);
    static bool ParseSender_ImageProgramInfo(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestReadData *ReadSender_ImageProgramEdition(WG41_SHORT);
    static bool ParseSender_ImageProgramEdition(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestReadData *ReadSender_ImageProgramTailEdition(WG41_SHORT);
    static bool ParseSender_ImageProgramTailEdition(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *SetSender_ImageFileData(WG41_SHORT, bool bBroadcast, unsigned int offset,
                                                            QByteArray data);
    // The length is unsigned while QByteArray sizes are signed; a negative error value such as -1
    // would go in as 4294967295. Check sizes before passing them on.
    static PackageRequestWriteData *SetSender_AllFileProgramLength(WG41_SHORT, unsigned int length);
    static PackageRequestWriteData *SetSender_CurrentFileProgramLength(WG41_SHORT, unsigned int length);
    static PackageRequestReadData *ReadSender_InputBackupInfo(WG41_SHORT);
    static bool ParseSender_InputBackupInfo(PackageRequestReadData *package, QByteArray *out, int *length);
    // Has no broadcast flag, so the data follows the tag directly.
    static PackageRequestWriteData *SetSender_InputBackupInfo(WG41_SHORT, QByteArray data);
    // First may be 0 but not negative: -1 gives null. Give the parser the same count that was used
    // here.
    static PackageRequestReadData *Read_VideoControlReNameInputSourceData(WG41_FULL, int first, int count);
    // Length is an output and count an input, in that order, so the expected number comes after
    // both result pointers.
    static bool Parse_VideoControlReNameInputSourceData(PackageRequestReadData *package, QByteArray *out,
                                                        int *length, int count);
    // Unlike the read, it has no arguments for a first entry or a count.
    static PackageRequestWriteData *Set_VideoControlReNameInputSourceData(WG41_FULLW);

    // Receiving-card registers (device type 1).
    static PackageRequestReadData *readGamma(WG41_FULL);
    static bool parseGamma(PackageRequestReadData *package, int *value);
    // The flag and the value convert into each other silently. Swapped, a value of 80 with true
    // would compile and become a broadcast of the value 1, so keep the flag before the value.
    static PackageRequestWriteData *writeGamma(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readGlobalBrightness(WG41_FULL);
    static bool parseGlobalBrightness(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeGlobalBrightness(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readRedBrightness(WG41_FULL);
    static bool parseRedBrightness(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeRedBrightness(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readGreenBrightness(WG41_FULL);
    static bool parseGreenBrightness(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeGreenBrightness(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readBlueBrightness(WG41_FULL);
    static bool parseBlueBrightness(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeBlueBrightness(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readRgain(WG41_FULL);
    static bool parseRgain(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeRgain(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readGgain(WG41_FULL);
    static bool parseGgain(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeGgain(WG41_FULL, bool bBroadcast, int value);
    static PackageRequestReadData *readBgain(WG41_FULL);
    static bool parseBgain(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writeBgain(WG41_FULL, bool bBroadcast, int value);
    // The parser treats its mode argument as both input and output, so set it to off before
    // parsing this reply.
    static PackageRequestReadData *readSelfTestMode(WG41_FULL);
    // A known mode byte (0, 1..10, 16, 32, 64) becomes the mode, any other byte leaves it;
    // true exactly when the mode is then not off. A reply that fails its check gives
    // false with the mode off.
    static bool parseSelfTestMode(PackageRequestReadData *package, TestMode &mode);
    // The mode is a non-const reference, so a bare enumerator does not compile; pass a named
    // variable.
    static PackageRequestWriteData *writeSelfTestMode(WG41_FULL, bool bBroadcast, TestMode &mode);
    // Returns a file package, not a data package, so its result goes to the given path and only
    // the file-based parser accepts it.
    static PackageRequestReadFile *readRedGammaTable(WG41_FULL, QString fileNameWithPath);
    // True with the path only when the read succeeded and the file holds the table.
    static bool parseRedGammaTable(PackageRequestReadFile *package, QString &fileNameWithPath);
    static PackageRequestWriteFile *writeRedGammaTable(WG41_FULL, bool bBroadcast, QString fileNameWithPath,
                                                       int offset);
    // Takes the table bytes from memory, for callers that have no file to name. The file form
    // above also takes an offset; this one does not.
    static PackageRequestWriteData *writeRedGammaTableData(WG41_FULLW);

    // Sending-part output and EDID.
    static PackageRequestReadData *readDisplayMode(WG41_SHORT);
    static bool parseDisplayMode(PackageRequestReadData *package, int *value);
    static PackageRequestReadData *readDviMode(WG41_SHORT);
    static bool parseDviMode(PackageRequestReadData *package, int *value);
    // The enum form is for callers that work with named modes; the int form above hands out a
    // plain number. The argument type, int pointer or enum reference, picks the overload.
    static bool parseDviMode(PackageRequestReadData *package, VedioSelectMode &mode);
    static PackageRequestWriteData *writeDviMode(WG41_SHORT, bool bBroadcast, int value);
    // Overload choice depends on the static type: an int variable goes to the form above even when
    // it holds a mode number. If the enums are unscoped, a DviSelectMode passed by mistake would
    // also convert and land there.
    static PackageRequestWriteData *writeDviMode(WG41_SHORT, bool bBroadcast, VedioSelectMode mode);
    static PackageRequestReadData *readDviSelect(WG41_SHORT);
    static bool parseDviSelect(PackageRequestReadData *package, int *value);
    static bool parseDviSelect(PackageRequestReadData *package, DviSelectMode &mode);
    static PackageRequestWriteData *writeDviSelect(WG41_SHORT, bool bBroadcast, int value);
    static PackageRequestWriteData *writeDviSelect(WG41_SHORT, bool bBroadcast, DviSelectMode mode);
    static PackageRequestReadData *readRealDviWidth(WG41_SHORT);
    // Hands back raw bytes although the write takes four separate numbers, so the caller has to
    // split them up. Searching for names that begin with parse will not find this one.
    static bool pareseRealDviWidth(PackageRequestReadData *package, QByteArray *out);
    // Sends the first value and the fourth as the number of 8-pixel groups it needs.
    static PackageRequestWriteData *writeRealDviWidth(WG41_SHORT, bool bBroadcast, unsigned int first,
                                                      unsigned int second, unsigned int third,
                                                      unsigned int fourth);
    static PackageRequestReadData *readsenderEdidinterlacedflag(WG41_SHORT);
    // Two separate answers: the return value concerns the reply, the reference receives the flag.
    // Look at the flag only after a true return.
    static bool parsesenderEdidinterlacedflag(PackageRequestReadData *package, bool &interlaced);
    // Written out because the port number sits between timeout and tag, which the short macro
    // cannot express. Ports 0 to 15 are accepted; -1 would arrive as 65535 and give null like any
    // other port above 15.
    static PackageRequestReadData *readsenderPortData(QString key, unsigned char des, int timeout,
                                                      unsigned short portNumber, QString tag);
    // Here the port number is an input, so pass the one used for the read. The distribution
    // parsers below report the port instead.
    static bool parsesenderPortData(PackageRequestReadData *package, QByteArray *out, unsigned short portNumber);
    static PackageRequestWriteData *writesenderPortData(WG41_SHORT, bool bBroadcast, unsigned short portNumber,
                                                        QByteArray data);
    static PackageRequestReadData *readsenderChannelDVI(WG41_SHORT);
    static bool parsesenderChannelDVI(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writesenderChannelDVI(WG41_SHORTW);
    static PackageRequestReadData *readsenderDVI1(WG41_SHORT);
    static bool parsesenderDVI1(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writesenderDVI1(WG41_SHORTW);
    static PackageRequestReadData *readsenderDVI2(WG41_SHORT);
    static bool parsesenderDVI2(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writesenderDVI2(WG41_SHORTW);
    static PackageRequestReadData *readHDEnable(WG41_SHORT);
    static bool parseHDEnable(PackageRequestReadData *package, HDEnableMode &mode);
    static PackageRequestWriteData *writeHDEnable(WG41_SHORT, bool bBroadcast, HDEnableMode mode);
    static PackageRequestReadData *readSenderEnable3DStateSpace(WG41_SHORT);
    static bool parseSenderEnable3DStateSpace(PackageRequestReadData *package, unsigned char &value);
    static PackageRequestWriteData *writeSenderEnable3DStateSpace(WG41_SHORT, bool bBroadcast, unsigned char value);
    static PackageRequestReadData *readSenderThreeDPerSpace(WG41_SHORT);
    static bool parseSenderThreeDPerSpace(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writeSenderThreeDPerSpace(WG41_SHORTW);
    static PackageRequestReadData *readsenderVideoscalingmode(WG41_SHORT);
    // Yields an int, while the matching write takes one byte. Keep the value within 0 to 255 when
    // writing, since 256 would be cut to 0.
    static bool parsereadsenderVideoscalingmode(PackageRequestReadData *package, int *value);
    static PackageRequestWriteData *writesenderVideoscalingmode(WG41_SHORT, bool bBroadcast, unsigned char value);
    static PackageRequestReadData *readsenderVideoscreenoffset(WG41_SHORT);
    static bool parsereadsenderVideoscreenoffset(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writesenderVideoscreenoffset(WG41_SHORTW);
    static PackageRequestReadData *readsenderVideoinputcut(WG41_SHORT);
    static bool parsereadsenderVideoinputcut(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writesenderVideoinputcut(WG41_SHORTW);
    static PackageRequestReadData *readsenderVideowindowrect(WG41_SHORT);
    static bool parsereadsenderVideowindowrect(PackageRequestReadData *package, QByteArray *out);
    static PackageRequestWriteData *writesenderVideowindowrect(WG41_SHORTW);
    static PackageRequestReadData *readSenderEDIDSpace(WG41_SHORT);
    static bool parseSenderEDIDSpace(PackageRequestReadData *package, QByteArray *out);
    // Spelled out because the card is 16 bits wide here. The matching read uses the short form and
    // asks port 0, card 0, so reading back does not follow a write that was sent to another port
    // or card.
    static PackageRequestWriteData *writeSenderEDIDSpace(QString key, unsigned char des, unsigned char port,
                                                         unsigned short card, int timeout, QString tag,
                                                         bool bBroadcast, QByteArray data);
    static PackageRequestReadData *Read_VideoControlGloballyOutputResolutionMappingData(WG41_FULL);
    static bool Parse_VideoControlGloballyOutputResolutionMappingData(PackageRequestReadData *package,
                                                                      QByteArray *out, int *length);
    static PackageRequestWriteData *Set_VideoControlGloballyOutputResolutionMappingData(WG41_FULLW);
    static PackageRequestReadData *ReadSender_InputEDIDInfo(WG41_SHORT);
    static bool ParseSender_InputEDIDInfo(PackageRequestReadData *package, QByteArray *out, int *length);
    // No broadcast flag, as with the input backup and the EDID command write below.
    static PackageRequestWriteData *SetSender_InputEDIDInfo(WG41_SHORT, QByteArray data);
    static PackageRequestReadData *ReadSender_InputEDIDCmdInfo(WG41_SHORT);
    static bool ParseSender_InputEDIDCmdInfo(PackageRequestReadData *package, QByteArray *out, int *length);
    static PackageRequestWriteData *SetSender_InputEDIDCmdInfo(WG41_SHORT, QByteArray data);

    // Port distribution tables (device type 3) and card counts.
    static PackageRequestReadData *readDistributeEthernetPortScannerX(WG41_DIST, unsigned int portNumber,
                                                                      unsigned int entry);
    // Port and entry are reported with the value, so replies can be matched to table places
    // without keeping a list of requests. They come back as int although the builder takes them
    // unsigned.
    static bool parseDistributeEthernetPortScannerX(PackageRequestReadData *package, int &portNumber, int &entry,
                                                    int *value);
    static PackageRequestWriteData *writeDistributeEthernetPortScannerX(WG41_DIST, bool bBroadcast,
                                                                        unsigned int portNumber,
                                                                        unsigned int entry, int value);
    // X and Y of the same entry need two exchanges, and either may fail alone. Use a pair only
    // when both parsers returned true.
    static PackageRequestReadData *readDistributeEthernetPortScannerY(WG41_DIST, unsigned int portNumber,
                                                                      unsigned int entry);
    static bool parseDistributeEthernetPortScannerY(PackageRequestReadData *package, int &portNumber, int &entry,
                                                    int *value);
    static PackageRequestWriteData *writeDistributeEthernetPortScannerY(WG41_DIST, bool bBroadcast,
                                                                        unsigned int portNumber,
                                                                        unsigned int entry, int value);
    // Fetches the table of one port into a file instead of asking entry by entry. The port number
    // is a signed int here, but the range is still 0 to 7.
    static PackageRequestReadFile *readDistributeEthernetPortScannerXY(WG41_DIST, int portNumber,
                                                                       QString fileNameWithPath);
    // True with the port and path only when the read succeeded and the file holds the
    // whole table.
    static bool parseDistributeEthernetPortScannerXY(PackageRequestReadFile *package, int &portNumber,
                                                     QString &fileNameWithPath);
    // The port number selects the table and the path names the source file. The result is null for
    // a port outside the range, so check it before sending.
    static PackageRequestWriteFile *writeDistributeEthernetPortScannerXY(WG41_DIST, bool bBroadcast,
                                                                         int portNumber,
                                                                         QString fileNameWithPath, int offset);
    // The port range is wider than for the tables: port 9 gives a package here but null from the
    // table builders. The card type must be 0 to 15, which matters when the enum value was cast
    // from a number.
    static PackageRequestReadData *readDistributeNumberOfCardOrScanBoardInPort(WG41_DIST, int portNumber,
                                                                               CardType type);
    // The port and type come back through references next to the count, so one handler can sort
    // the replies for several ports and types.
    static bool parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData *package, int &portNumber,
                                                             CardType &type, int *count);
    static PackageRequestWriteData *writeDistributeNumberOfCardOrScanBoardInPort(WG41_DIST, bool bBroadcast,
                                                                                 int portNumber, CardType type,
                                                                                 int count);
    // The short-address variant: the frame carries port 0 and card 0, while portNumber still names
    // the port whose count is wanted. Keep it with its own parser and not the distribution one,
    // although the two parsers have identical parameters.
    static PackageRequestReadData *readNumberOfCardOrScanBoardInPort(WG41_SHORT, int portNumber, CardType type);
    static bool parseNumberOfCardOrScanBoardInPort(PackageRequestReadData *package, int &portNumber,
                                                   CardType &type, int *count);
    // The count stands last, after port and type. Port number and count are both int, so a swapped
    // pair compiles, and the range check catches it only when the count lies outside 0 to 15.
    static PackageRequestWriteData *writeNumberOfCardOrScanBoardInPort(WG41_SHORT, bool bBroadcast, int portNumber,
                                                                       CardType type, int count);
};

#undef WG41_FULL
#undef WG41_FULLW
#undef WG41_SHORT
#undef WG41_SHORTW
#undef WG41_DIST
