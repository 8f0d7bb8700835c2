#!/usr/bin/env python3
"""Writes the shipped capability files of resources/Devices/.

The files are data: this script is only the way they are kept consistent across the
models and protocol versions. Edit the tables here, run

    scripts/make-capability-files.py [output folder]

and commit the files it writes (by default into resources/Devices/). Every file
carries every key of every group it has, so no value falls back to a built-in
default by accident.
"""

import os
import sys
from collections import OrderedDict

# ---------------------------------------------------------------------------
# Inputs: element name, type number, and the timing class of the connector.
# ---------------------------------------------------------------------------

INPUT_TYPE = OrderedDict([
    ('DVIInput', 0), ('HDMIInput', 1), ('VGAInput', 2), ('SDIInput', 3), ('CVBSInput', 4),
    ('DualDVIInput', 5), ('HDMI14Input', 6), ('DPInput', 7), ('DP12Input', 8), ('HDMI20Input', 9),
    ('USBInput', 10), ('HBaseInput', 11), ('SDI12GInput', 13), ('DVIMOSICInput', 14), ('NA', 15),
    ('HDMI14DVIInput', 16), ('OPTInput', 17), ('OPTMOSIACInput', 18),
])

# The three mosaic and optical classes carry the dual-link and mosaic keys; DVI and
# HDMI carry the cut-mode width.
MOSAIC_CLASSES = {'DVIMOSICInput', 'OPTInput', 'OPTMOSIACInput'}
CUT_MODEL_CLASSES = {'DVIInput', 'HDMIInput'}

SL_RATES = '60/59.94/50/30/25/24'
SL_LIST = '|'.join([
    '1920*1200@60', '1920*1080@' + SL_RATES, '1680*1050@60', '1600*1200@60', '1600*900@60',
    '1440*900@60', '1366*768@60', '1280*1024@60/75', '1280*720@60/59.94/50', '1024*768@60/75',
    '800*600@60', '720*576@50', '720*480@60/59.94'])
DL_LIST = '|'.join([
    '3840*2160@30/25/24', '2560*1600@60', '2560*1440@60', '2560*1080@60', '2048*1152@60',
    '1920*2160@60', '1920*1200@60/120', '1920*1080@' + SL_RATES + '/120', '1280*720@60/50',
    '1024*768@60'])
K4_LIST = '|'.join([
    '4096*2160@60/50/30/25/24', '3840*2160@60/59.94/50/30/25/24', '2560*1600@60/120',
    '2560*1440@60/120', '1920*2160@60', '1920*1200@60/120', '1920*1080@' + SL_RATES + '/120/144',
    '1280*720@60/59.94/50', '1024*768@60'])
VGA_LIST = '1920*1200@60|1920*1080@60/50|1680*1050@60|1600*1200@60|1440*900@60|1366*768@60|1280*1024@60/75|1280*720@60|1024*768@60/75|800*600@60'
CVBS_LIST = '720*576@50|720*480@60/59.94'
SDI3G_LIST = '1920*1080@60/59.94/50/30/29.97/25/24/23.98|1280*720@60/59.94/50|720*576@50|720*480@59.94'
SDI12G_LIST = '3840*2160@60/59.94/50/30/29.97/25/24|4096*2160@60/50/30/25/24|' + SDI3G_LIST
USB_LIST = '1920*1080@60|1280*720@60'

CUSTOM_SL = '23.98|24|25|29.97|30|47.95|48|50|59.94|60|72|75'
CUSTOM_DL = CUSTOM_SL + '|100|119.88|120'

# Timing class -> (list, default, bandwidth, custom rates, min w, min h, max w, max h,
#                  total points, resolution settable, sync source)
TIMING = {
    'sl': (SL_LIST, '1920*1080@60', 165000000, CUSTOM_SL, 640, 480, 3840, 2160, 2304000, 1, True),
    'vga': (VGA_LIST, '1920*1080@60', 165000000, CUSTOM_SL, 640, 480, 1920, 1200, 2304000, 1, False),
    'cvbs': (CVBS_LIST, '720*576@50', 13500000, '50|59.94|60', 720, 480, 720, 576, 414720, 1, False),
    'sdi': (SDI3G_LIST, '1920*1080@60', 148500000, '23.98|24|25|29.97|30|50|59.94|60', 720, 480, 1920, 1080, 2073600, 1, True),
    'dl': (DL_LIST, '3840*2160@30', 330000000, CUSTOM_DL, 640, 480, 3840, 2160, 4096000, 1, True),
    '4k': (K4_LIST, '3840*2160@60', 600000000, CUSTOM_DL, 640, 480, 4096, 2160, 8847360, 1, True),
    'sdi12g': (SDI12G_LIST, '3840*2160@60', 594000000, '23.98|24|25|29.97|30|50|59.94|60', 720, 480, 4096, 2160, 8847360, 1, True),
    'usb': (USB_LIST, '1920*1080@60', 148500000, '', 1280, 720, 1920, 1080, 2073600, 0, False),
    'ext': (SL_LIST, '1920*1080@60', 165000000, CUSTOM_SL, 640, 480, 1920, 1200, 2304000, 1, True),
}

KIND_OF_ELEMENT = {
    'DVIInput': 'sl', 'HDMIInput': 'sl', 'VGAInput': 'vga', 'SDIInput': 'sdi', 'CVBSInput': 'cvbs',
    'DualDVIInput': 'dl', 'HDMI14Input': 'dl', 'DPInput': 'dl', 'DP12Input': '4k', 'HDMI20Input': '4k',
    'USBInput': 'usb', 'HBaseInput': 'ext', 'SDI12GInput': 'sdi12g', 'HDMI14DVIInput': 'dl',
    'NA': 'usb',
}


