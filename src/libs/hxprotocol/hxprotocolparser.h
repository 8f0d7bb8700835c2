/*
 * Declares static builders that turn typed arguments into read or write packages, and Parse
 * functions that check a completed read package and hand back bytes or decoded values. A request
 * runs from builder through the proxy to completion, then to Parse and then to DeletcPackage. The
 * class holds no state, so a Parse call is tied to its request by the package itself plus the
 * lengths and counts the caller passes again. Two argument shapes kept in macros serve many
 * signatures; others order their arguments differently, and mixed-up calls often compile because
 * the numeric types convert silently.
 */
#pragma once

#include "hxprotocol_global.h"
#include "hxprotocolenums.h"
#include "packagebase.h"
#include "packagerequestreaddata.h"
#include "packagerequestreadfile.h"
#include "packagerequestwritedata.h"
#include "packagerequestwritefile.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

// Argument shapes shared by most builders (undefined again at the end of this header):
// full = device key, destination, port, receiving card, timeout, tag;
// short = device key, destination, timeout, tag (port 0, card 0).
#define HXP_FULL QString key, unsigned char des, unsigned char port, unsigned short card, int timeout, QString tag
// Built on the text of HXP_FULL, which is expanded where HXP_FULLW is used, so both must stay
// defined down to the last declaration. The broadcast flag and the data come after the tag; what a
// builder adds behind the macro, such as an offset, a register or an index, therefore follows the
// data in a call.
#define HXP_FULLW HXP_FULL, bool bBroadcast, QByteArray data
// Without port and card the timeout moves up to the third place, where HXP_FULL has the port.
// Changing a builder from the short to the full shape thus needs its calls rewritten: a timeout of
// 1000 left in the port's place would be cut to an unsigned char, 1000 - 3 * 256 = 232.
#define HXP_SHORT QString key, unsigned char des, int timeout, QString tag
// Writes declared as HXP_SHORT plus a QByteArray instead of this shape have no broadcast argument,
// so a caller cannot ask them for one. Moving a write from one shape to the other changes its
// argument count and so its calls.
#define HXP_SHORTW HXP_SHORT, bool bBroadcast, QByteArray data

// The register protocol: one static builder per device function and the Parse partner
// that checks and decodes its reply.
//
// Every builder returns a new package without a Qt parent; the caller owns it, sends it
// through the proxy and, after its completion, hands it to DeletcPackage. Frames carry
// source 0xFE, reserved byte 0 and device type 0 unless a builder says otherwise.
// Fixed-length writes given fewer bytes than their length send the missing bytes as 0
// and log a warning. A read reply passes only with communication result ok, package
// result ok, acknowledge 0 and exactly the expected number of received bytes.
//
// Builders that can return null (callers must check): the six port-record range
// builders, writeMasterFlagForKovra (port above 15), SetMasterOrSlave and
// setMasterOrSlaveForDevMaster (port outside 0..15), the two sending-card gamma-table
// writes (colour outside red, green, blue), the EDID read and write (input type not
// DVI, HDMI or VGA, or a negative index), Set_SencesTestSelf (picture outside 0..27),
// and the builders whose index or count would move the register into a neighbour's
// area: window image quality, output polarity, scene names, input names,
// transparency, the port-selection DVI registers, the DVI single source (index 0..3),
// card counts (card type 0..15), the device-type-3 port tables (port index 0..7), the
// card position and load tables (cards past the port's table) and the zone count of
// one port (port above 15).
//
// Stateless and callable from any thread.
class HXPROTOCOL_EXPORT HXProtocolParser : public QObject
{
    Q_OBJECT

public:
    // The settings of one output port of a sending card; 9 bytes on the wire: the
    // inverted flag, then third, fourth, first, second (16 bits each, low byte first).
    struct PortInfo {
        // Held in its plain sense; byte 0 of the record carries the opposite. Code that looks at
        // raw record bytes has to turn it round before comparing it with this field.
        bool flag = false;
        // Bytes 5 and 6 of the record, although declared ahead of the other numbers: 1024 is
        // 0x0400 and travels as 00 04.
        unsigned short first = 0;
        // Bytes 7 and 8, the end of the record. A reply that stops after byte 6 leaves this field
        // 0, because a partial trailing record is completed with zeros.
        unsigned short second = 0;
        // Bytes 1 and 2, straight behind the flag. On the wire this field and fourth precede first
        // and second, so the members cannot be copied out in declaration order.
        unsigned short third = 0;
        // Bytes 3 and 4. Being unsigned 16-bit, the four numbers hold 0 to 65535; a larger int
        // assigned to one wraps, so 65536 becomes 0.
        unsigned short fourth = 0;
    };

    // 1 flag byte plus 4 * 2 bytes. This is the wire size and not sizeof(PortInfo), which is
    // commonly 10 because the compiler aligns the shorts, so buffer arithmetic must use this
    // constant. Four ports take 4 * 9 = 36 bytes, and the third record of such a block starts at
    // byte 18.
    static constexpr int PortInfoSize = 9;
    // Negative so that it cannot collide with a register address. Compare the int from
    // GetEdidAddress with it before the value is turned into an unsigned register, where -1 would
    // become 0xFFFFFFFF and look like an address.
    static constexpr int InvalidEdidAddress = -1;

    // Conventions and reply checks.
    static bool DeletcPackage(PackageBase* package);
    // The expected byte count comes from the caller, since a read reply counts as good just when
    // the received count matches exactly: with 4 expected, 3 and 5 both fail. Code that handles a
    // reply without a Parse function of its own needs this kind of check before it touches the
    // data.
    static bool IsPackageIntegrated(PackageRequestReadData* package, int length);
    // Takes no expected length, and answers an int where the named Parse functions answer a bool,
    // so its result cannot simply stand in for their pass flag. The decoded value leaves through
    // the pointer.
    static int ParseData(PackageRequestReadData* package, int* value);
    // The byte-array counterpart of ParseData: the same package argument and int result, with the
    // payload going to a QByteArray that the caller provides.
    static int ParseBytes(PackageRequestReadData* package, QByteArray* out);
    // Takes the caller's array by pointer and no package, so a change shows in that same array;
    // keep a copy if the earlier bytes are still needed.
    static void PatchDataWithoutUnLockCodes(QByteArray* out, int count, int value);

    // Global commands, scenes, switches and network.
    static PackageRequestWriteData* Set_ReturnFactoryValuesData(HXP_FULL, bool bBroadcast);
    // Shares its name with the builder above and is chosen by the extra QByteArray. The shorter
    // form leaves the payload to the builder, this one takes it from the caller; dropping the last
    // argument still compiles and builds a request whose payload the caller did not choose.
    static PackageRequestWriteData* Set_ReturnFactoryValuesData(HXP_FULLW);
    static PackageRequestWriteData* Set_DHCPsetValuesData(HXP_FULLW);
    static PackageRequestWriteData* Set_DrawFrameSetValuesData(HXP_FULLW);
    // Takes no broadcast flag. A picture outside 0 to 27 gives null: 27 builds a package, 28 does
    // not. HardwareInteractBase::sendPackage answers false for a null pointer and no completion
    // follows, so a caller that counts or waits for completions must test the pointer first.
    static PackageRequestWriteData* Set_SencesTestSelf(HXP_FULL, int number);
    // Two bools stand side by side, broadcast first and autoSave second. Swapped they still
    // compile, and a call meant as false, true would go out with the broadcast flag set.
    static PackageRequestWriteData* Set_SavaSencesData(HXP_FULL, bool bBroadcast, bool autoSave);
    static PackageRequestWriteData* Set_SavaCurrentSencesData(HXP_FULL, bool bBroadcast);
    static PackageRequestWriteData* Set_CreateNewSencesData(HXP_FULL, bool bBroadcast);
    // The scene comes after the broadcast flag, and the two convert into each other silently: a
    // call that ends in 3, true instead of true, 3 sets the broadcast flag and names scene 1.
    static PackageRequestWriteData* Set_DeleteSencesData(HXP_FULL, bool bBroadcast, int scene);
    static PackageRequestWriteData* Set_LoadingSencesData(HXP_FULL, bool bBroadcast, int index);
    // Same signature as Set_LoadingSencesData, and the two save-as builders below repeat the
    // pattern, so the name alone decides whether a call concerns the plain scene or the PGM edit
    // one. The compiler cannot notice a mix-up.
    static PackageRequestWriteData* Set_LoadingPGMEditSencesData(HXP_FULL, bool bBroadcast, int index);
    static PackageRequestWriteData* Set_SaveAsOtherSencesData(HXP_FULL, bool bBroadcast, int index);
    static PackageRequestWriteData* Set_SavePGMEditAsOtherSencesData(HXP_FULL, bool bBroadcast, int index);
    static PackageRequestWriteData* Set_ClearCurrentSencesData(HXP_FULL, bool bBroadcast);
    // Takes data by non-const reference, unlike the other builders: a temporary does not bind, so
    // the caller needs a named QByteArray, and the signature leaves the builder free to change it.
    // Do not count on the array keeping its contents after the call.
    static PackageRequestWriteData* Set_ClearSencesData(HXP_FULL, bool bBroadcast, QByteArray& data);
    static PackageRequestReadData* Read_VideoControlPresetData(HXP_FULL);
    // A pattern that recurs below: the bool is the verdict of the reply checks, and the bytes and
    // their length leave through pointers. Test the bool before using either output, because a
    // failed, short or overlong reply does not pass.
    static bool Parse_VideoControlPresetData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlPresetData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlSwitchOSDData(HXP_FULL);
    static bool Parse_VideoControlSwitchOSDData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlSwitchOSDData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlSwitchLogoData(HXP_FULL);
    static bool Parse_VideoControlSwitchLogoData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlSwitchLogoData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlSwitchBkgData(HXP_FULL);
    static bool Parse_VideoControlSwitchBkgData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlSwitchBkgData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlCommunicationData(HXP_FULL);
    static bool Parse_VideoControlCommunicationData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlCommunicationData(HXP_FULLW);

