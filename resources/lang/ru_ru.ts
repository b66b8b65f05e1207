<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="20"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="26"/>
        <source>Log flags</source>
        <translation>Уровни журнала</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="32"/>
        <source>ERR</source>
        <translation>ERR</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="42"/>
        <source>WARN</source>
        <translation>WARN</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="52"/>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="65"/>
        <source> Font </source>
        <translation> Шрифт </translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="77"/>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="99"/>
        <source>Select Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="117"/>
        <source>add comments in tree</source>
        <translation>показывать комментарии в дереве</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.ui" line="124"/>
        <source>load css styles</source>
        <translation>загружать стили css</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.cpp" line="50"/>
        <source>bold</source>
        <translation>жирный</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.cpp" line="50"/>
        <source>italic</source>
        <translation>курсив</translation>
    </message>
    <message>
        <location filename="../../src/shell/settingsdialog.cpp" line="66"/>
        <source>Changes w&apos;ll take effect after the program is restarted.</source>
        <translation>Изменения вступят в силу после перезапуска программы.</translation>
    </message>
</context>
</TS>
