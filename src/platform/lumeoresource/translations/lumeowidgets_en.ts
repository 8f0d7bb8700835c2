<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AOIWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reback</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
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
    <name>CustomCanvasFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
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
        <translation>Warning</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>none</source>
        <translation>None</translation>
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
    <name>DrawFrame</name>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>FrameRate</source>
        <translation>Frame Rate</translation>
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
    <name>FrmInputBackup</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>HotBackup</source>
        <translation>Hot Backup</translation>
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
        <translation>  Expansion card hot backup</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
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
        <translation>Combine</translation>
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
    <name>HDRsetting</name>
    <message>
        <source>close</source>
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
        <translation>Low Grey</translation>
    </message>
    <message>
        <source>Tip: Only HDR10 video source is supported.</source>
        <translation>Tip: Only HDR10 video source is supported.</translation>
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
        <translation>Back</translation>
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
    <name>ImageWidget</name>
    <message>
        <source>Images (*.png *.xpm *.jpg)</source>
        <translation>Images (*.png *.xpm *.jpg)</translation>
    </message>
    <message>
        <source>Open Image</source>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose Picture</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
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
        <translation>Color Gamut</translation>
    </message>
    <message>
        <source>BitDepth</source>
        <translation>Bit Depth</translation>
    </message>
    <message>
        <source>DynamicRange</source>
        <translation>Dynamic Range</translation>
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
        <translation>Input Audio</translation>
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
        <translation>Advanced</translation>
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
        <translation>Single Link</translation>
    </message>
    <message>
        <source>DualLink</source>
        <translation>Dual Link</translation>
    </message>
    <message>
        <source>Input Model</source>
        <translation>Input Mode</translation>
    </message>
    <message>
        <source>Unit splicing size</source>
        <translation>Unit splicing size</translation>
    </message>
    <message>
        <source>Combine Model</source>
        <translation>Combine Mode</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Exceeding hardware resource limits!</source>
        <translation>Exceeding hardware resource limits!</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>The devices of the group hold different timings for this input; the page shows the first one's. Others: %1</source>
        <translation>The devices of the group hold different timings for this input; the page shows the first one's. Others: %1</translation>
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
        <translation>DVI Input Mode</translation>
    </message>
    <message>
        <source>SignalLink</source>
        <translation>Single Link</translation>
    </message>
    <message>
        <source>DualLink</source>
        <translation>Dual Link</translation>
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
        <translation>Combine Mode</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Less than minimum bandwidth!</source>
        <translation>Less than minimum bandwidth!</translation>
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
        <translation>Combine</translation>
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
    <message>
        <source>公司信息:</source>
        <translation>Company information:</translation>
    </message>
    <message>
        <source>定制</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>出厂默认</source>
        <translation>Factory default</translation>
    </message>
    <message>
        <source>中性</source>
        <translation>Neutral</translation>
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
    <name>OutputAudio</name>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Main Window</translation>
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
        <translation>Window</translation>
    </message>
    <message>
        <source>Audio In</source>
        <translation>Audio In</translation>
    </message>
    <message>
        <source>audioSelect</source>
        <translation>Audio Source</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volume</translation>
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
    <name>OutputResolutionFrame</name>
    <message>
        <source>output Model</source>
        <translation>Output Mode</translation>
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
        <source>TimingSettings</source>
        <translation>Timing Settings</translation>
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
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>DualLink</source>
        <translation>Dual Link</translation>
    </message>
    <message>
        <source>SignalLink</source>
        <translation>Single Link</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>HTotal</source>
        <translation>H Total</translation>
    </message>
    <message>
        <source>HFrontPorch</source>
        <translation>H Front Porch</translation>
    </message>
    <message>
        <source>HWidth</source>
        <translation>H Width</translation>
    </message>
    <message>
        <source>HSync</source>
        <translation>H Sync</translation>
    </message>
    <message>
        <source>VTotal</source>
        <translation>V Total</translation>
    </message>
    <message>
        <source>VFrontPorch</source>
        <translation>V Front Porch</translation>
    </message>
    <message>
        <source>VHeigh</source>
        <translation>V Height</translation>
    </message>
    <message>
        <source>VSync</source>
        <translation>V Sync</translation>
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
    <name>Outputinterfaceset</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>ColorSpace</source>
        <translation>Color Space</translation>
    </message>
    <message>
        <source>PotentialDepth</source>
        <translation>Bit Depth</translation>
    </message>
    <message>
        <source>OutputPolarity</source>
        <translation>Output Polarity</translation>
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
    <name>RenameFrame</name>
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
        <source>CurrentName:</source>
        <translation>Current name:</translation>
    </message>
    <message>
        <source>New name：</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>only can support number char</source>
        <translation>Only letters, digits, Chinese characters, &quot;_&quot; and &quot;-&quot; are allowed</translation>
    </message>
    <message>
        <source>only can support number char underline strikethrough</source>
        <translation>Only letters, digits, &quot;_&quot; and &quot;-&quot; are allowed</translation>
    </message>
