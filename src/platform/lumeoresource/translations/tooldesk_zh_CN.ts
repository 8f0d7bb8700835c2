<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tooldesk::ToolDeskOSDWidget</name>
    <message>
        <source>OSD</source>
        <translation>OSD</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>LOGO</source>
        <translation>LOGO</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>send bkg image data,please wait...</source>
        <translation>正在发送背景图片数据，请稍候...</translation>
    </message>
    <message>
        <source>send logo image data,please wait...</source>
        <translation>正在发送LOGO图片数据，请稍候...</translation>
    </message>
    <message>
        <source>send osd image data,please wait...</source>
        <translation>正在发送OSD图片数据，请稍候...</translation>
    </message>
    <message>
        <source>readback bkg image data, please wait...</source>
        <translation>正在回读背景图片数据，请稍候...</translation>
    </message>
    <message>
        <source>readback logo image data, please wait...</source>
        <translation>正在回读LOGO图片数据，请稍候...</translation>
    </message>
    <message>
        <source>readback text image data, please wait...</source>
        <translation>正在回读文字图片数据，请稍候...</translation>
    </message>
    <message>
        <source>readback osd image data, please wait...</source>
        <translation>正在回读OSD图片数据，请稍候...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Capture failed, please recapture!</source>
        <translation>抓图失败，请重新抓图！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Captring,Please waite...</source>
        <translation>正在抓图，请稍候...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Send bkg image data successful!</source>
        <translation>发送背景图片数据成功！</translation>
    </message>
    <message>
        <source>Send bkg image data fail!</source>
        <translation>发送背景图片数据失败！</translation>
    </message>
    <message>
        <source>Send logo image data successful!</source>
        <translation>发送LOGO图片数据成功！</translation>
    </message>
    <message>
        <source>Send logo image data fail!</source>
        <translation>发送LOGO图片数据失败！</translation>
    </message>
    <message>
        <source>Send osd image data successful!</source>
        <translation>发送OSD图片数据成功！</translation>
    </message>
    <message>
        <source>Send osd image data fail!</source>
        <translation>发送OSD图片数据失败！</translation>
    </message>
