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
</context>
<context>
    <name>WindowWidgetTranslate</name>
    <message>
        <source>nosignal</source>
        <translation>nosignal</translation>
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
</context>
</TS>
