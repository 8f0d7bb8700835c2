<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AdvanceWidget</name>
    <message>
        <source>normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>heart</source>
        <translation>Heart</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>round</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>diamond</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>white</source>
        <translation>White</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
    </message>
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
        <translation>Advanced</translation>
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
        <translation>Background Threshold</translation>
    </message>
    <message>
        <source>Foreground Threshould</source>
        <translation>Foreground Threshold</translation>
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
</context>
<context>
    <name>CenterToolWidget</name>
    <message>
        <source>Save Preset</source>
        <translation>Save Preset</translation>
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
        <translation>Current preset:</translation>
    </message>
    <message>
        <source>copy to：</source>
        <translation>Copy to:</translation>
    </message>
    <message>
        <source>clear data</source>
        <translation>Clear data</translation>
    </message>
</context>
<context>
    <name>GlobalButtonTranslate</name>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GlobalTranslate</name>
    <message>
        <source>tip</source>
        <translation>Tip</translation>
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
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>ColorInvert</source>
        <translation>Invert Colours</translation>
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
        <translation>Speed</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Aspect Radio</source>
        <translation>Aspect Ratio</translation>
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
    <name>LumeoCore::Internal::MainWindow</name>
    <message>
        <source>Reading outputresolution data fail!</source>
        <translation>Reading outputresolution data fail!</translation>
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
    <name>PresetTextTranslate</name>
    <message>
        <source>saving Preset...</source>
        <translation>Saving preset...</translation>
    </message>
    <message>
        <source>Save Preset Successful!</source>
        <translation>Save Preset Successful!</translation>
    </message>
    <message>
        <source>Save Preset Fail!</source>
        <translation>Save Preset Fail!</translation>
    </message>
    <message>
        <source>Rename preset fail!</source>
        <translation>Rename preset fail!</translation>
    </message>
    <message>
        <source>Load preset fail!</source>
        <translation>Load preset fail!</translation>
    </message>
    <message>
        <source>coping Preset...</source>
        <translation>Copying preset...</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>clear all</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>PropertyFrame</name>
    <message>
        <source>Property</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Output Screen </source>
        <translation>Output Screen </translation>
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
        <translation>Advanced</translation>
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
    <name>SendWriteMsgToController</name>
    <message>
        <source>The command could not be sent to the device.</source>
        <translation>The command could not be sent to the device.</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StageDeskTranslate</name>
    <message>
        <source>The device was not read: the layout was not written to it.</source>
        <translation>The device was not read: the layout was not written to it.</translation>
    </message>
    <message>
        <source>The device was not read: nothing was written. Select it in the device tree to read it again.</source>
        <translation>The device was not read: nothing was written. Select it in the device tree to read it again.</translation>
    </message>
    <message>
        <source>Not read</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>Lose device</source>
        <translation>Lose device</translation>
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
        <source>Reset screen,Please wait...</source>
        <translation>Reset screen,Please wait...</translation>
    </message>
    <message>
        <source>Switch Preseting,Please wait...</source>
        <translation>Switch Preseting,Please wait...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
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
    <message>
        <source>The device did not take the change; its data are read again.</source>
        <translation>The device did not take the change; its data are read again.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hardware data processing,please wait...</source>
        <translation>Hardware data processing,please wait...</translation>
    </message>
    <message>
        <source>doing data, hold on...</source>
        <translation>doing data, hold on...</translation>
    </message>
    <message>
        <source>Taking PVW to PGM... Other operations cannot be performed.</source>
        <translation>Taking PVW to PGM... Other operations cannot be performed.</translation>
    </message>
    <message>
        <source>TextEdit</source>
        <translation>Text Edit</translation>
    </message>
    <message>
        <source>The current window number has exceed the maximum support window size of the product!</source>
        <translation>The current window number has exceed the maximum support window size of the product!</translation>
    </message>
    <message>
        <source>The number of windows open on the DP1.2 interface has reached the upper limit!</source>
        <translation>The number of windows open on the DP1.2 interface has reached the upper limit!</translation>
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
        <source>The layer does not support DVI MOSAIC or OPT MOSAIC source!</source>
        <translation>The layer does not support DVI MOSAIC or OPT MOSAIC source!</translation>
    </message>
    <message>
        <source>Exceeding the position limit of window opening!</source>
        <translation>Exceeding the position limit of window opening!</translation>
    </message>
    <message>
        <source>The number of windows open on the DP interface has reached the upper limit!</source>
        <translation>The number of windows open on the DP interface has reached the upper limit!</translation>
    </message>
    <message>
        <source>The maximum number of layers supported by the DL connector has been reached.</source>
        <translation>The maximum number of layers supported by the DL connector has been reached.</translation>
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
        <source>Switch OSDing,Please wait...</source>
        <translation>Switch OSDing,Please wait...</translation>
    </message>
    <message>
        <source>Switch BKGing,Please wait...</source>
        <translation>Switch BKGing,Please wait...</translation>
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
        <source>Device changed, reconnect.</source>
        <translation>Device changed, reconnect.</translation>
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
        <translation>Mosaic is used, please switch source first!</translation>
    </message>
    <message>
        <source>The window was not written to the devices that lack its input</source>
        <translation>The window was not written to the devices that lack its input</translation>
    </message>
    <message>
        <source>Set window fail!</source>
        <translation>Set window fail!</translation>
    </message>
    <message>
        <source>Take fail!</source>
        <translation>Take fail!</translation>
    </message>
    <message>
        <source>The window cannot be put back there: the place lies outside the outputs. The step is passed: the next undo goes on with the step before it.</source>
        <translation>The window cannot be put back there: the place lies outside the outputs. The step is passed: the next undo goes on with the step before it.</translation>
    </message>
    <message>
        <source>The window cannot be put back there: the place lies outside the outputs.</source>
        <translation>The window cannot be put back there: the place lies outside the outputs.</translation>
    </message>
    <message>
        <source>Waiting for the devices…</source>
        <translation>Waiting for the devices…</translation>
    </message>
    <message>
        <source>Waiting for %1…</source>
        <translation>Waiting for %1…</translation>
    </message>
    <message>
        <source>What %1 holds could not be read: the canvas may differ there.</source>
        <translation>What %1 holds could not be read: the canvas may differ there.</translation>
    </message>
    <message>
        <source>Clear preset fail!</source>
        <translation>Clear preset fail!</translation>
    </message>
    <message>
        <source>Restore fail!</source>
        <translation>Restore fail!</translation>
    </message>