def input_element(element, number, model):
    """Every key an input element may carry, for one connector kind of a model."""
    p = OrderedDict()
    p['Number'] = number
    p['Type'] = 0
    p['InputType'] = INPUT_TYPE[element]
    if element in MOSAIC_CLASSES:
        return mosaic_element(element, p, model)
    kind = KIND_OF_ELEMENT[element]
    lst, default, bw, custom, minw, minh, maxw, maxh, total, refix, sync = TIMING[kind]
    p['ResolutionRefresRate'] = lst
    p['DefaultPresetResolution'] = default
    p['CustomRefresRate'] = custom
    p['MaxBandwidth'] = bw
    p['IsSupportResolutionRefix'] = refix
    p['minWidthResolution'] = minw
    p['minHeightResolution'] = minh
    p['maxWidthResolution'] = maxw
    p['maxHeightResolution'] = maxh
    if element in CUT_MODEL_CLASSES:
        p['maxWidthResolutionCutModel'] = model.get('cutModelWidth', maxw)
    p['widthStep'] = 2
    p['heightStep'] = 1
    p['TotalPoints'] = total
    p['IsSupportSourceSynchronization'] = sync
    return p


def mosaic_element(element, p, model):
    """DVI mosaic and the optical inputs: a mosaic of single- or dual-link units."""
    optical = element != 'DVIMOSICInput'
    p['ResolutionRefresRate'] = DL_LIST if optical else SL_LIST
    p['DefaultPresetResolution'] = '3840*2160@30' if optical else '1920*1080@60'
    p['CustomRefresRate'] = CUSTOM_SL
    p['MaxBandwidth'] = 330000000 if optical else 165000000
    p['IsSupportResolutionRefix'] = 1
    p['minWidthResolution'] = 640
    p['minHeightResolution'] = 480
    p['maxWidthResolution'] = 3840 if optical else 1920
    p['maxHeightResolution'] = 2160 if optical else 1200
    p['DLResolutionRefresRate'] = DL_LIST
    p['DLDefaultPresetResolution'] = '3840*1080@60'
    p['DLMaxBandwidth'] = 330000000
    p['DLminWidthResolution'] = 640
    p['DLminHeightResolution'] = 480
    p['DLmaxWidthResolution'] = 3840
    p['DLmaxHeightResolution'] = 2160
    p['IsSupportDualDVI'] = model.get('mosaicDualLink', True)
    p['IsConstantDVIMOSCIARange'] = False
    p['DVIMOSCIACMinWidth'] = 64
    p['DVIMOSCIACMinHeight'] = 64
    p['DVIMOSCIACMaxWidth'] = 7680
    p['DVIMOSCIACMaxHeight'] = 4320
    p['DVIMOSICTotalLimit'] = '7680*1080' if not optical else '7680*2160'
    p['DVIMOSCIACSLUnitMaxWidth'] = 1920
    p['DVIMOSCIACSLUnitMaxHeight'] = 1200
    p['DVIMOSCIACDLUnitMaxWidth'] = 3840
    p['DVIMOSCIACDLUnitMaxHeight'] = 2160
    p['widthStep'] = 2
    p['heightStep'] = 1
    p['TotalPoints'] = 8294400 if not optical else 16588800
    p['IsSupportSourceSynchronization'] = False
    return p


# ---------------------------------------------------------------------------
# Models. One row per model; 'versions' maps a protocol version to its Country
# (0: offered in a Chinese interface only, 2: in every language).
#
# Features (all chosen unless the README says a Part states them):
#   windows       window (layer) count
#   outputs       output connectors; layouts follow from it
#   take          PGM/PVW with TAKE (work mode 1), take effects
#   splice        splice mode with input-switch effects
#   k4            4K outputs
#   clone, logo, bkg, osdList, aux, hdr, threeD, combine, hotBackup, extern ...
# ---------------------------------------------------------------------------

def M(name, model_id, versions, inputs, family, **features):
    row = dict(name=name, id=model_id, versions=versions, inputs=inputs, family=family)
    row.update(features)
    return row


