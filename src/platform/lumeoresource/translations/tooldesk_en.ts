<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Tooldesk::ToolDeskOSDWidget</name>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>send bkg image data,please wait...</source>
        <translation>send bkg image data,please wait...</translation>
    </message>
    <message>
        <source>send logo image data,please wait...</source>
        <translation>send logo image data,please wait...</translation>
    </message>
    <message>
        <source>send osd image data,please wait...</source>
        <translation>send osd image data,please wait...</translation>
    </message>
    <message>
        <source>readback bkg image data, please wait...</source>
        <translation>readback bkg image data, please wait...</translation>
    </message>
    <message>
        <source>readback logo image data, please wait...</source>
        <translation>readback logo image data, please wait...</translation>
    </message>
    <message>
        <source>readback text image data, please wait...</source>
        <translation>readback text image data, please wait...</translation>
    </message>
    <message>
        <source>readback osd image data, please wait...</source>
        <translation>readback osd image data, please wait...</translation>
    </message>
    <message>
        <source>Captring,Please waite...</source>
        <translation>Capturing, please wait...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Capture failed, please recapture!</source>
        <translation>Capture failed, please recapture!</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Send bkg image data successful!</source>
        <translation>Send bkg image data successful!</translation>
    </message>
    <message>
        <source>Send bkg image data fail!</source>
        <translation>Send bkg image data fail!</translation>
    </message>
    <message>
        <source>Send logo image data successful!</source>
        <translation>Send logo image data successful!</translation>
    </message>
    <message>
        <source>Send logo image data fail!</source>
        <translation>Send logo image data fail!</translation>
    </message>
    <message>
        <source>Send osd image data successful!</source>
        <translation>Send osd image data successful!</translation>
    </message>
    <message>
        <source>Send osd image data fail!</source>
        <translation>Send osd image data fail!</translation>
    </message>
