<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Navigation::NavigationFrame</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>无效名称, 请重新输入</source>
        <translation>无效名称，请重新输入</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>该名称存在!</source>
        <translation>该名称已存在！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Device is offline, cannont run this operation!</source>
        <translation>设备离线，无法执行此操作！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>signal is offline, can not run this operation!</source>
        <translation>信号离线，无法执行此操作！</translation>
    </message>
    <message>
        <source>It is empty!</source>
        <translation>名称为空！</translation>
    </message>
    <message>
        <source>Rename Fail!</source>
        <translation>重命名失败！</translation>
    </message>
    <message>
        <source>It is already exist!</source>
        <translation>名称已存在！</translation>
    </message>
    <message>
        <source>Rename Successful!</source>
        <translation>重命名成功！</translation>
    </message>
    <message>
        <source>Please open sync mode!</source>
        <translation>请打开同步模式！</translation>
    </message>
    <message>
        <source>The group is gone: nothing was changed</source>
        <translation>该组已不存在：未做任何更改</translation>
    </message>
    <message>
        <source>Set splice fail!</source>
        <translation>设置拼接失败！</translation>
    </message>
</context>
<context>
    <name>NavigationFrameModel</name>
    <message>
        <source>Stitching</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>OneControlOver</source>
        <translation>一控多</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Combine</source>
        <translation>组合</translation>
    </message>
</context>
</TS>
