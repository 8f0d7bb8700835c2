<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DialogPasswordEx</name>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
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
        <source>Please input the password!</source>
        <translation>Please input the password!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Password error, please repeat!</source>
        <translation>Password error, please repeat!</translation>
    </message>
    <message>
        <source>Password&apos;s type error!</source>
        <translation>Password&apos;s type error!</translation>
    </message>
</context>
<context>
    <name>FrimWare_Upgrade</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>devcount</source>
        <translation>Devices:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Note: The device does not support firmware update via USB drive.</source>
        <translation>Note: The device does not support firmware update via USB drive.</translation>
    </message>
    <message>
        <source>cascadeList</source>
        <translation>Cascaded devices</translation>
    </message>
    <message>
        <source>programupdate</source>
        <translation>Program update</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>filepath</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>ImageDataTail</source>
        <translation>Image Data Tail</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>allselect</source>
        <translation>All</translation>
    </message>
    <message>
        <source>devRemarks</source>
        <translation>Device remarks</translation>
    </message>
    <message>
        <source>devVersion</source>
        <translation>Device version</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>It is not match between file and device，and can not update！</source>
        <translation>It is not match between file and device，and can not update！</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>download failed</translation>
    </message>
    <message>
        <source>Please select a path to update the device！</source>
        <translation>Please select a path to update the device！</translation>
    </message>
    <message>
        <source>no device, please connect device!</source>
        <translation>no device, please connect device!</translation>
    </message>
    <message>
        <source>Please select a cascade device！</source>
        <translation>Please select a cascade device！</translation>
    </message>
    <message>
        <source>download...</source>
        <translation>download...</translation>
    </message>
    <message>
        <source>download completed</source>
        <translation>download completed</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>Device name</translation>
    </message>
    <message>
        <source>Current link port:</source>
        <translation>Current link port:</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Online update</translation>
    </message>
    <message>
        <source>Local update</source>
        <translation>Local update</translation>
    </message>
</context>
<context>
    <name>UpgradePackageDownLoadder</name>
    <message>
        <source>not support to download!</source>
        <translation>not support to download!</translation>
    </message>
    <message>
        <source>get upgrade package info from the web error!</source>
        <translation>get upgrade package info from the web error!</translation>
    </message>
    <message>
        <source>download failed!</source>
        <translation>download failed!</translation>
    </message>
</context>
</TS>
