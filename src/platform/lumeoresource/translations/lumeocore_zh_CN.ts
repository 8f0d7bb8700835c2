<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Core::ThemeChooser</name>
    <message>
        <source>Current theme: %1</source>
        <translation>当前主题：%1</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>需要重启</translation>
    </message>
    <message>
        <source>The theme change will take effect after a restart of Lumeo.</source>
        <translation>主题更改将在 Lumeo 重启后生效。</translation>
    </message>
</context>
<context>
    <name>Core::ThemeEntry</name>
    <message>
        <source>unnamed</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>CorePluginTranslate</name>
    <message>
        <source>tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Software and hardware data are not synchronized, please sync data!</source>
        <translation>软件与硬件数据不同步，请同步数据！</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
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
        <translation>设备离线！</translation>
    </message>
    <message>
        <source>Reconnect Successful!</source>
        <translation>重新连接成功！</translation>
    </message>
    <message>
        <source>Refresh Data Successful!</source>
        <translation>刷新数据成功！</translation>
    </message>
    <message>
        <source>Device Update Successful!</source>
        <translation>设备升级成功！</translation>
    </message>
    <message>
        <source>Set self-test Data Successful!</source>
        <translation>设置自检数据成功！</translation>
    </message>
    <message>
        <source>Set Network Data Successful!</source>
        <translation>设置网络数据成功！</translation>
    </message>
    <message>
        <source>Connect device successful!</source>
        <translation>连接设备成功！</translation>
    </message>
    <message>
        <source>Reading input resolution data successful!</source>
        <translation>读取输入分辨率数据成功！</translation>
    </message>
    <message>
        <source>Reading input image-quality data successful!</source>
        <translation>读取输入画质数据成功！</translation>
    </message>
    <message>
        <source>Reading hot-backup data successful!</source>
        <translation>读取热备份数据成功！</translation>
    </message>
    <message>
        <source>Reading output resolution data successful!</source>
        <translation>读取输出分辨率数据成功！</translation>
    </message>
    <message>
        <source>Start to send playing data!</source>
        <translation>开始发送播放数据！</translation>
    </message>
    <message>
        <source>Set playing data successful!</source>
        <translation>设置播放数据成功！</translation>
    </message>
    <message>
        <source>Swtich work mode successful!</source>
        <translation>切换工作模式成功！</translation>
    </message>
    <message>
        <source>Set sync mode successful!</source>
        <translation>设置同步模式成功！</translation>
    </message>
    <message>
        <source>Turn on OSD successful!</source>
        <translation>打开 OSD 成功！</translation>
    </message>
    <message>
        <source>Turn off OSD successful!</source>
        <translation>关闭 OSD 成功！</translation>
    </message>
    <message>
        <source>ReConnect Data fail!</source>
        <translation>重新连接数据失败！</translation>
    </message>
    <message>
        <source>Refresh Data fail!</source>
        <translation>刷新数据失败！</translation>
    </message>
    <message>
        <source>Reading outputresolution data fail!</source>
        <translation>读取输出分辨率数据失败！</translation>
    </message>
    <message>
        <source>Reading inputresolution data fail!</source>
        <translation>读取输入分辨率数据失败！</translation>
    </message>
    <message>
        <source>Reading input image-quality data fail!</source>
        <translation>读取输入画质数据失败！</translation>
    </message>
    <message>
        <source>No device can be connected!</source>
        <translation>没有可连接的设备！</translation>
    </message>
    <message>
        <source>Start sync device data!</source>
        <translation>开始同步设备数据！</translation>
    </message>
    <message>
        <source>Turn on LOGO successful!</source>
        <translation>打开 LOGO 成功！</translation>
    </message>
    <message>
        <source>Turn off LOGO successful!</source>
        <translation>关闭 LOGO 成功！</translation>
    </message>
    <message>
        <source>Turn on BKG successful!</source>
        <translation>打开背景成功！</translation>
    </message>
    <message>
        <source>Turn off BKG successful!</source>
        <translation>关闭背景成功！</translation>
    </message>
    <message>
        <source>Copy Preset Successful!</source>
        <translation>复制预案成功！</translation>
    </message>
    <message>
        <source>Copy Preset Fail!</source>
        <translation>复制预案失败！</translation>
    </message>
    <message>
        <source>Reading BKG image data fail!</source>
        <translation>读取背景图片数据失败！</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The device-access server program is missing: %1</source>
        <translation>缺少设备访问服务程序：%1</translation>
    </message>
    <message>
        <source>The device-access server program could not be started: %1</source>
        <translation>无法启动设备访问服务程序：%1</translation>
    </message>
    <message>
        <source>The device-access server did not come up in time: %1</source>
        <translation>设备访问服务未能及时启动：%1</translation>
    </message>
    <message>
        <source>The running device-access server is too old or has no version.</source>
        <translation>正在运行的设备访问服务版本过旧或没有版本号。</translation>
    </message>
    <message>
        <source>The running device-access server cannot be identified.</source>
        <translation>无法识别正在运行的设备访问服务。</translation>
    </message>
    <message>
        <source>No connection to the device-access server on port %1; the port may be taken by another program.</source>
        <translation>无法通过端口 %1 连接设备访问服务，该端口可能被其他程序占用。</translation>
    </message>
    <message>
        <source>Another program holds the device-access server&apos;s port %1; the server cannot be used.</source>
        <translation>设备访问服务的端口 %1 被其他程序占用，无法使用该服务。</translation>
    </message>
    <message>
        <source>No port is free for the device-access server&apos;s answers.</source>
        <translation>没有空闲端口接收设备访问服务的应答。</translation>
    </message>
    <message>
        <source>The device-access server did not accept the login.</source>
        <translation>设备访问服务未接受登录。</translation>
    </message>
    <message>
        <source>The device-access server has stopped; it is being started again.</source>
        <translation>设备访问服务已停止，正在重新启动。</translation>
    </message>
    <message>
        <source>The device-access server runs again.</source>
        <translation>设备访问服务已重新运行。</translation>
    </message>
    <message>
        <source>A serial port is held by another program (another device-access server?); its devices cannot be reached.</source>
        <translation>串口已被另一个程序占用（另一个设备访问服务？），无法访问其上的设备。</translation>
    </message>
    <message>
        <source>A connected device is shown only in the Chinese interface (System &gt; Language).</source>
        <translation>已连接的设备只在中文界面中显示（系统 &gt; 语言）。</translation>
    </message>
    <message>
        <source>A connected device is shown only in the interface of another language (System &gt; Language).</source>
        <translation>已连接的设备只在其他语言的界面中显示（系统 &gt; 语言）。</translation>
    </message>
    <message>
        <source>Device is offline!</source>
        <translation>设备离线！</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>sync data,please wait...</source>
        <translation>正在同步数据，请稍候...</translation>
    </message>
    <message>
        <source>Whether to close the current project?</source>
        <translation>是否关闭当前工程？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>virtual</source>
        <translation>虚拟</translation>
    </message>
    <message>
        <source>online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Sync data,Please waite...</source>
        <translation>正在同步数据，请稍候...</translation>
    </message>
    <message>
        <source>%1 (protocol %2) on %3</source>
        <translation>%1（协议 %2）位于 %3</translation>
    </message>
    <message>
        <source>A device</source>
        <translation>一台设备</translation>
    </message>
    <message>
        <source>Not shown, no device description knows its protocol version: %1.</source>
        <translation>未显示：没有设备描述文件支持其协议版本：%1。</translation>
    </message>
</context>
<context>
    <name>LumeoCorePlugin</name>
    <message>
        <source>No themes found in installation.</source>
        <translation>安装中未找到主题。</translation>
    </message>
</context>
</TS>
