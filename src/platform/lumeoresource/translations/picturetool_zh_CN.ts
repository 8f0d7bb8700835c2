<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PictureTool::OSDExportTool</name>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>抓图</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>添加OSD</source>
        <translation>添加OSD</translation>
    </message>
    <message>
        <source>添加Text</source>
        <translation>添加Text</translation>
    </message>
    <message>
        <source>添加LOGO</source>
        <translation>添加LOGO</translation>
    </message>
    <message>
        <source>添加背景</source>
        <translation>添加背景</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>限制数量为%1，不能再添加。</source>
        <translation>限制数量为%1，不能再添加。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The picture is in use, no deletion is allowed.</source>
        <translation>图片正在使用，不允许删除。</translation>
    </message>
    <message>
        <source>是否要清空当前所有OSD数据?</source>
        <translation>是否要清空当前所有OSD数据?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>无信号</translation>
    </message>
    <message>
        <source>The picture is in use, no replacement is allowed.</source>
        <translation>图片正在使用，不允许替换。</translation>
    </message>
    <message>
        <source>Please waite...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>当前色</source>
        <translation>当前色</translation>
    </message>
    <message>
        <source>扣色范围调整</source>
        <translation>扣色范围调整</translation>
    </message>
    <message>
        <source>填充色</source>
        <translation>填充色</translation>
    </message>
    <message>
        <source>扣色启用</source>
        <translation>扣色启用</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>重置</translation>
    </message>
    <message>
        <source> 已经复位成功。</source>
        <translation> 已经复位成功。</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>导出文件</translation>
    </message>
    <message>
        <source>BKG file export fail?</source>
        <translation>背景文件导出失败？</translation>
    </message>
    <message>
        <source>OSD file export fail?</source>
        <translation>OSD文件导出失败？</translation>
    </message>
    <message>
        <source>BKG Folder already exists, overwrite or not?</source>
        <translation>背景文件夹已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>OSD Folder already exists, overwrite or not?</source>
        <translation>OSD文件夹已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Export BKG success.</source>
        <translation>背景导出成功。</translation>
    </message>
    <message>
        <source>Export OSD success.</source>
        <translation>OSD导出成功。</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>BKG file not found?</source>
        <translation>未找到背景文件？</translation>
    </message>
    <message>
        <source>OSD file not found?</source>
        <translation>未找到OSD文件？</translation>
    </message>
    <message>
        <source>bkg</source>
        <translation>bkg</translation>
    </message>
    <message>
        <source>osd</source>
        <translation>osd</translation>
    </message>
    <message>
        <source>bkg file not found?</source>
        <translation>未找到背景文件？</translation>
    </message>
    <message>
        <source>osd file not found?</source>
        <translation>未找到OSD文件？</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>错误提示</translation>
    </message>
    <message>
        <source>数据为空或者数据有误,此次导入无效!</source>
        <translation>数据为空或者数据有误,此次导入无效!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>图片 (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No enough memory to load the image ,try restart.</source>
        <translation>内存不足，无法加载图片，请重启后再试。</translation>
    </message>
    <message>
        <source>Image falied to load!</source>
        <translation>图片加载失败！</translation>
    </message>
    <message>
        <source>The image size is smaller than the minimum %1 size (%2 x %3).</source>
        <translation>图片尺寸小于%1的最小尺寸（%2 x %3）。</translation>
    </message>
    <message>
        <source>OSDImage</source>
        <translation>OSD图片</translation>
    </message>
    <message>
        <source>TextEdit</source>
        <translation>文字编辑</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>是</source>
        <translation>是</translation>
    </message>
    <message>
        <source>否</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The picture list of %1 could not be read; nothing was written to it.</source>
        <translation>无法读取 %1 的图片列表，未向其写入任何内容。</translation>
    </message>
    <message>
        <source>%1 holds pictures this page did not show; nothing was written to it.</source>
        <translation>%1 存有本页未显示的图片，未向其写入任何内容。</translation>
    </message>
</context>
<context>
    <name>PictureTool::OSDItem</name>
    <message>
        <source>OSDImage</source>
        <translation>OSD图片</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>文字编辑</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>回读</translation>
    </message>
    <message>
        <source>Read Back All</source>
        <translation>全部回读</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>图片大小</translation>
    </message>
</context>
<context>
    <name>PictureTool::PictureCutDLL</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>起始位置X:</source>
        <translation>起始位置X:</translation>
    </message>
    <message>
        <source>宽度:</source>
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
        <source>Auto Zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
</context>
</TS>
