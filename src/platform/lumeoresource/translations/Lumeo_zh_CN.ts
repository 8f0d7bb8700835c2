<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppTranslate</name>
    <message>
        <source>Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>channel is occupied. acquire the channel exclusive permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>kill Corvane fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cann&apos;t find core plugin!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
