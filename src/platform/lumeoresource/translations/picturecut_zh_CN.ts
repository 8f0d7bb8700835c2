<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PictureCutDLL</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Start-X:</source>
        <translation>起始位置X:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Auto-Zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Start-Y:</source>
        <translation>起始位置Y:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Keep the original proportions</source>
        <translation>保持原始比例</translation>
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
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The picture is empty and cannot be cut.</source>
        <translation>图片为空，无法截取。</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>自动缩放</translation>
    </message>
</context>
<context>
    <name>pictureedit</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
</context>
</TS>
