<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MemoryTest</name>
    <message>
        <source>Unit %1 ready</source>
        <translation>Узел %1 готов</translation>
    </message>
    <message>
        <source>%1 Unit ready</source>
        <translation>%1: узел готов</translation>
    </message>
    <message numerus="yes">
        <source>%n device(s) polled</source>
        <translation>
            <numerusform>%n прибор опрошен</numerusform>
            <numerusform>%n прибора опрошены</numerusform>
            <numerusform>%n приборов опрошены</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) read</source>
        <translation>
            <numerusform>%Ln запись прочитана</numerusform>
            <numerusform>%Ln записи прочитаны</numerusform>
            <numerusform>%Ln записей прочитано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Devices</source>
        <translation>
            <numerusform>Прибор</numerusform>
            <numerusform>Прибора</numerusform>
            <numerusform>Приборов</numerusform>
        </translation>
    </message>
</context>
</TS>