    // Windows, crops, screens, outputs and OSD.
    static PackageRequestReadData* Read_VideoControlFrmTotalData(HXP_FULL);
    // Decodes to an int instead of bytes, so there is no length to return. The partner write still
    // takes raw bytes, and the caller must encode the total itself.
    static bool Parse_VideoControlFrmTotalData(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* Set_VideoControlFrmTotalData(HXP_FULLW);
    // The count sets how much the request asks for and has to be remembered until the reply
    // arrives: Parse needs the same number to work out the expected size, and a different one
    // makes the exact length check fail on a sound reply.
    static PackageRequestReadData* Read_VideoControlFrmData(HXP_FULL, int count);
    // The count stands before the output here, whereas some other Parse functions put it last; the
    // pointer types keep the compiler from accepting the wrong order.
    static bool Parse_VideoControlFrmData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlFrmData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlWindowCloneData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlFrmInputSourceCropTotalData(HXP_FULL);
    static bool Parse_VideoControlFrmInputSourceCropTotalData(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* Set_VideoControlFrmInputSourceCropTotalData(HXP_FULLW);
    // The total read above yields an int, which is the form this count takes; the same count then
    // goes to Parse together with the finished package.
    static PackageRequestReadData* Read_VideoControlFrmInputSourceCropData(HXP_FULL, int count);
    static bool Parse_VideoControlFrmInputSourceCropData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlFrmInputSourceCropData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlScreenTotalData(HXP_FULL);
    // Returns the payload as bytes although the window and crop totals above decode to an int, so
    // code that copies their handling must extract the number itself.
    static bool Parse_VideoControlScreenTotalData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlScreenTotalData(HXP_FULLW);
    static PackageRequestWriteData* Set_OutputMapSetValuesData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlScreenPosData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlScreenData(HXP_FULL, int count);
    static bool Parse_VideoControlScreenData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlScreenData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlScreenSpliceData(HXP_FULLW);
    // This read and the LOGO and BKG ones share a single Parse function and the same signature.
    // Put the requested length into the int that Parse receives, and set it afresh for each reply,
    // because Parse stores the received length there: a variable left at 16 by one reply would
    // make the next one expect 16 bytes.
    static PackageRequestReadData* Read_VideoControlOSDCropData(HXP_FULL, int length);
    static PackageRequestReadData* Read_VideoControlLOGOCropData(HXP_FULL, int length);
    static PackageRequestReadData* Read_VideoControlBKGCropData(HXP_FULL, int length);
    // `*length` gives the expected length on entry and receives the reply length.
    static bool Parse_VideoControlOSDLOGOBKGData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* Read_VideoControlResolutionData(HXP_FULL);
    static bool Parse_VideoControlResolutionData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlResolutionData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlRateData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlOSDData(HXP_FULL);
    // Takes the package by value, so a call passes *package and the function works on a copy that
    // ends with the call. The original still belongs to the caller and still needs DeletcPackage.
    // A pointer argument does not match this overload; it needs the four-argument one below.
    static bool Parse_VideoControlOSDData(PackageRequestReadData package, QByteArray* out, int* length);
    // Adds a length of the caller's choice to the overload without one. Pass the same number to
    // the four-argument Parse, whose length is a plain int, so that the exact size check matches
    // this request.
    static PackageRequestReadData* Read_VideoControlOSDData(HXP_FULL, int length);
    // The expected length goes in as a value and the received one comes out through replyLength,
    // so the caller's own number stays untouched, unlike the in-and-out *length of
    // Parse_VideoControlOSDLOGOBKGData.
    static bool Parse_VideoControlOSDData(PackageRequestReadData* package, QByteArray* out, int length, int* replyLength);
    static PackageRequestWriteData* Set_VideoControlOSDData(HXP_FULLW);

    // Image quality and inputs.
    static PackageRequestReadData* Read_VideoControlImageQualityAdjustmentData(HXP_FULL, int count);
    static bool Parse_VideoControlImageQualityAdjustmentData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlImageQualityAdjustmentData(HXP_FULLW);
    // The WG41 trio repeats the one above with the same signatures. Read, Parse and Set must come
    // from the same trio: the compiler accepts a mix, and the package type does not reveal it.
    static PackageRequestReadData* Read_VideoControlImageQualityAdjustmentData_WG41(HXP_FULL, int count);
    static bool Parse_VideoControlImageQualityAdjustmentData_WG41(PackageRequestReadData* package, int count,
                                                                  QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlImageQualityAdjustmentData_WG41(HXP_FULLW);
    // The register comes from the caller and stands before the timeout. Both are integers that
    // convert silently, so swapping them compiles and would address a register numbered like the
    // timeout.
    static PackageRequestReadData* Read_VideoControlImageQualityTotal(QString key, unsigned char des, unsigned int reg,
                                                                      int timeout, QString tag);
    static bool Parse_VideoControlImageQualityTotal(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* Read_VideoControlOutputImageQualityData(HXP_SHORT, int count);
    static bool Parse_VideoControlOutputImageQualityData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlOutputImageQualityData(HXP_SHORT, QByteArray data);
    static PackageRequestReadData* Read_VideoControlWinodowImageQualityData(HXP_SHORT, int count);
    static bool Parse_VideoControlWinodowImageQualityData(PackageRequestReadData* package, int count, QByteArray* out);
    // The window index follows the data. Null comes back for an index whose register would lie in
    // a neighbouring area, so a loop over windows has to test each package before it sends it.
    // There is no broadcast argument.
    static PackageRequestWriteData* Set_VideoControlWinodowImageQualityData(HXP_SHORT, QByteArray data, int index);
    static PackageRequestReadData* Read_VideoControlInputResolutionData(HXP_FULL, int count);
    static bool Parse_VideoControlInputResolutionData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlInputResolutionData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlInputOperationData(HXP_FULL, int count);
    static bool Parse_VideoControlInputOperationData(PackageRequestReadData* package, int count, QByteArray* out);
    static PackageRequestReadData* Read_VideoContrastData(HXP_SHORT);
    static bool Parse_VideoContrastData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* Set_VideoContrastData(HXP_SHORTW);
    // Has no Set partner under its name, whereas contrast, saturation and hue each have one.
    static PackageRequestReadData* Read_VideoAllData(HXP_SHORT);
    static bool Parse_VideoAllData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* Read_VideoSaturationData(HXP_SHORT);
    static bool Parse_VideoSaturationData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* Set_VideoSaturationData(HXP_SHORTW);
    static PackageRequestReadData* Read_VideoHueData(HXP_SHORT);
    static bool Parse_VideoHueData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* Set_VideoHueData(HXP_SHORTW);

    // Link mode, gamma tables and device name.
    static PackageRequestReadData* Read_fiberWorkMode(HXP_FULL);
    // The link-mode reads here have no Parse function of their own name. Whoever handles such a
    // reply must apply the class's acceptance rule, both results ok, acknowledge 0 and the exact
    // byte count, before reading the data.
    static PackageRequestWriteData* Set_FiberWorkMode(HXP_FULLW);
    static PackageRequestReadData* Read_lowLatency(HXP_FULL);
    static PackageRequestWriteData* Set_LowLatency(HXP_FULLW);
    // A status read without a Set partner. The full argument shape still asks for port and card,
    // so pass the address the status is wanted from.
    static PackageRequestReadData* Read_optStatus(HXP_FULL);
    static PackageRequestReadData* Read_screenFlag(HXP_FULL);
    // Null for a colour outside the three SenderGamma values. The enum has int as its fixed type,
    // so a cast of 3 is a valid value that reaches the check. The offset precedes the colour; the
    // reverse order does not compile, since an int does not convert to an enum. A 10-bit table has
    // 1024 entries, and offset and data of one piece must stay inside it.
    static PackageRequestWriteData* writeSender_10bitGammaTableData(HXP_FULLW, int offset, SenderGamma colour);
    // Same signature as the 10-bit builder but for the table of 4096 entries, so the data depth
    // must pick the builder: 90 ('Z') goes with 1024 entries, 120 ('x') with 4096. Passing one
    // table to the other builder compiles.
    static PackageRequestWriteData* writeSender_12bitGammaTableData(HXP_FULLW, int offset, SenderGamma colour);
    // The broadcast flag comes before the int value, and either converts to the other, so true, 0
    // and 0, true are different requests that both compile.
    static PackageRequestWriteData* setEnabledDeviceRenameData(HXP_SHORT, bool bBroadcast, int value);
    static PackageRequestWriteData* setDeviceRenameFileNumberData(HXP_SHORT, bool bBroadcast, int value);
    static PackageRequestWriteData* setDeviceRenameData(HXP_SHORTW);
    // Same signature as the name write above and the completion write below; which step of the
    // rename a frame carries depends on the builder called, not on anything in the arguments.
    static PackageRequestWriteData* setDeviceRenameFilePseudoData(HXP_SHORTW);
    static PackageRequestWriteData* setFileSendCompleted(HXP_SHORTW);
    static PackageRequestReadData* ReadDeviceRenameData(HXP_FULL);
    // Distinguished from the overload above by four arguments instead of six. This one addresses
    // port 0 and card 0, so use the longer form when another port or card is meant.
    static PackageRequestReadData* ReadDeviceRenameData(HXP_SHORT);

    // HDR and 3D.
    static PackageRequestReadData* Read_VideoControlHDRData(HXP_FULL);
    static bool Parse_VideoControlHDRData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlHDRData(HXP_FULLW);
    // The single-setting HDR writes have the signature of Set_VideoControlHDRData, so a payload
    // made for one is accepted by another. A payload too short for a fixed-length write is filled
    // up with 0 bytes and a warning, so a mix-up is not refused either.
    static PackageRequestWriteData* Set_VideoControlHDRSwitchData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlHDRScreenPeakLightData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlHDRAmbientLightData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlHDRLowGrayValueData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlNewHDRData(HXP_FULL);
    static bool Parse_VideoControlNewHDRData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlNewHDRData(HXP_FULLW);
    // The 3D reads are spelled VideoContro and their Parse and Set partners VideoControl, so a
    // text search for the longer spelling misses the reads; the ending, here 3DEnableData, ties a
    // trio together.
    static PackageRequestReadData* Read_VideoContro3DEnableData(HXP_FULL);
    static bool Parse_VideoControl3DEnableData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControl3DEnableData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoContro3DModelData(HXP_FULL);
    static bool Parse_VideoControl3DModelData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControl3DModelData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoContro3DEyeFirstData(HXP_FULL);
    static bool Parse_VideoControl3DEyeFirstData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControl3DEyeFirstData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoContro3DEyePositionData(HXP_FULL);
    static bool Parse_VideoControl3DEyePositionData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControl3DEyePositionData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoContro3DSignalTimeData(HXP_FULL);
    static bool Parse_VideoControl3DSignalTimeData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControl3DSignalTimeData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoContro3DThridEmitterData(HXP_FULL);
    static bool Parse_VideoControl3DThridEmitterData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControl3DThridEmitterData(HXP_FULLW);

    // Multiviewer, outputs, window extension and input combination.
    static PackageRequestReadData* Read_VideoControlWindowExpandInfo(HXP_FULL);
    static bool Parse_VideoControlWindowExpandInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlWindowExpandInfo(HXP_FULLW);
    // Takes a number where the neighbouring writes take bytes, so the builder lays out the payload
    // and the caller has no byte order to consider.
    static PackageRequestWriteData* Set_VideoControlCloneWindows(HXP_FULL, bool bBroadcast, int value);
    // The requested length is the caller's, and no Parse function carries this name; the same
    // length is the one to check the finished reply against.
    static PackageRequestReadData* readDeviceWindowInvalid(HXP_FULL, int length);
    static PackageRequestReadData* Read_VideoControlMVRParaSettings(HXP_FULL);
    static bool Parse_VideoControlMVRParaSettings(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlMVRParaSettings(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlMVRSelectSettings(HXP_FULLW);
    // Asks for a length chosen by the caller, while its Parse has just the length pointer. Keep
    // the requested number with the package until the reply has been judged.
    static PackageRequestReadData* Read_VideoControlMVROutputModeInfo(HXP_FULL, int length);
    static bool Parse_VideoControlMVROutputModeInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlMVROutputModeInfo(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlMVRLineSettings(HXP_FULL);
    static bool Parse_VideoControlMVRLineSettings(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlMVRLineSettings(HXP_FULLW);
    // The read takes a count, but the Parse partner does not: the expected size can reach it only
    // through the package or through *length. Code modelled on the pairs in which Read and Parse
    // both take a count will not compile here.
    static PackageRequestReadData* Read_VideoControlMVROutputInfo(HXP_FULL, int count);
    static bool Parse_VideoControlMVROutputInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlMVROutputInfo(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlAUXOutputInfo(HXP_FULL, int count);
    static bool Parse_VideoControlAUXOutputInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    // Lacks the Info ending of its Read and Parse partners, so look for the trio by AUXOutput.
    static PackageRequestWriteData* Set_VideoControlAUXOutput(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlOutputTimingData(HXP_FULL);
    static bool Parse_VideoControlOutputTimingData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlOutputTimingData(HXP_FULLW);
    // The output index comes last, behind the data, and an index that would reach into a
    // neighbouring register area gives null. The content of the data does not decide this, so test
    // the pointer for each index.
    static PackageRequestWriteData* Set_VideoControlOutputPolarityData(HXP_FULLW, int index);
    static PackageRequestReadData* Read_VideoControlInputSourceCombineBaseData(HXP_FULL);
    // A second source for the same Parse function: the base data of either combination goes
    // through Parse_VideoControlInputSourceCombineBaseData. The Parse arguments do not name the
    // read, so tell the replies apart by package or tag.
    static PackageRequestReadData* Read_VideoControlSecondInputSourceCombineBaseData(HXP_FULL);
    static bool Parse_VideoControlInputSourceCombineBaseData(PackageRequestReadData* package, QByteArray* out,
                                                             int* length);
    // The body reads share one Parse function as the base reads do. The count asked for here must
    // be handed to Parse again, where it stands last, behind the length pointer.
    static PackageRequestReadData* Read_VideoControlInputSourceCombineBodyData(HXP_FULL, int count);
    static PackageRequestReadData* Read_VideoControlSecondInputSourceCombineBodyData(HXP_FULL, int count);
    static bool Parse_VideoControlInputSourceCombineBodyData(PackageRequestReadData* package, QByteArray* out,
                                                             int* length, int count);
    static PackageRequestWriteData* Set_VideoControlInputSourceCombineData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlPresenter(HXP_FULL);
    static bool Parse_VideoControlPresenter(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlPresenter(HXP_FULLW);

    // Global settings, commands, times and identity.
    static PackageRequestReadData* Read_VideoControlFPGAStatusData(HXP_FULL);
    static bool Parse_VideoControlFPGAStatusData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlFPGAStatusData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlEffectData(HXP_FULL);
    static bool Parse_VideoControlEffectData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlEffectData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlSpcingTimeData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlTestPatternData(HXP_FULL);
    static bool Parse_VideoControlTestPatternData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlTestPatternData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlDisplayModeData(HXP_FULL);
    static bool Parse_VideoControlDisplayModeData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlDisplayModeData(HXP_FULLW);
    // Has no Read or Parse partner, so the setting cannot be confirmed through a function of this
    // name; the completion codes of the write package are what the caller gets back.
    static PackageRequestWriteData* Set_VideoControlPgmPvwData(HXP_FULLW);
    // A read without a Parse partner, and with a separate write for the DHCP mode, so the caller
    // checks and splits the reply itself.
    static PackageRequestReadData* Read_VideoControlLocalNetworkSetting(HXP_FULL);
    static PackageRequestWriteData* Set_VideoControlLocalNetworkSetting(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlLocalNetworkDHCPMode(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlCutLogoData(HXP_FULL);
    static bool Parse_VideoControlCutLogoData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlCutLogoData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlDeviceModeData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlTakeLevel(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlSwitchTimeData(HXP_FULL);
    static bool Parse_VideoControlSwitchTimeData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlSwitchTimeData(HXP_FULLW);
    // The writes from here to the audio volume have no Read partner and take ready-made bytes.
    // Fewer bytes than a fixed-length register needs are made up with 0, so a forgotten field is
    // sent as 0 and is not left as it was on the device.
    static PackageRequestWriteData* Set_VideoControlBlackTimeData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlTestLightData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlTestSpanData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlTestSpeedData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlDeviceSpliceStatusAndNameData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlSwitchPresetTimeData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlAUXLockSwitchData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlAUXFollowScreenBlackData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlOutputAudioSelectData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlOutputAudioVolumeData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlLoadLogoData(HXP_FULL);
    // By value again, so pass *package; the copy does not take over the caller's duty to delete
    // the original. The default nullptr lets the length be left out, which the four-argument
    // overload below, taking a pointer, does not offer.
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData package, QByteArray* out, int* length = nullptr);
    static PackageRequestReadData* Read_VideoControlLoadLogoData(HXP_FULL, int length);
    static bool Parse_VideoControlLoadLogoData(PackageRequestReadData* package, QByteArray* out, int length,
                                               int* replyLength);
    static PackageRequestWriteData* Set_VideoControlLoadLogoData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlDeviceStatusData(HXP_FULLW);
    static PackageRequestWriteData* Set_VideoControlUpdateFileLength(HXP_FULLW);
    // This read and the hardware-version one below use the short shape and have no Parse function,
    // so the caller must know the expected byte count to judge the reply.
    static PackageRequestReadData* Read_VideoControlProtocolVersionData(HXP_SHORT);
    static PackageRequestReadData* readHWVersionFlag(HXP_SHORT);

    // Scenes, scene names, time table and EDID.
    static PackageRequestReadData* Read_VideoControlScenesStateData(HXP_FULL);
    static bool Parse_VideoControlScenesStateData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlScenesStateData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlSolidifyScenesData(HXP_FULL);
    static bool Parse_VideoControlSolidifyScenesData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlSolidifyScenesData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlScenesData(HXP_FULL);
    // The length pointer may be omitted. With three arguments this overload is chosen, and a
    // literal 0 in third place means a null pointer here and not a length of 0; an expected length
    // needs the four-argument form.
    static bool Parse_VideoControlScenesData(PackageRequestReadData* package, QByteArray* out, int* length = nullptr);
    static PackageRequestReadData* Read_VideoControlScenesData(HXP_FULL, int length);
    static bool Parse_VideoControlScenesData(PackageRequestReadData* package, QByteArray* out, int length,
                                             int* replyLength);
    static PackageRequestWriteData* Set_VideoControlScenesData(HXP_FULLW);
    // The card is an unsigned char here, not the unsigned short of HXP_FULL, so a receiving card
    // above 255 cannot be addressed: 300 would arrive as 44. The length is the last argument,
    // behind the tag.
    static PackageRequestReadData* Read_VideoControlTakeScenesData(QString key, unsigned char des, unsigned char port,
                                                                   unsigned char card, int timeout, QString tag,
                                                                   int length);
    static PackageRequestReadData* Read_VideoControlTimeTableOfScenesData(HXP_FULL);
    static bool Parse_VideoControlTimeTableOfScenesData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* Set_VideoControlTimeTableOfScenesData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlSwitchScenesData(HXP_FULL);
    static bool Parse_VideoControlSwitchScenesData(PackageRequestReadData* package, QByteArray* out, int* length);
    // The scene is an int and the builder makes the payload, though Parse gives the state back as
    // bytes. The two sides are not mirror images, so a value read cannot be passed straight on.
    static PackageRequestWriteData* Set_VideoControlSwitchScenesData(HXP_FULL, bool bBroadcast, int scene);
    static PackageRequestWriteData* Set_VideoControlPvwPgmEditStatus(HXP_FULL, bool bBroadcast, int status);
    static PackageRequestReadData* Read_VideoControlReNameScenesStateData(HXP_FULL);
    static bool Parse_VideoControlReNameScenesStateData(PackageRequestReadData* package, QByteArray* out, int* length);
    // Index and length are neighbouring ints, index first; exchanged they compile and ask for the
    // wrong name with the wrong size. An index that would leave the name area gives null.
    static PackageRequestReadData* Read_VideoControlReNameScenesData(HXP_FULL, int index, int length);
    static bool Parse_VideoControlPresetReNameData(PackageRequestReadData* package, QByteArray* out, int* length);
    // Takes an index but no length, and its Parse has no length argument either, so the caller has
    // no size to choose or to remember, in contrast to the read above.
    static PackageRequestReadData* Read_VideoControlReNameScenesDontHaveCharacterLibraryData(HXP_FULL, int index);
    static bool Parse_VideoControlReNameScenesDontHaveCharacterLibraryData(PackageRequestReadData* package,
                                                                           QByteArray* out);
    // The data follows the index instead of standing right behind the broadcast flag as in
    // HXP_FULLW, so the call cannot be copied from such a write. Test for null: an index too high
    // for the name area yields no package.
    static PackageRequestWriteData* Set_VideoControlReNameScenesData(HXP_FULL, bool bBroadcast, int index,
                                                                     QByteArray data);
    static PackageRequestWriteData* Set_VideoControlReNameScenesEndData(HXP_FULL, bool bBroadcast);
    // Null under the conditions for which GetEdidAddress answers InvalidEdidAddress: HDMI with
    // index 0 or hdmi with index 1 builds a package, while DP or index -1 does not.
    static PackageRequestReadData* Read_VideoControlEDIDData(HXP_FULL, QString type, int index);
    // No received length is returned: a reply that passes has the expected size exactly.
    static bool Parse_VideoControlEDIDData(PackageRequestReadData* package, QByteArray* out, int count);
    // Type and index stand behind the data here and behind the tag in the read. A bad type or a
    // negative index again builds nothing, so no completion will come for it.
    static PackageRequestWriteData* Set_VideoControlEDIDData(HXP_FULLW, QString type, int index);
    // DVI, HDMI or VGA (any case) and an index of 0 or more; InvalidEdidAddress otherwise.
    static int GetEdidAddress(QString type, int index);

    // Sending-card, receiving-card and backup registers.
    static PackageRequestReadData* readMirrorFlip1_3(HXP_SHORT);
    static bool parseMirrorFlip1_3(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeMirrorFlip1_3(HXP_SHORTW);
    // Two register groups share this signature pattern, 1 to 3 and 4 to 6. Give each reply to the
    // Parse function of its own group, as the package type does not tell them apart.
    static PackageRequestReadData* readMirrorFlip4_6(HXP_SHORT);
    static bool parseMirrorFlip4_6(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeMirrorFlip4_6(HXP_SHORTW);
    static PackageRequestReadData* readZeroFrameDelay(HXP_SHORT);
    // Decodes to two states: 0x78 gives ZeroFrameDelayOn, while 0, 1 or 0xFF give
    // ZeroFrameDelayOff. A reply that fails the checks answers false, which is not the same as
    // off. The write partner takes raw bytes, so the caller supplies 0x78 itself.
    static bool parseZeroFrameDelay(PackageRequestReadData* package, ZeroFrameDelay& value);
    static PackageRequestWriteData* writeZeroFrameDelay(HXP_SHORTW);
    static PackageRequestReadData* readSourceSingalState(HXP_SHORT);
    static bool parseSourceState(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* readOPTPortStatus(HXP_SHORT);
    static bool parseOPTPortStatus(PackageRequestReadData* package, QByteArray* out);
    // Register and length both come from the caller and stand side by side; swapped they compile.
    // Parse is given the length once more and accepts that exact count.
    static PackageRequestReadData* readThresholdValue381VEX(HXP_SHORT, unsigned int reg, int length);
    static bool parseThresholdValue381VEX(PackageRequestReadData* package, QByteArray* out, int length);
    // The four single-value writes differ by name alone and take ints. Setting red, green and blue
    // through them takes three packages that complete separately, whereas writeColorTempRGBValue
    // puts the three into one.
    static PackageRequestWriteData* writeColorTempRedValue(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestWriteData* writeColorTempGreenValue(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestWriteData* writeColorTempBlueValue(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestWriteData* writeColorTempVRedValue(HXP_FULL, bool bBroadcast, int value);
    // The parameters are unsigned char, so an int is cut to its low byte: 256 becomes 0 and 257
    // becomes 1. Limit values to 0 to 255 before the call.
    static PackageRequestWriteData* writeColorTempRGBValue(HXP_FULL, bool bBroadcast, unsigned char red,
                                                           unsigned char green, unsigned char blue);
    // HXP_FULL plus data, without the broadcast flag of HXP_FULLW, so a call has seven arguments
    // and not eight, and the caller has no say over broadcast.
    static PackageRequestWriteData* setCorrectionOn(HXP_FULL, QByteArray data);
    static PackageRequestReadData* readAverMatrix(HXP_FULL);
    static PackageRequestReadData* readBrigntnessModeParameters(HXP_FULL);
    static PackageRequestWriteData* writeBrigntnessModeParameters(HXP_FULLW);
    static PackageRequestWriteData* saveCoefficientToSpiFlash(HXP_FULL, QByteArray data);
    // The storing, reloading and erasing builders around here take identical arguments, so calling
    // the wrong one compiles. Check the name against the intended direction, because the arguments
    // give no hint.
    static PackageRequestWriteData* setCoefficientStore2SpiFlash(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* setCoefficientReloadFromSpiFlash(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* setCoefficientInSpiFlashErase(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* SetCoefficientInIIcFlashErase(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* setAreaCoefsOperate(HXP_FULL, QByteArray data);
    static PackageRequestReadData* readScannerCabinetID(HXP_FULL);
    static PackageRequestWriteData* setScannerCabinetID(HXP_FULL, QByteArray data);
    static PackageRequestReadData* readCabinetCorrectLocationSize(HXP_FULL);
    static PackageRequestWriteData* setCabinetCorrectLocationSize(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* writeBackupStartEn(HXP_SHORTW);
    static PackageRequestReadData* readBackupFinishFlag(HXP_SHORT);
    static PackageRequestReadData* readRestoreFinishFlag(HXP_SHORT);
    // The restore flag can be read and written, while the backup flag above has a read alone.
    static PackageRequestWriteData* writeRestoreFinishFlag(HXP_SHORTW);
    static PackageRequestReadData* readRestoreWaitFinish(HXP_SHORT);
    static PackageRequestReadData* readBackupFileHeader(HXP_SHORT);
    static PackageRequestWriteData* writeBackupFileHeader(HXP_SHORTW);
    // The length is the caller's choice and no Parse function carries this name, so keep the
    // number to check the received count against, also for a last piece that is shorter than the
    // others.
    static PackageRequestReadData* readBackupFile(HXP_SHORT, int length);
    // Takes a length besides the data, so the two have to agree, for a shorter last piece too.
    static PackageRequestWriteData* writeBackupFile(HXP_SHORTW, int length);

    // Raw register access, processor global, command and input registers.
    static PackageRequestWriteData* Set_VideoControlData2RegisterAddr(HXP_FULLW, unsigned int reg);
    // The length comes before the register here, and both convert silently into each other: a call
    // meant to read 4 bytes at register 0x200 but written the other way round asks for 512 bytes
    // at register 4.
    static PackageRequestReadData* Read_VideoControlDataFromRegisterAddr(HXP_FULL, int length, unsigned int reg);
    static PackageRequestReadData* Read_VideoControlGlobalData(HXP_SHORT);
    static bool Parse_VideoControlGlobalData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* Read_VideoDeviceStatusData(HXP_SHORT);
    static bool Parse_VideoDeviceStatusData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* Read_VideoControlFunctionProtocolVersionData(HXP_SHORT, int length);
    // length goes in as the requested size and replyLength comes back. Since the size check is
    // exact, the two are equal after a pass.
    static bool Parse_VideoFunctionProtocolVersionData(PackageRequestReadData* package, QByteArray* out, int length,
                                                       int* replyLength);
    static PackageRequestReadData* Read_VideoControlFunctionProtocolData(HXP_SHORT, int length);
    static bool Parse_VideoFunctionProtocolFileInfoData(PackageRequestReadData* package, QByteArray* out, int length);
    static PackageRequestReadData* Read_VideoControlLoadPresetData(HXP_SHORT);
    static bool Parse_VideoControlLoadPresetData(PackageRequestReadData* package, QByteArray* out);
    // Date, time and zone have one read but two separate writes, so changing both means two
    // packages and two completions, and either may fail alone.
    static PackageRequestReadData* readVideoDateTimeAndTimeZoneData(HXP_SHORT);
    static PackageRequestWriteData* setVideoDateTimeData(HXP_SHORTW);
    static PackageRequestWriteData* setVideoTimeZoneData(HXP_SHORTW);
    // From here to Set_VideoControlPresetEffectData the writes have one signature without a
    // broadcast flag and address port 0 and card 0. A call to the wrong one compiles, so compare
    // the name with the intended command when copying a line.
    static PackageRequestWriteData* Set_VideoControlGenLockData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlGenLockXRData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlSyncData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlWorkModeData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlTakeCmd(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlTakeEffectData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlOutputDulinkSignleLinkCmd(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlSwapCmd(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlPresetEffectData(HXP_SHORT, QByteArray data);
    static PackageRequestReadData* ReadSender_InputBackupInfo(HXP_SHORT);
    static bool ParseSender_InputBackupInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    // There are three reads for the backup information but two Parse functions, one of them named
    // for WG41; a reply to the WG41 read belongs to that one.
    static PackageRequestReadData* ReadSender_InputBackupInfoWF900(HXP_SHORT);
    static PackageRequestReadData* ReadSender_InputBackupInfoWG41(HXP_SHORT);
    static bool ParseSender_InputBackupInfoWG41(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* SetSender_InputBackupInfo(HXP_SHORT, QByteArray data);
    // first and count are both ints, in that order: first 4 with count 2 asks for inputs 4 and 5.
    // Parse is given count but not first, so the caller has to remember where the names belong. A
    // range that would run out of the name area gives null.
    static PackageRequestReadData* Read_VideoControlReNameInputSourceData(HXP_FULL, int first, int count);
    static bool Parse_VideoControlReNameInputSourceData(PackageRequestReadData* package, QByteArray* out, int* length,
                                                        int count);
    static PackageRequestWriteData* Set_VideoControlReNameInputSourceData(HXP_FULLW);

    // Sending-card program information and firmware.
    static PackageRequestWriteData* SetSender_Reset(QString key, int timeout, QString tag);
    // The programs below have separate reads for parts such as edition, remarks and info record,
    // each followed by its Parse partner. Give a reply to its own partner, since received byte
    // counts are compared exactly with what that partner expects.
    static PackageRequestReadData* ReadSender_McuProgramEdition(HXP_SHORT);
    static bool ParseSender_McuProgramEdition(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_McuProgramRemarks(HXP_SHORT);
    static bool ParseSender_McuProgramRemarks(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_McuProgramInfo(HXP_SHORT);
    static bool ParseSender_McuProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_FPGA_3917ProgramEdition(HXP_SHORT);
    static bool ParseSender_FPGA_3917ProgramEdition(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_FPGA_3917ProgramRemarks(HXP_SHORT);
    static bool ParseSender_FPGA_3917ProgramRemarks(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_FPGA_3917ProgramInfo(HXP_SHORT);
    static bool ParseSender_FPGA_3917ProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_ImageProgramEdition(HXP_SHORT);
    static bool ParseSender_ImageProgramEdition(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_ImageProgramTailEdition(HXP_SHORT);
    static bool ParseSender_ImageProgramTailEdition(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* ReadSender_ImageProgramInfo(HXP_SHORT);
    static bool ParseSender_ImageProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    // Has no Parse partner under its name, in contrast to the 3917 and image program reads, so the
    // caller judges and splits the reply.
    static PackageRequestReadData* ReadSender_FPGA_ProgramInfo(HXP_SHORT);
    static PackageRequestReadData* readupdateItempack(HXP_SHORT);
    static bool ParseSender_ItemProgramInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    // Register first, then length, the reverse of Read_VideoControlDataFromRegisterAddr. The types
    // convert silently, so the order is the caller's responsibility.
    static PackageRequestReadData* readupdateStartspecialpack(HXP_SHORT, unsigned int reg, int length);
    // Reads the 256-byte record that starts 4 bytes before `editionAddress`.
    static PackageRequestReadData* ReadSender_ProgramInfo(unsigned int editionAddress, HXP_SHORT);
    // Edition bytes 4-7; the remarks (bytes 8-255 up to a zero byte) go in front of `remarks`.
    static bool ParseSender_ProgramInfo(PackageRequestReadData* package, QByteArray& edition, QString& remarks);
    // One call carries one piece, so a caller sending a larger image has to move the offset along
    // with the data and stay with the same builder throughout; the FPGA and image-file builders
    // below have the same signature.
    static PackageRequestWriteData* SetSender_Mcu(HXP_SHORT, bool bBroadcast, unsigned int offset, QByteArray data);
    static PackageRequestWriteData* SetSender3917_FPGA(HXP_SHORT, bool bBroadcast, unsigned int offset,
                                                       QByteArray data);
    static PackageRequestWriteData* SetSender_ImageFileData(HXP_SHORT, bool bBroadcast, unsigned int offset,
                                                            QByteArray data);
    static PackageRequestWriteData* SetSender_AllFileProgramLength(HXP_SHORT, unsigned int length);
    // Identical in signature to the builder above, which takes the length of all files together.
    // With several files the two numbers differ, so check the name when changing a call. The
    // length is unsigned, and a negative int such as -1 would become 4294967295.
    static PackageRequestWriteData* SetSender_CurrentFileProgramLength(HXP_SHORT, unsigned int length);

    // Sending-card DVI, EDID and output-port records.
    static PackageRequestReadData* readDisplayMode(HXP_SHORT);
    static bool parseDisplayMode(PackageRequestReadData* package, int* value);
    static PackageRequestReadData* readDviMode(HXP_SHORT);
    static bool parseDviMode(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeDviMode(HXP_SHORT, bool bBroadcast, int value);
    static PackageRequestReadData* readDviSelect(HXP_SHORT);
    // The overload is chosen by the pointer type: int* gives a decoded number, QByteArray* the
    // bytes. A literal nullptr fits both and does not compile.
    static bool parseDviSelect(PackageRequestReadData* package, int* value);
    static bool parseDviSelect(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeDviSelect(HXP_SHORT, bool bBroadcast, int value);
    static PackageRequestReadData* readDVIInfo(HXP_SHORT);
    // Size first, then position, the reverse of QRect(x, y, width, height). The four are unsigned
    // short references, so a wrong order compiles. writeDVIInfo uses the same order, and values
    // read can be passed on as they are.
    static bool parseDVIInfo(PackageRequestReadData* package, unsigned short& width, unsigned short& height,
                             unsigned short& x, unsigned short& y);
    static PackageRequestWriteData* writeDVIInfo(HXP_SHORT, bool bBroadcast, unsigned short width,
                                                 unsigned short height, unsigned short x, unsigned short y);
    // Takes a size without a position. Use it, or the single width and height writes below, when x
    // and y are to stay out of the request; writeDVIInfo needs the four numbers together.
    static PackageRequestWriteData* writeScreenSize(HXP_SHORT, bool bBroadcast, unsigned short width,
                                                    unsigned short height);
    static PackageRequestWriteData* writeDVIWidth(HXP_SHORT, bool bBroadcast, unsigned short width);
    static PackageRequestWriteData* writeDVIHeight(HXP_SHORT, bool bBroadcast, unsigned short height);
    static PackageRequestReadData* readsenderEdidinterlacedflag(HXP_SHORT);
    // Gives a flag by reference, and there is no write partner. Look at the flag only after a true
    // result, since the function has two answers: whether the reply was good and whether the flag
    // is set.
    static bool parsesenderEdidinterlacedflag(PackageRequestReadData* package, bool& interlaced);
    // Appends every record of the reply (a trailing partial record is completed with
    // zeros); the caller owns the new records.
    static bool parsesenderPortData(PackageRequestReadData* package, QList<PortInfo*>* ports);
    // The inverse of parsesenderPortData: one 9-byte record per entry, so four entries make 36
    // bytes. Records obtained from parsesenderPortData are the caller's to delete, so keep the
    // list until that is done.
    static bool PortInfoToPortData(QList<PortInfo*>* ports, QByteArray* out);

    // Sending-card output-port records, DVI block and EDID.
    static PackageRequestReadData* readsenderPortDataInFirst4Port(QString key, unsigned char des, int timeout,
                                                                  unsigned char first, unsigned char last, QString tag);
    // Takes the first port but no last one: the number of records in the list sets how far the
    // block reaches. Can return null, so test the pointer before sending.
    static PackageRequestWriteData* writesenderPortDataInFirst4Port(HXP_SHORT, bool bBroadcast, unsigned char first,
                                                                    QList<PortInfo*>* ports);
    // first and last precede the tag here, while in the matching write the tag comes before first.
    // The order is key, destination, timeout, first, last, tag.
    static PackageRequestReadData* readsenderPortDataIn5To8Port(QString key, unsigned char des, int timeout,
                                                                unsigned char first, unsigned char last, QString tag);
    static PackageRequestWriteData* writesenderPortDataIn5To8Port(HXP_SHORT, bool bBroadcast, unsigned char first,
                                                                  QList<PortInfo*>* ports);
    // Ports are served in three blocks, 1 to 4, 5 to 8 and 9 to 16, so a request for ports 3 to 6
    // needs two packages. The last block is twice as long as the others, and its records fill up
    // to 8 * 9 = 72 bytes.
    static PackageRequestReadData* readsenderPortDataIn9To16Port(QString key, unsigned char des, int timeout,
                                                                 unsigned char first, unsigned char last, QString tag);
    static PackageRequestWriteData* writesenderPortDataIn9To16Port(HXP_SHORT, bool bBroadcast, unsigned char first,
                                                                   QList<PortInfo*>* ports);
    static PackageRequestReadData* readsenderPortData(QString key, unsigned char des, int timeout, unsigned char port,
                                                      QString tag);
    // Takes one PortInfo by value and not through a list, so no heap record is involved and later
    // changes to the caller's struct do not reach the package.
    static PackageRequestWriteData* writesenderPortData(HXP_SHORT, bool bBroadcast, unsigned char port,
                                                        PortInfo info);
    static PackageRequestReadData* readsenderChannelDVI(HXP_SHORT);
    static bool parsesenderChannelDVI(PackageRequestReadData* package, QByteArray* out);
    // Parse and write both deal in bytes here, so a change can be made by reading, altering the
    // wanted bytes and writing the array back. A shorter array would have its missing bytes sent
    // as 0.
    static PackageRequestWriteData* writesenderChannelDVI(HXP_SHORTW);
    static PackageRequestReadData* readsenderDVI1(HXP_SHORT);
    static bool parsesenderDVI1(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writesenderDVI1(HXP_SHORTW);
    static PackageRequestReadData* readsenderDVI2(HXP_SHORT);
    static bool parsesenderDVI2(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writesenderDVI2(HXP_SHORTW);
    static PackageRequestReadData* readsenderSourceType(HXP_SHORT);
    static bool parsesenderSourceType(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writesenderSourceType(HXP_SHORTW);
    static PackageRequestReadData* ReadDviOf4KInfo(HXP_SHORT);
    static bool parseDviOf4KInfo(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* WriteDviOf4KInfo(HXP_SHORTW);
    static PackageRequestReadData* readHDEnable(HXP_SHORT);
    static bool parseHDEnable(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeHDEnable(HXP_SHORTW);
    static PackageRequestReadData* readSenderBKinfo(HXP_SHORT);
    static bool parseSenderBKinfo(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeSenderBKinfo(HXP_SHORTW);
    static PackageRequestReadData* Read_VideoControlMasterControlData(HXP_SHORT);
    static bool Parse_VideoControlMasterControlData(PackageRequestReadData* package, QByteArray* out, int* length);
    // Two bools, then two unsigned totals. Either pair can be swapped without a compile error:
    // broadcast comes before enable, firstTotal before secondTotal. A negative int given as a
    // total turns into a large unsigned number.
    static PackageRequestWriteData* setSender_EnableSyncAndTotalData(HXP_SHORT, bool bBroadcast, bool enable,
                                                                     unsigned int firstTotal,
                                                                     unsigned int secondTotal);
    static PackageRequestReadData* readSenderEDIDSpace(HXP_SHORT);
    static bool parseSenderEDIDSpace(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeSenderEDIDSpace(HXP_SHORTW);

    // Receiving-card identity, base parameters and commands (device type 1).
    static PackageRequestReadData* readScannerBase(HXP_FULL);
    static bool parseScannerBase(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeScannerBase(HXP_FULLW);
    static PackageRequestReadData* readScannerModeID(HXP_FULL);
    static PackageRequestReadData* readScannerSerialNumber(HXP_FULL);
    static PackageRequestReadData* readColorRestoreSwitch(HXP_FULL);
    static PackageRequestReadData* readColorRestoreInfo(HXP_FULL);
    static PackageRequestReadData* readScannerSmartLedEnable(HXP_FULL);
    static PackageRequestReadData* readScannerSmartLedNumber(HXP_FULL);
    // length and timeout are neighbouring ints, with the length first. A call in HXP_FULL order
    // has one argument fewer and fails to compile, but exchanging these two does not: length 16
    // and timeout 1000 would become a 1000-byte read with a timeout of 16.
    static PackageRequestReadData* readScannerSmartLedSerialNumber(QString key, unsigned char des, unsigned char port,
                                                                   unsigned short card, int length, int timeout,
                                                                   QString tag);
    static PackageRequestReadData* readScannerBoardAngle(HXP_FULL);
    static PackageRequestWriteData* writeScannerBoardAngle(HXP_FULLW);
    // Takes neither data nor a broadcast flag: the command's content is settled by the builder,
    // and the caller chooses just the address, the timeout and the tag.
    static PackageRequestWriteData* writeScannerBoardRecalculateCmd(HXP_FULL);
    static PackageRequestWriteData* writeScannerMoudleOperCmd(HXP_FULLW);
    static PackageRequestReadData* readScannerMCUinfo(HXP_FULL);
    static PackageRequestReadData* readScannerFPGAInfo(HXP_FULL);

    // Receiving-card brightness, gain and gamma (device type 1).
    static PackageRequestReadData* readGamma(HXP_FULL);
    // For gamma, and for the single brightness and gain values below, Parse yields an int and the
    // write takes an int, so a value read can be passed back without converting it.
    static bool parseGamma(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeGamma(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestReadData* readGlobalBrightness(HXP_FULL);
    static bool parseGlobalBrightness(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeGlobalBrightness(HXP_FULL, bool bBroadcast, int value);
    // The strings come in by const reference here, where the neighbours take copies. Calls look
    // the same, but the function's type differs, so it cannot stand in one function-pointer table
    // with writeGlobalBrightness.
    static PackageRequestWriteData* writeRealBrightness(const QString& key, unsigned char des, unsigned char port,
                                                        unsigned short card, int timeout, const QString& tag,
                                                        bool bBroadcast, int value);
    static PackageRequestReadData* readRedBrightness(HXP_FULL);
    static bool parseRedBrightness(PackageRequestReadData* package, int* value);
    // Each colour has its own read, Parse and write with the same signatures, so a handler copied
    // from red to green compiles even if one name was left unchanged. Change the three names
    // together.
    static PackageRequestWriteData* writeRedBrightness(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestReadData* readGreenBrightness(HXP_FULL);
    static bool parseGreenBrightness(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeGreenBrightness(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestReadData* readBlueBrightness(HXP_FULL);
    static bool parseBlueBrightness(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeBlueBrightness(HXP_FULL, bool bBroadcast, int value);
    // Sends the three colours in one package, so they share one completion and one set of codes,
    // whereas three single writes can succeed in part. The parameters are bytes, unlike the ints
    // above, so 256 would be sent as 0.
    static PackageRequestWriteData* writeRGBBrightness(HXP_FULL, bool bBroadcast, unsigned char red,
                                                       unsigned char green, unsigned char blue);
    static PackageRequestReadData* readRgain(HXP_FULL);
    static bool parseRgain(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeRgain(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestReadData* readGgain(HXP_FULL);
    static bool parseGgain(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeGgain(HXP_FULL, bool bBroadcast, int value);
    static PackageRequestReadData* readBgain(HXP_FULL);
    static bool parseBgain(PackageRequestReadData* package, int* value);
    static PackageRequestWriteData* writeBgain(HXP_FULL, bool bBroadcast, int value);
    // The extra path selects this overload and with it a PackageRequestReadFile. That type matters
    // later: sendPackage looks at the runtime type and passes the package to SendRequestReadFile,
    // while the overload without a path goes to SendRequestReadData.
    static PackageRequestReadFile* readRedGammaTable(HXP_FULL, QString filePath);
    // The path is a non-const reference, so pass a variable of your own, and do not rely on its
    // content after a false result.
    static bool parseRedGammaTable(PackageRequestReadFile* package, QString& filePath);
    static PackageRequestReadData* readRedGammaTable(HXP_FULL);
    // Returns a verdict and no data: the bytes of the table have to be fetched from the package
    // itself, before DeletcPackage ends its life.
    static bool parseRedGammaTable(PackageRequestReadData* package);
    // The file and the data form share a name but return different package types, so the declared
    // type of the result pointer has to match the form called. The length is given besides the
    // path, and has to agree with the file.
    static PackageRequestWriteFile* writeRedGammaTable(HXP_FULL, bool bBroadcast, QString filePath, int length);
    static PackageRequestWriteData* writeRedGammaTable(HXP_FULLW);
    // Writes a part of the table. The offset stands behind the data because HXP_FULLW ends with
    // the data; without an offset, writeRedGammaTable is the builder to use.
    static PackageRequestWriteData* writeRedGammaTableData(HXP_FULLW, int offset);

    // Processor state, output mapping and input EDID.
    static PackageRequestReadData* Read_VideoControlGloballyOutputResolutionMappingData(
        QString key, unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag);
    // The last pointer is named unused and keeps the argument shape of neighbouring Parse
    // functions; take the length from the byte array instead. The read for this reply has an
    // unsigned char card, so cards above 255 do not fit.
    static bool Parse_VideoControlGloballyOutputResolutionMappingData(PackageRequestReadData* package,
                                                                      QByteArray* out, int* unused);
    static PackageRequestWriteData* Set_VideoControlGloballyOutputResolutionMappingData(
        QString key, unsigned char des, unsigned char port, unsigned char card, int timeout, QString tag,
        bool bBroadcast, QByteArray data);
    static PackageRequestReadData* Read_VideoControlHWOperStateData(HXP_SHORT);
    static bool Parse_VideoControlHWOperStateData(PackageRequestReadData* package, QByteArray* out, int* length);
    // WG41 has its own read and Parse for the operating state. Both pairs have the same
    // signatures, so the caller must match Parse to the read it sent.
    static PackageRequestReadData* Read_VideoControlHWOperStateDataWG41(HXP_SHORT);
    static bool Parse_VideoControlHWOperStateDataWG41(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestReadData* Read_VideoControlDeviceOperStateDataInfo(HXP_SHORT);
    static PackageRequestReadData* Read_VideoCtrlInputResolutionTotal(HXP_SHORT);
    static bool Parse_VideoCtrlInputResolutionTotal(PackageRequestReadData* package, int* value);
    static PackageRequestReadData* ReadSender_InputEDIDInfo(HXP_SHORT);
    static bool ParseSender_InputEDIDInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* SetSender_InputEDIDInfo(HXP_SHORT, QByteArray data);
    static PackageRequestReadData* ReadSender_InputEDIDCmdInfo(HXP_SHORT);
    static bool ParseSender_InputEDIDCmdInfo(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* SetSender_InputEDIDCmdInfo(HXP_SHORT, QByteArray data);
    // This write and the dual-link and HDCP ones below have no read partners under their names, so
    // the completion codes are what reports the outcome. They share one signature, and a mix-up
    // compiles.
    static PackageRequestWriteData* SetSender_InputResolutionInfo(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* SetSender_InputSpecialDualLinkInfo(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* SetSender_InputHDCPSwitchInfo(HXP_SHORT, QByteArray data);

    // Sending-card video window, screen offset and 3D.
    static PackageRequestReadData* readsenderVideoscalingmode(HXP_SHORT);
    static bool parsereadsenderVideoscalingmode(PackageRequestReadData* package, QByteArray* out);
    // The mode is a single byte and the builder makes the payload. Parse, however, gives bytes, so
    // the caller takes the mode out of the array.
    static PackageRequestWriteData* writesenderVideoscalingmode(HXP_SHORT, bool bBroadcast, unsigned char mode);
    static PackageRequestReadData* readsenderVideosValue(HXP_SHORT);
    static bool parsereadsenderVideosValue(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* readsenderVideoscreenoffset(HXP_SHORT);
    static bool parsereadsenderVideoscreenoffset(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writesenderVideoscreenoffset(HXP_SHORT, QByteArray data);
    // x and y are signed here, unlike the unsigned shorts of writeDVIInfo, so a negative offset
    // can be given: -10 is 0xFFF6 as a 16-bit value. The range is -32768 to 32767.
    // writesenderVideoscreenoffset takes ready-made bytes instead.
    static PackageRequestWriteData* wf_writesenderVideoscreenoffsetX_Y(HXP_SHORT, short x, short y);
    static PackageRequestReadData* readsenderVideoinputcut(HXP_SHORT);
    static bool parsereadsenderVideoinputcut(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writesenderVideoinputcut(HXP_SHORTW);
    static PackageRequestReadData* readsenderVideowindowrect(HXP_SHORT);
    static bool parsereadsenderVideowindowrect(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writesenderVideowindowrect(HXP_SHORTW);
    static PackageRequestReadData* readSenderEnable3DStateSpace(HXP_SHORT);
    // The flag arrives by reference and the bool result says whether the reply was good. Code that
    // merges the two treats a card that did not answer as one with 3D switched off.
    static bool parseSenderEnable3DStateSpace(PackageRequestReadData* package, bool& enabled);
    static PackageRequestWriteData* writeSenderEnable3DStateSpace(HXP_SHORT, bool bBroadcast, bool enable);
    static PackageRequestReadData* readSenderThreeDPerSpace(HXP_SHORT);
    static bool parseSenderThreeDPerSpace(PackageRequestReadData* package, QByteArray* out);
    // A second way to decode the reply of readSenderThreeDPerSpace, giving two settings instead of
    // bytes. Model3DNone means the model byte was neither 8 nor 24: a byte of 16 yields 0, so
    // handle that value separately from a failed parse.
    static bool parseSenderThreeDPerSpaceOther(PackageRequestReadData* package, bool& leftFirst, Model3D& model);
    static PackageRequestWriteData* writeSenderThreeDPerSpace(HXP_SHORTW);

    // Ethernet-port card positions, loads, counts and master flag.
    static PackageRequestWriteData* writeEthernetPortDistribute(QString key, unsigned char des, unsigned char port,
                                                                QList<QPoint> positions, int timeout, QString tag,
                                                                bool bBroadcast, unsigned short firstCard);
    // The entries belong to consecutive cards from firstCard on: ten sizes from card 20 describe
    // cards 20 to 29. A range past the port's table gives null. The list and its entries are
    // pointers, whereas the position builder above takes its points by value.
    static PackageRequestWriteData* writeEthernetPortScannerBoardLoad(QString key, unsigned char des,
                                                                      unsigned char port, QList<QSize*>* sizes,
                                                                      int timeout, QString tag, bool bBroadcast,
                                                                      unsigned short firstCard);
    // The port is an int behind the tag and not part of the address, which is port 0 and card 0. A
    // card type of 16 can be made by a cast, as the enum has a fixed int type, but it gives null;
    // 0 to 15 are accepted.
    static PackageRequestReadData* readNumberOfCardOrScanBoardInPort(HXP_SHORT, int port, CardType type);
    // Port and card type are outputs and not filters: they tell which request the reply answers,
    // so replies can be handled in the order in which they finish.
    static bool parseNumberOfCardOrScanBoardInPort(PackageRequestReadData* package, int& port, CardType& type,
                                                   int* count);
    // Broadcast flag, port, type, count: the bool and the ints convert silently, and the enum is
    // what stops a count from being given in place of the type.
    static PackageRequestWriteData* writeNumberOfCardOrScanBoardInPort(HXP_SHORT, bool bBroadcast, int port,
                                                                       CardType type, int count);
    // Ports 0 to 15 build a package and 16 gives null. This matters for the 255 that DeviceBase
    // uses to mean every port: it has to be turned into calls for single ports.
    static PackageRequestWriteData* writeMasterFlagForKovra(QString key, unsigned char des, unsigned char port,
                                                            int timeout, QString tag);
    // Two ports take part: the one in HXP_FULL belongs to the address of the request, and
    // portIndex picks a table, 0 to 7. Both indexes are unsigned, so a stray -1 becomes
    // 4294967295, which is out of range and gives null.
    static PackageRequestReadData* readDistributeEthernetPortScannerX(HXP_FULL, unsigned int portIndex,
                                                                      unsigned int cardIndex);
    // The indexes come back as int references although the builder takes them unsigned, so they
    // need int variables; unsigned ones do not bind.
    static bool parseDistributeEthernetPortScannerX(PackageRequestReadData* package, int& portIndex, int& cardIndex,
                                                    int* value);
    static PackageRequestReadData* readDistributeEthernetPortScannerY(HXP_FULL, unsigned int portIndex,
                                                                      unsigned int cardIndex);
    static bool parseDistributeEthernetPortScannerY(PackageRequestReadData* package, int& portIndex, int& cardIndex,
                                                    int* value);
    // A single Y value can be written, a single X value cannot: there is no matching builder for
    // X, and the XY form further down works on a file for a port index.
    static PackageRequestWriteData* writeDistributeEthernetPortScannerY(HXP_FULL, bool bBroadcast,
                                                                        unsigned int portIndex,
                                                                        unsigned int cardIndex, int value);
    // portIndex is an int here and unsigned in the single-value reads. The package is of the file
    // kind, so sendPackage hands it to SendRequestReadFile, and Parse gives back index and path,
    // not coordinates.
    static PackageRequestReadFile* readDistributeEthernetPortScannerXY(HXP_FULL, int portIndex, QString filePath);
    static bool parseDistributeEthernetPortScannerXY(PackageRequestReadFile* package, int& portIndex,
                                                     QString& filePath);
    static PackageRequestWriteFile* writeDistributeEthernetPortScannerXY(HXP_FULL, bool bBroadcast, int portIndex,
                                                                         QString filePath, int length);
    // Uses the full address and a separate portIndex, so its replies must not be given to
    // parseNumberOfCardOrScanBoardInPort, although that function would accept the pointer. A port
    // index or card type out of range gives null here as well.
    static PackageRequestReadData* readDistributeNumberOfCardOrScanBoardInPort(HXP_FULL, int portIndex,
                                                                               CardType type);
    static bool parseDistributeNumberOfCardOrScanBoardInPort(PackageRequestReadData* package, int& portIndex,
                                                             CardType& type, int* count);
    static PackageRequestWriteData* writeDistributeNumberOfCardOrScanBoardInPort(HXP_FULL, bool bBroadcast,
                                                                                 int portIndex, CardType type,
                                                                                 int count);
    // Produces payload bytes from the list and no package, so there is nothing to hand to
    // DeletcPackage.
    static bool CombinePortLocData(QByteArray* out, QList<QPoint> positions);
    // Takes a pointer to a list of pointers, while the position helper takes a list of values.
    // Make sure that no entry is null when filling it, because the signature does not rule that
    // out.
    static bool CombinePortSizeData(QByteArray* out, QList<QSize*>* sizes);

    // Rotation, port offsets and zones.
    static PackageRequestWriteData* writeSenderGlobalRotationControl(HXP_SHORT, bool enable);
    // Takes the ports as a list of numbers, so one package covers several of them. An empty list
    // compiles too, so decide before the call whether it should be sent.
    static PackageRequestWriteData* writeSenderPortRotateControl(HXP_SHORT, QList<unsigned char> ports);
    // Carries no settings. The rotation data written with the builders around it and this request
    // to recalculate are separate packages, each with its own completion.
    static PackageRequestWriteData* writeSenderRecalculateRotate(HXP_SHORT);
    // offset and length are neighbouring ints: offset 0 with length 64, swapped, asks for no bytes
    // at offset 64. The write below adds data, whose size must agree with the length.
    static PackageRequestReadData* readRotationData(HXP_SHORT, int offset, int length);
    static PackageRequestWriteData* writeRotationData(HXP_SHORT, int offset, int length, QByteArray data);
    // Both maps are keyed by port, so give them the same keys: QMap::value() answers a null
    // pointer for a missing one. QMap keeps its keys in ascending order, so the order in which
    // ports were inserted does not matter.
    static PackageRequestWriteData* writesenderPortOffsetDataForRotate(HXP_SHORT, bool bBroadcast,
                                                                       QMap<unsigned char, QPointF*> offsets,
                                                                       QMap<unsigned char, QSize*> sizes);
    // Sets one port, and a port above 15 gives null. The overload below takes a map from port to
    // count, so one package serves several ports.
    static PackageRequestWriteData* writeEthernetPortZoneCount(QString key, unsigned char des, unsigned char port,
                                                               unsigned short count, int timeout, QString tag,
                                                               bool bBroadcast);
    static PackageRequestWriteData* writeEthernetPortZoneCount(QString key, unsigned char des,
                                                               QMap<unsigned char, unsigned short> counts,
                                                               int timeout, QString tag, bool bBroadcast);
    // The four lists run in parallel, one entry per card from firstCard on, so they must have the
    // same length: with firstCard 5, three entries in each cover cards 5 to 7. The points and
    // sizes are held by pointer, the angles by value.
    static PackageRequestWriteData* writeEthernetPortScannerBoardRotate(QString key, unsigned char des,
                                                                        unsigned char port, QList<float>* angles,
                                                                        QList<QPointF*>* firstPoints,
                                                                        QList<QPointF*>* secondPoints,
                                                                        QList<QSize*>* sizes, int timeout,
                                                                        QString tag, bool bBroadcast,
                                                                        unsigned short firstCard);
    // Like the other Combine helpers it makes bytes and no package. Its maps have the types and
    // the order of those in writesenderPortOffsetDataForRotate, and need equal keys for the same
    // reason.
    static bool CombinePortOffsetData(QByteArray* out, QMap<unsigned char, QPointF*> offsets,
                                      QMap<unsigned char, QSize*> sizes);
    static bool CombinePortZoneCountData(QByteArray* out, QMap<unsigned char, unsigned short> counts);
    // Takes the lists in the order of writeEthernetPortScannerBoardRotate. The two point lists
    // have one type, so exchanging them compiles.
    static bool CombineCabRotateData(QByteArray* out, QList<float>* angles, QList<QPointF*>* firstPoints,
                                     QList<QPointF*>* secondPoints, QList<QSize*>* sizes);

    // Receiving-card parameters, status, test and gamma (device type 1).
    static PackageRequestReadData* ReadOnePackageSBParameters(QString key, unsigned char des, int timeout,
                                                              unsigned char port, unsigned short card, QString tag,
                                                              int length);
    // The timeout comes before port and card, unlike in HXP_FULL, and a call in the full order
    // still compiles: port 2, card 300, timeout 1000 would be taken as timeout 2, port 44 and card
    // 1000. The neighbouring status reads have the same order.
    static PackageRequestReadData* ReadAllStatus(QString key, unsigned char des, int timeout, unsigned char port,
                                                 unsigned short card, QString tag);
    static PackageRequestReadData* ReadDoubleVoltageStatus(QString key, unsigned char des, int timeout,
                                                           unsigned char port, unsigned short card, QString tag);
    static PackageRequestReadData* ReadBitErrorRateData(QString key, unsigned char des, int timeout,
                                                        unsigned char port, unsigned short card, QString tag);
    static bool ParseBitErrorRateData(PackageRequestReadData* package, QByteArray* out);
    // Back to the HXP_FULL order, port and card before the timeout, so its arguments cannot be
    // copied from the read above.
    static PackageRequestWriteData* WriteBitErrorRateClearData(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* writeScanner18BitEnable(HXP_FULL, bool enable);
    // A bool followed by two ints: a forgotten argument is caught, but a wrong order is not, since
    // the three convert silently. There is no broadcast flag.
    static PackageRequestWriteData* setGlassmereInfo(HXP_FULL, bool enable, int first, int second);
    static PackageRequestReadData* readConfigRegister(HXP_FULL);
    static bool parseConfigRegister(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeConfigRegister(HXP_FULLW);
    static PackageRequestReadFile* readSender_RedGammaTable(HXP_FULL, QString filePath);
    static bool parseSender_RedGammaTable(PackageRequestReadFile* package, QString& filePath);
    // The file form needs path and length; writeSender_RedGammaTableData takes bytes and an
    // offset. They return different package types, and sendPackage sends them by different proxy
    // calls.
    static PackageRequestWriteFile* writeSender_RedGammaTable(HXP_FULL, bool bBroadcast, QString filePath,
                                                              int length);
    static PackageRequestWriteData* writeSender_RedGammaTableData(HXP_FULLW, int offset);
    // A 32-bit value holds four bytes, and the count must be wide enough for the number: 0x1234
    // needs 2, 0x12345 needs 3.
    static bool ConvertInt32ToByte(QByteArray* out, unsigned int value, unsigned char count);

    // Sending-card audio, base information, DVI offset and backup.
    static PackageRequestReadData* Read_AudioControl(HXP_SHORT);
    static bool Parse_AudioControl(PackageRequestReadData* package, QByteArray* out);
    // Decodes the reply of the same read as Parse_AudioControl into the enum. A byte other than 0
    // or 1 becomes AudioControlUnknown, 255, so a switch over the result needs a branch for it: 2
    // and 7 both end up there.
    static bool Parse_AudioControlOther(PackageRequestReadData* package, AudioControl& value);
    static PackageRequestWriteData* Set_AudioControl(HXP_SHORTW);
    static PackageRequestReadData* Read_ControllerBaseInfo(HXP_SHORT);
    static bool Parse_ControllerBaseInfo(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestReadData* readDviOffsetX(HXP_SHORT);
    static bool parseDviOffsetX(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeDviOffsetX(HXP_SHORTW);
    static PackageRequestReadData* readDviOffsetY(HXP_SHORT);
    static bool parseDviOffsetY(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeDviOffsetY(HXP_SHORTW);
    // Has no Parse partner and no write of its own name; parseDviOffsetX and parseDviOffsetY
    // belong to the single reads.
    static PackageRequestReadData* readDviOffset(HXP_SHORT);
    // base, offset and length are three ints in a row, so the compiler does not check their order.
    // The write has them in the same order in front of its data, so a read and its write can share
    // the three numbers.
    static PackageRequestReadData* readHotBackUpInfo(HXP_SHORT, int base, int offset, int length);
    static PackageRequestWriteData* writeHotBackUpInfo(HXP_SHORT, bool bBroadcast, int base, int offset, int length,
                                                       QByteArray data);
    static PackageRequestWriteData* SetSender_HardWareBackupInfos(HXP_SHORTW);
    // Has no data argument, so it cannot carry settings: those travel in packages of their own,
    // and this one belongs after their completions.
    static PackageRequestWriteData* writeSaveSendCardsParameters(HXP_SHORT, bool bBroadcast);

    // Receiving-card mapping, board size, store and test modes (device type 1).
    static PackageRequestWriteData* WriteMappingFrontToScaner(HXP_FULLW, unsigned short length);
    // Broadcast and enable are neighbouring bools: false, true enables without broadcasting, while
    // true, false broadcasts the switch-off.
    static PackageRequestWriteData* WriteScanerMapping(HXP_FULL, bool bBroadcast, bool enable);
    static PackageRequestWriteData* SaveScannerFontLibToFlash(HXP_FULL, bool bBroadcast);
    static PackageRequestReadData* readScanBoardSize(HXP_FULL);
    // Width and height leave through references, and the write takes them in the same order behind
    // the broadcast flag. Both are 16-bit, so an edge is limited to 65535.
    static bool parseScanBoardSize(PackageRequestReadData* package, unsigned short& width, unsigned short& height);
    static PackageRequestWriteData* writeScanBoardSize(HXP_FULL, bool bBroadcast, unsigned short width,
                                                       unsigned short height);
    static PackageRequestWriteData* writeSaveScanBoardParameters(HXP_FULL, bool bBroadcast);
    static PackageRequestWriteData* writeSetLockMode(HXP_FULLW);
    // Same signature as writeSetLockMode, so confirm the name when copying a call.
    static PackageRequestWriteData* writeSetKillMode(HXP_FULLW);
    static PackageRequestReadData* readSelfTestMode(HXP_FULL);
    // Yields bytes and not a TestMode. The mode numbers have gaps (0, 1 to 10, 16, 32, 64), so
    // compare with those values instead of using the byte as a table index.
    static bool parseSelfTestMode(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* writeSelfTestMode(HXP_FULLW);

    // Software spaces and hardware screen configuration.
    static PackageRequestReadData* readSoftwareSpace(HXP_SHORT, int offset, int length);
    // A space written in pieces takes one call per piece, each with its own offset, length and
    // data; length and data have to agree.
    static PackageRequestWriteData* writeSoftwareSpace(HXP_SHORT, bool bBroadcast, int offset, int length,
                                                       QByteArray data);
    // Named for the end of a write, it still returns a read package, so sendPackage hands it to
    // SendRequestReadData.
    static PackageRequestReadData* endWriteSoftSpace(HXP_SHORT);
    // The LUMEO space has its own pair with the signatures of the software-space pair, so an
    // offset that belongs to one space compiles with the other.
    static PackageRequestReadData* readLUMEOSoftwareSpace(HXP_SHORT, int offset, int length);
    static PackageRequestWriteData* writeLUMEOSoftwareSpace(HXP_SHORT, bool bBroadcast, int offset, int length,
                                                            QByteArray data);
    static PackageRequestReadData* readHardwareScreenConfig(HXP_SHORT);
    // Ten outputs by pointer. The compiler tells the unsigned char ones from the unsigned short
    // ones, but not value3 to value9 among themselves, so keep the order when editing a call. The
    // signature does not promise that an unwanted field may be null; give each one a variable.
    static bool parseHardwareScreenConfig(PackageRequestReadData* package, unsigned char* flag1, unsigned char* flag2,
                                          unsigned short* value3, unsigned short* value4, unsigned short* value5,
                                          unsigned short* value6, unsigned short* value7, unsigned short* value8,
                                          unsigned short* value9, unsigned char* value10);
    static PackageRequestReadData* readHardwareScreenConfigFlag(HXP_SHORT);
    // The two flag bytes stand before the broadcast flag and the timeout, not behind the tag. The
    // bytes, the bool and the int convert silently, so this order has to be kept by hand.
    static PackageRequestWriteData* WriteHardwareScreenConfigFlag(QString key, unsigned char des, unsigned char first,
                                                                  unsigned char second, bool bBroadcast, int timeout,
                                                                  QString tag);
    static PackageRequestWriteData* WriteHardwareScreenConfigFlagForKovra(QString key, unsigned char des,
                                                                          unsigned char flag, bool bBroadcast,
                                                                          int timeout, QString tag);
    static PackageRequestReadData* readQuickLightScreenData(const QString& key, unsigned char des, int timeout,
                                                            const QString& tag);
    static PackageRequestReadData* readComplexScreenFlag(HXP_SHORT);
    static bool parseComplexScreenFlag(PackageRequestReadData* package, bool* flag);
    // The flag is third, before the timeout, and broadcast follows the timeout: three values that
    // convert into each other. A timeout of 1000 in the flag's place becomes true, and the flag in
    // the timeout's place becomes 0 or 1.
    static PackageRequestWriteData* WriteComplexScreenFlag(QString key, unsigned char des, bool flag, int timeout,
                                                           bool bBroadcast, QString tag);
    // Keeps the timeout, broadcast, tag order of the builder above, with the data last. It does
    // not follow HXP_SHORTW, where the tag precedes the broadcast flag.
    static PackageRequestWriteData* WriteApplyScreenInfoFlag(QString key, unsigned char des, int timeout,
                                                             bool bBroadcast, QString tag, QByteArray data);

    // Free register access and output-port master and slave.
    static PackageRequestWriteData* WriteSenderRegisterAddressData(QString key, unsigned char des, unsigned int reg,
                                                                   int timeout, QString tag, QByteArray data);
    // Register, port, card, timeout, in this order. The register is a signed int here and unsigned
    // in the sending-card builders, so an address above 0x7FFFFFFF does not fit without
    // conversion.
    static PackageRequestWriteData* WriteScannerRegisterAddressData(QString key, unsigned char des, int reg,
                                                                    unsigned char port, unsigned short card,
                                                                    int timeout, QString tag, QByteArray data);
    // The length comes last and is unsigned; parseSenderRegisterAddressData takes the same number
    // before the output. Register and timeout are neighbours that swap silently.
    static PackageRequestReadData* ReadSenderRegisterAddressData(QString key, unsigned char des, unsigned int reg,
                                                                 int timeout, QString tag, unsigned int length);
    static bool parseSenderRegisterAddressData(PackageRequestReadData* package, unsigned int length, QByteArray* out);
    // Ports 0 to 15 build a package; another one, -1 or 16 for example, gives null. The port comes
    // before master, and both orders compile: 3, true written as true, 3 would address port 1.
    static PackageRequestWriteData* SetMasterOrSlave(HXP_SHORT, bool bBroadcast, int port, bool master);
    // Same arguments and the same port range as SetMasterOrSlave, so nothing but the name tells
    // the two requests apart in a call.
    static PackageRequestWriteData* setMasterOrSlaveForDevMaster(HXP_SHORT, bool bBroadcast, int port, bool master);
    static PackageRequestReadData* readsenderMasterOrSlavePort0_3(HXP_SHORT);
    // The list is about slaves while the write takes master, so the sense is reversed: true here
    // corresponds to false there. Invert the value when passing a state read back to
    // SetMasterOrSlave.
    static bool parsereadsenderMasterOrSlavePort0_3(PackageRequestReadData* package, QList<bool>& slaves);
    static PackageRequestReadData* readsenderMasterOrSlavePort4_7(HXP_SHORT);
    static bool parsereadsenderMasterOrSlavePort4_7(PackageRequestReadData* package, QList<bool>& slaves);
    // This block holds eight ports, the two before it four each, so a loop written for four
    // entries covers just half of it. Reading the sixteen ports takes three packages.
    static PackageRequestReadData* readsenderMasterOrSlavePort8_15(HXP_SHORT);
    static bool parsereadsenderMasterOrSlavePort8_15(PackageRequestReadData* package, QList<bool>& slaves);
    // Judges one state byte without a package, so it can be used on a byte obtained in another
    // way.
    static bool GetIsSalve(unsigned char state);

    // Sending-card DVI source, mosaic, 3D and video parameters.
    static PackageRequestReadData* readsendersourcemutiparas(HXP_SHORT);
    // Two numbers by reference and two lists. Size loops by the lists returned and not by a fixed
    // number.
    static bool parsereadsendersourcemutiparas(PackageRequestReadData* package, unsigned short& first,
                                               unsigned short& second, QList<float>& values, QList<QRect>& rects);
    static PackageRequestReadData* readsenderFourDvi(HXP_SHORT);
    // The windows arrive as a map keyed by a byte, so look an entry up with contains() or value();
    // operator[] on a missing key would insert an empty rectangle.
    static bool parsereadsenderFourDvi(PackageRequestReadData* package, QMap<unsigned char, QRect>& windows);
    // Four unsigned shorts, size before position, then the source index. Indexes 0 to 3 build a
    // package; 4 or -1 gives null. There is no broadcast flag.
    static PackageRequestWriteData* writesenderDVISingelSource(HXP_SHORT, unsigned short width, unsigned short height,
                                                               unsigned short x, unsigned short y, int index);
    // The index stands before the timeout and both are ints: index 1 with timeout 500, swapped,
    // becomes index 500 with a timeout of 1.
    static PackageRequestReadData* readsenderPortSelDvi(QString key, unsigned char des, int index, int timeout,
                                                        QString tag);
    // 1, 2 and 3 are the selections; another byte comes out as PortSelDviUnknown, so the original
    // byte is lost. Do not pass that result on to writesenderPortSelDvi as if it were a selection.
    static bool parsereadsenderPortSelDvi(PackageRequestReadData* package, PortSelDvi& value);
    // Value before index, both behind the tag, while the read has the index before the timeout. An
    // int index given in place of the enum does not compile. Test for null, since the index can
    // lead out of the register area.
    static PackageRequestWriteData* writesenderPortSelDvi(HXP_SHORT, PortSelDvi value, int index);
    static PackageRequestReadData* readsenderModeAndSelect(HXP_SHORT);
    // The mode can be any number from 0 to 255, named or not, so code must not assume a listed
    // enumerator. The sources are output only: writesenderModeAndSelect takes the flag and the
    // mode alone.
    static bool parsereadsenderModeAndSelect(PackageRequestReadData* package, bool& selected, DviSelectMode& mode,
                                             QList<unsigned char>& sources);
    static PackageRequestWriteData* writesenderModeAndSelect(HXP_SHORT, bool selected, DviSelectMode mode);
    static PackageRequestWriteData* writesenderCascadeModeofDVI(HXP_SHORT, CascadeModeofDVI mode);
    // No Parse partner, though the write takes a plain bool; the caller has to check the reply and
    // interpret its content.
    static PackageRequestReadData* readSenderMosaicorMultiSendersType(HXP_SHORT);
    static PackageRequestWriteData* writesenderMosaicorMultiSendersType(HXP_SHORT, bool mosaic);
    // Eye order and 3D model each have a read, a Parse and a write of their own here;
    // parseSenderThreeDPerSpaceOther obtains the same two kinds of value from a single reply.
    static PackageRequestReadData* readsenderLeftFirstThenRight(HXP_SHORT);
    static bool parsereadsenderLeftFirstThenRight(PackageRequestReadData* package, bool& leftFirst);
    static PackageRequestWriteData* writesenderLeftFirstThenRight(HXP_SHORT, bool leftFirst);
    static PackageRequestReadData* readsenderThreeDModel(HXP_SHORT);
    static bool parsereadsenderThreeDModel(PackageRequestReadData* package, Model3D& model);
    static PackageRequestWriteData* writesenderThreeDModel(HXP_SHORT, Model3D model);
    static PackageRequestReadData* readsenderVideoAllParas(HXP_SHORT);
    // Gives five values where the write takes four: lead has no counterpart in
    // writesenderVideoAllParas, so it cannot be written back through it. The last value is a
    // signed short.
    static bool parsereadsenderVideoAllParas(PackageRequestReadData* package, unsigned char& lead,
                                             unsigned char& first, unsigned char& second, unsigned char& third,
                                             short& value);
    static PackageRequestWriteData* writesenderVideoAllParas(HXP_SHORT, unsigned char first, unsigned char second,
                                                             unsigned char third, short value);

    // Sending-card U-disk playback.
    static PackageRequestReadData* readsenderReadAllParas(HXP_SHORT, int length);
    // The length must be the one given to the read; a caller that changes it in one place and not
    // in the other gets false for a good reply.
    static bool parsereadsenderReadAllParas(PackageRequestReadData* package, QByteArray* out, int length);
    static PackageRequestReadData* readsender_readUdiskDataControl(HXP_SHORT);
    // Its read takes no length, but this function does, so the caller has to supply the size that
    // readsender_readUdiskDataControl asks for. A number off by one byte makes the reply fail.
    static bool parsereadsenderReadUdiskData(PackageRequestReadData* package, QByteArray* out, int length);
    static PackageRequestWriteData* writesender_UdiskPlayControl(HXP_SHORT, unsigned char value);
    static PackageRequestWriteData* writesender_UDiskPlaySound(HXP_SHORT, bool on);
    // The value is one byte and the builder makes the payload. An int is cut silently, 256 to 0,
    // so bound it first.
    static PackageRequestWriteData* writesender_UDiskPlayVolume(HXP_SHORT, unsigned char value);
    static PackageRequestWriteData* writesender_UDiskPlayRoundMode(HXP_SHORT, unsigned char value);
    static PackageRequestWriteData* writesender_UDiskInterfaceChoose(HXP_SHORT, bool front);

    // Sending-card status, redundancy, link and input sources.
    static PackageRequestReadData* readsenderCommunicationProtocol(HXP_SHORT);
    static bool parsereadsenderCommunicationProtocol(PackageRequestReadData* package, unsigned short& protocol);
    static PackageRequestReadData* readsenderDviAllParas(HXP_SHORT);
    // Packs four of the numbers into a QRect, whose order is x, y, width, height, in contrast with
    // the loose values of parseDVIInfo.
    static bool parsereadsenderDviAllParas(PackageRequestReadData* package, QRect& rect, unsigned short& value);
    static PackageRequestReadData* readsenderIsHasDVISignal(HXP_SHORT);
    static bool parsereadsenderIsHasDVISignal(PackageRequestReadData* package, bool& hasSignal);
    static PackageRequestReadData* readsenderRedundantStatus1_4(HXP_SHORT);
    // Status comes in the port blocks 1 to 4, 5 to 8 and 9 to 16, as the port records do, so
    // asking about one port fetches its block.
    static bool parsereadsenderRedundantStatus1_4(PackageRequestReadData* package, QList<bool>& flags);
    static PackageRequestReadData* readsenderPortLinkStatus1_4(HXP_SHORT);
    static bool parsereadsenderPortLinkStatus1_4(PackageRequestReadData* package, QList<bool>& flags);
    // The element type of the list selects the overload: a list of bool gives flags, a list of
    // unsigned char gives ports. Changing a variable's type in a caller thus changes the decoding
    // without an error.
    static bool parsereadsenderPortLinkStatus1_4(PackageRequestReadData* package, QList<unsigned char>& ports);
    static PackageRequestReadData* readsenderRedundantStatus5_8(HXP_SHORT);
    static bool parsereadsenderRedundantStatus5_8(PackageRequestReadData* package, QList<bool>& flags);
    static PackageRequestReadData* readsenderPortLinkStatus5_8(HXP_SHORT);
    static bool parsereadsenderPortLinkStatus5_8(PackageRequestReadData* package, QList<bool>& flags);
    static bool parsereadsenderPortLinkStatus5_8(PackageRequestReadData* package, QList<unsigned char>& ports);
    static PackageRequestReadData* readsenderRedundantStatus9_16(HXP_SHORT);
    static bool parsereadsenderRedundantStatus9_16(PackageRequestReadData* package, QList<bool>& flags);
    static PackageRequestReadData* readsenderPortLinkStatus9_16(HXP_SHORT);
    static bool parsereadsenderPortLinkStatus9_16(PackageRequestReadData* package, QList<bool>& flags);
    static bool parsereadsenderPortLinkStatus9_16(PackageRequestReadData* package, QList<unsigned char>& ports);
    static PackageRequestReadData* readsenderLinkRedundantStatus1_4(HXP_SHORT);
    // Redundancy and link lists come from one reply and have the same type, redundant first.
    // Swapped arguments compile and exchange the two meanings. One request here stands in for the
    // separate status and link reads of the same block.
    static bool parsereadsenderLinkRedundantStatus1_4(PackageRequestReadData* package, QList<bool>& redundant,
                                                      QList<bool>& linked);
    static PackageRequestReadData* readsenderLinkRedundantStatus5_8(HXP_SHORT);
    static bool parsereadsenderLinkRedundantStatus5_8(PackageRequestReadData* package, QList<bool>& redundant,
                                                      QList<bool>& linked);
    static PackageRequestReadData* readsenderLinkRedundantStatus9_16(HXP_SHORT);
    static bool parsereadsenderLinkRedundantStatus9_16(PackageRequestReadData* package, QList<bool>& redundant,
                                                       QList<bool>& linked);
    static PackageRequestReadData* readsenderGenlockSycnSignal(HXP_SHORT);
    static bool parsereadsenderGenlockSycnSignal(PackageRequestReadData* package, bool& on);
    static PackageRequestWriteData* writesenderGenlockSycnSignal(HXP_SHORT, bool on);
    static PackageRequestReadData* readsenderSourceInfoAndScreenInfo(HXP_SHORT);
    // Decodes one reply into six outputs, among them a list, a map and a rectangle. sync and
    // selectGiven are neighbouring bools, so their order is not checked. Use none of the outputs
    // when the result is false.
    static bool parsesenderSourceInfoAndScreenInfo(PackageRequestReadData* package, bool& sync, bool& selectGiven,
                                                   DviSelectMode& mode, QList<unsigned char>& sources,
                                                   QMap<unsigned char, bool>& sourceFlags, QRect& rect);
    static PackageRequestReadData* readInputSourceSave(HXP_SHORT);
    // The outputs have the order in which writeInputSourceSave takes them, enabled, count, first
    // list, second list, so a reply can be changed and written back. The two lists have one type
    // and swap silently.
    static bool parseInputSourceSave(PackageRequestReadData* package, bool& enabled, unsigned char& count,
                                     QList<unsigned char>& first, QList<unsigned char>& second);
    // Lists shorter than `count` send 0 for the missing entries; at most 60 entries fit.
    static PackageRequestWriteData* writeInputSourceSave(HXP_SHORT, bool enabled, unsigned char count,
                                                         QList<unsigned char> first, QList<unsigned char> second);
    static bool GetIsInputsource(unsigned char code);
    static bool isSourceSignal(unsigned char value, unsigned char mask);

    // Sending-card and receiving-card settings.
    static PackageRequestWriteData* writeBeaconStatus(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* sendSetColorRestoreMatrixAndEnable(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* sendSetColorRestoreInfo(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* writeRotateTpFlag(HXP_SHORT, bool flag);
    static PackageRequestWriteData* writeCabinetBaseInfoFlagWhileRead(HXP_FULL);
    // The flag and the base information itself are separate packages: each completes and can fail
    // by itself, so a success here says nothing about writeCabinetBaseInfo.
    static PackageRequestWriteData* writeCabinetBaseInfoFlag(HXP_FULL, QByteArray data);
    static PackageRequestReadData* readCabinetBaseInfo(HXP_FULL);
    static PackageRequestWriteData* writeCabinetBaseInfo(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* writeCorrectiOn(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* writeCorrectionType(HXP_FULL, QByteArray data);
    static PackageRequestReadData* readCorrectionType(HXP_FULL);
    static PackageRequestReadData* Read_coaxialportHWStateData(HXP_SHORT);
    static bool Parse_coaxialportHWStateData(PackageRequestReadData* package, QByteArray* out, int* length);
    static PackageRequestWriteData* setSelfTestMode(HXP_FULL, QByteArray data);
    static PackageRequestReadData* readHDEnablePrestore(HXP_SHORT);
    // Takes the short address without a broadcast flag; writeHDEnable is the variant that has one.
    static PackageRequestWriteData* setHDEnable(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* setStoreStartingLogoImage(HXP_FULL, QByteArray data);
    static PackageRequestWriteData* setHoldTime(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* setDisplayModeWhenNoSignal(HXP_FULL, QByteArray data);
    // Takes its data from the caller, while writeSaveSendCardsParameters makes the payload itself
    // and has a broadcast flag.
    static PackageRequestWriteData* setSaveSendCardsParameters(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* setParameterStore2SpiFlash(HXP_FULL, QByteArray data);

    // Pictures, capture, OSD, AOI, transparency, presets, version and logs.
    static PackageRequestWriteData* Set_VideoControlFileIndexData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlImageControlData(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlImageData(HXP_SHORT, QByteArray data);
    static PackageRequestReadData* Read_VideoControlImageControlData(HXP_FULL, int length);
    // Two overloads accept this reply. This one takes the length given to the read as a number; in
    // the three-argument one below the third argument is a pointer, so a plain length in that
    // place does not compile.
    static bool Parse_VideoControlImageControlData(PackageRequestReadData* package, QByteArray* out, int length,
                                                   int* replyLength);
    static bool Parse_VideoControlImageControlData(PackageRequestReadData* package, QByteArray* out,
                                                   int* replyLength);
    static PackageRequestReadData* Read_VideoControlOutPutEdidControlData(HXP_FULL, int length);
    // This read and the EDID and image ones around it have the shape of
    // Read_VideoControlImageControlData but no Parse function under their names; keep the
    // requested length to judge the reply.
    static PackageRequestReadData* Read_VideoControlTextContentData(HXP_FULL, int length);
    static PackageRequestReadData* Read_VideoControlEdidData(HXP_FULL, int length);
    static PackageRequestReadData* Read_VideoControlImageData(HXP_FULL, int length);
    // Register before length here, length before register in Read_VideoControlOsdControlData. The
    // two types convert silently, so copying arguments from one to the other compiles: register
    // 0x100 with length 16 would become 256 bytes from register 16.
    static PackageRequestReadData* Read_VideoImageStatusInfo(HXP_FULL, unsigned int reg, int length);
    static bool Parse_VideoControlImageStatusData(PackageRequestReadData* package, QByteArray* out);
    static PackageRequestWriteData* Set_VideoControlCaptureCommand(HXP_SHORT, QByteArray data);
    static PackageRequestWriteData* Set_VideoControlSaveCaptureData(HXP_SHORT, QByteArray data);
    // The register stands behind the data. The caller chooses it for the read too, so both calls
    // must name the same one for a value to be read back.
    static PackageRequestWriteData* Set_VideoControlOsdControlData(HXP_SHORT, QByteArray data, unsigned int reg);
    static PackageRequestReadData* Read_VideoControlOsdControlData(HXP_FULL, int length, unsigned int reg);
    // The received length leaves through a reference, so unlike in the pointer versions it needs
    // an int variable and cannot be null.
    static bool Parse_VideoControlOSDControlData(PackageRequestReadData* package, QByteArray* out, int length,
                                                 int& replyLength);
    static PackageRequestReadData* Read_VideoControlAoiData(HXP_FULL, int length);
    static PackageRequestWriteData* Set_VideoControlAoiData(HXP_SHORT, QByteArray data);
    // The window number moves the register, so one that would leave the transparency area gives
    // null. Test the pointer for each window.
    static PackageRequestWriteData* Set_VideoControlTransparentData(HXP_SHORT, QByteArray data, int window);
    static PackageRequestReadData* Read_VideoControlPresetStateData(HXP_FULL, int length);
    // The length given to the read comes before the output, the received length last.
    static bool Parse_VideoControlPresetStateData(PackageRequestReadData* package, int length, QByteArray* out,
                                                  int* replyLength);
    static PackageRequestWriteData* Set_VideoControlPresetIndexData(HXP_FULLW);
    static PackageRequestReadData* Read_VideoControlPresetData(HXP_FULL, int length);
    static PackageRequestWriteData* Set_VideoControlSendPresetData2hw(HXP_SHORT, QByteArray data);
    static PackageRequestReadData* Read_VideoControlModidData(HXP_FULL);
    static PackageRequestReadData* Read_VideoControlMVRMode(HXP_FULL);
    static PackageRequestReadData* readDeviceBoardType(HXP_FULL, int length);
    static PackageRequestReadData* readDeviceVersion(HXP_SHORT);
    static PackageRequestWriteData* WriteupdateStartspecialpack(HXP_SHORT, bool bBroadcast, unsigned int reg,
                                                                QByteArray data);
    // The longer overload adds device type, port and card, where the one above has the short
    // address. The device type comes before the port. Ten arguments against seven keep the two
    // apart.
    static PackageRequestWriteData* WriteupdateStartspecialpack(QString key, unsigned char des,
                                                                DeviceTypes deviceType, unsigned char port,
                                                                unsigned short card, int timeout, QString tag,
                                                                bool bBroadcast, unsigned int reg, QByteArray data);
    // The device type stands behind the card here, but before the port in the write above. A call
    // in the other order does not compile, because an integer does not convert to DeviceTypes.
    static PackageRequestReadData* readspecialpack(QString key, unsigned char des, unsigned char port,
                                                   unsigned short card, DeviceTypes deviceType, int timeout,
                                                   QString tag, unsigned int reg, int length);
    static PackageRequestReadData* Read_VideoControlLogSizeData(HXP_FULL, int count);
    // The count given to the read is passed again, in last place, because it determines the size a
    // good reply must have.
    static bool Parse_VideoControlLogSizeAndNameData(PackageRequestReadData* package, QByteArray* out,
                                                     int* replyLength, int count);
    // Yields one number through the pointer and has no read named like it, so make sure at the
    // call which request its package came from.
    static bool Parse_VideoCtrlLogCount(PackageRequestReadData* package, int* count);
};

#undef HXP_FULL
#undef HXP_FULLW
#undef HXP_SHORT
#undef HXP_SHORTW
