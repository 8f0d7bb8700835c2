<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PictureCutDLL</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Start-X:</source>
        <translation>Start-X:</translation>
    </message>
    <message>
        <source>Width:</source>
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
    <message>
        <source>Auto Zoom</source>
        <translation>Auto Zoom</translation>
    </message>
</context>
<context>
    <name>pictureedit</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
</TS>
