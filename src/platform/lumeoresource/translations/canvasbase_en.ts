<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Programming::IDeviceItem</name>
    <message>
        <source>(%1,%2)</source>
        <translation>(%1,%2)</translation>
    </message>
</context>
<context>
    <name>Programming::IGraphicsScene</name>
    <message>
        <source>(%1,%2)</source>
        <translation>(%1,%2)</translation>
    </message>
</context>
</TS>
