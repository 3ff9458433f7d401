<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>OddsText</name>
    <message numerus="yes">
        <source>%n ticked number(s)</source>
        <translation>
            <numerusform>%n ticked number</numerusform>
            <numerusform>%n ticked numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  observed hit %1 (%2 of %3 round(s))   RTP %4
</source>
        <translation>
            <numerusform>  observed hit %1 (%2 of %3 round)   RTP %4
</numerusform>
            <numerusform>  observed hit %1 (%2 of %3 rounds)   RTP %4
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 round(s)</source>
        <translation>
            <numerusform>%1 round</numerusform>
            <numerusform>%1 rounds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thread(s)</source>
        <translation>
            <numerusform>%n thread</numerusform>
            <numerusform>%n threads</numerusform>
        </translation>
    </message>
</context>
</TS>