MODELS = [
    # Card processors of the WG41 family (protocol 1.0).
    M('WG3', 0x7102, {'1.0': 0}, [('DVIInput', 3), ('HDMIInput', 1), ('CVBSInput', 2), ('VGAInput', 2)],
      'WG41', windows=3, outputs=2, screens=2, take=False, splice=True, k4=False, presets=16,
      outMapping=True),
    M('WG5', 0x7103, {'1.0': 0}, [('DVIInput', 3), ('HDMIInput', 1), ('CVBSInput', 2), ('VGAInput', 2)],
      'WG41', windows=3, outputs=3, screens=3, take=False, splice=True, k4=False, presets=16,
      outMapping=True),
    # YH3 family (1.1, 2.0, 3.0).
    M('YH3', 0x7104, {'1.1': 0, '2.0': 2, '3.0': 2},
      [('DPInput', 1), ('SDIInput', 1), ('HDMIInput', 1), ('DVIInput', 4)],
      'YH3', windows=6, outputs=4, screens=4, take=True, splice=True, k4=False, presets=32,
      pgmEdit=True, aux=2, newAux=True, clone=True, genlock=True, aClass=True, deviceCombine=True,
      outMapping=True, drawFrame=True),
    M('WG9', 0x7107, {'1.1': 0, '2.0': 2, '3.0': 2},
      [('HDMIInput', 1), ('SDIInput', 1), ('HDMI14Input', 1), ('DVIInput', 2)],
      'YH3', windows=6, outputs=4, screens=4, take=True, splice=True, k4=False, presets=32,
      pgmEdit=True, aux=1, newAux=False, clone=True, genlock=True, aClass=True, deviceCombine=True,
      outMapping=True),
    M('BY2', 0x710C, {'1.1': 0, '2.0': 0, '3.0': 0},
      [('DPInput', 1), ('SDIInput', 1), ('HDMIInput', 1), ('DVIInput', 4)],
      'YH3', windows=6, outputs=4, screens=4, take=True, splice=True, k4=False, presets=32,
      pgmEdit=True, aux=2, newAux=True, clone=True, genlock=True, aClass=True, deviceCombine=True,
      outMapping=True, drawFrame=True),
    # BY5 family (2.0, 2.3, 3.0).
    M('BY5', 0x710D, {'2.0': 2, '2.3': 2, '3.0': 2},
      [('DPInput', 1), ('HDMIInput', 2), ('DVIInput', 4), ('DP12Input', 1), ('SDIInput', 1)],
      'BY5', windows=8, outputs=4, screens=4, take=True, splice=False, k4=True, presets=32,
      splittingPgmEdit=True, aux=2, newAux=True, by5Prompter=True, clone=True, leftMirror=False,
      extern=True, genlock=True, anyPosition=True, deviceCombine=True, mvr=True, dpWindows=2),
    M('4KDurn', 0x7109, {'2.1': 0, '3.0': 0},
      [('DualDVIInput', 2), ('DP12Input', 1), ('HDMI20Input', 1), ('SDI12GInput', 2)],
      '4KDurn', windows=4, outputs=4, screens=1, take=False, splice=True, k4=True, presets=16,
      clone=True, genlock=True, cvt=True, deviceCombine=True),
    # KOVRA adapter family (2.0).
    M('WF7L', 0x6202, {'2.0': 2},
      [('HDMIInput', 2), ('SDIInput', 2), ('DVIInput', 1), ('CVBSInput', 2), ('VGAInput', 2), ('USBInput', 1)],
      'KOVRA', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16,
      clone=True, cutModelWidth=2048, twoDecimals=True, charLibrary=True),
    M('WF8', 0x6203, {'2.0': 2},
      [('HDMIInput', 2), ('SDIInput', 2), ('DVIInput', 2), ('USBInput', 1)],
      'KOVRA', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16,
      clone=True, cutModelWidth=2048, twoDecimals=True, charLibrary=True),
    M('ZW2L', 0x6206, {'2.0': 0, '2.5': 0},
      [('HDMIInput', 2), ('SDIInput', 2), ('DVIInput', 2), ('USBInput', 1)],
      'KOVRA', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16,
      clone=True, cutModelWidth=2048, twoDecimals=True, charLibrary=True),
    M('Kovra', 0x7504, {'2.0': 0},
      [('SDIInput', 4), ('DVIInput', 4), ('DP12Input', 1), ('HDMI20Input', 1), ('HBaseInput', 1), ('USBInput', 1)],
      'KOVRA', windows=4, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      clone=True, leftMirror=True, bkgWindow=True, anyPosition=True, genlock=True, extern=True,
      deviceCombine=True, oneControlOver=True),
    # W2170 adapter family (2.0).
    M('W2170', 0x6207, {'2.0': 0},
      [('HDMIInput', 2), ('SDIInput', 1), ('DVIInput', 1), ('CVBSInput', 1), ('VGAInput', 1), ('USBInput', 1)],
      'W2170', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16, clone=True),
    M('YF7500B', 0x620A, {'2.0': 0, '2.4': 0},
      [('HDMIInput', 2), ('SDIInput', 1), ('DVIInput', 1), ('CVBSInput', 1), ('VGAInput', 1), ('USBInput', 1)],
      'W2170', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16, clone=True),
    # ZW38 adapter family (2.2 to 2.6).
    M('ZW38', 0x6204, {'2.2': 0, '2.3': 0, '2.4': 0, '2.5': 0, '2.6': 0, '2.7': 0},
      [('DVIInput', 4), ('DP12Input', 1), ('HDMI20Input', 1), ('DVIMOSICInput', 1)],
      'ZW38', windows=8, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      combine=True, hdr=True, threeD=True, extern=True, genlock=True, cvt=True, aClass=True,
      charLibrary=True, deviceCombine=True),
    M('KovraKi', 0x6205, {'2.2': 2, '2.3': 2, '2.4': 2, '2.5': 2, '2.6': 2},
      [('DP12Input', 1), ('HDMI20Input', 1), ('SDI12GInput', 2), ('DVIInput', 4), ('DVIMOSICInput', 1)],
      'ZW38', windows=8, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      combine=True, hdr=True, threeD=True, extern=True, genlock=True, cvt=True, aClass=True,
      charLibrary=True, deviceCombine=True),
    M('W2370', 0x6208, {'2.2': 0, '2.3': 0, '2.4': 0},
      [('HDMI20Input', 1), ('DVIInput', 4), ('SDIInput', 1)],
      'ZW38', windows=4, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      combine=False, hdr=True, threeD=True, genlock=True, cvt=True, aClass=True),
    M('4KQuarn', 0x6209, {'2.0': 0, '2.2': 0},
      [('DVIInput', 4), ('DP12Input', 1), ('HDMI20Input', 1), ('DVIMOSICInput', 1)],
      'ZW38', windows=4, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      combine=False, hdr=True, threeD=False, extern=True, genlock=True, cvt=True, aClass=True,
      charLibrary=True),
    M('WF32L', 0x620B, {'2.2': 2, '2.3': 2, '2.4': 2, '2.5': 2},
      [('HDMI20Input', 1), ('DVIInput', 4), ('SDIInput', 2), ('DVIMOSICInput', 1)],
      'ZW38', windows=6, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      combine=True, hdr=True, threeD=True, genlock=True, cvt=True, aClass=True),
    # WF900 adapter family (every version served by the 2.4 adapter).
    M('WF900', 0x620C, {'2.0': 2},
      [('HDMI14Input', 2), ('HDMI14DVIInput', 2), ('SDIInput', 1), ('OPTInput', 2), ('DVIMOSICInput', 1)],
      'VC5', windows=3, outputs=2, screens=1, take=False, splice=False, k4=False, presets=16,
      combine=True, outputAudio=True, audioIn=False, bypass=True, diagnostics=True, aClass=True),
    M('WF500', 0x620E, {'2.0': 2},
      [('HDMIInput', 2), ('DVIInput', 1), ('SDIInput', 1), ('OPTInput', 2), ('DVIMOSICInput', 1)],
      'VC5', windows=3, outputs=2, screens=1, take=False, splice=False, k4=False, presets=16,
      combine=True, outputAudio=True, audioIn=False, bypass=True, diagnostics=True, aClass=True),
    M('WF300', 0x6211, {'2.0': 2},
      [('HDMIInput', 2), ('DVIInput', 1), ('SDIInput', 1), ('OPTInput', 2), ('DVIMOSICInput', 1)],
      'VC5', windows=2, outputs=1, screens=1, take=False, splice=False, k4=False, presets=16,
      combine=True, outputAudio=True, audioIn=False, bypass=True, diagnostics=True, aClass=True),
    M('BQF500', 0x6216, {'2.0': 2},
      [('HDMIInput', 2), ('DVIInput', 1), ('SDIInput', 1), ('OPTInput', 2), ('DVIMOSICInput', 1)],
      'VC5', windows=3, outputs=2, screens=1, take=False, splice=False, k4=False, presets=16,
      combine=True, outputAudio=True, audioIn=False, bypass=True, diagnostics=True, aClass=True),
    M('BQF300', 0x6217, {'2.0': 2},
      [('HDMIInput', 2), ('DVIInput', 1), ('SDIInput', 1), ('OPTInput', 2), ('DVIMOSICInput', 1)],
      'VC5', windows=2, outputs=1, screens=1, take=False, splice=False, k4=False, presets=16,
      combine=True, outputAudio=True, audioIn=True, bypass=True, diagnostics=True, aClass=True),
    M('W2270', 0x620D, {'2.0': 0},
      [('HDMI14Input', 2), ('HDMI14DVIInput', 1), ('SDIInput', 1)],
      'WF900', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16,
      combine=True, clone=True, diagnostics=True, anyPosition=True),
    M('WB21', 0x6215, {'2.0': 0},
      [('HDMI14Input', 2), ('HDMI14DVIInput', 1), ('SDIInput', 1)],
      'WF900', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16,
      combine=True, clone=True, diagnostics=True, anyPosition=True),
    M('W2170m', 0x620F, {'2.0': 0},
      [('HDMIInput', 2), ('DVIInput', 1), ('SDIInput', 1)],
      'WF900', windows=4, outputs=2, screens=1, take=True, splice=True, k4=False, presets=16,
      combine=True, clone=True, diagnostics=True),
    M('W3570', 0x6212, {'2.4': 0, '2.5': 0},
      [('HDMI20Input', 1), ('HDMIInput', 1), ('SDIInput', 1), ('DP12Input', 1)],
      'WF900', windows=4, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      clone=True, threeD=True, diagnostics=True, cvt=True, aClass=True, osdPosY=True),
    M('W3570', 0x621A, {'2.4': 2, '2.5': 2},
      [('HDMI20Input', 1), ('HDMIInput', 1), ('SDIInput', 1), ('DP12Input', 1)],
      'WF900', windows=4, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      clone=True, threeD=True, diagnostics=True, cvt=True, aClass=True, osdPosY=True),
    M('W2370m', 0x6214, {'2.4': 0, '2.5': 0},
      [('HDMI20Input', 1), ('HDMIInput', 1), ('SDIInput', 1), ('DP12Input', 1)],
      'WF900', windows=4, outputs=4, screens=1, take=True, splice=True, k4=True, presets=16,
      clone=True, threeD=True, diagnostics=True, cvt=True, aClass=True, osdPosY=True),
]

