#pragma once

// Small enumerations shared by the model records. The records store them as 32-bit
// integers; where no meaning is named here, the values are those of the device
// payloads and pages that produce them, passed through unchanged.

enum EScanState : int { SCAN_STATE_NONE = 0 };
enum ESourceTimingState : int { TIMING_STATE_NONE = 0 };
enum INPUT_AUDIO_SET : int { INPUT_AUDIO_DEFAULT = 0 };
enum INPUT_COLORAREA : int { INPUT_COLORAREA_DEFAULT = 0 };
enum INPUT_DYNAMICRANGE : int { INPUT_DYNAMICRANGE_DEFAULT = 0 };
enum INPUT_DYNAMICRANGETRUE : int { INPUT_DYNAMICRANGETRUE_DEFAULT = 0 };
enum INPUT_MAXCLL : int { INPUT_MAXCLL_DEFAULT = 0 };
enum INPUT_DYNAMICRANGEFORMAT : int {
    HDR_CONVERSION_OFF = 0,
    HDR_CONVERSION_AUTO = 1,
    HDR_CONVERSION_SHADOW = 2,
    HDR_CONVERSION_HIGHLIGHT = 3
};

// 0: direct switching (splice), 1: PVW/PGM take.
enum DeviceWorksModeType : int { DEVICE_WORK_MODE_SPLICE = 0, DEVICE_WORK_MODE_TAKE = 1 };
enum DeviceMode : int { DEVICE_MODE_DEFAULT = 0 };
enum TakeCmdType : int { TAKE_CMD_DEFAULT = 0 };
enum em_OutputModel : int { OUTPUT_MODEL_DEFAULT = 0 };
enum OutputMode : int { OUTPUT_MODE_DEFAULT = 1 };
enum EResolutionType : int { RESOLUTION_PRESET = 0, RESOLUTION_CUSTOM = 1 };
enum StateType : int { STATE_TYPE_INPUT_SOURCES = 4 };
enum e_SenceType : int { SCENE_TYPE_DEFAULT = 0 };
enum ProgramType : int { PROGRAM_TYPE_DEFAULT = 17 };

// Which scene of a device is edited: the PVW edit copy or the PGM scene.
enum PresetEditStatusType : int { PRESET_EDIT_PVW = 0, PRESET_EDIT_PGM = 1 };

namespace StateModel {
// What a pending write of an input record changes: 0 resolution and frame rate into
// the EDID, 1 the record's EDID, anything else neither.
enum en_InputOperType : int { INPUT_OPER_RESOLUTION = 0, INPUT_OPER_EDID = 1, INPUT_OPER_NONE = 5 };
} // namespace StateModel

// The firmware loader's program types; the loader library gives the names, these
// records only carry the numbers.
namespace Bx {
namespace TZDEFINE {
enum enum_ProgramType : int;
} // namespace TZDEFINE
} // namespace Bx
