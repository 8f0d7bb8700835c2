<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DialogPasswordEx</name>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password error, please repeat!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password&apos;s type error!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrimWare_Upgrade</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>curselect_linkport</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devcount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The device does not support firmware update via USB drive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cascadeList</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programupdate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online_update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local_update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filepath</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageDataTail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>allselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devRemarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devVersion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not match between file and device，and can not update！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the device with version %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a path to update the device！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no device, please connect device!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a cascade device！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>devName</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpgradePackageDownLoadder</name>
    <message>
        <source>not support to download!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get upgrade package info from the web error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download failed!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
