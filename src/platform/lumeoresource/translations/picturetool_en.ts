<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PictureTool::OSDExportTool</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>创建</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>抓图</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>添加OSD</source>
        <translation>Add OSD</translation>
    </message>
    <message>
        <source>添加Text</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>添加LOGO</source>
        <translation>Add LOGO</translation>
    </message>
    <message>
        <source>添加背景</source>
        <translation>Add Background</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>限制数量为%1，不能再添加。</source>
        <translation>The limit is %1, no more can be added.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The picture is in use, no deletion is allowed.</source>
        <translation>The picture is in use, no deletion is allowed.</translation>
    </message>
    <message>
        <source>是否要清空当前所有OSD数据?</source>
        <translation>Clear all current OSD data?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>NoSignal</source>
        <translation>No Signal</translation>
    </message>
    <message>
        <source>The picture is in use, no replacement is allowed.</source>
        <translation>The picture is in use, no replacement is allowed.</translation>
    </message>
    <message>
        <source>Please waite...</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>当前色</source>
        <translation>Current Color</translation>
    </message>
    <message>
        <source>扣色范围调整</source>
        <translation>Keying Range</translation>
    </message>
    <message>
        <source>填充色</source>
        <translation>Fill Color</translation>
    </message>
    <message>
        <source>扣色启用</source>
        <translation>Enable Keying</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source> 已经复位成功。</source>
        <translation> has been reset successfully.</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>BKG file export fail?</source>
        <translation>BKG file export fail?</translation>
    </message>
    <message>
        <source>OSD file export fail?</source>
        <translation>OSD file export fail?</translation>
    </message>
    <message>
        <source>BKG Folder already exists, overwrite or not?</source>
        <translation>BKG Folder already exists, overwrite or not?</translation>
    </message>
    <message>
        <source>OSD Folder already exists, overwrite or not?</source>
        <translation>OSD Folder already exists, overwrite or not?</translation>
    </message>
    <message>
        <source>Export BKG success.</source>
        <translation>Export BKG success.</translation>
    </message>
    <message>
        <source>Export OSD success.</source>
        <translation>Export OSD success.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>BKG file not found?</source>
        <translation>BKG file not found?</translation>
    </message>
    <message>
        <source>OSD file not found?</source>
        <translation>OSD file not found?</translation>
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
        <translation>bkg file not found?</translation>
    </message>
    <message>
        <source>osd file not found?</source>
        <translation>osd file not found?</translation>
    </message>
    <message>
        <source>错误提示</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>数据为空或者数据有误,此次导入无效!</source>
        <translation>The data is empty or invalid, nothing was imported!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Images (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>No enough memory to load the image ,try restart.</source>
        <translation>Not enough memory to load the image, try restarting.</translation>
    </message>
    <message>
        <source>Image falied to load!</source>
        <translation>Image failed to load!</translation>
    </message>
    <message>
        <source>The image size is smaller than the minimum %1 size (%2 x %3).</source>
        <translation>The image size is smaller than the minimum %1 size (%2 x %3).</translation>
    </message>
    <message>
        <source>OSDImage</source>
        <translation>OSD Image</translation>
    </message>
    <message>
        <source>TextEdit</source>
        <translation>Text Edit</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>The picture list of %1 could not be read; nothing was written to it.</source>
        <translation>The picture list of %1 could not be read; nothing was written to it.</translation>
    </message>
    <message>
        <source>%1 holds pictures this page did not show; nothing was written to it.</source>
        <translation>%1 holds pictures this page did not show; nothing was written to it.</translation>
    </message>
</context>
<context>
    <name>PictureTool::OSDItem</name>
    <message>
        <source>OSDImage</source>
        <translation>OSD Image</translation>
    </message>
    <message>
        <source>Text Edit</source>
        <translation>Text Edit</translation>
    </message>
    <message>
        <source>Read Back</source>
        <translation>Read Back</translation>
    </message>
    <message>
        <source>Read Back All</source>
        <translation>Read Back All</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Picture size</source>
        <translation>Picture size</translation>
    </message>
</context>
<context>
    <name>PictureTool::PictureCutDLL</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>起始位置X:</source>
        <translation>Start-X:</translation>
    </message>
    <message>
        <source>宽度:</source>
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
        <source>Auto Zoom</source>
        <translation>Auto Zoom</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
</TS>