</context>
<context>
    <name>StageDeskWidget</name>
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
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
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
        <source>TAKE</source>
        <translation>TAKE</translation>
    </message>
    <message>
        <source>CUT</source>
        <translation>CUT</translation>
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
        <translation>Copy</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Mirror</translation>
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
    <name>WindowWidgetTranslate</name>
    <message>
        <source>nosignal</source>
        <translation>No Signal</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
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
        <source>RemoveLOGO</source>
        <translation>Remove Logo</translation>
    </message>
    <message>
        <source>RemoveBKG</source>
        <translation>Remove Background</translation>
    </message>
    <message>
        <source>RemoveOSD</source>
        <translation>Remove OSD</translation>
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
        <source>ReadBackOSDInfo</source>
        <translation>Read Back OSD</translation>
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
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>unlocked</source>
        <translation>Unlocked</translation>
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
        <source>CloseCurrentWindow</source>
        <translation>Close Window</translation>
    </message>
    <message>
        <source>CloseAllWindow</source>
        <translation>Close All Windows</translation>
    </message>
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
        <source>pgmNoFreeze</source>
        <translation>Unfreeze PGM</translation>
    </message>
    <message>
        <source>pgmFreeze</source>
        <translation>Freeze PGM</translation>
    </message>
    <message>
        <source>disableBlackScreen</source>
        <translation>Cancel Black Screen</translation>
    </message>
    <message>
        <source>blackScreen</source>
        <translation>Black Screen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lock</translation>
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
</context>
<context>
    <name>presetDialog</name>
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
        <source>Action</source>
        <translation>Action</translation>
    </message>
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
        <source>empty preset not support load</source>
        <translation>empty preset not support load</translation>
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
        <source>Whether to save preset </source>
        <translation>Whether to save preset </translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source> is empty.</source>
        <translation> is empty.</translation>
    </message>
    <message>
        <source>Whether to clear preset </source>
        <translation>Whether to clear preset </translation>
    </message>
    <message>
        <source>Whether to clear all preset?</source>
        <translation>Whether to clear all preset?</translation>
    </message>
    <message>
        <source>All presets is empty.</source>
        <translation>All presets is empty.</translation>
    </message>
</context>
</TS>
