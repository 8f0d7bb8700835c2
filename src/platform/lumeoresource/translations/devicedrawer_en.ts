<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RootItem</name>
    <message>
        <source>Not read</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <translation>Not read: %1</translation>
    </message>
    <message>
        <source>Not read from the device: what it holds is not known. Select it to read it again.</source>
        <translation>Not read from the device: what it holds is not known. Select it to read it again.</translation>
    </message>
    <message>
        <source>Delete the current device!</source>
        <translation>Delete the current device!</translation>
    </message>
    <message>
        <source>Break up the current control group!</source>
        <translation>Break up the current control group!</translation>
    </message>
    <message>
        <source>Break up the current combine!</source>
        <translation>Break up the current combine!</translation>
    </message>
    <message>
        <source>Do you want to break up this combine?</source>
        <translation>Do you want to break up this combine?</translation>
    </message>
    <message>
        <source>Do you want to break up this multi control?</source>
        <translation>Do you want to break up this multi control?</translation>
    </message>
    <message>
        <source>Do you want to delete this offline device really?</source>
        <translation>Do you want to delete this offline device really?</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>SecondItem</name>
    <message>
        <source>%1 (not read)</source>
        <translation>%1 (not read)</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Do you want to remove this device from the current stitching?</source>
        <translation>Do you want to remove this device from the current stitching?</translation>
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
        <source>Do you want to delete this offline device really?</source>
        <translation>Do you want to delete this offline device really?</translation>
    </message>
    <message>
        <source>Move-out the device from the current combine!</source>
        <translation>Move-out the device from the current combine!</translation>
    </message>
    <message>
        <source>Delete the device from the tree list!</source>
        <translation>Delete the device from the tree list!</translation>
    </message>
</context>
<context>
    <name>TreeListFrame</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Only same type device support combine!</source>
        <translation>Only same type device support combine!</translation>
    </message>
    <message>
        <source>Not available in Bypass mode!</source>
        <translation>Not available in Bypass mode!</translation>
    </message>
    <message>
        <source>The current device is not support combine or not support One control over!</source>
        <translation>The current device is not support combine or not support One control over!</translation>
    </message>
</context>
</TS>
