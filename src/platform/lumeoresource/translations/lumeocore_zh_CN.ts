<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core::ThemeChooser</name>
    <message>
        <source>Current theme: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme change will take effect after a restart of Lumeo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Core::ThemeEntry</name>
    <message>
        <source>unnamed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorePluginTranslate</name>
    <message>
        <source>tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software and hardware data are not synchronized, please sync data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumeoCore::Internal::MainWindow</name>
    <message>
        <source> </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is offline!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnect Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Data Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Update Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set self-test Data Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Network Data Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect device successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading input resolution data successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading input image-quality data successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading hot-backup data successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading output resolution data successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start to send playing data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set playing data successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swtich work mode successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set sync mode successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on OSD successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off OSD successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReConnect Data fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Data fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading outputresolution data fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading inputresolution data fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading input image-quality data fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device can be connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sync device data!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on LOGO successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off LOGO successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on BKG successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off BKG successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Preset Successful!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Preset Fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading BKG image data fail!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-access server program is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-access server program could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-access server did not come up in time: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running device-access server is too old or has no version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The running device-access server cannot be identified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to the device-access server on port %1; the port may be taken by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No port is free for the device-access server&apos;s answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-access server did not accept the login.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device-access server has stopped; it is being started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device is offline!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sync data,please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether to close the current project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>virtual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>online</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync data,Please waite...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumeoCorePlugin</name>
    <message>
        <source>No themes found in installation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