</context>
<context>
    <name>Tooldesk::TooldeskSetWidget</name>
    <message>
        <source>The devices of the group hold different resolutions; the page shows the first one&apos;s. Others: %1</source>
        <translation>The devices of the group hold different resolutions; the page shows the first one's. Others: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>The folder %1 cannot be written.</translation>
    </message>
    <message>
        <source>The device did not send the input&apos;s EDID.</source>
        <translation>The device did not send the input&apos;s EDID.</translation>
    </message>
    <message>
        <source>The device names the file &quot;%1&quot;, which cannot be used as a file name.</source>
        <translation>The device names the file &quot;%1&quot;, which cannot be used as a file name.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>The device could not be asked.</source>
        <translation>The device could not be asked.</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>ModeSwitch</source>
        <translation>Mode Switch</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>Sync mode</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Drawframe</source>
        <translation>Frame Drawing</translation>
    </message>
    <message>
        <source>OutPutMap</source>
        <translation>Mapping</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>PresetOut</source>
        <translation>Preset Out</translation>
    </message>
    <message>
        <source>PresetIn</source>
        <translation>Preset In</translation>
    </message>
    <message>
        <source>PresetNew</source>
        <translation>New Preset</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>FTB Duration</source>
        <translation>FTB Duration</translation>
    </message>
    <message>
        <source>Transition Duration</source>
        <translation>Transition Duration</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>Stitching</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>Stitching Effects</source>
        <translation>Stitching Effects</translation>
    </message>
    <message>
        <source>Take Effects</source>
        <translation>Take Effects</translation>
    </message>
    <message>
        <source>will clear currnt preset data, yes or no?</source>
        <translation>will clear currnt preset data, yes or no?</translation>
    </message>
    <message>
        <source>Splicing resetting may lead to abnormal picture, continue?</source>
        <translation>Splicing resetting may lead to abnormal picture, continue?</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>CutIn,</source>
        <translation>Cut In,</translation>
    </message>
    <message>
        <source>FadeInFadeOut,</source>
        <translation>Fade In and Out,</translation>
    </message>
    <message>
        <source>UpperLeftFlyIn,</source>
        <translation>Fly In Upper Left,</translation>
    </message>
    <message>
        <source>LeftFlyIn,</source>
        <translation>Fly In Left,</translation>
    </message>
    <message>
        <source>DownLeftFlyIn,</source>
        <translation>Fly In Lower Left,</translation>
    </message>
    <message>
        <source>BottomFlyIn,</source>
        <translation>Fly In Bottom,</translation>
    </message>
    <message>
        <source>DownRightFlyIn,</source>
        <translation>Fly In Lower Right,</translation>
    </message>
    <message>
        <source>RightFlyIn,</source>
        <translation>Fly In Right,</translation>
    </message>
    <message>
        <source>UpperRightFlyIn,</source>
        <translation>Fly In Upper Right,</translation>
    </message>
    <message>
        <source>TopFlyIn,</source>
        <translation>Fly In Top,</translation>
    </message>
    <message>
        <source>LeftRightExtension,</source>
        <translation>Stretch Left-Right,</translation>
    </message>
    <message>
        <source>UpDownExtension,</source>
        <translation>Stretch Up-Down,</translation>
    </message>
    <message>
        <source>ZoomIn,</source>
        <translation>Zoom In,</translation>
    </message>
    <message>
        <source>UpperLeftCutIn,</source>
        <translation>Wipe Upper Left,</translation>
    </message>
    <message>
        <source>LeftCutIn,</source>
        <translation>Wipe Left,</translation>
    </message>
    <message>
        <source>DownLeftCutIn,</source>
        <translation>Wipe Lower Left,</translation>
    </message>
    <message>
        <source>BottomCutIn,</source>
        <translation>Wipe Bottom,</translation>
    </message>
    <message>
        <source>DownRightCutIn,</source>
        <translation>Wipe Lower Right,</translation>
    </message>
    <message>
        <source>RightCutIn,</source>
        <translation>Wipe Right,</translation>
    </message>
    <message>
        <source>UpperRightCutIn,</source>
        <translation>Wipe Upper Right,</translation>
    </message>
    <message>
        <source>TopCutIn,</source>
        <translation>Wipe Top,</translation>
    </message>
    <message>
        <source>SplitVerticallyIn,</source>
        <translation>Split Vertical,</translation>
    </message>
    <message>
        <source>SplitHorizontallyIn,</source>
        <translation>Split Horizontal,</translation>
    </message>
    <message>
        <source>ZoomOut,</source>
        <translation>Zoom Out,</translation>
    </message>
    <message>
        <source>ZoomInRectangle,</source>
        <translation>Rectangle In,</translation>
    </message>
    <message>
        <source>ZoomOutRectangle,</source>
        <translation>Rectangle Out,</translation>
    </message>
    <message>
        <source>ZoomInCircle,</source>
        <translation>Circle In,</translation>
    </message>
    <message>
        <source>ZoomOutCircle,</source>
        <translation>Circle Out,</translation>
    </message>
    <message>
        <source>ZoomInDiamond,</source>
        <translation>Diamond In,</translation>
    </message>
    <message>
        <source>ZoomOutDiamond,</source>
        <translation>Diamond Out,</translation>
    </message>
    <message>
        <source>windowShade</source>
        <translation>Window Shade</translation>
    </message>
    <message>
        <source>Read input resolution fail!</source>
        <translation>Read input resolution fail!</translation>
    </message>
    <message>
        <source>Set the input data,Please waite...</source>
        <translation>Set the input data,Please waite...</translation>
    </message>
    <message>
        <source>Set input resolution fail!</source>
        <translation>Set input resolution fail!</translation>
    </message>
    <message>
        <source>Set input combination fail!</source>
        <translation>Set input combination fail!</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>The device is offline, can not run this operation!</source>
        <translation>The device is offline, can not run this operation!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>reset the inputEdid data,Please waite...</source>
        <translation>reset the inputEdid data,Please waite...</translation>
    </message>
    <message>
        <source>input edid file import failed</source>
        <translation>input edid file import failed</translation>
    </message>
    <message>
        <source>Parse failed</source>
        <translation>Parse failed</translation>
    </message>
    <message>
        <source>import the inputEdid data,Please waite...</source>
        <translation>import the inputEdid data,Please waite...</translation>
    </message>
    <message>
        <source>Import edid file success</source>
        <translation>Import edid file success</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>Export File</translation>
    </message>
    <message>
        <source>export the inputEdid data,Please waite...</source>
        <translation>export the inputEdid data,Please waite...</translation>
    </message>
    <message>
        <source>input edid file export failed</source>
        <translation>input edid file export failed</translation>
    </message>
    <message>
        <source>Export edid file success</source>
        <translation>Export edid file success</translation>
    </message>
    <message>
        <source>export the outputEdid data,Please waite...</source>
        <translation>export the outputEdid data,Please waite...</translation>
    </message>
    <message>
        <source>output edid file export failed</source>
        <translation>output edid file export failed</translation>
    </message>
    <message>
        <source>Setting the output,Please waite...</source>
        <translation>Setting the output,Please waite...</translation>
    </message>
    <message>
        <source>Set output model fail!</source>
        <translation>Set output model fail!</translation>
    </message>
    <message>
        <source>Set output fail!</source>
        <translation>Set output fail!</translation>
    </message>
    <message>
        <source>Output changed will clear currnt preset data, yes or no?</source>
        <translation>Output changed will clear currnt preset data, yes or no?</translation>
    </message>
    <message>
        <source>Set the output data,Please waite...</source>
        <translation>Set the output data,Please waite...</translation>
    </message>
    <message>
        <source>Set output timing fail!</source>
        <translation>Set output timing fail!</translation>
    </message>
    <message>
        <source>SwitchMode</source>
        <translation>Switch mode</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Software and hardware data are not synchronized, please sync data!</source>
        <translation>Software and hardware data are not synchronized, please sync data!</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>System Switching,Please waite...</source>
        <translation>System Switching,Please waite...</translation>
    </message>
    <message>
        <source>Input source resolution greater than 2048, mode switching is prohibited!</source>
        <translation>Input source resolution greater than 2048, mode switching is prohibited!</translation>
    </message>
    <message>
        <source>Swtich work mode fail!</source>
        <translation>Switch work mode fail!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Save the play time table fail!</source>
        <translation>Save the play time table fail!</translation>
    </message>
    <message>
        <source>Read Time fail!</source>
        <translation>Read Time fail!</translation>
    </message>
    <message>
        <source>Read Time Successfully!</source>
        <translation>Read Time Successfully!</translation>
    </message>
    <message>
        <source>Loading capacity exceeded.</source>
        <translation>Loading capacity exceeded.</translation>
    </message>
    <message>
        <source>Export preset fail!</source>
        <translation>Export preset fail!</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>Import File</translation>
    </message>
    <message>
        <source>Import preset fail!</source>
        <translation>Import preset fail!</translation>
    </message>
    <message>
        <source>Import preset,please wait...</source>
        <translation>Import preset,please wait...</translation>
    </message>
    <message>
        <source>Input Setting</source>
        <translation>Input Setting</translation>
    </message>
    <message>
        <source>Set input resolution successful!</source>
        <translation>Set input resolution successful!</translation>
    </message>
    <message>
        <source>input edid file reset failed</source>
        <translation>input edid file reset failed</translation>
    </message>
    <message>
        <source>Reset edid file success</source>
        <translation>Reset edid file success</translation>
    </message>
    <message>
        <source>The output settings are unchanged, nothing was written.</source>
        <translation>The output settings are unchanged, nothing was written.</translation>
    </message>
    <message>
        <source>Set output successful!</source>
        <translation>Set output successful!</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>HotBackup</source>
        <translation>Hot Backup</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Output Setting</source>
        <translation>Output Setting</translation>
    </message>
    <message>
        <source>AOI</source>
        <translation>AOI</translation>
    </message>
    <message>
        <source>OutQuality</source>
        <translation>Output Quality</translation>
    </message>
    <message>
        <source>OutInterface</source>
        <translation>Output Interface</translation>
    </message>
    <message>
        <source>OutAudio</source>
        <translation>Output Audio</translation>
    </message>
    <message>
        <source>The outputs&apos; interface settings were not read from the device: nothing was sent.</source>
        <translation>The outputs&apos; interface settings were not read from the device: nothing was sent.</translation>
    </message>
    <message>
        <source>Set input image quality fail!</source>
        <translation>Set input image quality fail!</translation>
    </message>
    <message>
        <source>Set input fail!</source>
        <translation>Set input fail!</translation>
    </message>
    <message>
        <source>Set hot backup fail!</source>
        <translation>Set hot backup fail!</translation>
    </message>
    <message>
        <source>Set output image quality fail!</source>
        <translation>Set output image quality fail!</translation>
    </message>
    <message>
        <source>Set AOI fail!</source>
        <translation>Set AOI fail!</translation>
    </message>
    <message>
        <source>Set transition effect fail!</source>
        <translation>Set transition effect fail!</translation>
    </message>
    <message>
        <source>Set sync mode fail!</source>
        <translation>Set sync mode fail!</translation>
    </message>
    <message>
        <source>Set draw frame fail!</source>
        <translation>Set draw frame fail!</translation>
    </message>
    <message>
        <source>Set 3D fail!</source>
        <translation>Set 3D fail!</translation>
    </message>
    <message>
        <source>Set switching speed fail!</source>
        <translation>Set switching speed fail!</translation>
    </message>
    <message>
        <source>Set fade to black time fail!</source>
        <translation>Set fade to black time fail!</translation>
    </message>
    <message>
        <source>Set output audio fail!</source>
        <translation>Set output audio fail!</translation>
    </message>
    <message>
        <source>Set output audio volume fail!</source>
        <translation>Set output audio volume fail!</translation>
    </message>
    <message>
        <source>Set AUX fail!</source>
        <translation>Set AUX fail!</translation>
    </message>
    <message>
        <source>Set HDR fail!</source>
        <translation>Set HDR fail!</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>Draw Frame</translation>
    </message>
    <message>
        <source>The outputs of %1 were not read: nothing was sent to them.</source>
        <translation>The outputs of %1 were not read: nothing was sent to them.</translation>
    </message>
    <message>
        <source>The inputs of %1 were not read: nothing was sent to them.</source>
        <translation>The inputs of %1 were not read: nothing was sent to them.</translation>
    </message>
    <message>
        <source>Set output mapping fail!</source>
        <translation>Set output mapping fail!</translation>
    </message>
    <message>
        <source>Set AOI successful!</source>
        <translation>Set AOI successful!</translation>
    </message>
    <message>
        <source>The area has no width or height: nothing was sent.</source>
        <translation>The area has no width or height: nothing was sent.</translation>
    </message>
    <message>
        <source>The area does not lie within the output: nothing was sent.</source>
        <translation>The area does not lie within the output: nothing was sent.</translation>
    </message>
    <message>
        <source>The output was not read from the device: nothing was sent.</source>
        <translation>The output was not read from the device: nothing was sent.</translation>
    </message>
    <message>
        <source>The device is not connected: nothing was sent.</source>
        <translation>The device is not connected: nothing was sent.</translation>
    </message>
    <message>
        <source>Set layout fail!</source>
        <translation>Set layout fail!</translation>
    </message>
    <message>
        <source>Set take command fail!</source>
        <translation>Set take command fail!</translation>
    </message>
    <message>
        <source>The page showed other devices than those selected: nothing was written.</source>
        <translation>The page showed other devices than those selected: nothing was written.</translation>
    </message>
    <message>
        <source>The device was not read: nothing was written.</source>
        <translation>The device was not read: nothing was written.</translation>
    </message>
    <message>
        <source>Not read from the device: its settings are not known and nothing is written. Select it in the device tree to read it again.</source>
        <translation>Not read from the device: its settings are not known and nothing is written. Select it in the device tree to read it again.</translation>
    </message>
    <message>
        <source>The device was read again.</source>
        <translation>The device was read again.</translation>
    </message>
    <message>
        <source>The device could not be read again.</source>
        <translation>The device could not be read again.</translation>
    </message>
    <message>
        <source>Export preset successful!</source>
        <translation>Export preset successful!</translation>
    </message>
    <message>
        <source>The devices of the group hold different hot backups; the page shows the first one's. Others: %1</source>
        <translation>The devices of the group hold different hot backups; the page shows the first one's. Others: %1</translation>
    </message>