</context>
<context>
    <name>RenameScene</name>
    <message>
        <source>场景重命名</source>
        <translation>Rename scene</translation>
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
        <translation>Only letters, digits, Chinese characters, &quot;_&quot; and &quot;-&quot; are allowed</translation>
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
        <translation>Tip: &quot;Keep part&quot; keeps these settings:</translation>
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
    <name>SwitchingSpeedFrame</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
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
</context>
<context>
    <name>TeleprompterFrame</name>
    <message>
        <source>close</source>
        <translation>Close</translation>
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
    <name>ToolButtonEx</name>
    <message>
        <source>...</source>
        <translation>...</translation>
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
    <name>auxDialog</name>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>AUXsource</source>
        <translation>AUX Source</translation>
    </message>
    <message>
        <source>AUXmode</source>
        <translation>AUX Mode</translation>
    </message>
    <message>
        <source>location</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>AUXcut</source>
        <translation>AUX Crop</translation>
    </message>
    <message>
        <source>openSwitch</source>
        <translation>Switch On</translation>
    </message>
    <message>
        <source>followSwitch</source>
        <translation>Follow Switching</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
</context>
<context>
    <name>auxWidget</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>openSwitch</source>
        <translation>Switch On</translation>
    </message>
    <message>
        <source>followSwitch</source>
        <translation>Follow Switching</translation>
    </message>
    <message>
        <source>followBlack</source>
        <translation>Follow Black Screen</translation>
    </message>
    <message>
        <source>AUXsource</source>
        <translation>AUX Source</translation>
    </message>
    <message>
        <source>AUXZoom</source>
        <translation>AUX Zoom</translation>
    </message>
    <message>
        <source>AUXSplice</source>
        <translation>AUX Splice</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Equal Proportion</source>
        <translation>Equal Proportion</translation>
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
        <translation>Source Type</translation>
    </message>
    <message>
        <source>LeftRight</source>
        <translation>Side by Side</translation>
    </message>
    <message>
        <source>TopBottom</source>
        <translation>Top and Bottom</translation>
    </message>
    <message>
        <source>FrontBack</source>
        <translation>Frame Sequential</translation>
    </message>
    <message>
        <source>EyeFirst</source>
        <translation>First Eye</translation>
    </message>
    <message>
        <source>LeftEye</source>
        <translation>Left Eye</translation>
    </message>
    <message>
        <source>RightEye</source>
        <translation>Right Eye</translation>
    </message>
    <message>
        <source>rightEye Position</source>
        <translation>Right Eye Position</translation>
    </message>
    <message>
        <source>signal Delay Time(us)</source>
        <translation>Signal Delay Time (us)</translation>
    </message>
    <message>
        <source>SwitchThirdEmitter</source>
        <translation>Third-Party Emitter</translation>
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
</TS>
