<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppTranslate</name>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>channel is occupied. acquire the channel exclusive permission</source>
        <translation>channel is occupied. acquire the channel exclusive permission</translation>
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
        <source>kill Corvane fail</source>
        <translation>kill Corvane fail</translation>
    </message>
    <message>
        <source>cann&apos;t find core plugin!</source>
        <translation>cann&apos;t find core plugin!</translation>
    </message>
</context>
</TS>