# Model ids whose firmware may be updated on several devices at once.
MULTI_SELECTION_UPDATE = {0x6202, 0x6203, 0x6204, 0x6205, 0x6206, 0x6207, 0x6209, 0x620A}

# Protocol adapters: what each can reach on the device. A feature whose data the
# model's adapter has no controller for is left out of the file.
def adapter_of(family, version):
    v = float(version)
    if family == 'WG41':
        return '1.0'
    if family == 'YH3':
        return {1.1: '1.1', 2.0: '2.0', 3.0: '3.0'}.get(v)
    if family == 'BY5':
        return '3.0' if v == 3.0 else '2.0'
    if family == '4KDurn':
        return '2.1' if v == 2.1 else None
    if family == 'KOVRA':
        return '2.0' if v in (2.0, 2.3, 3.0) else None
    if family == 'W2170':
        return '2.0' if v == 2.0 else None
    if family == 'ZW38':
        return '2.2' if 2.2 <= v <= 2.6 else None
    return '2.4'  # WF900 and VC5: every version


def generation_of(family, version):
    """The adapter whose controller set the file follows. A version that no adapter
    serves is described like the model's nearest served version."""
    a = adapter_of(family, version)
    if a:
        return a
    return {'4KDurn': '3.0', 'KOVRA': '2.0', 'W2170': '2.0', 'ZW38': '2.2'}[family]


TAKE_EFFECTS = '0|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29'
INPUT_EFFECTS = '0|1|2|3|4|5|6|7|8|9|10|11|20|21|22|23|24|25'
PRESET_EFFECTS = '0|1|2|3|20|21'


def layouts(outputs, dual):
    if outputs >= 4:
        return '1x1|1x2|2x1|2x2|1x4|4x1' if not dual else '1x1|1x2|2x1'
    if outputs == 3:
        return '1x1|1x2|2x1|1x3|3x1' if not dual else '1x1'
    if outputs == 2:
        return '1x1|1x2|2x1' if not dual else '1x1'
    return '1x1'


