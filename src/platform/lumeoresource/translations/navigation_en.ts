<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Navigation::NavigationFrame</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>无效名称, 请重新输入</source>
        <translation>Invalid name, please enter it again</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>该名称存在!</source>
        <translation>The name exists!</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Please open sync mode!</source>
        <translation>Please open sync mode!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Device is offline, cannont run this operation!</source>
        <translation>Device is offline, cannont run this operation!</translation>
    </message>
    <message>
        <source>signal is offline, can not run this operation!</source>
        <translation>signal is offline, can not run this operation!</translation>
    </message>
    <message>
        <source>It is empty!</source>
        <translation>It is empty!</translation>
    </message>
    <message>
        <source>Rename Fail!</source>
        <translation>Rename Fail!</translation>
    </message>
    <message>
        <source>It is already exist!</source>
        <translation>It is already exist!</translation>
    </message>
    <message>
        <source>Rename Successful!</source>
        <translation>Rename Successful!</translation>
    </message>
    <message>
        <source>The group is gone: nothing was changed</source>
        <translation>The group is gone: nothing was changed</translation>
    </message>
    <message>
        <source>Set splice fail!</source>
        <translation>Set splice fail!</translation>
    </message>
</context>
<context>
    <name>NavigationFrameModel</name>
    <message>
        <source>Stitching</source>
        <translation>Stitching</translation>
    </message>
    <message>
        <source>OneControlOver</source>
        <translation>OneControlOver</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Combine</source>
        <translation>Combine</translation>
    </message>
</context>
</TS>
