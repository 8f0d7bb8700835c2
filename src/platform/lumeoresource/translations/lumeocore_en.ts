<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Core::ThemeChooser</name>
    <message>
        <source>Current theme: %1</source>
        <translation>Current theme: %1</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Restart Required</translation>
    </message>
    <message>
        <source>The theme change will take effect after a restart of Lumeo.</source>
        <translation>The theme change will take effect after a restart of Lumeo.</translation>
    </message>
</context>
<context>
    <name>Core::ThemeEntry</name>
    <message>
        <source>unnamed</source>
        <translation>unnamed</translation>
    </message>
</context>
<context>
    <name>CorePluginTranslate</name>
    <message>
        <source>tip</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>Software and hardware data are not synchronized, please sync data!</source>
        <translation>Software and hardware data are not synchronized, please sync data!</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>LumeoCore::Internal::MainWindow</name>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>The device is offline!</source>
        <translation>The device is offline!</translation>
    </message>
    <message>
        <source>Reconnect Successful!</source>
        <translation>Reconnect Successful!</translation>
    </message>
    <message>
        <source>Refresh Data Successful!</source>
        <translation>Refresh Data Successful!</translation>
    </message>
    <message>
        <source>Device Update Successful!</source>
        <translation>Device Update Successful!</translation>
    </message>
    <message>
        <source>Set self-test Data Successful!</source>
        <translation>Set self-test Data Successful!</translation>
    </message>
    <message>
        <source>Set Network Data Successful!</source>
        <translation>Set Network Data Successful!</translation>
    </message>
    <message>
        <source>Connect device successful!</source>
        <translation>Connect device successful!</translation>
    </message>
    <message>
        <source>Reading input resolution data successful!</source>
        <translation>Reading input resolution data successful!</translation>
    </message>
    <message>
        <source>Reading input image-quality data successful!</source>
        <translation>Reading input image-quality data successful!</translation>
    </message>
    <message>
        <source>Reading hot-backup data successful!</source>
        <translation>Reading hot-backup data successful!</translation>
    </message>
    <message>
        <source>Reading output resolution data successful!</source>
        <translation>Reading output resolution data successful!</translation>
    </message>
    <message>
        <source>Start to send playing data!</source>
        <translation>Start to send playing data!</translation>
    </message>
    <message>
        <source>Set playing data successful!</source>
        <translation>Set playing data successful!</translation>
    </message>
    <message>
        <source>Swtich work mode successful!</source>
        <translation>Swtich work mode successful!</translation>
    </message>
    <message>
        <source>Set sync mode successful!</source>
        <translation>Set sync mode successful!</translation>
    </message>
    <message>
        <source>Turn on OSD successful!</source>
        <translation>Turn on OSD successful!</translation>
    </message>
    <message>
        <source>Turn off OSD successful!</source>
        <translation>Turn off OSD successful!</translation>
    </message>
    <message>
        <source>ReConnect Data fail!</source>
        <translation>ReConnect Data fail!</translation>
    </message>
    <message>
        <source>Refresh Data fail!</source>
        <translation>Refresh Data fail!</translation>
    </message>
    <message>
        <source>Reading outputresolution data fail!</source>
        <translation>Reading outputresolution data fail!</translation>
    </message>
    <message>
        <source>Reading inputresolution data fail!</source>
        <translation>Reading inputresolution data fail!</translation>
    </message>
    <message>
        <source>Reading input image-quality data fail!</source>
        <translation>Reading input image-quality data fail!</translation>
    </message>
    <message>
        <source>No device can be connected!</source>
        <translation>No device can be connected!</translation>
    </message>
    <message>
        <source>Start sync device data!</source>
        <translation>Start sync device data!</translation>
    </message>
    <message>
        <source>Turn on LOGO successful!</source>
        <translation>Turn on LOGO successful!</translation>
    </message>
    <message>
        <source>Turn off LOGO successful!</source>
        <translation>Turn off LOGO successful!</translation>
    </message>
    <message>
        <source>Turn on BKG successful!</source>
        <translation>Turn on BKG successful!</translation>
    </message>
    <message>
        <source>Turn off BKG successful!</source>
        <translation>Turn off BKG successful!</translation>
    </message>
    <message>
        <source>Copy Preset Successful!</source>
        <translation>Copy Preset Successful!</translation>
    </message>
    <message>
        <source>Copy Preset Fail!</source>
        <translation>Copy Preset Fail!</translation>
    </message>
    <message>
        <source>Reading BKG image data fail!</source>
        <translation>Reading BKG image data fail!</translation>
    </message>
    <message>
        <source>Device is offline!</source>
        <translation>Device is offline!</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>sync data,please wait...</source>
        <translation>sync data,please wait...</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>tips</translation>
    </message>
    <message>
        <source>Whether to close the current project?</source>
        <translation>Whether to close the current project?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>virtual</source>
        <translation>virtual</translation>
    </message>
    <message>
        <source>online</source>
        <translation>online</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>offline</translation>
    </message>
    <message>
        <source>The device-access server program is missing: %1</source>
        <translation>The device-access server program is missing: %1</translation>
    </message>
    <message>
        <source>The device-access server program could not be started: %1</source>
        <translation>The device-access server program could not be started: %1</translation>
    </message>
    <message>
        <source>The device-access server did not come up in time: %1</source>
        <translation>The device-access server did not come up in time: %1</translation>
    </message>
    <message>
        <source>The running device-access server is too old or has no version.</source>
        <translation>The running device-access server is too old or has no version.</translation>
    </message>
    <message>
        <source>The running device-access server cannot be identified.</source>
        <translation>The running device-access server cannot be identified.</translation>
    </message>
    <message>
        <source>No connection to the device-access server on port %1; the port may be taken by another program.</source>
        <translation>No connection to the device-access server on port %1; the port may be taken by another program.</translation>
    </message>
    <message>
        <source>Another program holds the device-access server&apos;s port %1; the server cannot be used.</source>
        <translation>Another program holds the device-access server&apos;s port %1; the server cannot be used.</translation>
    </message>
    <message>
        <source>No port is free for the device-access server&apos;s answers.</source>
        <translation>No port is free for the device-access server&apos;s answers.</translation>
    </message>
    <message>
        <source>The device-access server did not accept the login.</source>
        <translation>The device-access server did not accept the login.</translation>
    </message>
    <message>
        <source>The device-access server has stopped; it is being started again.</source>
        <translation>The device-access server has stopped; it is being started again.</translation>
    </message>
    <message>
        <source>The device-access server runs again.</source>
        <translation>The device-access server runs again.</translation>
    </message>
    <message>
        <source>A serial port is held by another program (another device-access server?); its devices cannot be reached.</source>
        <translation>A serial port is held by another program (another device-access server?); its devices cannot be reached.</translation>
    </message>
    <message>
        <source>A connected device is shown only in the Chinese interface (System &gt; Language).</source>
        <translation>A connected device is shown only in the Chinese interface (System &gt; Language).</translation>
    </message>
    <message>
        <source>A connected device is shown only in the interface of another language (System &gt; Language).</source>
        <translation>A connected device is shown only in the interface of another language (System &gt; Language).</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sync data,Please waite...</source>
        <translation>Sync data,Please waite...</translation>
    </message>
    <message>
        <source>%1 (protocol %2) on %3</source>
        <translation>%1 (protocol %2) on %3</translation>
    </message>
    <message>
        <source>A device</source>
        <translation>A device</translation>
    </message>
    <message>
        <source>Not shown, no device description knows its protocol version: %1.</source>
        <translation>Not shown, no device description knows its protocol version: %1.</translation>
    </message>
</context>
<context>
    <name>LumeoCorePlugin</name>
    <message>
        <source>No themes found in installation.</source>
        <translation>No themes found in installation.</translation>
    </message>
</context>
</TS>
