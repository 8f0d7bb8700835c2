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
</TS>