</context>
<context>
    <name>Tooldesk::TooldeskSetWidget</name>
    <message>
        <source>The devices of the group hold different resolutions; the page shows the first one&apos;s. Others: %1</source>
        <translation>组内设备的分辨率不同；本页显示第一台设备的分辨率。其他设备：%1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>无法写入文件夹 %1。</translation>
    </message>
    <message>
        <source>The device did not send the input&apos;s EDID.</source>
        <translation>设备未返回该输入的EDID。</translation>
    </message>
    <message>
        <source>The device names the file &quot;%1&quot;, which cannot be used as a file name.</source>
        <translation>设备给出的文件名“%1”不能用作文件名。</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The device could not be asked.</source>
        <translation>无法向设备发出请求。</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>ModeSwitch</source>
        <translation>模式切换</translation>
    </message>
    <message>
        <source>Sync mode</source>
        <translation>同步模式</translation>
    </message>
    <message>
        <source>AUX</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>Drawframe</source>
        <translation>画框</translation>
    </message>
    <message>
        <source>OutPutMap</source>
        <translation>输出映射</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>PresetOut</source>
        <translation>预设出</translation>
    </message>
    <message>
        <source>PresetIn</source>
        <translation>预设入</translation>
    </message>
    <message>
        <source>PresetNew</source>
        <translation>新建预设</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>FTB Duration</source>
        <translation>黑场时长</translation>
    </message>
    <message>
        <source>Transition Duration</source>
        <translation>切换时长</translation>
    </message>
    <message>
        <source>Stitching</source>
        <translation>拼接</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>Stitching Effects</source>
        <translation>拼接特效</translation>
    </message>
    <message>
        <source>Take Effects</source>
        <translation>TAKE特效</translation>
    </message>
    <message>
        <source>will clear currnt preset data, yes or no?</source>
        <translation>将清除当前预设数据，是否继续？</translation>
    </message>
    <message>
        <source>Splicing resetting may lead to abnormal picture, continue?</source>
        <translation>重置拼接可能导致画面异常，是否继续？</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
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
        <source>Action</source>
        <translation>特效</translation>
    </message>
    <message>
        <source>CutIn,</source>
        <translation>切入,</translation>
    </message>
    <message>
        <source>FadeInFadeOut,</source>
        <translation>淡入淡出,</translation>
    </message>
    <message>
        <source>UpperLeftFlyIn,</source>
        <translation>左上飞入,</translation>
    </message>
    <message>
        <source>LeftFlyIn,</source>
        <translation>左侧飞入,</translation>
    </message>
    <message>
        <source>DownLeftFlyIn,</source>
        <translation>左下飞入,</translation>
    </message>
    <message>
        <source>BottomFlyIn,</source>
        <translation>底部飞入,</translation>
    </message>
    <message>
        <source>DownRightFlyIn,</source>
        <translation>右下飞入,</translation>
    </message>
    <message>
        <source>RightFlyIn,</source>
        <translation>右侧飞入,</translation>
    </message>
    <message>
        <source>UpperRightFlyIn,</source>
        <translation>右上飞入,</translation>
    </message>
    <message>
        <source>TopFlyIn,</source>
        <translation>顶部飞入,</translation>
    </message>
    <message>
        <source>LeftRightExtension,</source>
        <translation>左右展开,</translation>
    </message>
    <message>
        <source>UpDownExtension,</source>
        <translation>上下展开,</translation>
    </message>
    <message>
        <source>ZoomIn,</source>
        <translation>放大,</translation>
    </message>
    <message>
        <source>UpperLeftCutIn,</source>
        <translation>左上切入,</translation>
    </message>
    <message>
        <source>LeftCutIn,</source>
        <translation>左侧切入,</translation>
    </message>
    <message>
        <source>DownLeftCutIn,</source>
        <translation>左下切入,</translation>
    </message>
    <message>
        <source>BottomCutIn,</source>
        <translation>底部切入,</translation>
    </message>
    <message>
        <source>DownRightCutIn,</source>
        <translation>右下切入,</translation>
    </message>
    <message>
        <source>RightCutIn,</source>
        <translation>右侧切入,</translation>
    </message>
    <message>
        <source>UpperRightCutIn,</source>
        <translation>右上切入,</translation>
    </message>
    <message>
        <source>TopCutIn,</source>
        <translation>顶部切入,</translation>
    </message>
    <message>
        <source>SplitVerticallyIn,</source>
        <translation>垂直分割进入,</translation>
    </message>
    <message>
        <source>SplitHorizontallyIn,</source>
        <translation>水平分割进入,</translation>
    </message>
    <message>
        <source>ZoomOut,</source>
        <translation>缩小,</translation>
    </message>
    <message>
        <source>ZoomInRectangle,</source>
        <translation>矩形放大,</translation>
    </message>
    <message>
        <source>ZoomOutRectangle,</source>
        <translation>矩形缩小,</translation>
    </message>
    <message>
        <source>ZoomInCircle,</source>
        <translation>圆形放大,</translation>
    </message>
    <message>
        <source>ZoomOutCircle,</source>
        <translation>圆形缩小,</translation>
    </message>
    <message>
        <source>ZoomInDiamond,</source>
        <translation>菱形放大,</translation>
    </message>
    <message>
        <source>ZoomOutDiamond,</source>
        <translation>菱形缩小,</translation>
    </message>
    <message>
        <source>windowShade</source>
        <translation>百叶窗</translation>
    </message>
    <message>
        <source>Input Setting</source>
        <translation>输入设置</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>HotBackup</source>
        <translation>热备份</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Set the input data,Please waite...</source>
        <translation>正在设置输入数据，请稍候...</translation>
    </message>
    <message>
        <source>Read input resolution fail!</source>
        <translation>读取输入分辨率失败！</translation>
    </message>
    <message>
        <source>The device is offline, can not run this operation!</source>
        <translation>设备离线，不能执行此操作！</translation>
    </message>
    <message>
        <source>Set input resolution successful!</source>
        <translation>设置输入分辨率成功！</translation>
    </message>
    <message>
        <source>Set input resolution fail!</source>
        <translation>设置输入分辨率失败！</translation>
    </message>
    <message>
        <source>Set input combination fail!</source>
        <translation>设置输入拼接失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>input edid file reset failed</source>
        <translation>输入EDID文件重置失败</translation>
    </message>
    <message>
        <source>reset the inputEdid data,Please waite...</source>
        <translation>正在重置输入EDID数据，请稍候...</translation>
    </message>
    <message>
        <source>Reset edid file success</source>
        <translation>EDID文件重置成功</translation>
    </message>
    <message>
        <source>input edid file import failed</source>
        <translation>输入EDID文件导入失败</translation>
    </message>
    <message>
        <source>Parse failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>import the inputEdid data,Please waite...</source>
        <translation>正在导入输入EDID数据，请稍候...</translation>
    </message>
    <message>
        <source>Import edid file success</source>
        <translation>EDID文件导入成功</translation>
    </message>
    <message>
        <source>Export File</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>input edid file export failed</source>
        <translation>输入EDID文件导出失败</translation>
    </message>
    <message>
        <source>export the inputEdid data,Please waite...</source>
        <translation>正在导出输入EDID数据，请稍候...</translation>
    </message>
    <message>
        <source>Export edid file success</source>
        <translation>EDID文件导出成功</translation>
    </message>
    <message>
        <source>output edid file export failed</source>
        <translation>输出EDID文件导出失败</translation>
    </message>
    <message>
        <source>export the outputEdid data,Please waite...</source>
        <translation>正在导出输出EDID数据，请稍候...</translation>
    </message>
    <message>
        <source>Output Setting</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>AOI</source>
        <translation>AOI</translation>
    </message>
    <message>
        <source>OutQuality</source>
        <translation>输出画质</translation>
    </message>
    <message>
        <source>OutInterface</source>
        <translation>输出接口</translation>
    </message>
    <message>
        <source>OutAudio</source>
        <translation>输出音频</translation>
    </message>
    <message>
        <source>Setting the output,Please waite...</source>
        <translation>正在设置输出，请稍候...</translation>
    </message>
    <message>
        <source>Set output model fail!</source>
        <translation>设置输出模式失败！</translation>
    </message>
    <message>
        <source>Set output fail!</source>
        <translation>设置输出失败！</translation>
    </message>
    <message>
        <source>The output settings are unchanged, nothing was written.</source>
        <translation>输出设置未改变，未写入任何内容。</translation>
    </message>
    <message>
        <source>Output changed will clear currnt preset data, yes or no?</source>
        <translation>修改输出将清除当前预设数据，是否继续？</translation>
    </message>
    <message>
        <source>Set the output data,Please waite...</source>
        <translation>正在设置输出数据，请稍候...</translation>
    </message>
    <message>
        <source>Set output successful!</source>
        <translation>设置输出成功！</translation>
    </message>
    <message>
        <source>Set output timing fail!</source>
        <translation>设置输出时序失败！</translation>
    </message>
    <message>
        <source>SwitchMode</source>
        <translation>切换模式</translation>
    </message>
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
    <message>
        <source>System Switching,Please waite...</source>
        <translation>系统切换中，请稍候...</translation>
    </message>
    <message>
        <source>Input source resolution greater than 2048, mode switching is prohibited!</source>
        <translation>输入源分辨率大于2048，禁止切换模式！</translation>
    </message>
    <message>
        <source>Swtich work mode fail!</source>
        <translation>切换工作模式失败！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save the play time table fail!</source>
        <translation>保存播放时间表失败！</translation>
    </message>
    <message>
        <source>Read Time fail!</source>
        <translation>读取时间失败！</translation>
    </message>
    <message>
        <source>Read Time Successfully!</source>
        <translation>读取时间成功！</translation>
    </message>
    <message>
        <source>Loading capacity exceeded.</source>
        <translation>超出带载能力。</translation>
    </message>
    <message>
        <source>Export preset fail!</source>
        <translation>导出预设失败！</translation>
    </message>
    <message>
        <source>Import File</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Import preset fail!</source>
        <translation>导入预设失败！</translation>
    </message>
    <message>
        <source>Import preset,please wait...</source>
        <translation>正在导入预设，请稍候...</translation>
    </message>
    <message>
        <source>The outputs&apos; interface settings were not read from the device: nothing was sent.</source>
        <translation>未能从设备读取输出的接口设置：未发送任何数据。</translation>
    </message>
    <message>
        <source>Set input image quality fail!</source>
        <translation>设置输入画质失败！</translation>
    </message>
    <message>
        <source>Set input fail!</source>
        <translation>设置输入失败！</translation>
    </message>
    <message>
        <source>Set hot backup fail!</source>
        <translation>设置热备份失败！</translation>
    </message>
    <message>
        <source>Set output image quality fail!</source>
        <translation>设置输出画质失败！</translation>
    </message>
    <message>
        <source>Set AOI fail!</source>
        <translation>设置AOI失败！</translation>
    </message>
    <message>
        <source>Set transition effect fail!</source>
        <translation>设置切换特效失败！</translation>
    </message>
    <message>
        <source>Set sync mode fail!</source>
        <translation>设置同步模式失败！</translation>
    </message>
    <message>
        <source>Set draw frame fail!</source>
        <translation>设置画框失败！</translation>
    </message>
    <message>
        <source>Set 3D fail!</source>
        <translation>设置3D失败！</translation>
    </message>
    <message>
        <source>Set switching speed fail!</source>
        <translation>设置切换速度失败！</translation>
    </message>
    <message>
        <source>Set fade to black time fail!</source>
        <translation>设置淡出黑场时间失败！</translation>
    </message>
    <message>
        <source>Set output audio fail!</source>
        <translation>设置输出音频失败！</translation>
    </message>
    <message>
        <source>Set output audio volume fail!</source>
        <translation>设置输出音量失败！</translation>
    </message>
    <message>
        <source>Set AUX fail!</source>
        <translation>设置AUX失败！</translation>
    </message>
    <message>
        <source>Set HDR fail!</source>
        <translation>设置HDR失败！</translation>
    </message>
    <message>
        <source>Draw Frame</source>
        <translation>画框</translation>
    </message>
    <message>
        <source>The outputs of %1 were not read: nothing was sent to them.</source>
        <translation>未能读取 %1 的输出：未向其发送任何数据。</translation>
    </message>
    <message>
        <source>The inputs of %1 were not read: nothing was sent to them.</source>
        <translation>未能读取 %1 的输入：未向其发送任何数据。</translation>
    </message>
    <message>
        <source>Set output mapping fail!</source>
        <translation>设置输出映射失败！</translation>
    </message>
    <message>
        <source>Set AOI successful!</source>
        <translation>设置AOI成功！</translation>
    </message>
    <message>
        <source>The area has no width or height: nothing was sent.</source>
        <translation>该区域没有宽度或高度：未发送任何数据。</translation>
    </message>
    <message>
        <source>The area does not lie within the output: nothing was sent.</source>
        <translation>该区域不在输出范围内：未发送任何数据。</translation>
    </message>
    <message>
        <source>The output was not read from the device: nothing was sent.</source>
        <translation>未能从设备读取输出：未发送任何数据。</translation>
    </message>
    <message>
        <source>The device is not connected: nothing was sent.</source>
        <translation>设备未连接：未发送任何数据。</translation>
    </message>
    <message>
        <source>Set layout fail!</source>
        <translation>设置布局失败！</translation>
    </message>
    <message>
        <source>Set take command fail!</source>
        <translation>设置TAKE命令失败！</translation>
    </message>
    <message>
        <source>The page showed other devices than those selected: nothing was written.</source>
        <translation>该页面显示的不是所选设备：未写入任何数据。</translation>
    </message>
    <message>
        <source>The device was not read: nothing was written.</source>
        <translation>未读取该设备：未写入任何数据。</translation>
    </message>
    <message>
        <source>Not read from the device: its settings are not known and nothing is written. Select it in the device tree to read it again.</source>
        <translation>未从设备读取：其设置未知，不会写入任何数据。请在设备树中选择该设备以重新读取。</translation>
    </message>
    <message>
        <source>The device was read again.</source>
        <translation>已重新读取该设备。</translation>
    </message>
    <message>
        <source>The device could not be read again.</source>
        <translation>无法重新读取该设备。</translation>
    </message>
    <message>
        <source>Export preset successful!</source>
        <translation>导出预设成功！</translation>
    </message>
    <message>
        <source>The devices of the group hold different hot backups; the page shows the first one's. Others: %1</source>
        <translation>该组设备的热备份不一致；页面显示第一台设备的热备份。其他：%1</translation>
    </message>
