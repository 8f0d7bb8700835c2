<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RootItem</name>
    <message>
        <source>Not read</source>
        <translation>未读取</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>未读取：%1</translation>
    </message>
    <message>
        <source>Not read from the device: what it holds is not known. Select it to read it again.</source>
        <translation>未能从设备读取：设备中的内容未知。选中它可再次读取。</translation>
    </message>
    <message>
        <source>Delete the current device!</source>
        <translation>删除当前设备！</translation>
    </message>
    <message>
        <source>Break up the current control group!</source>
        <translation>解散当前控制组！</translation>
    </message>
    <message>
        <source>Break up the current combine!</source>
        <translation>解散当前拼接！</translation>
    </message>
    <message>
        <source>Do you want to break up this combine?</source>
        <translation>是否解散此拼接？</translation>
    </message>
    <message>
        <source>Do you want to break up this multi control?</source>
        <translation>是否解散此多机控制？</translation>
    </message>
    <message>
        <source>Do you want to delete this offline device really?</source>
        <translation>确定要删除此离线设备吗？</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SecondItem</name>
    <message>
        <source>%1 (not read)</source>
        <translation>%1（未读取）</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to remove this device from the current stitching?</source>
        <translation>是否将此设备移出当前拼接？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Do you want to delete this offline device really?</source>
        <translation>确定要删除此离线设备吗？</translation>
    </message>
    <message>
        <source>Move-out the device from the current combine!</source>
        <translation>将设备移出当前拼接！</translation>
    </message>
    <message>
        <source>Delete the device from the tree list!</source>
        <translation>从列表中删除设备！</translation>
    </message>
</context>
<context>
    <name>TreeListFrame</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Only same type device support combine!</source>
        <translation>只有同类型设备支持拼接！</translation>
    </message>
    <message>
        <source>Not available in Bypass mode!</source>
        <translation>旁路模式下不可用！</translation>
    </message>
    <message>
        <source>The current device is not support combine or not support One control over!</source>
        <translation>当前设备不支持拼接或不支持一控多！</translation>
    </message>
</context>
</TS>
