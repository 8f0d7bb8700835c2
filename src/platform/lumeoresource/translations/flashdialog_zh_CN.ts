<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DialogPasswordEx</name>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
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
        <source>Please input the password!</source>
        <translation>请输入密码！</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Password error, please repeat!</source>
        <translation>密码错误，请重新输入！</translation>
    </message>
    <message>
        <source>Password&apos;s type error!</source>
        <translation>密码格式错误！</translation>
    </message>
</context>
<context>
    <name>FrimWare_Upgrade</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>devcount</source>
        <translation>设备数：</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>reconnect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Note: The device does not support firmware update via USB drive.</source>
        <translation>注意：该设备不支持通过 U 盘升级固件。</translation>
    </message>
    <message>
        <source>cascadeList</source>
        <translation>级联设备</translation>
    </message>
    <message>
        <source>programupdate</source>
        <translation>程序升级</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>filepath</source>
        <translation>文件路径</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字库</translation>
    </message>
    <message>
        <source>ImageDataTail</source>
        <translation>图片数据尾</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>allselect</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>devRemarks</source>
        <translation>设备备注</translation>
    </message>
    <message>
        <source>devVersion</source>
        <translation>设备版本</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>It is not match between file and device，and can not update！</source>
        <translation>文件与设备不匹配，无法升级！</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Please select a path to update the device！</source>
        <translation>请选择升级设备所用的文件路径！</translation>
    </message>
    <message>
        <source>no device, please connect device!</source>
        <translation>没有设备，请连接设备！</translation>
    </message>
    <message>
        <source>Please select a cascade device！</source>
        <translation>请选择级联设备！</translation>
    </message>
    <message>
        <source>download...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>download completed</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>devName</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Current link port:</source>
        <translation>当前连接端口：</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>在线升级</translation>
    </message>
    <message>
        <source>Local update</source>
        <translation>本地升级</translation>
    </message>
</context>
<context>
    <name>UpgradePackageDownLoadder</name>
    <message>
        <source>not support to download!</source>
        <translation>不支持下载！</translation>
    </message>
    <message>
        <source>get upgrade package info from the web error!</source>
        <translation>从网络获取升级包信息出错！</translation>
    </message>
    <message>
        <source>download failed!</source>
        <translation>下载失败！</translation>
    </message>
</context>
</TS>