</context>
<context>
    <name>Tooldesk::TooldeskSystemWidget</name>
    <message>
        <source>Self-Test</source>
        <translation>Self-Test</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>Work Mode</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Restore factory</source>
        <translation>Restore factory</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Setting the network,Please waite...</source>
        <translation>Setting the network,Please waite...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Restore factory settings, yes or no?</source>
        <translation>Restore factory settings, yes or no?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Recoverying,Please waite...</source>
        <translation>Recoverying,Please waite...</translation>
    </message>
    <message>
        <source>Diagnosing,Please waite...</source>
        <translation>Diagnosing,Please waite...</translation>
    </message>
    <message>
        <source>Lumeo, the control program of the LED video processors.</source>
        <translation>Lumeo, the control program of the LED video processors.</translation>
    </message>
    <message>
        <source>View the License Agreement</source>
        <translation>View the License Agreement</translation>
    </message>
    <message>
        <source>Upload custom content fail!</source>
        <translation>Upload custom content fail!</translation>
    </message>
    <message>
        <source>Upload custom content successful!</source>
        <translation>Upload custom content successful!</translation>
    </message>
    <message>
        <source>A firmware update is still running, please wait until it ends!</source>
        <translation>A firmware update is still running, please wait until it ends!</translation>
    </message>
    <message>
        <source>Restore factory settings successful!</source>
        <translation>Restore factory settings successful!</translation>
    </message>
    <message>
        <source>Restore factory settings fail!</source>
        <translation>Restore factory settings fail!</translation>
    </message>
    <message>
        <source>Diagnose the device fail!</source>
        <translation>Diagnose the device fail!</translation>
    </message>
    <message>
        <source>The device is normal, nothing to diagnose!</source>
        <translation>The device is normal, nothing to diagnose!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Backup fail: the device did not give its backup file!</source>
        <translation>Backup fail: the device did not give its backup file!</translation>
    </message>
    <message>
        <source>Logs fail: the device did not give its log file!</source>
        <translation>Logs fail: the device did not give its log file!</translation>
    </message>
    <message>
        <source>Restore successful!</source>
        <translation>Restore successful!</translation>
    </message>
    <message>
        <source>Restore fail: the device refused the file!</source>
        <translation>Restore fail: the device refused the file!</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup saved to %1</translation>
    </message>
    <message>
        <source>Backup fail: %1 cannot be written!</source>
        <translation>Backup fail: %1 cannot be written!</translation>
    </message>
    <message>
        <source>Logs saved to %1</source>
        <translation>Logs saved to %1</translation>
    </message>
    <message>
        <source>Logs fail: %1 cannot be written!</source>
        <translation>Logs fail: %1 cannot be written!</translation>
    </message>
    <message>
        <source>The device has no network address: nothing can be exchanged with it!</source>
        <translation>The device has no network address: nothing can be exchanged with it!</translation>
    </message>
    <message>
        <source>Restore fail: %1 cannot be read!</source>
        <translation>Restore fail: %1 cannot be read!</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Invalid upgrade package!</source>
        <translation>Invalid upgrade package!</translation>
    </message>
    <message>
        <source>The upgrade package does not match the device!</source>
        <translation>The upgrade package does not match the device!</translation>
    </message>
    <message>
        <source>Update device successful！</source>
        <translation>Update device successful！</translation>
    </message>
    <message>
        <source>Update device fail！</source>
        <translation>Update device fail！</translation>
    </message>
    <message>
        <source>Updating file %1/%2</source>
        <translation>Updating file %1/%2</translation>
    </message>
    <message>
        <source>Update failed: The device and program versions do not match.</source>
        <translation>Update failed: The device and program versions do not match.</translation>
    </message>
    <message>
        <source>Update failed: The program package is incomplete.</source>
        <translation>Update failed: The program package is incomplete.</translation>
    </message>
    <message>
        <source>Update failed: The device type and program package do not match.</source>
        <translation>Update failed: The device type and program package do not match.</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>Update progress:</translation>
    </message>
    <message>
        <source>Downgrading is not supported！</source>
        <translation>Downgrading is not supported！</translation>
    </message>
    <message>
        <source>Update failed: The device did not report the end of the upgrade in time.</source>
        <translation>Update failed: The device did not report the end of the upgrade in time.</translation>
    </message>
    <message>
        <source>Set network fail!</source>
        <translation>Set network fail!</translation>
    </message>
    <message>
        <source>Set self-test fail!</source>
        <translation>Set self-test fail!</translation>
    </message>
</context>
</TS>