def build(model, version, country):
    v = float(version)
    gen = generation_of(model['family'], version)
    g = model.get
    family = model['family']
    first_generation = v < 2.0          # first-generation OSD, no picture lists
    picture_lists = not first_generation
    take = g('take', False)
    splice = g('splice', False)
    k4 = g('k4', False)
    outputs = g('outputs', 1)
    windows = g('windows', 4)
    zw38 = gen == '2.2'
    vc5 = family == 'VC5'

    # Controllers each adapter has (take level 53, clone 58, transparency 56,
    # logo 44, window image quality 34, output image quality 33, AOI 41,
    # output timing 50, prompter/AUX 47, HDR 59).
    has = {
        'take_level': gen in ('2.0', '2.1', '3.0', '2.4'),
        'clone': gen in ('2.0', '2.1', '3.0', '2.4'),
        'transparency': gen in ('2.0', '2.1', '3.0', '2.4'),
        'logo': gen in ('2.0', '2.1', '3.0', '2.4'),
        'window_iq': gen != '1.0',
        'output_iq': gen != '1.0',
        'aoi': gen in ('2.0', '2.1', '3.0'),
        'timing': gen in ('2.0', '2.1', '3.0'),
        'aux': gen in ('2.0', '2.1', '3.0', '2.2', '2.4'),
        'hdr': gen == '2.2',
        'combine': gen in ('2.2', '2.4'),
        'diagnostics': gen == '2.4',
    }

    root = OrderedDict([
        ('Version', version), ('ModelID', '0x%04X' % model['id']), ('Name', model['name']),
        ('Country', country), ('DeviceType', 0), ('RestoreFactoryTime', 6 if v < 2.0 else 10),
        ('IsSupportNameSetting', True), ('IsSupportSetLanguage', True),
        ('IsSupport0220Address', False), ('IsSupportUSBAddress', False),
        ('IsSupportBackupAlone', not first_generation), ('IsSupport1300Address', False),
        ('SupportDeviceCombine', g('deviceCombine', False)),
        ('IsSupportGenLock', g('genlock', False)),
        ('IsSupportDecimalFrame', not first_generation),
        ('SupportDeviceOneControlOver', g('oneControlOver', False)),
    ])
    groups = OrderedDict()

    cut_control = take
    groups['sendProperty'] = OrderedDict([
        ('SupportScreen', True), ('CoaxialCount', -1), ('FibreCount', 2 if vc5 else -1),
        ('NetPortCount', -1), ('Rotate', False), ('Width', 0), ('Height', 0),
        ('SendScreenAndSave', False), ('VideoSourceSync', False),
        ('IsSupportDeviceSplice', g('deviceCombine', False)), ('IsSupportTakeMode', take),
        ('IsSupportInputSync', not first_generation and not vc5), ('IsSupportXR', False),
        ('IsSupportLog', not first_generation), ('IsSupportOSD', True),
        ('IsSupportTakeEffect', take), ('IsSupportBlackTime', take or splice),
        ('IsSupportModeSwitch', take and splice),
        ('IsSupportTakeControlManually', take and has['take_level']),
        ('IsSupportTakeControlSuspend', take),
        ('IsCutInputEffect', splice), ('IsSupportCutControl', cut_control),
        ('SupportTakeEffectType', TAKE_EFFECTS if take else ''),
        ('SupportInputEffectType', INPUT_EFFECTS if splice else ''),
        ('SupportFirewareItems', 'MCU#0000#0|FPGA#0001#3'),
        ('TypeOSDImageToBytes', 2), ('TypeLogoImageToBytes', 2), ('TypeBKGImageToBytes', 2),
        ('IsSupport3D', g('threeD', False)), ('IsSupportHeavyLoad', False),
        ('IsSupportShadowPreferred', g('hdr', False) and has['hdr']),
        ('IsSupportCustom', False), ('CustomLogoSize', ''),
        ('IsSupportSaveIP', not first_generation),
    ])

    groups['inputProperty'] = OrderedDict([
        ('IsSupportEDIDMore', False), ('IsSupportHotBack', True), ('AutoSwitchInput', False),
        ('ManualSwitchInput', True), ('SetInput', True), ('Databit8', True), ('Databit12', k4),
        ('SupportInputSwitch', True), ('IsSupportImageQuality', True), ('SupportSignalCombine', False),
        ('IsSupportContrastRGB', not first_generation), ('IsSupportBrightRGB', True),
        ('IsSupportGamma', not first_generation), ('SupportRename', True), ('NotSupportHue', False),
        ('IsSupportExternSource', g('extern', False)), ('IsSupportCVT12', g('cvt', False)),
        ('SupportNewCodeRename', g('charLibrary', False)), ('SupportChinese', True),
        ('IsSupportAdlumeoced', not first_generation),
        ('IsSupportRGBColorRange', k4), ('IsOnlySupportRGBColorRange', not k4),
        ('SupportInputTotalPointLimit', False), ('IsSupportInputRadio', False),
        ('IsSupportDVICombine', g('combine', False) and has['combine']),
        ('IsSupportEDIDExportImport', not first_generation),
    ])

    dual = k4 or outputs >= 4
    # The models read through the compact resolution record set their output rate per
    # preset; on them the page keeps the preset layout, so no self-defined choice is offered.
    per_preset_rate = family == 'VC5' or model['name'] in ('W2270', 'WB21', 'W2170m')
    max_w = 4096 if k4 else 3840
    max_h = 2160
    groups['outputProperty'] = OrderedDict([
        ('OutputCount', outputs), ('DualDVICount', outputs // 2 if dual else 0),
        ('IsSupportDualDVI', dual), ('IsSupportImageQuality', has['output_iq']),
        ('IsSupportOutputAudio', g('outputAudio', False)), ('SyncAdjustResolution', False),
        ('OutputSwitch', outputs > 1 and (take or splice)), ('supportAoi', has['aoi']),
        ('SupportOutputValidAreaSet', True), ('ClearPresetData', True),
        ('IsSupportPgmPvwFreeze', take), ('defaultWorkMode', 1 if take else 0), ('isPgmPvwEdit', 0),
        ('IsChangeWithScreenSize', False),
        ('MaxWidthValueResolution', max_w), ('MinWidthValueResolution', 640),
        ('MaxHeigthValueResolution', max_h), ('MinHeigthValueResolution', 480),
        ('IsSupportOutputScreenShow', True), ('IsSupportOutputResolutionSet', True),
        ('IsSupportOutputPresetCustom', not per_preset_rate), ('IsOnlySupportOutputRate', False),
        ('IsSupportPresetOutputRate', per_preset_rate),
        ('SupportRename', has['output_iq']), ('IsSupportBrightRGB', has['output_iq']),
        ('IsSupportGamma', has['output_iq']),
        ('SupportTimingSettings', has['timing']), ('SupportDrawFrame', g('drawFrame', False)),
        ('SupportOutMapping', g('outMapping', False)), ('IsSupportSingleDoubleModel', dual),
        ('SupportScreenStructSettings', outputs > 1),
        ('singleLinkSpliceModleIterms', layouts(outputs, False) if splice else ''),
        ('singleLinkTakeModleIterms', layouts(outputs, False) if take else ''),
        ('dualLinkSpliceModleIterms', layouts(outputs, True) if splice and dual else ''),
        ('dualLinkTakeModleIterms', layouts(outputs, True) if take and dual else ''),
        ('SupportHDRsetting', g('hdr', False) and has['hdr']),
        ('SupportNewHDRsetting', g('hdr', False) and has['hdr'] and v >= 2.5),
        ('IsOutputSupportCVT12', g('cvt', False)), ('IsOutputSupportDLCVT12', g('cvt', False)),
        ('SupportOutputTotalPointLimit', False), ('IsSupportEDIDExport', not first_generation),
        ('IsOutputSupportAudioWindow', g('outputAudio', False)),
    ])

    functions = ['0', '1', '2', '3', '4', '5']
    if picture_lists and has['logo'] and not zw38:
        functions.append('6')
    if picture_lists:
        functions.append('7')
    if family == 'VC5' or model['name'] in ('W2270', 'WB21', 'W2170m'):
        functions.append('11')  # these keep input image quality in their presets
    if g('aux') and has['aux']:
        functions.append('13')
    functions.append('14')
    if g('clone') and has['clone']:
        functions.append('15')
    presets = g('presets', 16)
    groups['presetProperty'] = OrderedDict([
        ('PresetCount', presets), ('IsSupportOutputSplice', outputs > 1),
        ('IsSupportAutoPlay', not first_generation), ('SupportLoadPreset', True),
        ('SupportSavePreset', True), ('SupportItermHighLight', True),
        ('IsSupportPgmEdit', g('pgmEdit', False)),
        ('IsSupportSplittingPgmEdit', g('splittingPgmEdit', False)),
        ('IsSupportSenceName', True), ('SupportCopyPreset', not first_generation),
        ('IsSupportSplicePresetEffect', not first_generation and (take or splice)),
        ('IsSupportPVWPresetEffect', False), ('IsSupportPGMPresetEffect', False),
        ('SupportSplicePresetEffectType', PRESET_EFFECTS if not first_generation and (take or splice) else ''),
        ('SupportSplicePresetEffectSLWindowLimit', windows),
        ('SupportSplicePresetEffectDLWindowLimit', max(1, windows // 2)),
        ('SupportSplicePresetEffectBKGLimit', 1),
        ('IsSupportPresetImport', not first_generation), ('IsSupportPresetExport', not first_generation),
        ('IsSupportPresetFunctions', '|'.join(sorted(functions, key=int))),
    ])

    any_position = g('anyPosition', False)
    canvas_w = 3840 * 2 if outputs >= 4 else 3840
    canvas_h = 2160
    clone = g('clone', False) and has['clone']
    a_class = g('aClass', False)
    groups['windowProperty'] = OrderedDict([
        ('WindowCount', windows), ('IsImageQuality', has['window_iq']), ('IsRotation', False),
        ('IsTransparent', has['transparency']), ('IsOnlyTransparent', False), ('IsLockSync', False),
        ('IsWindowCountOfDP', g('dpWindows', 0)), ('IsInputSwitch', True), ('IsInputCut', True),
        ('InputCutXStep', 2), ('InputCutYStep', 1), ('IsBorder', not first_generation),
        ('SpecialShaped', False), ('windowMask', False), ('AnyPositionWindow', any_position),
        ('IsAdvance', not first_generation), ('IsRadio', True), ('imgCut', True),
        ('IsShadow', False), ('IsNeedRestrictAInputWindows', a_class),
        ('IsRestrictAInputWindowCounts', False), ('IsSupportAInputWindows', 2 if a_class else 0),
        ('WindowCountOf4K', 2 if k4 else 0), ('IsBKGEnable', g('bkgWindow', False)),
        ('IsMonochromaInvertColor', False), ('IsClone', clone),
        ('IsLeftMirror', clone and g('leftMirror', True)), ('IsRightMirror', clone),
        ('windowCountOfClone', min(2, windows // 2) if clone else 0),
        ('WindowMinWidth', 64), ('WindowMinHeight', 64),
        ('WindowMaxWidth', canvas_w), ('WindowMaxHeight', canvas_h),
        ('WindowLeftX', 0), ('WindowRightX', canvas_w), ('WindowUpY', 0), ('WindowDownY', canvas_h),
        ('WindowDefaultWidth', 800), ('WindowDefaultHeight', 600),
        ('IsFlipHorizontalVertical', False),
        ('SupportRename', has['window_iq']), ('IsSupportBrightRGB', has['window_iq']),
        ('IsSupportGamma', has['window_iq']), ('IsSupportWindowSwap', not first_generation),
        ('isSupportSendSwitchSignal', False), ('IsSupportInputCutWindowMinWidth', False),
    ])

    osd_pos_y = g('osdPosY', False)
    groups['OSDProperty'] = OrderedDict([
        ('OSDTotalCount', 4 if picture_lists else 1), ('IsSupportEditAgainOfText', True),
        ('SupportOsdList', picture_lists), ('osdMaxNum', 16 if picture_lists else 0),
        ('isSupportImgeEdit', picture_lists), ('SuppotyOSD', True), ('SupportNewOSD', picture_lists),
        ('IsSupportCrop', picture_lists), ('SupportOSDARGBtext', picture_lists),
        ('ImageMaxHeight', 2160 if osd_pos_y else 8192), ('ImageMinHeight', 64),
        ('ImageMaxWidth', 8192), ('ImageMinWidth', 64),
        ('ImageMaxPixel', 8847360), ('ImageCutMaxPixel', 8847360),
        ('ImageMaxPosY', 2160 if osd_pos_y else 0),
    ])
    groups['TextProperty'] = OrderedDict([
        ('SuppotyText', True), ('SupportTextList', picture_lists),
        ('textTotalCount', 4 if picture_lists else 1), ('textListMaxNum', 16 if picture_lists else 0),
    ])
    logo = picture_lists and has['logo']
    groups['LogoProperty'] = OrderedDict([
        ('SuppotyLogo', logo), ('SupportLogoList', logo), ('logoTotalCount', 1 if logo else 0),
        ('logoListMaxNum', 8 if logo else 0),
        ('ImageMaxHeight', 512), ('ImageMinHeight', 64), ('ImageMaxWidth', 512), ('ImageMinWidth', 64),
        ('ImageMaxPixel', 262144),
    ])
    groups['BkgProperty'] = OrderedDict([
        ('SuppotyBkg', picture_lists), ('SupportbkgList', picture_lists),
        ('SupportBkgCapture', picture_lists), ('TotalCount', 1 if picture_lists else 0),
        ('ListMaxNum', 8 if picture_lists else 0),
        ('SupportBkgPGMCapture', picture_lists and take),
        ('SupportSplicingBkgPGMCapture', picture_lists and splice),
        ('ImageMaxHeight', 8192), ('ImageMinHeight', 64), ('ImageMaxWidth', 8192), ('ImageMinWidth', 64),
        ('ImageMaxPixel', 8847360),
    ])

    groups['SystemProperty'] = OrderedDict([
        ('GenLock', g('genlock', False)), ('SmartGrey', False), ('DeInterlace', True),
        ('Denoise3D', False), ('ADCAuto', any(e == 'VGAInput' for e, _ in model['inputs'])),
        ('VGAAuto', any(e == 'VGAInput' for e, _ in model['inputs'])),
        ('Display3D', g('threeD', False)), ('LeftFirst3D', g('threeD', False)),
        ('IsRestorFactoryNeedRestart', first_generation), ('RestoreFactorySaveIP', not first_generation),
        ('supportSplittingCutMode', splice and not first_generation),
        ('FactoryResetInitialWaitTime', 3000), ('FactoryResetTimeOut', 30000), ('FactoryIntervaoTime', 1000),
        ('StateModelSwitchInitialWaitTime', 500), ('StateModelSwitchTimeOut', 10000),
        ('StateModelSwitchIntervaoTime', 500),
        ('BKGSwitchInitialWaitTime', 300), ('BKGSwitchTimeOut', 5000), ('BKGSwitchIntervaoTime', 300),
        ('PresetSwitchInitialWaitTime', 200), ('PresetSwitchTimeOut', 5000), ('PresetSwitchIntervaoTime', 200),
        ('CaptureInitialWaitTime', 500), ('CaptureTimeOut', 10000), ('CaptureIntervaoTime', 500),
        ('SupportFactoryReset', True), ('SupportNetWorkSet', True),
        ('SupportNewNetWorkSet', not first_generation),
        ('SupportDeviceCkeck', g('diagnostics', False) and has['diagnostics']),
        ('SupportByPass', g('bypass', False)), ('SupportDeviceBackUp', not first_generation),
    ])

    aux = g('aux', 0) if has['aux'] else 0
    groups['TemplateProperty'] = OrderedDict([
        ('IsSupport', aux > 0), ('Number', aux), ('BY5specialFunction', g('by5Prompter', False)),
        ('SupportAUXenable', aux > 0), ('SupportNewAUX', aux > 0 and g('newAux', False)),
        ('SupportBlackScreen', aux > 0), ('SupportZoomScaling', aux > 0),
    ])

    has_hdmi = any(e.startswith('HDMI') for e, _ in model['inputs'])
    audio_in = g('audioIn', not vc5 and has_hdmi)
    groups['audioInputProperty'] = OrderedDict([
        ('AudioInput', audio_in), ('HDMIAudio', audio_in and has_hdmi), ('OutlineAudio', audio_in),
        ('EnableDisable', audio_in), ('Volume', audio_in),
    ])
    groups['protocolProperty'] = OrderedDict([('DMX', False), ('ArtNet', False), ('IPSetting', True)])
    groups['MonitorProperty'] = OrderedDict([('Temperature', not first_generation), ('Voltage', not first_generation)])
    groups['LCDProperty'] = OrderedDict([('BrightnessAdjust', True), ('Lock', True), ('ReturnTime', True)])
    groups['VideoProcessProperty'] = OrderedDict([
        ('AChannel', False), ('ApplyMainSetToAllInput', False), ('BChannel', False), ('ABLayout', False),
        ('ABSwap', False), ('ChannelBOpacity', False), ('Mosaic', False), ('ChannelSwitchEffect', False),
        ('AverageMosaic', False),
    ])
    groups['ProgramProperty'] = OrderedDict([('Content', 'MCU#0|FPGA#3')])

    patterns = ['IsSupportBlack', 'IsSupportRed', 'IsSupportGreen', 'IsSupportBlue', 'IsSupportWhite',
                'IsSupportMorecolor_H', 'IsSupportMorecolor_V', 'IsSupportBlack_white',
                'IsSupportRedgradient_H', 'IsSupportGreengradient_H', 'IsSupportBluegradient_H',
                'IsSupportWhitegradient_H', 'IsSupportRedgradient_V', 'IsSupportGreengradient_V',
                'IsSupportBluegradient_V', 'IsSupportWhitegradient_V', 'IsSupportLine_H', 'IsSupportLine_V',
                'IsSupportSlash_L', 'IsSupportSlash_R', 'IsSupportGrid', 'IsSupportGridoblique']
    st = OrderedDict([('IsSupportTestProperty', True), ('Spacing', 4), ('Brightness', 2), ('Speed', 2),
                      ('IsSupportSpacing', not first_generation), ('IsSupportBrighting', not first_generation),
                      ('IsSupportSpeed', not first_generation)])
    for p in patterns:
        st[p] = True
    st['IsSupportlock'] = not first_generation
    groups['SelfTestScreen'] = st

    effects = ['FadeInFadeOut', 'UpperLeftFlyIn', 'LeftFlyIn', 'DownLeftFlyIn', 'BottomFlyIn', 'TopFlyIn',
               'DownRightFlyIn', 'UpperRightFlyIn', 'RightFlyIn', 'LeftRightExtension', 'UpDownExtension',
               'ZoomIn', 'UpperLeftCutIn', 'LeftCutIn', 'DownLeftCutIn', 'BottomCutIn', 'TopCutIn',
               'DownRightCutIn', 'UpperRightCutIn', 'RightCutIn', 'CutIn', 'ZoomInRectangle',
               'ZoomOutRectangle', 'ZoomInCircle', 'ZoomOutCircle', 'ZoomInDiamond', 'ZoomOutDiamond',
               'windowShade']
    groups['EffectType'] = OrderedDict((e, 1 if (take or splice) else 0) for e in effects)
    groups['SwitchEffect'] = OrderedDict([
        ('IsSupportChannel_Off', True), ('IsSupportChannel_Cut', True), ('IsSupportChannel_Fade', splice or take),
        ('IsSupportChannel_Popup', splice), ('IsSupportChannel_CenterMin', splice),
        ('IsSupportChannel_CenterMax', splice), ('IsSupportChannel_LeftMin', splice),
        ('IsSupportChannel_LeftMax', splice),
    ])
    groups['MvrProperty'] = OrderedDict([('SupportMvr', g('mvr', False)), ('SupportPlay', False), ('PlayPath', '')])
    groups['SvlProperty'] = OrderedDict([('SupportSvl', False)])
    groups['UpgradeProperty'] = OrderedDict([
        ('HardWareUpdatePackageDescUrl', ''),
        ('IsSupportMultipleSelectionUpdate', model['id'] in MULTI_SELECTION_UPDATE),
        ('SupportUpgrade', True), ('SupportArmUpgrade', False),
    ])

    # Input elements.
    inputs = OrderedDict((element, input_element(element, number, model)) for element, number in model['inputs'])

    groups['ResolutionParam'] = OrderedDict([
        ('Resolution', K4_LIST if k4 else SL_LIST),
        ('RefresRate', '23.98|24|25|29.97|30|47.95|48|50|59.94|60' + ('|100|119.88|120' if k4 else '')),
        ('hBlankPix', 160), ('vBlankPix', 31), ('minWidthResolution', 640), ('minHeightResolution', 480),
        ('maxWidthResolution', 4096 if k4 else 3840), ('maxHeightResolution', 2160),
    ])
    out_sl = '|'.join(['1920*1080@60/59.94/50/30/25/24', '1920*1200@60', '1680*1050@60', '1600*1200@60',
                       '1440*900@60', '1366*768@60', '1280*1024@60', '1280*720@60/50', '1024*768@60'])
    out_dl = '|'.join(['3840*2160@30', '3840*1080@60', '2560*1600@60', '2560*1440@60', '1920*2160@60',
                       '1920*1080@120'])
    if k4:
        out_sl = '3840*2160@60/50/30|4096*2160@60/50/30|2560*1600@60|' + out_sl
        out_dl = '7680*2160@30|3840*2160@60|' + out_dl
    groups['OutResolutionParam'] = OrderedDict([
        ('Resolution', out_sl), ('DLResolution', out_dl if dual else ''),
        ('RefresRate', '23.98|24|25|29.97|30|48|50|59.94|60|72|75' + ('|100|120' if k4 or dual else '')),
        ('MaxBandwidth', 600000000 if k4 else 165000000), ('DualMaxBandwidth', 1200000000 if k4 else 330000000),
        ('hBlankPix', 160), ('vBlankPix', 31),
        ('minWidthResolution', 640), ('minHeightResolution', 480),
        ('maxWidthResolution', max_w), ('maxHeightResolution', max_h),
        ('DefaultPresetResolution', '3840*2160@60' if k4 else '1920*1080@60'),
        ('DLDefaultPresetResolution', ('7680*2160@30' if k4 else '3840*1080@60') if dual else ''),
        ('DLminWidthResolution', 640), ('DLminHeightResolution', 480),
        ('DLmaxWidthResolution', 7680), ('DLmaxHeightResolution', 4320 if k4 else 2160),
        ('widthStep', 2), ('heightStep', 1), ('dlWidthStep', 4), ('dlheightStep', 1),
        ('TotalPointsSL', 8847360 if k4 else 2304000), ('TotalPointsDL', 17694720 if k4 else 4608000),
    ])
    return root, groups, inputs


def text(value):
    if isinstance(value, bool):
        return 'true' if value else 'false'
    s = str(value)
    return s.replace('&', '&amp;').replace('"', '&quot;').replace('<', '&lt;')


def element_line(name, props, indent='  '):
    # One key a line, so that a change to one value is one line of a diff.
    pad = indent + ' ' * (len(name) + 2)
    attrs = ('\n' + pad).join('%s="%s"' % (k, text(v)) for k, v in props.items())
    return '%s<%s %s/>' % (indent, name, attrs)


def write_file(folder, model, version, country):
    root, groups, inputs = build(model, version, country)
    name = '%s_V%s_0x%04X.xml' % (model['name'], version, model['id'])
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<DeviceCapability %s>' % ('\n' + ' ' * 18).join('%s="%s"' % (k, text(v)) for k, v in root.items())]
    for element, props in groups.items():
        if element in ('ResolutionParam', 'OutResolutionParam'):
            continue
        lines.append(element_line(element, props))
    for element, props in inputs.items():
        lines.append(element_line(element, props))
    lines.append(element_line('ResolutionParam', groups['ResolutionParam']))
    lines.append(element_line('OutResolutionParam', groups['OutResolutionParam']))
    lines.append('</DeviceCapability>')
    with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    return name


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'resources', 'Devices')
    written = []
    for model in MODELS:
        for version, country in model['versions'].items():
            written.append(write_file(folder, model, version, country))
    print('%d capability files written to %s' % (len(written), os.path.normpath(folder)))


if __name__ == '__main__':
    main()