</context>
<context>
    <name>Tooldesk::TooldeskSystemWidget</name>
    <message>
        <source>Self-Test</source>
        <translation>自检</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Restore factory</source>
        <translation>恢复出厂</translation>
    </message>
    <message>
        <source>Diagnostic</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Setting the network,Please waite...</source>
        <translation>正在设置网络，请稍候...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Restore factory settings, yes or no?</source>
        <translation>是否恢复出厂设置？</translation>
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
        <source>Restore factory settings successful!</source>
        <translation>恢复出厂设置成功！</translation>
    </message>
    <message>
        <source>Restore factory settings fail!</source>
        <translation>恢复出厂设置失败！</translation>
    </message>
    <message>
        <source>Recoverying,Please waite...</source>
        <translation>正在恢复，请稍候...</translation>
    </message>
    <message>
        <source>Diagnosing,Please waite...</source>
        <translation>正在诊断，请稍候...</translation>
    </message>
    <message>
        <source>Diagnose the device fail!</source>
        <translation>诊断设备失败！</translation>
    </message>
    <message>
        <source>The device is normal, nothing to diagnose!</source>
        <translation>设备正常，无需诊断！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Backup fail: the device did not give its backup file!</source>
        <translation>备份失败：设备未提供备份文件！</translation>
    </message>
    <message>
        <source>Logs fail: the device did not give its log file!</source>
        <translation>日志失败：设备未提供日志文件！</translation>
    </message>
    <message>
        <source>Restore successful!</source>
        <translation>恢复成功！</translation>
    </message>
    <message>
        <source>Restore fail: the device refused the file!</source>
        <translation>恢复失败：设备拒绝了该文件！</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>备份已保存到 %1</translation>
    </message>
    <message>
        <source>Backup fail: %1 cannot be written!</source>
        <translation>备份失败：无法写入 %1！</translation>
    </message>
    <message>
        <source>Logs saved to %1</source>
        <translation>日志已保存到 %1</translation>
    </message>
    <message>
        <source>Logs fail: %1 cannot be written!</source>
        <translation>日志失败：无法写入 %1！</translation>
    </message>
    <message>
        <source>The device has no network address: nothing can be exchanged with it!</source>
        <translation>设备没有网络地址：无法与其交换数据！</translation>
    </message>
    <message>
        <source>Restore fail: %1 cannot be read!</source>
        <translation>恢复失败：无法读取 %1！</translation>
    </message>
    <message>
        <source>Lumeo, the control program of the LED video processors.</source>
        <translation>Lumeo，LED视频处理器的控制程序。</translation>
    </message>
    <message>
        <source>View the License Agreement</source>
        <translation>查看许可协议</translation>
    </message>
    <message>
        <source>Upload custom content fail!</source>
        <translation>上传定制内容失败！</translation>
    </message>
    <message>
        <source>Upload custom content successful!</source>
        <translation>上传定制内容成功！</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件</translation>
    </message>
    <message>
        <source>Invalid upgrade package!</source>
        <translation>升级包无效！</translation>
    </message>
    <message>
        <source>The upgrade package does not match the device!</source>
        <translation>升级包与设备不匹配！</translation>
    </message>
    <message>
        <source>A firmware update is still running, please wait until it ends!</source>
        <translation>固件升级仍在进行，请等待其结束！</translation>
    </message>
    <message>
        <source>Update device fail！</source>
        <translation>设备升级失败！</translation>
    </message>
    <message>
        <source>Update device successful！</source>
        <translation>设备升级成功！</translation>
    </message>
    <message>
        <source>Updating file %1/%2</source>
        <translation>正在升级文件 %1/%2</translation>
    </message>
    <message>
        <source>Update failed: The device and program versions do not match.</source>
        <translation>升级失败：设备与程序版本不匹配。</translation>
    </message>
    <message>
        <source>Update failed: The program package is incomplete.</source>
        <translation>升级失败：程序包不完整。</translation>
    </message>
    <message>
        <source>Update failed: The device type and program package do not match.</source>
        <translation>升级失败：设备类型与程序包不匹配。</translation>
    </message>
    <message>
        <source>Update progress:</source>
        <translation>升级进度：</translation>
    </message>
    <message>
        <source>Downgrading is not supported！</source>
        <translation>不支持降级！</translation>
    </message>
    <message>
        <source>Update failed: The device did not report the end of the upgrade in time.</source>
        <translation>升级失败：设备未能及时报告升级结束。</translation>
    </message>
    <message>
        <source>Set network fail!</source>
        <translation>设置网络失败！</translation>
    </message>
    <message>
        <source>Set self-test fail!</source>
        <translation>设置自检失败！</translation>
    </message>
</context>
</TS>
