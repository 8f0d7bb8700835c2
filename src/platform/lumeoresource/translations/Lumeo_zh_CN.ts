<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppTranslate</name>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>channel is occupied. acquire the channel exclusive permission</source>
        <translation>通道已被占用，是否获取通道独占权限</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>kill Corvane fail</source>
        <translation>关闭 Corvane 失败</translation>
    </message>
    <message>
        <source>cann&apos;t find core plugin!</source>
        <translation>找不到核心插件！</translation>
    </message>
</context>
</TS>
