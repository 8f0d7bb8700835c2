<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Navigation::NavigationFrame</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效名称, 请重新输入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>该名称存在!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline, cannont run this operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signal is offline, can not run this operation!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is already exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please open sync mode!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationFrameModel</name>
    <message>
        <source>Stitching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OneControlOver</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Combine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
