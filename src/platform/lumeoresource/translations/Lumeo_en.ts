<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
    <context>
        <name>Bx::Widgets::FramelessDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
    </context>
    <context>
        <name>CLabelContextMenu</name>
        <message>
            <source>Copy Link Location</source>
            <translation>Copy Link Location</translation>
        </message>
    </context>
    <context>
        <name>Dialog_Processing</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Do you want cancel?</source>
            <translation>Do you want cancel?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>GatherWidget</name>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>combine</source>
            <translation>combine</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Cancel Combine</source>
            <translation>Cancel Combine</translation>
        </message>
        <message>
            <source>Combine</source>
            <translation>Combine</translation>
        </message>
    </context>
    <context>
        <name>InterceptWidget</name>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>combine</source>
            <translation>combine</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Cancel Combine</source>
            <translation>Cancel Combine</translation>
        </message>
        <message>
            <source>Combine</source>
            <translation>Combine</translation>
        </message>
    </context>
    <context>
        <name>NewButtonGroupEx</name>
        <message>
            <source>添加</source>
            <translation>Add</translation>
        </message>
    </context>
    <context>
        <name>RenameFrame</name>
        <message>
            <source>CurrentName:</source>
            <translation>Current name:</translation>
        </message>
        <message>
            <source>New name：</source>
            <translation>New name:</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>only can support number char</source>
            <translation>Only letters, digits, Chinese characters, "_" and "-" are allowed</translation>
        </message>
        <message>
            <source>only can support number char underline strikethrough</source>
            <translation>Only letters, digits, "_" and "-" are allowed</translation>
        </message>
    </context>
    <context>
        <name>RenameScene</name>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>当前场景名称:</source>
            <translation>Current scene name:</translation>
        </message>
        <message>
            <source>修改后的名称:</source>
            <translation>New name:</translation>
        </message>
        <message>
            <source>场景重命名</source>
            <translation>Rename scene</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>only can support number char</source>
            <translation>Only letters, digits, Chinese characters, "_" and "-" are allowed</translation>
        </message>
        <message>
            <source>提示</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>输入名字不能为空！</source>
            <translation>The name must not be empty!</translation>
        </message>
        <message>
            <source>输入名字长度不得超过20！</source>
            <translation>The name must not be longer than 20 characters!</translation>
        </message>
    </context>
    <context>
        <name>SwitchingSpeedFrame</name>
        <message>
            <source>设置源切换速度</source>
            <translation>Set source switching speed</translation>
        </message>
        <message>
            <source>特效时间</source>
            <translation>Effect time</translation>
        </message>
        <message>
            <source>s</source>
            <translation>s</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ToolButtonEx</name>
        <message>
            <source>...</source>
            <translation>...</translation>
        </message>
    </context>
    <context>
        <name>ExportTextImage</name>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Format</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Bold</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Italic</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Underline</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Nothing can not be sent!</source>
            <translation>Nothing can not be sent!</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>NotePad</name>
        <message>
            <source>Cu&amp;t</source>
            <translation>Cu&amp;t</translation>
        </message>
        <message>
            <source>&amp;Copy</source>
            <translation>&amp;Copy</translation>
        </message>
        <message>
            <source>&amp;Paste</source>
            <translation>&amp;Paste</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Select All</translation>
        </message>
    </context>
    <context>
        <name>PictureCutDLL</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>起始位置X:</source>
            <translation>Start-X:</translation>
        </message>
        <message>
            <source>宽度:</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Auto-Zoom</source>
            <translation>Auto-Zoom</translation>
        </message>
        <message>
            <source>Auto Zoom</source>
            <translation>Auto Zoom</translation>
        </message>
        <message>
            <source>Start-Y:</source>
            <translation>Start-Y:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>Keep the original proportions</source>
            <translation>Keep the original proportions</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>The picture is empty and cannot be cut.</source>
            <translation>The picture is empty and cannot be cut.</translation>
        </message>
    </context>
    <context>
        <name>Programming::IDeviceItem</name>
        <message>
            <source>(%1,%2)</source>
            <translation>(%1,%2)</translation>
        </message>
    </context>
    <context>
        <name>Programming::IGraphicsScene</name>
        <message>
            <source>(%1,%2)</source>
            <translation>(%1,%2)</translation>
        </message>
    </context>
    <context>
        <name>pictureedit</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
    </context>
    <context>
        <name>OutputResolutionModel</name>
        <message>
            <source>Output</source>
            <translation>Output</translation>
        </message>
    </context>
    <context>
        <name>CustomCanvasFrame</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
    </context>
    <context>
        <name>OutputResolutionFrame</name>
        <message>
            <source>output Model</source>
            <translation>output Model</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Self_Define</source>
            <translation>Self_Define</translation>
        </message>
        <message>
            <source>TimingSettings</source>
            <translation>TimingSettings</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Screen Setting</source>
            <translation>Screen Setting</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Screen</translation>
        </message>
        <message>
            <source>DualLink</source>
            <translation>DualLink</translation>
        </message>
        <message>
            <source>SignalLink</source>
            <translation>SignalLink</translation>
        </message>
        <message>
            <source>EDID Export</source>
            <translation>EDID Export</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>HTotal</source>
            <translation>HTotal</translation>
        </message>
        <message>
            <source>VTotal</source>
            <translation>VTotal</translation>
        </message>
        <message>
            <source>HFrontPorch</source>
            <translation>HFrontPorch</translation>
        </message>
        <message>
            <source>VFrontPorch</source>
            <translation>VFrontPorch</translation>
        </message>
        <message>
            <source>HWidth</source>
            <translation>HWidth</translation>
        </message>
        <message>
            <source>VHeigh</source>
            <translation>VHeigh</translation>
        </message>
        <message>
            <source>HSync</source>
            <translation>HSync</translation>
        </message>
        <message>
            <source>VSync</source>
            <translation>VSync</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Tip:Please Close the synchronization source and set the output frame rate</source>
            <translation>Tip:Please Close the synchronization source and set the output frame rate</translation>
        </message>
        <message>
            <source>Monitor</source>
            <translation>Monitor</translation>
        </message>
        <message>
            <source>Video Output</source>
            <translation>Video Output</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Excess bandwidth!</source>
            <translation>Excess bandwidth!</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>高级</source>
            <translation>Advanced</translation>
        </message>
    </context>
    <context>
        <name>DrawFrame</name>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
        <message>
            <source>FrameRate</source>
            <translation>FrameRate</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Framing Display</source>
            <translation>Framing Display</translation>
        </message>
    </context>
    <context>
        <name>OutputMapping</name>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>DVI%1</source>
            <translation>DVI%1</translation>
        </message>
        <message>
            <source>Output-</source>
            <translation>Output-</translation>
        </message>
    </context>
    <context>
        <name>Outputinterfaceset</name>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>ColorSpace</source>
            <translation>ColorSpace</translation>
        </message>
        <message>
            <source>PotentialDepth</source>
            <translation>PotentialDepth</translation>
        </message>
        <message>
            <source>OutputPolarity</source>
            <translation>OutputPolarity</translation>
        </message>
    </context>
    <context>
        <name>OutputAudio</name>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
        <message>
            <source>MainWindow</source>
            <translation>MainWindow</translation>
        </message>
        <message>
            <source>PIP1</source>
            <translation>PIP1</translation>
        </message>
        <message>
            <source>PIP2</source>
            <translation>PIP2</translation>
        </message>
        <message>
            <source>window</source>
            <translation>window</translation>
        </message>
        <message>
            <source>Audio In</source>
            <translation>Audio In</translation>
        </message>
        <message>
            <source>audioSelect</source>
            <translation>audioSelect</translation>
        </message>
        <message>
            <source>volume</source>
            <translation>volume</translation>
        </message>
    </context>
    <context>
        <name>TeleprompterFrame</name>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>AUX%1</source>
            <translation>AUX%1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>auxWidget</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>openSwitch</source>
            <translation>openSwitch</translation>
        </message>
        <message>
            <source>followSwitch</source>
            <translation>followSwitch</translation>
        </message>
        <message>
            <source>followBlack</source>
            <translation>followBlack</translation>
        </message>
        <message>
            <source>AUXsource</source>
            <translation>AUXsource</translation>
        </message>
        <message>
            <source>AUXZoom</source>
            <translation>AUXZoom</translation>
        </message>
        <message>
            <source>AUXSplice</source>
            <translation>AUXSplice</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Full Screen</translation>
        </message>
        <message>
            <source>Equal Proportion</source>
            <translation>Equal Proportion</translation>
        </message>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
    </context>
    <context>
        <name>auxDialog</name>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
        <message>
            <source>AUXsource</source>
            <translation>AUXsource</translation>
        </message>
        <message>
            <source>AUXmode</source>
            <translation>AUXmode</translation>
        </message>
        <message>
            <source>location</source>
            <translation>location</translation>
        </message>
        <message>
            <source>AUXcut</source>
            <translation>AUXcut</translation>
        </message>
    </context>
    <context>
        <name>SendWriteMsgToController</name>
        <message>
            <source>The command could not be sent to the device.</source>
            <translation>The command could not be sent to the device.</translation>
        </message>
    </context>
    <context>
        <name>WindowItem</name>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Mirror</translation>
        </message>
        <message>
            <source>copy</source>
            <translation>copy</translation>
        </message>
        <message>
            <source>mirror</source>
            <translation>mirror</translation>
        </message>
    </context>
    <context>
        <name>WindowWidgetTranslate</name>
        <message>
            <source>nosignal</source>
            <translation>No Signal</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Lock</source>
            <translation>Lock</translation>
        </message>
        <message>
            <source>Unlock</source>
            <translation>Unlock</translation>
        </message>
        <message>
            <source>Fill Mosaic Area</source>
            <translation>Fill Mosaic Area</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Full Screen</translation>
        </message>
        <message>
            <source>Pixel to Pixel</source>
            <translation>Pixel to Pixel</translation>
        </message>
        <message>
            <source>stretchUp</source>
            <translation>Expand</translation>
        </message>
        <message>
            <source>stretchDown</source>
            <translation>Collapse</translation>
        </message>
        <message>
            <source>Unlock Layer</source>
            <translation>Unlock Layer</translation>
        </message>
        <message>
            <source>Lock Layer</source>
            <translation>Lock Layer</translation>
        </message>
        <message>
            <source>RemoveOSD</source>
            <translation>Remove OSD</translation>
        </message>
        <message>
            <source>RemoveLOGO</source>
            <translation>Remove Logo</translation>
        </message>
        <message>
            <source>RemoveBKG</source>
            <translation>Remove Background</translation>
        </message>
        <message>
            <source>ReadBackOSDInfo</source>
            <translation>Read Back OSD</translation>
        </message>
        <message>
            <source>ReadBackLogoInfo</source>
            <translation>Read Back Logo</translation>
        </message>
        <message>
            <source>ReadBackBkgInfo</source>
            <translation>Read Back Background</translation>
        </message>
        <message>
            <source>top</source>
            <translation>Top</translation>
        </message>
        <message>
            <source>bottom</source>
            <translation>Bottom</translation>
        </message>
        <message>
            <source>SourceSwitch</source>
            <translation>Switch Source</translation>
        </message>
        <message>
            <source>up</source>
            <translation>Up</translation>
        </message>
        <message>
            <source>down</source>
            <translation>Down</translation>
        </message>
        <message>
            <source>locked</source>
            <translation>Locked</translation>
        </message>
        <message>
            <source>unlocked</source>
            <translation>Unlocked</translation>
        </message>
        <message>
            <source>CloseCurrentWindow</source>
            <translation>Close Window</translation>
        </message>
        <message>
            <source>CloseAllWindow</source>
            <translation>Close All Windows</translation>
        </message>
        <message>
            <source>Layer</source>
            <translation>Layer</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>ClearEditingArea</source>
            <translation>Clear Editing Area</translation>
        </message>
        <message>
            <source>ZoomOut</source>
            <translation>Zoom Out</translation>
        </message>
        <message>
            <source>ZoomIn</source>
            <translation>Zoom In</translation>
        </message>
        <message>
            <source>AdapterZoom</source>
            <translation>Fit to View</translation>
        </message>
        <message>
            <source>WindowSwap</source>
            <translation>Swap Windows</translation>
        </message>
        <message>
            <source>FlyBackWindows</source>
            <translation>Bring Windows Back</translation>
        </message>
        <message>
            <source>pgmFreeze</source>
            <translation>Freeze PGM</translation>
        </message>
        <message>
            <source>pgmNoFreeze</source>
            <translation>Unfreeze PGM</translation>
        </message>
        <message>
            <source>blackScreen</source>
            <translation>Black Screen</translation>
        </message>
        <message>
            <source>disableBlackScreen</source>
            <translation>Cancel Black Screen</translation>
        </message>
    </context>
    <context>
        <name>StageDeskTranslate</name>
        <message>
            <source>Lose device</source>
            <translation>Lose device</translation>
        </message>
        <message>
            <source>The device is offline, can not run this operation!</source>
            <translation>The device is offline, can not run this operation!</translation>
        </message>
        <message>
            <source>Exceeding the position limit of window opening!</source>
            <translation>Exceeding the position limit of window opening!</translation>
        </message>
        <message>
            <source>The current window number has exceed the maximum support window size of the product!</source>
            <translation>The current window number has exceed the maximum support window size of the product!</translation>
        </message>
        <message>
            <source>The number of windows open on the DP interface has reached the upper limit!</source>
            <translation>The number of windows open on the DP interface has reached the upper limit!</translation>
        </message>
        <message>
            <source>The number of windows open on the DP1.2 interface has reached the upper limit!</source>
            <translation>The number of windows open on the DP1.2 interface has reached the upper limit!</translation>
        </message>
        <message>
            <source>The maximum number of layers supported by the DL connector has been reached.</source>
            <translation>The maximum number of layers supported by the DL connector has been reached.</translation>
        </message>
        <message>
            <source>Expanded source categories over six！</source>
            <translation>Expanded source categories over six！</translation>
        </message>
        <message>
            <source>The layer does not support HDMI source!</source>
            <translation>The layer does not support HDMI source!</translation>
        </message>
        <message>
            <source>The layer does not support HDMI or DVI MOSIC source!</source>
            <translation>The layer does not support HDMI or DVI MOSIC source!</translation>
        </message>
        <message>
            <source>The layer does not support HDMI2.0 or DP1.2 source!</source>
            <translation>The layer does not support HDMI2.0 or DP1.2 source!</translation>
        </message>
        <message>
            <source>Not available in Bypass mode</source>
            <translation>Not available in Bypass mode</translation>
        </message>
        <message>
            <source>The layer does not support MOSAIC source!</source>
            <translation>The layer does not support MOSAIC source!</translation>
        </message>
        <message>
            <source>Mosaic is uesed,please switch source first!</source>
            <translation>Mosaic is uesed,please switch source first!</translation>
        </message>
        <message>
            <source>The layer does not support DVI MOSAIC or OPT MOSAIC source!</source>
            <translation>The layer does not support DVI MOSAIC or OPT MOSAIC source!</translation>
        </message>
        <message>
            <source>Hardware data processing,please wait...</source>
            <translation>Hardware data processing,please wait...</translation>
        </message>
        <message>
            <source>The maximum number of clone windows has been reached!</source>
            <translation>The maximum number of clone windows has been reached!</translation>
        </message>
        <message>
            <source>There is no room for the clone of this window!</source>
            <translation>There is no room for the clone of this window!</translation>
        </message>
        <message>
            <source>Device changed, reconnect.</source>
            <translation>Device changed, reconnect.</translation>
        </message>
        <message>
            <source>Taking PVW to PGM... Other operations cannot be performed.</source>
            <translation>Taking PVW to PGM... Other operations cannot be performed.</translation>
        </message>
        <message>
            <source>doing data, hold on...</source>
            <translation>doing data, hold on...</translation>
        </message>
        <message>
            <source>Reset screen,Please wait...</source>
            <translation>Reset screen,Please wait...</translation>
        </message>
        <message>
            <source>preset change, hold on...</source>
            <translation>preset change, hold on...</translation>
        </message>
        <message>
            <source>Preset</source>
            <translation>Preset</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>The device did not take the change; its data are read again.</source>
            <translation>The device did not take the change; its data are read again.</translation>
        </message>
        <message>
            <source>PresetCopy</source>
            <translation>Copy Preset</translation>
        </message>
        <message>
            <source>current preset:</source>
            <translation>current preset:</translation>
        </message>
        <message>
            <source>copy data to:</source>
            <translation>copy data to:</translation>
        </message>
        <message>
            <source>green preset has data,select this,will change this data.</source>
            <translation>green preset has data,select this,will change this data.</translation>
        </message>
        <message>
            <source>Switch Preseting,Please wait...</source>
            <translation>Switch Preseting,Please wait...</translation>
        </message>
        <message>
            <source>Whether to clear this preset?</source>
            <translation>Whether to clear this preset?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>FrmIpSettings</name>
        <message>
            <source>Network</source>
            <translation>Network</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>Subnet</source>
            <translation>Subnet</translation>
        </message>
        <message>
            <source>Gateway</source>
            <translation>Gateway</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>自动</source>
            <translation>Automatic</translation>
        </message>
        <message>
            <source>手动</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Ip Setting error, Please repeat!</source>
            <translation>Ip Setting error, Please repeat!</translation>
        </message>
        <message>
            <source>Subnet mask setting error, Please repeat!</source>
            <translation>Subnet mask setting error, Please repeat!</translation>
        </message>
        <message>
            <source>Gateway setting error, Please repeat!</source>
            <translation>Gateway setting error, Please repeat!</translation>
        </message>
    </context>
    <context>
        <name>WorkModeSetting</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>SwitchMode</source>
            <translation>Switch mode</translation>
        </message>
        <message>
            <source>Mode Splise</source>
            <translation>Splice mode</translation>
        </message>
        <message>
            <source>Mode Take</source>
            <translation>Take mode</translation>
        </message>
        <message>
            <source>Mode PGM-Edit</source>
            <translation>PGM edit mode</translation>
        </message>
        <message>
            <source>Mode Cut</source>
            <translation>Cut mode</translation>
        </message>
        <message>
            <source>Video Control</source>
            <translation>Video Control</translation>
        </message>
        <message>
            <source>ByPass</source>
            <translation>Bypass</translation>
        </message>
    </context>
    <context>
        <name>PlayScene</name>
        <message>
            <source>System Time:</source>
            <translation>System Time:</translation>
        </message>
        <message>
            <source>Hardware Time:</source>
            <translation>Hardware Time:</translation>
        </message>
        <message>
            <source>Read</source>
            <translation>Read</translation>
        </message>
        <message>
            <source>Correct time</source>
            <translation>Correct time</translation>
        </message>
        <message>
            <source>Time switch</source>
            <translation>Time switch</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Scene</source>
            <translation>Scene</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>It can not has the same time in the selected scene!</source>
            <translation>It can not has the same time in the selected scene!</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>The time interval in selected scene can not be less than 5 seconds！</source>
            <translation>The time interval in selected scene can not be less than 5 seconds!</translation>
        </message>
        <message>
            <source>Whether to set the currently selected hardware time to the computer current time?</source>
            <translation>Whether to set the currently selected hardware time to the computer current time?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>LanguageSelect</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>FrmTestScreen</name>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>black</source>
            <translation>Black</translation>
        </message>
        <message>
            <source>red</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>green</source>
            <translation>Green</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>Blue</translation>
        </message>
        <message>
            <source>white</source>
            <translation>White</translation>
        </message>
        <message>
            <source>morecolor</source>
            <translation>Colour bars</translation>
        </message>
        <message>
            <source>morecolor_v</source>
            <translation>Colour bars, vertical</translation>
        </message>
        <message>
            <source>black white</source>
            <translation>Black and white</translation>
        </message>
        <message>
            <source>line</source>
            <translation>Lines</translation>
        </message>
        <message>
            <source>line_v</source>
            <translation>Lines, vertical</translation>
        </message>
        <message>
            <source>slash right</source>
            <translation>Slash right</translation>
        </message>
        <message>
            <source>slash_left</source>
            <translation>Slash left</translation>
        </message>
        <message>
            <source>grid</source>
            <translation>Grid</translation>
        </message>
        <message>
            <source>gridoblique</source>
            <translation>Oblique grid</translation>
        </message>
        <message>
            <source>redgradient</source>
            <translation>Red gradient</translation>
        </message>
        <message>
            <source>greengradient</source>
            <translation>Green gradient</translation>
        </message>
        <message>
            <source>bluegradient</source>
            <translation>Blue gradient</translation>
        </message>
        <message>
            <source>whitegradient</source>
            <translation>White gradient</translation>
        </message>
        <message>
            <source>redgradient_v</source>
            <translation>Red gradient, vertical</translation>
        </message>
        <message>
            <source>greengradient_v</source>
            <translation>Green gradient, vertical</translation>
        </message>
        <message>
            <source>bluegradient_v</source>
            <translation>Blue gradient, vertical</translation>
        </message>
        <message>
            <source>whitegradient_v</source>
            <translation>White gradient, vertical</translation>
        </message>
        <message>
            <source>close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Self-Test</source>
            <translation>Self-Test</translation>
        </message>
        <message>
            <source>Test type</source>
            <translation>Test type</translation>
        </message>
        <message>
            <source>Span:</source>
            <translation>Span:</translation>
        </message>
        <message>
            <source>Light:</source>
            <translation>Light:</translation>
        </message>
        <message>
            <source>Speed:</source>
            <translation>Speed:</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>RestoreSaveIp</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>restore</source>
            <translation>Restore</translation>
        </message>
        <message>
            <source>allReset</source>
            <translation>Reset all</translation>
        </message>
        <message>
            <source>saveIp</source>
            <translation>Keep IP address</translation>
        </message>
        <message>
            <source>savePart</source>
            <translation>Keep part</translation>
        </message>
        <message>
            <source>recoverParaSelct</source>
            <translation>Choose what the reset clears:</translation>
        </message>
        <message>
            <source>tips,save the following settings when not checked:</source>
            <translation>tips,save the following settings when not checked:</translation>
        </message>
        <message>
            <source>network;</source>
            <translation>network;</translation>
        </message>
        <message>
            <source>Fn Setting;</source>
            <translation>Fn Setting;</translation>
        </message>
        <message>
            <source>import file;</source>
            <translation>import file;</translation>
        </message>
        <message>
            <source>Language Setting;</source>
            <translation>Language Setting;</translation>
        </message>
        <message>
            <source>device Name;</source>
            <translation>device Name;</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>All setting data will be deleted after do it, do you want continue?</source>
            <translation>All setting data will be deleted after do it, do you want continue?</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The action will clear all the parameters, except ip. Continue?</source>
            <translation>The action will clear all the parameters, except ip. Continue?</translation>
        </message>
        <message>
            <source>The action will clear some parameters, Continue?</source>
            <translation>The action will clear some parameters, Continue?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>systemBackup</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Note: The device does not support backup via USB drive.</source>
            <translation>Note: The device does not support backup via USB drive.</translation>
        </message>
        <message>
            <source>Note: The device does not support restore via USB drive.</source>
            <translation>Note: The device does not support restore via USB drive.</translation>
        </message>
        <message>
            <source>curselect_linkport</source>
            <translation>Current link port:</translation>
        </message>
        <message>
            <source>devcount</source>
            <translation>Devices:</translation>
        </message>
        <message>
            <source>reconnect</source>
            <translation>Reconnect</translation>
        </message>
    </context>
    <context>
        <name>NeutralSetDialog</name>
        <message>
            <source>中性设置</source>
            <translation>Neutral settings</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>公司信息包括LOGO、公司名称、公司官网、公司邮箱</source>
            <translation>Company information comprises the logo, company name, web site and mail address</translation>
        </message>
        <message>
            <source>设备信息</source>
            <translation>Device information</translation>
        </message>
        <message>
            <source>开机画面</source>
            <translation>Boot picture</translation>
        </message>
        <message>
            <source>关于我们</source>
            <translation>About us</translation>
        </message>
        <message>
            <source>设备型号</source>
            <translation>Device model</translation>
        </message>
        <message>
            <source>定制型号</source>
            <translation>Custom model</translation>
        </message>
        <message>
            <source>请输入定制型号</source>
            <translation>Enter the custom model</translation>
        </message>
        <message>
            <source> 注意：</source>
            <translation> Note:</translation>
        </message>
        <message>
            <source> 1、设备型号仅支持中英文数字及ASCII码字符，字符长度不超过20个字符</source>
            <translation> 1. The device model allows letters, digits and ASCII characters, at most 20 characters</translation>
        </message>
        <message>
            <source>注意：</source>
            <translation>Note:</translation>
        </message>
        <message>
            <source>若不修改则显示默认开机画面</source>
            <translation>If not changed, the default boot picture is shown</translation>
        </message>
        <message>
            <source>上传要求</source>
            <translation>Requirements</translation>
        </message>
        <message>
            <source>1、支持BMP格式的图片</source>
            <translation>1. BMP pictures are supported</translation>
        </message>
        <message>
            <source>2、尺寸：</source>
            <translation>2. Size: </translation>
        </message>
        <message>
            <source>重新上传</source>
            <translation>Upload again</translation>
        </message>
        <message>
            <source>重置</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>显示关于信息</source>
            <translation>Show the about information</translation>
        </message>
        <message>
            <source>Images (*.bmp)</source>
            <translation>Images (*.bmp)</translation>
        </message>
        <message>
            <source>提示</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>定制型号不正确！</source>
            <translation>The custom model is not correct!</translation>
        </message>
        <message>
            <source>图片格式不正确！</source>
            <translation>The picture is not a BMP file!</translation>
        </message>
        <message>
            <source>图片大小不正确！</source>
            <translation>The picture size is not correct!</translation>
        </message>
    </context>
    <context>
        <name>helpAbout</name>
        <message>
            <source>查看许可协议</source>
            <translation>View the License Agreement</translation>
        </message>
    </context>
    <context>
        <name>aboutUsListItem</name>
        <message>
            <source>请输入项目名称</source>
            <translation>Enter the item name</translation>
        </message>
        <message>
            <source>请输入描述</source>
            <translation>Enter a description</translation>
        </message>
    </context>
    <context>
        <name>ImageWidget</name>
        <message>
            <source>Images (*.png *.xpm *.jpg)</source>
            <translation>Images (*.png *.xpm *.jpg)</translation>
        </message>
    </context>
    <context>
        <name>DiagnosticsListItem</name>
        <message>
            <source>Test Item</source>
            <translation>Test Item</translation>
        </message>
        <message>
            <source>Test Result</source>
            <translation>Test Result</translation>
        </message>
    </context>
    <context>
        <name>DiagnosticsMainFrame</name>
        <message>
            <source>ReDianostic</source>
            <translation>Diagnose again</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>warning</source>
            <translation>warning</translation>
        </message>
        <message>
            <source>error</source>
            <translation>error</translation>
        </message>
        <message>
            <source>none</source>
            <translation>none</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>No device, and can not diagnostic!</source>
            <translation>No device, and can not diagnostic!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
    </context>
    <context>
        <name>SourceSys</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Source:</source>
            <translation>Source:</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Sync Mode</source>
            <translation>Sync Mode</translation>
        </message>
        <message>
            <source>Phase Offset</source>
            <translation>Phase Offset</translation>
        </message>
    </context>
    <context>
        <name>CustomSourceGroup</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>TextLabel</source>
            <translation>TextLabel</translation>
        </message>
        <message>
            <source>备份通道</source>
            <translation>Backup Channel</translation>
        </message>
        <message>
            <source>Channel </source>
            <translation>Channel </translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nothing</translation>
        </message>
    </context>
    <context>
        <name>AOIWidget</name>
        <message>
            <source>Form</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Reback</source>
            <translation>Reback</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
    </context>
    <context>
        <name>PictureTool::OSDExportTool</name>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Picture</source>
            <translation>Picture</translation>
        </message>
        <message>
            <source>添加OSD</source>
            <translation>Add OSD</translation>
        </message>
        <message>
            <source>添加Text</source>
            <translation>Add Text</translation>
        </message>
        <message>
            <source>添加LOGO</source>
            <translation>Add LOGO</translation>
        </message>
        <message>
            <source>添加背景</source>
            <translation>Add Background</translation>
        </message>
        <message>
            <source>是否要清空当前所有OSD数据?</source>
            <translation>Clear all current OSD data?</translation>
        </message>
        <message>
            <source>限制数量为%1，不能再添加。</source>
            <translation>The limit is %1, no more can be added.</translation>
        </message>
        <message>
            <source>The picture is in use, no deletion is allowed.</source>
            <translation>The picture is in use, no deletion is allowed.</translation>
        </message>
        <message>
            <source>The picture is in use, no replacement is allowed.</source>
            <translation>The picture is in use, no replacement is allowed.</translation>
        </message>
        <message>
            <source>NoSignal</source>
            <translation>NoSignal</translation>
        </message>
        <message>
            <source>Please waite...</source>
            <translation>Please waite...</translation>
        </message>
        <message>
            <source>属性</source>
            <translation>Property</translation>
        </message>
        <message>
            <source>当前色</source>
            <translation>Current Color</translation>
        </message>
        <message>
            <source>扣色范围调整</source>
            <translation>Keying Range</translation>
        </message>
        <message>
            <source>填充色</source>
            <translation>Fill Color</translation>
        </message>
        <message>
            <source>扣色启用</source>
            <translation>Enable Keying</translation>
        </message>
        <message>
            <source>重置</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source> 已经复位成功。</source>
            <translation> has been reset successfully.</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Open File</translation>
        </message>
        <message>
            <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
            <translation>Images (*.bmp *.png *.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>OSDImage</source>
            <translation>OSDImage</translation>
        </message>
        <message>
            <source>Image falied to load!</source>
            <translation>Image falied to load!</translation>
        </message>
        <message>
            <source>The image size is smaller than the minimum %1 size (%2 x %3).</source>
            <translation>The image size is smaller than the minimum %1 size (%2 x %3).</translation>
        </message>
        <message>
            <source>The cut picture does not fit the device's %1 size.</source>
            <translation>The cut picture does not fit the device's %1 size.</translation>
        </message>
        <message>
            <source>TextEdit</source>
            <translation>TextEdit</translation>
        </message>
        <message>
            <source>Export file</source>
            <translation>Export file</translation>
        </message>
        <message>
            <source>Import file</source>
            <translation>Import file</translation>
        </message>
        <message>
            <source>osd</source>
            <translation>osd</translation>
        </message>
        <message>
            <source>bkg</source>
            <translation>bkg</translation>
        </message>
        <message>
            <source>OSD Folder already exists, overwrite or not?</source>
            <translation>OSD Folder already exists, overwrite or not?</translation>
        </message>
        <message>
            <source>BKG Folder already exists, overwrite or not?</source>
            <translation>BKG Folder already exists, overwrite or not?</translation>
        </message>
        <message>
            <source>Export OSD success.</source>
            <translation>Export OSD success.</translation>
        </message>
        <message>
            <source>Export BKG success.</source>
            <translation>Export BKG success.</translation>
        </message>
        <message>
            <source>OSD file export fail?</source>
            <translation>OSD file export fail?</translation>
        </message>
        <message>
            <source>BKG file export fail?</source>
            <translation>BKG file export fail?</translation>
        </message>
        <message>
            <source>OSD file not found?</source>
            <translation>OSD file not found?</translation>
        </message>
        <message>
            <source>BKG file not found?</source>
            <translation>BKG file not found?</translation>
        </message>
        <message>
            <source>osd file not found?</source>
            <translation>osd file not found?</translation>
        </message>
        <message>
            <source>bkg file not found?</source>
            <translation>bkg file not found?</translation>
        </message>
        <message>
            <source>数据为空或者数据有误,此次导入无效!</source>
            <translation>The data is empty or invalid, nothing was imported!</translation>
        </message>
    </context>
    <context>
        <name>PictureTool::OSDItem</name>
        <message>
            <source>Crop</source>
            <translation>Crop</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Read Back</source>
            <translation>Read Back</translation>
        </message>
        <message>
            <source>Read Back All</source>
            <translation>Read Back All</translation>
        </message>
        <message>
            <source>Text Edit</source>
            <translation>Text Edit</translation>
        </message>
        <message>
            <source>OSDImage</source>
            <translation>OSDImage</translation>
        </message>
        <message>
            <source>图片大小</source>
            <translation>Picture size</translation>
        </message>
    </context>
    <context>
        <name>PictureTool::PictureCutDLL</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Auto-Zoom</source>
            <translation>Auto-Zoom</translation>
        </message>
        <message>
            <source>Auto Zoom</source>
            <translation>Auto Zoom</translation>
        </message>
        <message>
            <source>起始位置X:</source>
            <translation>Start-X:</translation>
        </message>
        <message>
            <source>Start-Y:</source>
            <translation>Start-Y:</translation>
        </message>
        <message>
            <source>宽度:</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>Keep the original proportions</source>
            <translation>Keep the original proportions</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>FrimWare_Upgrade</name>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>ImageDataTail</source>
            <translation>ImageDataTail</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Version:</source>
            <translation>Version:</translation>
        </message>
        <message>
            <source>It is not match between file and device，and can not update！</source>
            <translation>It is not match between file and device，and can not update！</translation>
        </message>
        <message>
            <source>Note: The device does not support firmware update via USB drive.</source>
            <translation>Note: The device does not support firmware update via USB drive.</translation>
        </message>
        <message>
            <source>Please select a cascade device！</source>
            <translation>Please select a cascade device！</translation>
        </message>
        <message>
            <source>Please select a path to update the device！</source>
            <translation>Please select a path to update the device！</translation>
        </message>
        <message>
            <source>Update cancelled</source>
            <translation>Update cancelled</translation>
        </message>
        <message>
            <source>Update the device with version %1?</source>
            <translation>Update the device with version %1?</translation>
        </message>
        <message>
            <source>download completed</source>
            <translation>download completed</translation>
        </message>
        <message>
            <source>download failed</source>
            <translation>download failed</translation>
        </message>
        <message>
            <source>download...</source>
            <translation>download...</translation>
        </message>
        <message>
            <source>no device, please connect device!</source>
            <translation>no device, please connect device!</translation>
        </message>
        <message>
            <source>advanced</source>
            <translation>Advanced</translation>
        </message>
        <message>
            <source>allselect</source>
            <translation>All</translation>
        </message>
        <message>
            <source>browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>cascadeList</source>
            <translation>Cascaded devices</translation>
        </message>
        <message>
            <source>curselect_linkport</source>
            <translation>Current link port:</translation>
        </message>
        <message>
            <source>devName</source>
            <translation>Device name</translation>
        </message>
        <message>
            <source>devRemarks</source>
            <translation>Device remarks</translation>
        </message>
        <message>
            <source>devVersion</source>
            <translation>Device version</translation>
        </message>
        <message>
            <source>devcount</source>
            <translation>Devices:</translation>
        </message>
        <message>
            <source>exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>filepath</source>
            <translation>File path</translation>
        </message>
        <message>
            <source>local_update</source>
            <translation>Local update</translation>
        </message>
        <message>
            <source>online_update</source>
            <translation>Online update</translation>
        </message>
        <message>
            <source>programupdate</source>
            <translation>Program update</translation>
        </message>
        <message>
            <source>reconnect</source>
            <translation>Reconnect</translation>
        </message>
        <message>
            <source>update</source>
            <translation>Update</translation>
        </message>
    </context>
    <context>
        <name>DialogPasswordEx</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Password error, please repeat!</source>
            <translation>Password error, please repeat!</translation>
        </message>
        <message>
            <source>Password's type error!</source>
            <translation>Password's type error!</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>Please input the password!</source>
            <translation>Please input the password!</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
    </context>
    <context>
        <name>UpgradePackageDownLoadder</name>
        <message>
            <source>download failed!</source>
            <translation>download failed!</translation>
        </message>
        <message>
            <source>get upgrade package info from the web error!</source>
            <translation>get upgrade package info from the web error!</translation>
        </message>
        <message>
            <source>not support to download!</source>
            <translation>not support to download!</translation>
        </message>
    </context>
    <context>
        <name>HDRsetting</name>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Dynamic Range Conversion</source>
            <translation>Dynamic Range Conversion</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Automatic</source>
            <translation>Automatic</translation>
        </message>
        <message>
            <source>Shadow Preferred</source>
            <translation>Shadow Preferred</translation>
        </message>
        <message>
            <source>Highlight Preferred</source>
            <translation>Highlight Preferred</translation>
        </message>
        <message>
            <source>Color Gamut</source>
            <translation>Color Gamut</translation>
        </message>
        <message>
            <source>AUTO</source>
            <translation>AUTO</translation>
        </message>
        <message>
            <source>Gamma Coefficient</source>
            <translation>Gamma Coefficient</translation>
        </message>
        <message>
            <source>PQ Mode</source>
            <translation>PQ Mode</translation>
        </message>
        <message>
            <source>ST2086(Linear Mapping)</source>
            <translation>ST2086(Linear Mapping)</translation>
        </message>
        <message>
            <source>MAX CLL</source>
            <translation>MAX CLL</translation>
        </message>
        <message>
            <source>Peak Screen Brightness</source>
            <translation>Peak Screen Brightness</translation>
        </message>
        <message>
            <source>Ambilight Compensation</source>
            <translation>Ambilight Compensation</translation>
        </message>
        <message>
            <source>Shadow Compensation</source>
            <translation>Shadow Compensation</translation>
        </message>
        <message>
            <source>Highlight Suppression</source>
            <translation>Highlight Suppression</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>Screen Light</source>
            <translation>Screen Light</translation>
        </message>
        <message>
            <source>Ambient Light</source>
            <translation>Ambient Light</translation>
        </message>
        <message>
            <source>Highlight</source>
            <translation>Highlight</translation>
        </message>
        <message>
            <source>LowAsh</source>
            <translation>LowAsh</translation>
        </message>
        <message>
            <source>Tip: Only HDR10 video source is supported.</source>
            <translation>Tip: Only HDR10 video source is supported.</translation>
        </message>
    </context>
    <context>
        <name>t3DSetting</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Enable</source>
            <translation>Enable</translation>
        </message>
        <message>
            <source>SourceType</source>
            <translation>SourceType</translation>
        </message>
        <message>
            <source>LeftRight</source>
            <translation>LeftRight</translation>
        </message>
        <message>
            <source>TopBottom</source>
            <translation>TopBottom</translation>
        </message>
        <message>
            <source>FrontBack</source>
            <translation>FrontBack</translation>
        </message>
        <message>
            <source>EyeFirst</source>
            <translation>EyeFirst</translation>
        </message>
        <message>
            <source>LeftEye</source>
            <translation>LeftEye</translation>
        </message>
        <message>
            <source>RightEye</source>
            <translation>RightEye</translation>
        </message>
        <message>
            <source>rightEye Position</source>
            <translation>rightEye Position</translation>
        </message>
        <message>
            <source>signal Delay Time(us)</source>
            <translation>signal Delay Time(us)</translation>
        </message>
        <message>
            <source>SwitchThirdEmitter</source>
            <translation>SwitchThirdEmitter</translation>
        </message>
        <message>
            <source>After open 3D, Device ouput bandwitch will decrease, please attention screen line type and only mainWindow has 3D effect!</source>
            <translation>After open 3D, Device ouput bandwitch will decrease, please attention screen line type and only mainWindow has 3D effect!</translation>
        </message>
        <message>
            <source>Tips:After open 3D, Device ouput bandwitch will decrease, please attention screen line type and only mainWindow has 3D effect!</source>
            <translation>Tips:After open 3D, Device ouput bandwitch will decrease, please attention screen line type and only mainWindow has 3D effect!</translation>
        </message>
    </context>
    <context>
        <name>InputAdvancedSetting</name>
        <message>
            <source>AUTO</source>
            <translation>AUTO</translation>
        </message>
        <message>
            <source>Signal Information</source>
            <translation>Signal Information</translation>
        </message>
        <message>
            <source>ColorArea</source>
            <translation>ColorArea</translation>
        </message>
        <message>
            <source>BitDepth</source>
            <translation>BitDepth</translation>
        </message>
        <message>
            <source>DynamicRange</source>
            <translation>DynamicRange</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>Colorspace/Sampling</source>
            <translation>Colorspace/Sampling</translation>
        </message>
        <message>
            <source>Limited to Full</source>
            <translation>Limited to Full</translation>
        </message>
        <message>
            <source>HDCP</source>
            <translation>HDCP</translation>
        </message>
        <message>
            <source>InputAudioSet</source>
            <translation>InputAudioSet</translation>
        </message>
        <message>
            <source>MAX CLL</source>
            <translation>MAX CLL</translation>
        </message>
        <message>
            <source>Null</source>
            <translation>Null</translation>
        </message>
        <message>
            <source>Accompany</source>
            <translation>Accompany</translation>
        </message>
        <message>
            <source>Audio In</source>
            <translation>Audio In</translation>
        </message>
        <message>
            <source>Manual</source>
            <translation>Manual</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>MAX CLL Re(Nit)</source>
            <translation>MAX CLL Re(Nit)</translation>
        </message>
    </context>
    <context>
        <name>ImageQualityFrame</name>
        <message>
            <source>ALL</source>
            <translation>ALL</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrast</translation>
        </message>
        <message>
            <source>Bright</source>
            <translation>Bright</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>G</source>
            <translation>G</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Other</translation>
        </message>
        <message>
            <source>Hue</source>
            <translation>Hue</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gamma</translation>
        </message>
        <message>
            <source>Reback</source>
            <translation>Reback</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>All data will be default, are you sure to continue?</source>
            <translation>All data will be default, are you sure to continue?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>FrmInputBackup</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>HotBackup</source>
            <translation>HotBackup</translation>
        </message>
        <message>
            <source>Enable Backup</source>
            <translation>Enable Backup</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>  exhotback</source>
            <translation>  exhotback</translation>
        </message>
        <message>
            <source>close</source>
            <translation>close</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
    </context>
    <context>
        <name>InputSetZW38</name>
        <message>
            <source>Output</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Signal</source>
            <translation>Signal</translation>
        </message>
        <message>
            <source>DVI Input Model</source>
            <translation>DVI Input Model</translation>
        </message>
        <message>
            <source>SignalLink</source>
            <translation>SignalLink</translation>
        </message>
        <message>
            <source>DualLink</source>
            <translation>DualLink</translation>
        </message>
        <message>
            <source>Input Resolution Set</source>
            <translation>Input Resolution Set</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Self Defined</source>
            <translation>Self Defined</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Refresh rate</source>
            <translation>Refresh rate</translation>
        </message>
        <message>
            <source>Unit splicing size</source>
            <translation>Unit splicing size</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Combine Model</source>
            <translation>Combine Model</translation>
        </message>
        <message>
            <source>DVI Combine</source>
            <translation>DVI Combine</translation>
        </message>
        <message>
            <source>EDID Import/Export</source>
            <translation>EDID Import/Export</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Excess bandwidth!</source>
            <translation>Excess bandwidth!</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Less than minimum bandwidth!</source>
            <translation>Less than minimum bandwidth!</translation>
        </message>
    </context>
    <context>
        <name>InputResolutionFrame</name>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>This resolution is not supported for the device!</source>
            <translation>This resolution is not supported for the device!</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Horizontal Total-Width:</source>
            <translation>Horizontal Total-Width:</translation>
        </message>
        <message>
            <source>Horizontal Head:</source>
            <translation>Horizontal Head:</translation>
        </message>
        <message>
            <source>Horizontal Width:</source>
            <translation>Horizontal Width:</translation>
        </message>
        <message>
            <source>Horizontal Sync:</source>
            <translation>Horizontal Sync:</translation>
        </message>
        <message>
            <source>Horizontal Sync-Polarity:</source>
            <translation>Horizontal Sync-Polarity:</translation>
        </message>
        <message>
            <source>Vertical Total-Height:</source>
            <translation>Vertical Total-Height:</translation>
        </message>
        <message>
            <source>Vertical Head:</source>
            <translation>Vertical Head:</translation>
        </message>
        <message>
            <source>Vertical Height:</source>
            <translation>Vertical Height:</translation>
        </message>
        <message>
            <source>Vertical Sync:</source>
            <translation>Vertical Sync:</translation>
        </message>
        <message>
            <source>Vertical Sync-Polarity:</source>
            <translation>Vertical Sync-Polarity:</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Refresh rate</source>
            <translation>Refresh rate</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Source</source>
            <translation>Source</translation>
        </message>
        <message>
            <source>Advance</source>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Self Defined</source>
            <translation>Self Defined</translation>
        </message>
        <message>
            <source>Current Template:</source>
            <translation>Current Template:</translation>
        </message>
        <message>
            <source>Your Template:</source>
            <translation>Your Template:</translation>
        </message>
        <message>
            <source>SingleLink</source>
            <translation>SingleLink</translation>
        </message>
        <message>
            <source>DualLink</source>
            <translation>DualLink</translation>
        </message>
        <message>
            <source>Input Model</source>
            <translation>Input Model</translation>
        </message>
        <message>
            <source>Unit splicing size</source>
            <translation>Unit splicing size</translation>
        </message>
        <message>
            <source>Combine Model</source>
            <translation>Combine Model</translation>
        </message>
        <message>
            <source>Combine source select</source>
            <translation>Combine source select</translation>
        </message>
        <message>
            <source>EDID Import/Export</source>
            <translation>EDID Import/Export</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Open File</translation>
        </message>
        <message>
            <source>File (*.edid)</source>
            <translation>File (*.edid)</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Excess bandwidth!</source>
            <translation>Excess bandwidth!</translation>
        </message>
        <message>
            <source>Less than minimum bandwidth!</source>
            <translation>Less than minimum bandwidth!</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Exceeding hardware resource limits!</source>
            <translation>Exceeding hardware resource limits!</translation>
        </message>
        <message>
            <source>Output</source>
            <translation>Output</translation>
        </message>
    </context>
    <context>
        <name>WindowItemManager</name>
        <message>
            <source>Exceeded the normal window opening limit of the current device！</source>
            <translation>Exceeded the normal window opening limit of the current device！</translation>
        </message>
        <message>
            <source>close one window first！</source>
            <translation>close one window first！</translation>
        </message>
    </context>
    <context>
        <name>GlobalTranslate</name>
        <message>
            <source>tip</source>
            <translation>tip</translation>
        </message>
    </context>
    <context>
        <name>GlobalButtonTranslate</name>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>apply</source>
            <translation>apply</translation>
        </message>
        <message>
            <source>cancel</source>
            <translation>cancel</translation>
        </message>
    </context>
    <context>
        <name>LayoutPropertyWidget</name>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>输入格式错误，正确表达式例如 4:3！</source>
            <translation>Input format error, a correct expression is for example 4:3!</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>输入参数超出范围:</source>
            <translation>Input parameter out of range:</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>speed</source>
            <translation>speed</translation>
        </message>
        <message>
            <source>direction</source>
            <translation>direction</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>Aspect Radio</source>
            <translation>Aspect Radio</translation>
        </message>
        <message>
            <source>Window</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>Combine</source>
            <translation>Combine</translation>
        </message>
        <message>
            <source>Mask</source>
            <translation>Mask</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>Top</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>Bottom</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Left</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Right</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>From right</source>
            <translation>From right</translation>
        </message>
        <message>
            <source>From left</source>
            <translation>From left</translation>
        </message>
        <message>
            <source>From top</source>
            <translation>From top</translation>
        </message>
        <message>
            <source>From bottom</source>
            <translation>From bottom</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacity</translation>
        </message>
        <message>
            <source>Background color</source>
            <translation>Background color</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
    </context>
    <context>
        <name>ImageQualityWidget</name>
        <message>
            <source>Bright</source>
            <translation>Bright</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrast</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>All data will be default, are you sure to continue?</source>
            <translation>All data will be default, are you sure to continue?</translation>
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
            <source>ALL</source>
            <translation>ALL</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>ImageQuality</source>
            <translation>Image Quality</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>R</source>
            <translation>R</translation>
        </message>
        <message>
            <source>G</source>
            <translation>G</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>Hue</source>
            <translation>Hue</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Transparent</source>
            <translation>Transparent</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gamma</translation>
        </message>
        <message>
            <source>Monochroma</source>
            <translation>Monochroma</translation>
        </message>
        <message>
            <source>ColorInvert</source>
            <translation>Invert Colours</translation>
        </message>
    </context>
    <context>
        <name>AdvanceWidget</name>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Clone</source>
            <translation>Clone</translation>
        </message>
        <message>
            <source>LeftMirror</source>
            <translation>Left Mirror</translation>
        </message>
        <message>
            <source>Mirror</source>
            <translation>Mirror</translation>
        </message>
        <message>
            <source>RightMirror</source>
            <translation>Right Mirror</translation>
        </message>
        <message>
            <source>Advance</source>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Border</source>
            <translation>Border</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Outer</source>
            <translation>Outer</translation>
        </message>
        <message>
            <source>Inner</source>
            <translation>Inner</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Polygon</source>
            <translation>Polygon</translation>
        </message>
        <message>
            <source>Setting Background</source>
            <translation>Setting Background</translation>
        </message>
        <message>
            <source>Shadow</source>
            <translation>Shadow</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Opacity</source>
            <translation>Opacity</translation>
        </message>
        <message>
            <source>Blur</source>
            <translation>Blur</translation>
        </message>
        <message>
            <source>Matting</source>
            <translation>Matting</translation>
        </message>
        <message>
            <source>Point Value</source>
            <translation>Point Value</translation>
        </message>
        <message>
            <source>Crosshair Color</source>
            <translation>Crosshair Color</translation>
        </message>
        <message>
            <source>Point RGB</source>
            <translation>Point RGB</translation>
        </message>
        <message>
            <source>Pick</source>
            <translation>Pick</translation>
        </message>
        <message>
            <source>Advance Control</source>
            <translation>Advance Control</translation>
        </message>
        <message>
            <source>Background Threshould</source>
            <translation>Background Threshould</translation>
        </message>
        <message>
            <source>Foreground Threshould</source>
            <translation>Foreground Threshould</translation>
        </message>
        <message>
            <source>Window Flip</source>
            <translation>Window Flip</translation>
        </message>
        <message>
            <source>FlipHorizontal</source>
            <translation>Flip Horizontally</translation>
        </message>
        <message>
            <source>FlipVertical</source>
            <translation>Flip Vertically</translation>
        </message>
        <message>
            <source>Clone/Mirror</source>
            <translation>Clone/Mirror</translation>
        </message>
        <message>
            <source>normal</source>
            <translation>normal</translation>
        </message>
        <message>
            <source>heart</source>
            <translation>heart</translation>
        </message>
        <message>
            <source>star</source>
            <translation>star</translation>
        </message>
        <message>
            <source>round</source>
            <translation>round</translation>
        </message>
        <message>
            <source>moon</source>
            <translation>moon</translation>
        </message>
        <message>
            <source>ellipse</source>
            <translation>ellipse</translation>
        </message>
        <message>
            <source>diamond</source>
            <translation>diamond</translation>
        </message>
        <message>
            <source>black</source>
            <translation>black</translation>
        </message>
        <message>
            <source>white</source>
            <translation>white</translation>
        </message>
        <message>
            <source>red</source>
            <translation>red</translation>
        </message>
        <message>
            <source>orange</source>
            <translation>orange</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>yellow</translation>
        </message>
        <message>
            <source>green</source>
            <translation>green</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>cyan</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>blue</translation>
        </message>
        <message>
            <source>purple</source>
            <translation>purple</translation>
        </message>
        <message>
            <source>none</source>
            <translation>none</translation>
        </message>
    </context>
    <context>
        <name>PropertyFrame</name>
        <message>
            <source>Property</source>
            <translation>Property</translation>
        </message>
        <message>
            <source>Layout</source>
            <translation>Layout</translation>
        </message>
        <message>
            <source>ImageQuality</source>
            <translation>Image Quality</translation>
        </message>
        <message>
            <source>Advance</source>
            <translation>Advance</translation>
        </message>
        <message>
            <source>Output Screen </source>
            <translation>Output Screen </translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Window Shape changed will remove border/shadow/mask, yes or no?</source>
            <translation>Window Shape changed will remove border/shadow/mask, yes or no?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>StageDeskWidget</name>
        <message>
            <source>TAKE</source>
            <translation>TAKE</translation>
        </message>
        <message>
            <source>CUT</source>
            <translation>CUT</translation>
        </message>
        <message>
            <source>PVW</source>
            <translation>PVW</translation>
        </message>
        <message>
            <source>PGM</source>
            <translation>PGM</translation>
        </message>
        <message>
            <source>cancel</source>
            <translation>cancel</translation>
        </message>
        <message>
            <source>The OSD data is sending</source>
            <translation>The OSD data is sending</translation>
        </message>
        <message>
            <source>The OSD data is reading</source>
            <translation>The OSD data is reading</translation>
        </message>
        <message>
            <source>The LOGO data is sending</source>
            <translation>The LOGO data is sending</translation>
        </message>
        <message>
            <source>The LOGO data is reading</source>
            <translation>The LOGO data is reading</translation>
        </message>
        <message>
            <source>The BKG data is sending</source>
            <translation>The BKG data is sending</translation>
        </message>
        <message>
            <source>The BKG data is reading</source>
            <translation>The BKG data is reading</translation>
        </message>
        <message>
            <source>CutIn,</source>
            <translation>CutIn,</translation>
        </message>
        <message>
            <source>FadeInFadeOut,</source>
            <translation>FadeInFadeOut,</translation>
        </message>
        <message>
            <source>UpperLeftFlyIn,</source>
            <translation>UpperLeftFlyIn,</translation>
        </message>
        <message>
            <source>LeftFlyIn,</source>
            <translation>LeftFlyIn,</translation>
        </message>
        <message>
            <source>DownLeftFlyIn,</source>
            <translation>DownLeftFlyIn,</translation>
        </message>
        <message>
            <source>BottomFlyIn,</source>
            <translation>BottomFlyIn,</translation>
        </message>
        <message>
            <source>DownRightFlyIn,</source>
            <translation>DownRightFlyIn,</translation>
        </message>
        <message>
            <source>RightFlyIn,</source>
            <translation>RightFlyIn,</translation>
        </message>
        <message>
            <source>UpperRightFlyIn,</source>
            <translation>UpperRightFlyIn,</translation>
        </message>
        <message>
            <source>TopFlyIn,</source>
            <translation>TopFlyIn,</translation>
        </message>
        <message>
            <source>LeftRightExtension,</source>
            <translation>LeftRightExtension,</translation>
        </message>
        <message>
            <source>UpDownExtension,</source>
            <translation>UpDownExtension,</translation>
        </message>
        <message>
            <source>ZoomIn,</source>
            <translation>ZoomIn,</translation>
        </message>
        <message>
            <source>UpperLeftCutIn,</source>
            <translation>UpperLeftCutIn,</translation>
        </message>
        <message>
            <source>LeftCutIn,</source>
            <translation>LeftCutIn,</translation>
        </message>
        <message>
            <source>DownLeftCutIn,</source>
            <translation>DownLeftCutIn,</translation>
        </message>
        <message>
            <source>BottomCutIn,</source>
            <translation>BottomCutIn,</translation>
        </message>
        <message>
            <source>DownRightCutIn,</source>
            <translation>DownRightCutIn,</translation>
        </message>
        <message>
            <source>RightCutIn,</source>
            <translation>RightCutIn,</translation>
        </message>
        <message>
            <source>UpperRightCutIn,</source>
            <translation>UpperRightCutIn,</translation>
        </message>
        <message>
            <source>TopCutIn,</source>
            <translation>TopCutIn,</translation>
        </message>
        <message>
            <source>SplitVerticallyIn,</source>
            <translation>SplitVerticallyIn,</translation>
        </message>
        <message>
            <source>SplitHorizontallyIn,</source>
            <translation>SplitHorizontallyIn,</translation>
        </message>
        <message>
            <source>ZoomOut,</source>
            <translation>ZoomOut,</translation>
        </message>
        <message>
            <source>ZoomInRectangle,</source>
            <translation>ZoomInRectangle,</translation>
        </message>
        <message>
            <source>ZoomOutRectangle,</source>
            <translation>ZoomOutRectangle,</translation>
        </message>
        <message>
            <source>ZoomInCircle,</source>
            <translation>ZoomInCircle,</translation>
        </message>
        <message>
            <source>ZoomOutCircle,</source>
            <translation>ZoomOutCircle,</translation>
        </message>
        <message>
            <source>ZoomInDiamond,</source>
            <translation>ZoomInDiamond,</translation>
        </message>
        <message>
            <source>ZoomOutDiamond,</source>
            <translation>ZoomOutDiamond,</translation>
        </message>
        <message>
            <source>windowShade</source>
            <translation>Window Shade</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Action</translation>
        </message>
    </context>
    <context>
        <name>CenterToolWidget</name>
        <message>
            <source>Save Preset</source>
            <translation>Save Preset</translation>
        </message>
    </context>
    <context>
        <name>PresetTextTranslate</name>
        <message>
            <source>saving Preset...</source>
            <translation>saving Preset...</translation>
        </message>
        <message>
            <source>coping Preset...</source>
            <translation>coping Preset...</translation>
        </message>
        <message>
            <source>save</source>
            <translation>save</translation>
        </message>
        <message>
            <source>load</source>
            <translation>load</translation>
        </message>
        <message>
            <source>clear</source>
            <translation>clear</translation>
        </message>
        <message>
            <source>clear all</source>
            <translation>clear all</translation>
        </message>
    </context>
    <context>
        <name>PresetDataFrame</name>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>There is nothing in the current preset!</source>
            <translation>There is nothing in the current preset!</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>presetDialog</name>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>senceIn</source>
            <translation>Scene In</translation>
        </message>
        <message>
            <source>senceOut</source>
            <translation>Scene Out</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>ClearAll</source>
            <translation>Clear All</translation>
        </message>
        <message>
            <source>Play</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>presetNew</source>
            <translation>New Preset</translation>
        </message>
        <message>
            <source>Tips</source>
            <translation>Tips</translation>
        </message>
        <message>
            <source>All scenes will be covered. Do you want to continue?</source>
            <translation>All scenes will be covered. Do you want to continue?</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>preset is empty is not save</source>
            <translation>preset is empty is not save</translation>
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
            <source>empty preset not support load</source>
            <translation>empty preset not support load</translation>
        </message>
        <message>
            <source>tip</source>
            <translation>tip</translation>
        </message>
        <message>
            <source>Software and hardware data are not synchronized, please sync data!</source>
            <translation>Software and hardware data are not synchronized, please sync data!</translation>
        </message>
        <message>
            <source>ok</source>
            <translation>ok</translation>
        </message>
        <message>
            <source>Whether to save preset </source>
            <translation>Whether to save preset </translation>
        </message>
        <message>
            <source>Whether to clear preset </source>
            <translation>Whether to clear preset </translation>
        </message>
        <message>
            <source> is empty.</source>
            <translation> is empty.</translation>
        </message>
        <message>
            <source>Whether to clear all preset?</source>
            <translation>Whether to clear all preset?</translation>
        </message>
        <message>
            <source>All presets is empty.</source>
            <translation>All presets is empty.</translation>
        </message>
        <message>
            <source>CutIn,</source>
            <translation>CutIn,</translation>
        </message>
        <message>
            <source>FadeInFadeOut,</source>
            <translation>FadeInFadeOut,</translation>
        </message>
        <message>
            <source>UpperLeftFlyIn,</source>
            <translation>UpperLeftFlyIn,</translation>
        </message>
        <message>
            <source>LeftFlyIn,</source>
            <translation>LeftFlyIn,</translation>
        </message>
        <message>
            <source>DownLeftFlyIn,</source>
            <translation>DownLeftFlyIn,</translation>
        </message>
        <message>
            <source>BottomFlyIn,</source>
            <translation>BottomFlyIn,</translation>
        </message>
        <message>
            <source>DownRightFlyIn,</source>
            <translation>DownRightFlyIn,</translation>
        </message>
        <message>
            <source>RightFlyIn,</source>
            <translation>RightFlyIn,</translation>
        </message>
        <message>
            <source>UpperRightFlyIn,</source>
            <translation>UpperRightFlyIn,</translation>
        </message>
        <message>
            <source>TopFlyIn,</source>
            <translation>TopFlyIn,</translation>
        </message>
        <message>
            <source>LeftRightExtension,</source>
            <translation>LeftRightExtension,</translation>
        </message>
        <message>
            <source>UpDownExtension,</source>
            <translation>UpDownExtension,</translation>
        </message>
        <message>
            <source>ZoomIn,</source>
            <translation>ZoomIn,</translation>
        </message>
        <message>
            <source>UpperLeftCutIn,</source>
            <translation>UpperLeftCutIn,</translation>
        </message>
        <message>
            <source>LeftCutIn,</source>
            <translation>LeftCutIn,</translation>
        </message>
        <message>
            <source>DownLeftCutIn,</source>
            <translation>DownLeftCutIn,</translation>
        </message>
        <message>
            <source>BottomCutIn,</source>
            <translation>BottomCutIn,</translation>
        </message>
        <message>
            <source>DownRightCutIn,</source>
            <translation>DownRightCutIn,</translation>
        </message>
        <message>
            <source>RightCutIn,</source>
            <translation>RightCutIn,</translation>
        </message>
        <message>
            <source>UpperRightCutIn,</source>
            <translation>UpperRightCutIn,</translation>
        </message>
        <message>
            <source>TopCutIn,</source>
            <translation>TopCutIn,</translation>
        </message>
        <message>
            <source>SplitVerticallyIn,</source>
            <translation>SplitVerticallyIn,</translation>
        </message>
        <message>
            <source>SplitHorizontallyIn,</source>
            <translation>SplitHorizontallyIn,</translation>
        </message>
        <message>
            <source>ZoomOut,</source>
            <translation>ZoomOut,</translation>
        </message>
        <message>
            <source>ZoomInRectangle,</source>
            <translation>ZoomInRectangle,</translation>
        </message>
        <message>
            <source>ZoomOutRectangle,</source>
            <translation>ZoomOutRectangle,</translation>
        </message>
        <message>
            <source>ZoomInCircle,</source>
            <translation>ZoomInCircle,</translation>
        </message>
        <message>
            <source>ZoomOutCircle,</source>
            <translation>ZoomOutCircle,</translation>
        </message>
        <message>
            <source>ZoomInDiamond,</source>
            <translation>ZoomInDiamond,</translation>
        </message>
        <message>
            <source>ZoomOutDiamond,</source>
            <translation>ZoomOutDiamond,</translation>
        </message>
        <message>
            <source>windowShade</source>
            <translation>Window Shade</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Action</translation>
        </message>
    </context>
    <context>
        <name>FrmCopySceneData</name>
        <message>
            <source>Frame</source>
            <translation>Frame</translation>
        </message>
        <message>
            <source>current preset：</source>
            <translation>current preset：</translation>
        </message>
        <message>
            <source>copy to：</source>
            <translation>copy to：</translation>
        </message>
        <message>
            <source>clear data</source>
            <translation>clear data</translation>
        </message>
    </context>
    <context>
        <name>PresetFrame</name>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>empty preset not support load</source>
            <translation>empty preset not support load</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Whether to load preset </source>
            <translation>Whether to load preset </translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>WindowWidgetTranslate</name>
        <message>
            <source>Start:</source>
            <translation>Start:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Size:</translation>
        </message>
        <message>
            <source>Priority:</source>
            <translation>Priority:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolution:</translation>
        </message>
    </context>
</TS>
