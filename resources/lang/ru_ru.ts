<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Archive64KThread</name>
    <message>
        <source>Canceled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Searching start label...</source>
        <translation>Поиск начальной метки...</translation>
    </message>
    <message>
        <source>Archive formatted!</source>
        <translation>Архив отформатирован!</translation>
    </message>
    <message>
        <source>Parsing %1 frames...</source>
        <translation>Разбор %1 кадров...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>Archive64KWidget</name>
    <message>
        <source>Download...</source>
        <translation>Выгрузка...</translation>
    </message>
    <message>
        <source>The archive does not contain data as it is formatted</source>
        <translation>Архив не содержит данных, так как он отформатирован</translation>
    </message>
    <message>
        <source>Download of device archive %1 completed successfully!</source>
        <translation>Выгрузка архива прибора %1 успешно завершена!</translation>
    </message>
    <message>
        <source>Canceled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Download error!</source>
        <translation>Ошибка выгрузки!</translation>
    </message>
    <message>
        <source>Write file...</source>
        <translation>Запись файла...</translation>
    </message>
    <message>
        <source>Write file is complete.</source>
        <translation>Запись файла завершена.</translation>
    </message>
    <message>
        <source>File load...</source>
        <translation>Загрузка файла...</translation>
    </message>
    <message>
        <source>File load completed.</source>
        <translation>Загрузка файла завершена.</translation>
    </message>
    <message>
        <source>Cannot open file for writing: %1</source>
        <translation>Не удаётся открыть файл для записи: %1</translation>
    </message>
    <message>
        <source>Cannot write file: %1</source>
        <translation>Не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>Cannot open file for reading: %1</source>
        <translation>Не удаётся открыть файл для чтения: %1</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Show data...</source>
        <translation>Вывод данных...</translation>
    </message>
    <message>
        <source>The file holds more than %1 records, more than a 64 KiB archive holds.

The file was not loaded.</source>
        <translation>Файл содержит больше %1 записей — больше, чем вмещает архив 64 КБ.

Файл не загружен.</translation>
    </message>
    <message>
        <source>Имя архивного файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка архивного файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузить
АРХИВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Префикс имени файла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchiveModel</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Param1</source>
        <translation>Параметр 1</translation>
    </message>
    <message>
        <source>Param2</source>
        <translation>Параметр 2</translation>
    </message>
    <message>
        <source>Param3</source>
        <translation>Параметр 3</translation>
    </message>
    <message>
        <source>Param4</source>
        <translation>Параметр 4</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>The file header cannot be read: its fields were not found.

The file was not loaded.</source>
        <translation>Заголовок файла не удаётся прочитать: его поля не найдены.

Файл не загружен.</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Header format is invalid!

Continue?</source>
        <translation>Неверный формат заголовка!

Продолжить?</translation>
    </message>
    <message>
        <source>Device versions are not equal!

</source>
        <translation>Версии приборов не совпадают!

</translation>
    </message>
    <message>
        <source>File:  </source>
        <translation>Файл:  </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>

Continue?</source>
        <translation>

Продолжить?</translation>
    </message>
    <message>
        <source>Do you really want to cancel download archive?
</source>
        <translation>Вы действительно хотите отменить выгрузку архива?
</translation>
    </message>
</context>
<context>
    <name>ArchiveThread</name>
    <message>
        <source>Information about the archive structure is invalid!</source>
        <translation>Информация о структуре архива неверна!</translation>
    </message>
    <message>
        <source>The archive range must lie within one calendar year and must not end before it begins.</source>
        <translation>Период архива должен лежать в пределах одного календарного года и не может заканчиваться раньше своего начала.</translation>
    </message>
</context>
<context>
    <name>ArchiveWidget</name>
    <message>
        <source>Not data found</source>
        <translation>Данные не найдены</translation>
    </message>
    <message>
        <source>*** Canceled *** !</source>
        <translation>*** Отменено *** !</translation>
    </message>
    <message>
        <source>Invalid device responce</source>
        <translation>Неверный ответ прибора</translation>
    </message>
    <message>
        <source>Too many records for display - %1!
Only last %2 records w&apos;ll be shown!
All records w&apos;ll be written to the file.</source>
        <translation>Слишком много записей для отображения - %1!
Будут показаны только последние %2 записей!
Все записи будут записаны в файл.</translation>
    </message>
    <message>
        <source>Your download data was written to the file:
%1!
Do you want to delete it?
</source>
        <translation>Выгруженные данные записаны в файл:
%1!
Удалить его?
</translation>
    </message>
    <message>
        <source>Cannot open file for append: %1</source>
        <translation>Не удаётся открыть файл для дополнения: %1</translation>
    </message>
    <message>
        <source>Cannot open file for writing: %1</source>
        <translation>Не удаётся открыть файл для записи: %1</translation>
    </message>
    <message>
        <source>Cannot write file: %1</source>
        <translation>Не удаётся записать файл: %1</translation>
    </message>
    <message>
        <source>Cannot open file for reading: %1</source>
        <translation>Не удаётся открыть файл для чтения: %1</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>График</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Read archive file ...</source>
        <translation>Чтение архивного файла ...</translation>
    </message>
    <message>
        <source>Архив прибора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип архива:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 секунда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 секунд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 минута</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 минут</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 час</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 часа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 часов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 часов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 сутки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>время:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во  отображаемых строк </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя архивного файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка архивного файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Префикс имени файла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить в файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 records; the page shows the newest %2 of them.</source>
        <translation>Файл содержит %1 записей; страница показывает последние %2 из них.</translation>
    </message>
</context>
<context>
    <name>BFJ3333Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>BFJ3333Widget</name>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Результат измерения в единицах индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение токового выхода в миллиамперах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РЕЛЕ 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РЕЛЕ 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цифровой выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Игнорировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тип входного
сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон
измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нижний предел диапазона измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верхний предел диапазона измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для минимального значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для максимального  значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция преобразования диапазона измерения в диапазон индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип сенсора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение сопротивления ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>компенсация температуры свободных концов термопары (ТСК):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>схема подключения резистора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания ускорителя фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задание числа усредняемых измерений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания при ОШИБКЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для минимального значения выходного тока:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для максимального значения выходного тока:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BFJ5REditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>BFJ5RWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Ch%1 Value</source>
        <translation>Канал %1</translation>
    </message>
    <message>
        <source>The min and max values of input range
for channel %1 should not be equal
</source>
        <translation>МИН и МАКС значения диапазона входного сигнала
для канала %1 не должны быть равны </translation>
    </message>
    <message>
        <source>The min and max values of indication range
for channel %1 should not be equal
</source>
        <translation>МИН и МАКС значения диапазона индикации
для канала %1 не должны быть равны</translation>
    </message>
    <message>
        <source>
Do you really want to continue?</source>
        <translation>Вы хотите продолжить?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;At least one channel must be shown on the instrument.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;На приборе должен индицироваться хотя бы один канал.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source> 1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 6 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>КАНАЛ 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индицировать на приборе канал 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6 (1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6 (2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цифровой выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон
изменения входного сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нижний предел диапазона измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верхний предел диапазона измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для минимального значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для максимального  значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция преобразования диапазона измерения в диапазон индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра канала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания ускорителя фильтра канала
(% от диапазона измерения):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число усредняемых измерений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания при ОШИБКЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер аналогового входа для сравнения уставки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9-10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11-12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15-16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 16</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BFJ6YEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>BFJ6YWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Темп-ра 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Темп-ра 2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>ИЗМЕРЕНИЕ</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>ПРОГРАММИРОВАНИЕ</translation>
    </message>
    <message>
        <source>QL-7222</source>
        <translation>QL-7222</translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НВТ-6322</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH (мВ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BFX3335Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>BFX3335Widget</name>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>Точка %1</translation>
    </message>
    <message>
        <source>Do you really want to perform a zero adjustment?</source>
        <translation>Вы действительно хотите выполнить корректировку нуля?</translation>
    </message>
    <message>
        <source>Do you really want to perform a amplification factor adjustment?</source>
        <translation>Вы действительно хотите выполнить корректировку
коэффициента усиления?</translation>
    </message>
    <message>
        <source>Результат измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение токового выхода в миллиамперах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РЕЛЕ 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>РЕЛЕ 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цифровой выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Единицы индикации
измеряемого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя граница диапазона индикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя граница диапазона индикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Единицы,
в которых настроен прибор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НИЖНИЙ предел диапазона входного сигнала для преобразования в индикацию:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЕРХНИЙ предел диапазона входного сигнала для преобразования в индикацию:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция преобразования диапазона измерения в диапазон индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точки линеаризации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число точек линеаризации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания
ускорителя фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число усредняемых измерений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температурная компенсация </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректировка &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректировка
 коэффициента усиления</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания при ОШИБКЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для минимального значения выходного тока:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для максимального значения выходного тока:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommentWidget</name>
    <message>
        <source>This name - &quot;%1&quot; - is invalid!
 Uniqueness of device name is corrupt. Try again.</source>
        <translation>Имя &quot;%1&quot; недопустимо!
 Имя прибора должно быть уникальным. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Техн. позиция:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комментарий:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>can&apos;t remove file &apos;%1&apos;, &apos;%2&apos;</source>
        <translation>не удаётся удалить файл &apos;%1&apos;, &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Backup config file</source>
        <translation>Резервная копия файла конфигурации</translation>
    </message>
    <message>
        <source>can&apos;t copy file &apos;%1&apos; to &apos;%2&apos;, &apos;%3&apos;</source>
        <translation>не удаётся скопировать файл &apos;%1&apos; в &apos;%2&apos;, &apos;%3&apos;</translation>
    </message>
    <message>
        <source>backup file &apos;%1&apos; not exists!</source>
        <translation>резервный файл &apos;%1&apos; не существует!</translation>
    </message>
    <message>
        <source>Rollback config file</source>
        <translation>Восстановление файла конфигурации</translation>
    </message>
    <message>
        <source>Config file write error!</source>
        <translation>Ошибка записи файла конфигурации!</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>the file holds no ports</source>
        <translation>в файле нет ни одного порта</translation>
    </message>
    <message>
        <source>the file is not a valid JSON document</source>
        <translation>файл не является корректным документом JSON</translation>
    </message>
    <message>
        <source>backup file &apos;%1&apos; can&apos;t be opened:
%2</source>
        <translation>резервный файл &apos;%1&apos; не удаётся открыть:
%2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>the file holds no configuration</source>
        <translation>в файле нет конфигурации</translation>
    </message>
</context>
<context>
    <name>ConfigValueCheck</name>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>a list of texts</source>
        <translation>список текстов</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>a list of objects</source>
        <translation>список объектов</translation>
    </message>
    <message>
        <source>%1: %2 expected</source>
        <translation>%1: ожидается %2</translation>
    </message>
    <message>
        <source>bit, int16, uint16, int32, uint32, float32 or float64</source>
        <translation>bit, int16, uint16, int32, uint32, float32 или float64</translation>
    </message>
</context>
<context>
    <name>DefaultEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>DefaultWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Текущее состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результат измерения в единицах индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доступ к настройкам через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Комментарий:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Device</name>
    <message>
        <source>form device</source>
        <translation>с прибора</translation>
    </message>
    <message>
        <source>from file</source>
        <translation>из файла</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>изменено</translation>
    </message>
    <message>
        <source>saved in device</source>
        <translation>записано в прибор</translation>
    </message>
    <message>
        <source>periodically requested</source>
        <translation>периодический опрос</translation>
    </message>
    <message>
        <source>writing %1 (0x%2h)...</source>
        <translation>запись %1 (0x%2h)...</translation>
    </message>
    <message>
        <source>reading %1 (0x%2h)...</source>
        <translation>чтение %1 (0x%2h)...</translation>
    </message>
    <message>
        <source>Success (processing time: %1ms)</source>
        <translation>Успешно (время обработки: %1 мс)</translation>
    </message>
    <message>
        <source>Link to the device lost</source>
        <translation>Связь с прибором потеряна</translation>
    </message>
    <message>
        <source>Link to the device restored (lost since %1)</source>
        <translation>Связь с прибором восстановлена (потеряна в %1)</translation>
    </message>
    <message>
        <source>error %1 writing &apos;%2&apos; - %3 (%4ms)</source>
        <translation>ошибка %1 при записи &apos;%2&apos; - %3 (%4 мс)</translation>
    </message>
    <message>
        <source>error %1 reading &apos;%2&apos; - %3 (%4ms)</source>
        <translation>ошибка %1 при чтении &apos;%2&apos; - %3 (%4 мс)</translation>
    </message>
    <message>
        <source>Try to check %1 at address %2 via %3 ...</source>
        <translation>Проверка %1 по адресу %2 через %3 ...</translation>
    </message>
    <message>
        <source>Checked successfully - %1!</source>
        <translation>Проверка прошла успешно - %1!</translation>
    </message>
    <message>
        <source>%1 reading archive structure...</source>
        <translation>%1 чтение структуры архива...</translation>
    </message>
    <message>
        <source>error %1 reading archive structure - %2 (%3ms)</source>
        <translation>ошибка %1 при чтении структуры архива - %2 (%3 мс)</translation>
    </message>
    <message>
        <source>%1 reading archive block - addr: %2 size: %3...</source>
        <translation>%1 чтение блока архива - адрес: %2 размер: %3...</translation>
    </message>
    <message>
        <source>device resp - %1
wait 100 ms and try again...</source>
        <translation>ответ прибора - %1
ожидание 100 мс и повтор...</translation>
    </message>
    <message>
        <source>error %1 reading archive block - %2 (%3ms)</source>
        <translation>ошибка %1 при чтении блока архива - %2 (%3 мс)</translation>
    </message>
    <message>
        <source>There is no archive %1.</source>
        <translation>Архива %1 нет.</translation>
    </message>
    <message>
        <source>The archive records of the device are %1 bytes long; only records of %2 to %3 bytes can be downloaded.</source>
        <translation>Записи архива прибора имеют длину %1 байт; загрузить можно только записи длиной от %2 до %3 байт.</translation>
    </message>
    <message>
        <source>The %1 archive of the device is empty (size 0).</source>
        <translation>Архив %1 прибора пуст (размер 0).</translation>
    </message>
    <message>
        <source>The %1 archive of the device holds more records (%2) than the %3 archive (%4); its interval cannot be told.</source>
        <translation>В архиве %1 прибора больше записей (%2), чем в архиве %3 (%4); интервал его записей не определить.</translation>
    </message>
    <message>
        <source>writing %1 cancelled</source>
        <translation>запись %1 отменена</translation>
    </message>
    <message>
        <source>reading %1 cancelled</source>
        <translation>чтение %1 отменено</translation>
    </message>
    <message>
        <source>check of %1 cancelled</source>
        <translation>проверка %1 отменена</translation>
    </message>
</context>
<context>
    <name>DeviceAddDialog</name>
    <message>
        <source>Select device template...</source>
        <translation>Выбор шаблона устройства...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
</context>
<context>
    <name>DeviceClipboard</name>
    <message>
        <source>{copy}</source>
        <translation>{копия}</translation>
    </message>
</context>
<context>
    <name>DeviceEditor</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Not requested: the device did not answer</source>
        <translation>Не запрошено: прибор не ответил</translation>
    </message>
    <message>
        <source>Write changes</source>
        <translation>Записать изменения</translation>
    </message>
    <message>
        <source>Write All</source>
        <translation>Записать все</translation>
    </message>
    <message>
        <source>To data from device</source>
        <translation>К данным из прибора</translation>
    </message>
    <message>
        <source>To data from file</source>
        <translation>К данным из файла</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Device checked succeefully&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Прибор успешно проверен&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: black;&quot;&gt;Try to check the device at address %1 on %2 bits/sec...&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: black;&quot;&gt;Проверка прибора по адресу %1 на скорости %2 бит/с...&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Error checking device&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка проверки прибора&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Error checking device: %1&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка проверки прибора: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: black;&quot;&gt;Try to check the device at address %1 via %2...&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: black;&quot;&gt;Проверка прибора по адресу %1 через %2...&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure to read tag &apos;%1&apos;: device %2 is not checked.</source>
        <translation>Ошибка чтения тега &apos;%1&apos;: прибор %2 не проверен.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Successful reading of the tag &apos;%1&apos;.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Тег &apos;%1&apos; успешно прочитан.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Failure to read tag &apos;%1&apos;: %2.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка чтения тега &apos;%1&apos;: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device %1 is not checked.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор %1 не проверен.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Not read from the device: %1. These fields show no value and are not written until you set them.</source>
        <translation>Не прочитано из прибора: %1. Эти поля не показывают значения и не записываются, пока вы их не зададите.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: %1;&quot;&gt;Read data from device is completed %2.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: %1;&quot;&gt;Чтение данных из прибора завершено %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with errors</source>
        <translation>с ошибками</translation>
    </message>
    <message>
        <source>successfully</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Read data from device is interrupted.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Чтение данных из прибора прервано.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No access for writing a tag &apos;%1&apos; by interface</source>
        <translation>Нет доступа на запись тега &apos;%1&apos; через интерфейс</translation>
    </message>
    <message>
        <source>No access for writing a tag &apos;%1&apos; by interface: the access word &apos;%2&apos; was not read from the device. Read it first.</source>
        <translation>Нет доступа на запись тега &apos;%1&apos; через интерфейс: слово доступа &apos;%2&apos; не прочитано из прибора. Сначала прочитайте его.</translation>
    </message>
    <message>
        <source>The access word &apos;%1&apos; was not read from the device, so nothing it guards was written: read it first.</source>
        <translation>Слово доступа &apos;%1&apos; не прочитано из прибора, поэтому ничего из защищённого им не записано: сначала прочитайте его.</translation>
    </message>
    <message>
        <source>Tag %1 is not enabled.</source>
        <translation>Тег %1 не активен.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not read from the device and not set by you: not written.</source>
        <translation>&apos;%1&apos; не прочитан из прибора и не задан вами: не записан.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: magenta;&quot;&gt;%1&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: magenta;&quot;&gt;%1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Failure to write tag &apos;%1&apos;: %2.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка записи тега &apos;%1&apos;: %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Successful tag &apos;%1&apos; writing.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Тег &apos;%1&apos; успешно записан.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; shares register %2 with &apos;%3&apos;; &apos;%3&apos; read again</source>
        <translation>&apos;%1&apos; занимает регистр %2 вместе с &apos;%3&apos;; &apos;%3&apos; прочитан заново</translation>
    </message>
    <message>
        <source>&apos;%1&apos; shares register %2 with &apos;%3&apos;; &apos;%3&apos; could not be read again</source>
        <translation>&apos;%1&apos; занимает регистр %2 вместе с &apos;%3&apos;; &apos;%3&apos; не удалось прочитать заново</translation>
    </message>
    <message>
        <source>Not read from the device and not set by you, so not written: %1.</source>
        <translation>Не прочитаны из прибора и не заданы вами, поэтому не записаны: %1.</translation>
    </message>
    <message>
        <source>Nothing has been read from the device yet: read it first.</source>
        <translation>Из прибора ещё ничего не прочитано: сначала прочитайте его.</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;No access for writing these registers.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Нет доступа на запись этих регистров.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: magenta;&quot;&gt;Changes not found. Nothing written.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: magenta;&quot;&gt;Изменения не найдены. Ничего не записано.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: %1;&quot;&gt;Data writing to the device is completed %2. %3&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: %1;&quot;&gt;Запись данных в прибор завершена %2. %3&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with restrictions</source>
        <translation>с ограничениями</translation>
    </message>
    <message>
        <source>No access for writing some registers</source>
        <translation>Нет доступа на запись некоторых регистров</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Writing data to device was interrupted.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Запись данных в прибор прервана.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>You d&apos;not have an early read settings from device!
</source>
        <translation>Настройки не были предварительно прочитаны из прибора!
</translation>
    </message>
    <message>
        <source>%1Do you really want to write ALL these settings to the device?</source>
        <translation>%1Вы действительно хотите записать ВСЕ эти настройки в прибор?</translation>
    </message>
    <message>
        <source>%1Do you really want to write CHANGES of these settings to the device?</source>
        <translation>%1Вы действительно хотите записать ИЗМЕНЕНИЯ этих настроек в прибор?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Settings in input form have been changed&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;Настройки в форме ввода изменены&lt;/p&gt;</translation>
    </message>
    <message>
        <source>{copy}</source>
        <translation>{копия}</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Settings from clipboard were loaded in input form&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;Настройки из буфера обмена загружены в форму ввода&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Settings from the input form were saved in a buffer&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;Настройки из формы ввода сохранены в буфер&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Settings from the buffer was restored to the input form&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;Настройки из буфера загружены в форму ввода&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Settings recovery from the buffer to the input form was canceled&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;Загрузка настроек из буфера в форму ввода отменена&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Setting from input form were previously written in the device!
Do you really want to go back to the pre-read settings from the device?</source>
        <translation>Настройки из формы ввода уже были записаны в прибор!
Вы действительно хотите вернуться к настройкам, прочитанным из прибора?</translation>
    </message>
    <message>
        <source>Setting from input form were previously written in the device!
Do you really want to go back to the pre-read settings from the file?</source>
        <translation>Настройки из формы ввода уже были записаны в прибор!
Вы действительно хотите вернуться к настройкам из файла?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Pre-read settings from device was restored to the input form&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;В форму ввода возвращены настройки, прочитанные из прибора&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: blue;&quot;&gt;Settings from file was restored to the input form&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: blue;&quot;&gt;В форму ввода возвращены настройки из файла&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Periodic update of measurement results starting...&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Запуск периодического обновления результатов измерений...&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Periodic update of measurement results stopped.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Периодическое обновление результатов измерений остановлено.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Periodic update of measurement is successful.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Периодическое обновление измерений идёт успешно.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Periodic update of measurement occurs with errors.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Периодическое обновление измерений идёт с ошибками.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Periodic update of measurement: no link to the device since %1.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Периодическое обновление измерений: связи с прибором нет с %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Timeout of periodic update  of measurement.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Истекло время периодического обновления измерений.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do you want download  %1 records of device archive (%2 bytes ~ %3 %4)?</source>
        <translation>Выгрузить  %1 записей архива прибора (%2 байт ~ %3 %4)?</translation>
    </message>
    <message>
        <source>Прервать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из прибора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Откат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить из буфера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить загрузку из буфера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить в буфер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записать В ПРИБОР</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;The address of device %1 is not known: enter it on the &quot;Net&quot; page.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Адрес прибора %1 не известен: введите его на странице &quot;Сеть&quot;.&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more (all in the traffic log)</source>
        <translation>
            <numerusform>%1 и ещё %n (все — в журнале обмена)</numerusform>
            <numerusform>%1 и ещё %n (все — в журнале обмена)</numerusform>
            <numerusform>%1 и ещё %n (все — в журнале обмена)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <source>Measure</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Modbus Log</source>
        <translation>Журнал сети</translation>
    </message>
    <message>
        <source>Register Map</source>
        <translation>Карта регистров</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архив прибора</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: %1;&quot;&gt;Update of measurement results completed %2&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: %1;&quot;&gt;Обновление результатов измерений завершено %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>successfully</source>
        <translation>успешно</translation>
    </message>
    <message>
        <source>with errors</source>
        <translation>с ошибками</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device %1 checking error.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка проверки прибора %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Tag &apos;%1&apos; not found.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Тег &apos;%1&apos; не найден.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ES2FREditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ES2FRWidget</name>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Do you really want to perform a zero adjustment?</source>
        <translation>Вы действительно хотите выполнить корректировку нуля?</translation>
    </message>
    <message>
        <source>Do you really want to perform a amplification factor adjustment?</source>
        <translation>Вы действительно хотите выполнить корректировку
коэффициента усиления? </translation>
    </message>
    <message>
        <source>Результат измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конфигурация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Единицы индикации
измеряемого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя граница диапазона индикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя граница диапазона индикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Единицы,
в которых настроен прибор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НИЖНИЙ предел диапазона входного сигнала для преобразования в индикацию:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ВЕРХНИЙ предел диапазона входного сигнала для преобразования в индикацию:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция преобразования диапазона измерения в диапазон индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точки линеаризации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число точек линеаризации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число усредняемых измерений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректировка &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректировка
 коэффициента усиления</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EZ2922Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>EZ2922Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Turbidity 1</source>
        <translation>Мутность 1</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Темп-ра 1</translation>
    </message>
    <message>
        <source>Turbidity 2</source>
        <translation>Мутность 2</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Темп-ра 2</translation>
    </message>
    <message>
        <source>Turbidity</source>
        <translation>Мутность</translation>
    </message>
    <message>
        <source>EMF</source>
        <translation>ЕМФ</translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation>мг/л</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>sensor short circuit</source>
        <translation>короткое замыкание датчика</translation>
    </message>
    <message>
        <source>error (absence) of communication with the sensor #1</source>
        <translation>ошибка (отсутствие) связи с датчиком #1</translation>
    </message>
    <message>
        <source>error (absence) of communication with the sensor #2</source>
        <translation>ошибка (отсутствие) связи с датчиком #2</translation>
    </message>
    <message>
        <source>Dirty lens error</source>
        <translation>ошибка «Грязная линза»</translation>
    </message>
    <message>
        <source>Dry cell error</source>
        <translation>ошибка «Сухая ячейка»</translation>
    </message>
    <message>
        <source>Outside illumination error</source>
        <translation>ошибка «Внешняя засветка»</translation>
    </message>
    <message>
        <source>This parameter must be changed in device via the dashboard</source>
        <translation>Этот параметр необходимо изменить в приборе через переднюю панель</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source> x 0,1</source>
        <translation> x 0,1</translation>
    </message>
    <message>
        <source>c </source>
        <translation>c </translation>
    </message>
    <message>
        <source>ppm</source>
        <translation>ppm</translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мутность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Счетчики очистки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время до начала очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время удержания показаний:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обмен с датчиком 2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Симв. имя датчика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ед. измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра Мутность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштабирование:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> °С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра Мутность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период очистки датчиков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - очистка по таймеру откючена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ч.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длительность очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в десятых долях секунды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время удержания
показаний:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мин.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость обмена c датчиками:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплошная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пунктирная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileThread</name>
    <message>
        <source>Name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message>
        <source>Date is invalid.</source>
        <translation>Неверная дата.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive path %1</source>
        <translation>Не удаётся создать папку архива %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 for write, error code %2</source>
        <translation>Не удаётся открыть %1 для записи, код ошибки %2</translation>
    </message>
    <message>
        <source>Write error in file %1, error code %2</source>
        <translation>Ошибка записи в файл %1, код ошибки %2</translation>
    </message>
    <message>
        <source>Reinitialization error - File %1 was deleted, %2</source>
        <translation>Ошибка повторной инициализации - файл %1 был удалён, %2</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 for append, error code %2</source>
        <translation>Не удаётся открыть %1 для дописывания, код ошибки %2</translation>
    </message>
    <message>
        <source>The last line of the file %1 was cut short; the new rows start on a line of their own.</source>
        <translation>Последняя строка файла %1 была оборвана; новые строки начинаются с отдельной строки.</translation>
    </message>
</context>
<context>
    <name>HXN61Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HXN61Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние выходов при потере связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние выходов при отлючении питания</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IPPortEditor</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP адрес:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Success&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Успешно&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Failure: %1&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>__</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InterfaceWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Check OK</source>
        <translation>Проверка прошла успешно</translation>
    </message>
    <message>
        <source>Порт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Частота передачи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Контроль четности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Протокол:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разделитель:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменить в приборе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тайм-аут перед запросом:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тайм-аут запроса:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Байт тайм-аут:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переоткрывать порт
при возникновении
ошибок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; was not read from the device and not chosen by you: not written.</source>
        <translation>&apos;%1&apos; не прочитан из прибора и не выбран вами: не записан.</translation>
    </message>
</context>
<context>
    <name>LanguageLocale</name>
    <message>
        <source>en_US</source>
        <extracomment>The locale of this translation as language_COUNTRY.</extracomment>
        <translation>ru_RU</translation>
    </message>
</context>
<context>
    <name>LimitsCheck</name>
    <message>
        <source>The min and max values should not be equal
</source>
        <translation>Минимальное и максимальное значения не должны быть равны
</translation>
    </message>
    <message>
        <source>The min and max values for indication should not be equal
</source>
        <translation>Минимальное и максимальное значения для индикации не должны быть равны
</translation>
    </message>
    <message>
        <source>
Do you really want to continue?</source>
        <translation>
Вы хотите продолжить?</translation>
    </message>
</context>
<context>
    <name>LiveReading</name>
    <message>
        <source>Last reading at %1</source>
        <translation>Последнее показание в %1</translation>
    </message>
</context>
<context>
    <name>LogWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Сохранение отчёта</translation>
    </message>
    <message>
        <source>Cannot open file for writing log: %1</source>
        <translation>Не удаётся открыть файл для записи журнала: %1</translation>
    </message>
    <message>
        <source>Cannot write log file: %1</source>
        <translation>Не удаётся записать файл журнала: %1</translation>
    </message>
    <message>
        <source>Lines:</source>
        <translation>Строк:</translation>
    </message>
    <message>
        <source>scroll to last string</source>
        <translation>Прокручивать к последней строке</translation>
    </message>
    <message>
        <source>V</source>
        <translation>▼</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>search up</source>
        <translation>Искать вверх</translation>
    </message>
    <message>
        <source>search down</source>
        <translation>Искать вниз</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Приборы</source>
        <translation>Приборы</translation>
    </message>
    <message>
        <source>Описание конфигурации:</source>
        <translation>Описание конфигурации:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Save Device As Template</source>
        <translation>Сохранить прибор как шаблон</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>play</source>
        <translation>опрос</translation>
    </message>
    <message>
        <source>Ports &amp; Devices</source>
        <translation>Порты и приборы</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>ports: %1, devices: %2</source>
        <translation>портов: %1, приборов: %2</translation>
    </message>
    <message>
        <source>%1 - [*]%2</source>
        <translation>%1 - [*]%2</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Can&apos;t open configuration file &apos;%1&apos;:
%2</source>
        <translation>Не удаётся открыть файл конфигурации &apos;%1&apos;:
%2</translation>
    </message>
    <message>
        <source>Device %1 has tags with Not-a-Number value!
To fix them to Null before saving config?</source>
        <translation>У прибора %1 есть теги со значением «не число»!
Заменить их пустыми перед сохранением конфигурации?</translation>
    </message>
    <message>
        <source>Configuration saved on %1</source>
        <translation>Конфигурация сохранена %1</translation>
    </message>
    <message>
        <source>Do you want to save your configuration?</source>
        <translation>Сохранить конфигурацию?</translation>
    </message>
    <message>
        <source>Save As..</source>
        <translation>Сохранить как..</translation>
    </message>
    <message>
        <source>Configuration saved on %1 in file %2</source>
        <translation>Конфигурация сохранена %1 в файле %2</translation>
    </message>
    <message>
        <source>You have devices with downloading archive!
Stop download archive and try again.</source>
        <translation>Есть приборы, у которых загружается архив!
Остановите загрузку архива и повторите.</translation>
    </message>
    <message>
        <source>You have periodically requested devices!
Stop devices requesting and try again.</source>
        <translation>Есть приборы с периодическим опросом!
Остановите опрос приборов и повторите.</translation>
    </message>
    <message>
        <source>Configuration has been modified.
Do you want to save your changes?</source>
        <translation>Конфигурация изменена.
Сохранить изменения?</translation>
    </message>
    <message>
        <source>Do you really want to delete ALL items?</source>
        <translation>Действительно удалить ВСЕ элементы?</translation>
    </message>
    <message>
        <source>Open cfg..</source>
        <translation>Открыть конфигурацию..</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Not found temlate %1 for device</source>
        <translation>Не найден шаблон %1 для прибора</translation>
    </message>
    <message>
        <source>Do you really want to remove device %1?</source>
        <translation>Действительно удалить прибор %1?</translation>
    </message>
    <message>
        <source>Do you really want to remove port %1?</source>
        <translation>Действительно удалить порт %1?</translation>
    </message>
    <message>
        <source>Device %1 has tags with Not-a-Number value!
To fix them to Null before saving template?</source>
        <translation>У прибора %1 есть теги со значением «не число»!
Заменить их пустыми перед сохранением шаблона?</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Требуется подтверждение</translation>
    </message>
    <message>
        <source>Template &apos;%1&apos; already exists. Do you want to overwrite it?</source>
        <translation>Шаблон &apos;%1&apos; уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Device was not saved as template &apos;%1&apos;</source>
        <translation>Прибор не сохранён как шаблон &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Device was saved as template in file %1</source>
        <translation>Прибор сохранён как шаблон в файле %1</translation>
    </message>
    <message>
        <source>No port could be set up for the serial port %1; its devices were not appended.</source>
        <translation>Не удалось настроить порт для последовательного порта %1; его приборы не добавлены.</translation>
    </message>
    <message>
        <source>device with address %1 already exists on port %2. To add device?</source>
        <translation>прибор с адресом %1 уже есть на порту %2. Добавить прибор?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>%1 device(s) appended</source>
        <translation>Добавлено приборов: %1</translation>
    </message>
    <message>
        <source>No devices were appended</source>
        <translation>Приборы не добавлены</translation>
    </message>
    <message>
        <source>Replace it with its backup &apos;%1&apos; and open that?</source>
        <translation>Заменить его резервной копией &apos;%1&apos; и открыть её?</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
            <numerusform>... и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Parts of the configuration file &apos;%1&apos; were ignored, as their values are of the wrong type:
%2</source>
        <translation>Некоторые значения файла конфигурации &apos;%1&apos; имеют неверный тип и пропущены:
%2</translation>
    </message>
    <message>
        <source>port %1: serial port %2 is used by port %3</source>
        <translation>порт %1: последовательный порт %2 используется портом %3</translation>
    </message>
    <message>
        <source>Ports of the configuration file &apos;%1&apos; name a serial port that another port uses too; only one of them can have the line open at a time:
%2</source>
        <translation>Порты файла конфигурации &apos;%1&apos; называют последовательный порт, который использует и другой порт; открыть линию одновременно может только один из них:
%2</translation>
    </message>
</context>
<context>
    <name>MeasureWidget</name>
    <message>
        <source>The file header cannot be read: its fields were not found.

The file was not loaded.</source>
        <translation>Заголовок файла не удаётся прочитать: его поля не найдены.

Файл не загружен.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Max rows:</source>
        <translation>Макс. строк:</translation>
    </message>
    <message>
        <source>Scroll to last</source>
        <translation>Прокрутка к последней</translation>
    </message>
    <message>
        <source>Save ALL data in file</source>
        <translation>Сохранить ВСЕ данные в файл</translation>
    </message>
    <message>
        <source>Draw plots by parameters</source>
        <translation>Построить графики по параметрам</translation>
    </message>
    <message>
        <source>Draw plots by selected columns</source>
        <translation>Построить графики по выбранным столбцам</translation>
    </message>
    <message>
        <source>Clear data</source>
        <translation>Очистить данные</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Auto save in file</source>
        <translation>Автосохранение в файл</translation>
    </message>
    <message>
        <source>Default filename</source>
        <translation>Имя файла по умолчанию</translation>
    </message>
    <message>
        <source>write to file with:</source>
        <translation>записывать в файл по:</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>строк</translation>
    </message>
    <message>
        <source>Select path to write</source>
        <translation>Выбрать папку для записи</translation>
    </message>
    <message>
        <source>Select file to write</source>
        <translation>Выбрать файл для записи</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Archive file - </source>
        <translation>Архивный файл - </translation>
    </message>
    <message>
        <source>Archive path - </source>
        <translation>Папка архива - </translation>
    </message>
    <message>
        <source>Min Y value</source>
        <translation>Минимальное значение Y</translation>
    </message>
    <message>
        <source>The entered value Min Y (%1) is greater than Max Y (%2)!</source>
        <translation>Введённое значение Min Y (%1) больше, чем Max Y (%2)!</translation>
    </message>
    <message>
        <source>Max Y value</source>
        <translation>Максимальное значение Y</translation>
    </message>
    <message>
        <source>The entered value Max Y (%1) less than Min Y (%2)!</source>
        <translation>Введённое значение Max Y (%1) меньше, чем Min Y (%2)!</translation>
    </message>
    <message>
        <source>Min X value</source>
        <translation>Минимальное значение X</translation>
    </message>
    <message>
        <source>The entered value Min X (%1) is greater than Max X (%2)!</source>
        <translation>Введённое значение Min X (%1) больше, чем Max X (%2)!</translation>
    </message>
    <message>
        <source>Max X value</source>
        <translation>Максимальное значение X</translation>
    </message>
    <message>
        <source>The entered value Max X (%1) less than Min X (%2)!</source>
        <translation>Введённое значение Max X (%1) меньше, чем Min X (%2)!</translation>
    </message>
    <message>
        <source>Clear data...</source>
        <translation>Очистка данных...</translation>
    </message>
    <message>
        <source>Do you really want to clear ALL data?</source>
        <translation>Вы действительно хотите удалить ВСЕ данные?</translation>
    </message>
    <message>
        <source>Archive file</source>
        <translation>Архивный файл</translation>
    </message>
    <message>
        <source>Path for archive</source>
        <translation>Папка для архива</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Can&apos;t open file for writing: %1</source>
        <translation>Не удаётся открыть файл для записи: %1</translation>
    </message>
    <message>
        <source>Save data in file...</source>
        <translation>Сохранение данных в файл...</translation>
    </message>
    <message>
        <source>Can&apos;t open file for writing data: %1</source>
        <translation>Не удаётся открыть файл для записи данных: %1</translation>
    </message>
    <message>
        <source>Save archive file ...</source>
        <translation>Сохранение архивного файла ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save record %1...</source>
        <translation>Сохранение записи %1...</translation>
    </message>
    <message>
        <source>Can&apos;t write data in file %1: %2</source>
        <translation>Не удаётся записать данные в файл %1: %2</translation>
    </message>
    <message>
        <source>Archives of this device</source>
        <translation>Архивы этого прибора</translation>
    </message>
    <message>
        <source>Archives</source>
        <translation>Архивы</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Открыть...</translation>
    </message>
    <message>
        <source>Can&apos;t open file for reading: %1</source>
        <translation>Не удаётся открыть файл для чтения: %1</translation>
    </message>
    <message>
        <source>Header format is invalid!

Continue?</source>
        <translation>Неверный формат заголовка!

Продолжить?</translation>
    </message>
    <message>
        <source>Device versions are not equal!

</source>
        <translation>Версии прибора не совпадают!

</translation>
    </message>
    <message>
        <source>File:  </source>
        <translation>Файл:  </translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Прибор:</translation>
    </message>
    <message>
        <source>

Continue?</source>
        <translation>

Продолжить?</translation>
    </message>
    <message>
        <source>Read archive file ...</source>
        <translation>Чтение архивного файла ...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;The measurement is not recorded in its file: %1&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Измерения не записываются в файл: %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Имя архивного файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл измерений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Абсолютные значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин. Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График целиком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текущий диапазон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить диапазон</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Легенда</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds %1 rows; the table shows the newest %2 of them (&quot;Max rows&quot; on the &quot;Settings&quot; tab).</source>
        <translation>Файл содержит %1 строк; таблица показывает последние %2 из них («Макс. строк» на вкладке «Настройки»).</translation>
    </message>
</context>
<context>
    <name>ModbusError</name>
    <message>
        <source>Illegal function</source>
        <translation>Недопустимая функция</translation>
    </message>
    <message>
        <source>Illegal data address</source>
        <translation>Недопустимый адрес данных</translation>
    </message>
    <message>
        <source>Illegal data value</source>
        <translation>Недопустимое значение данных</translation>
    </message>
    <message>
        <source>Slave device or server failure</source>
        <translation>Отказ прибора</translation>
    </message>
    <message>
        <source>Acknowledge</source>
        <translation>Запрос принят к исполнению</translation>
    </message>
    <message>
        <source>Slave device or server is busy</source>
        <translation>Прибор занят</translation>
    </message>
    <message>
        <source>Negative acknowledge</source>
        <translation>Запрос не может быть исполнен</translation>
    </message>
    <message>
        <source>Memory parity error</source>
        <translation>Ошибка чётности памяти</translation>
    </message>
    <message>
        <source>Gateway path unavailable</source>
        <translation>Путь через шлюз недоступен</translation>
    </message>
    <message>
        <source>Target device failed to respond</source>
        <translation>Прибор за шлюзом не ответил</translation>
    </message>
    <message>
        <source>Invalid CRC</source>
        <translation>Неверная контрольная сумма</translation>
    </message>
    <message>
        <source>Invalid data</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Invalid exception code</source>
        <translation>Неверный код исключения</translation>
    </message>
    <message>
        <source>Too many data</source>
        <translation>Слишком много данных</translation>
    </message>
    <message>
        <source>Response not from requested slave</source>
        <translation>Ответ не от запрошенного прибора</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В соединении отказано</translation>
    </message>
    <message>
        <source>Connection reset by peer</source>
        <translation>Соединение сброшено другой стороной</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Соединение разорвано</translation>
    </message>
    <message>
        <source>No route to host</source>
        <translation>Нет маршрута до узла</translation>
    </message>
    <message>
        <source>Network is unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
</context>
<context>
    <name>NVT6310Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>NVT6310Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Проводимость</translation>
    </message>
    <message>
        <source>mkSm/sm</source>
        <translation>мкСм/см</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Концентрация</translation>
    </message>
    <message>
        <source>Current measurement result: %1
</source>
        <translation>Текущий результат измерения: %1
</translation>
    </message>
    <message>
        <source>Do you really want to set the conductivity value
for calculating the sensor constant to %2?</source>
        <translation>Вы действительно хотите установить 
значение проводимости для вычисления 
константы датчика: %2?</translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон
измерения проводимости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пересчет
проводимости в концентрацию:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температурная компенсация проводимости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение отношения константы датчика к расчетной константе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение проводимости для вычисления константы датчика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение темп. константы α:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение темп. константы β:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение температуры приведения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра для измерения температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания
ускорителя фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число измерений температуры для усреднения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра для измерения проводимости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число измерений проводимости для усреднения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVT6322PEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>NVT6322PIEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>NVT6322PIWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>UEP 1</source>
        <translation>УЭП 1</translation>
    </message>
    <message>
        <source>Concentr 1</source>
        <translation>Концентр 1</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Темп-ра 1</translation>
    </message>
    <message>
        <source>UEP 2</source>
        <translation>УЭП 2</translation>
    </message>
    <message>
        <source>Concentr 2</source>
        <translation>Концентр 2</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Темп-ра 2</translation>
    </message>
    <message>
        <source>mSm/sm</source>
        <translation>мСм/см</translation>
    </message>
    <message>
        <source>g/l</source>
        <translation>г/л</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>Communication error with HXN-6</source>
        <translation>ошибка связи с ХКН-6</translation>
    </message>
    <message>
        <source>Internal error (channel 1)</source>
        <translation>Внутренняя ошибка (канал 1)</translation>
    </message>
    <message>
        <source>Internal error (channel 2)</source>
        <translation>Внутренняя ошибка (канал 2)</translation>
    </message>
    <message>
        <source>Temperature sensor short circuit (channel 1)</source>
        <translation>Короткое замыкание датчика температуры (канал 1)</translation>
    </message>
    <message>
        <source>Break of temperature sensor (channel 1)</source>
        <translation>Обрыв датчика температуры (канал 1)</translation>
    </message>
    <message>
        <source>Temperature sensor short circuit (channel 2)</source>
        <translation>Короткое замыкание датчика температуры (канал 2)</translation>
    </message>
    <message>
        <source>Break of temperature sensor (channel 2)</source>
        <translation>Обрыв датчика температуры (канал 2)</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>УЭП (мСм/см)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Концентрация (г/л)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щитовое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настенное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пустая Страница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В коде удаляется, необходима, чтобы не изменяли свой размер комбобоксы при смене шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение константы датчика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения МАЛОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения БОЛЬШОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог большого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мСм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры датчика температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения показаний температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термокомпенсация УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим ТК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура приведения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент термокомпенсации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленная вручную температура:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мСм/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплошная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пунктирная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1 - 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3 - 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 - 6 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7 - 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVT6322PWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>UEP 1</source>
        <translation>УЭП 1</translation>
    </message>
    <message>
        <source>Concentr 1</source>
        <translation>Концентр 1</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Темп-ра 1</translation>
    </message>
    <message>
        <source>UEP 2</source>
        <translation>УЭП 2</translation>
    </message>
    <message>
        <source>Concentr 2</source>
        <translation>Концентр 2</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Темп-ра 2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>Communication error with HXN-6</source>
        <translation>ошибка связи с ХКН-6</translation>
    </message>
    <message>
        <source>Internal error (channel 1)</source>
        <translation>Внутренняя ошибка (канал 1)</translation>
    </message>
    <message>
        <source>Internal error (channel 2)</source>
        <translation>Внутренняя ошибка (канал 2)</translation>
    </message>
    <message>
        <source>Temperature sensor short circuit (channel 1)</source>
        <translation>Короткое замыкание датчика температуры (канал 1)</translation>
    </message>
    <message>
        <source>Break of temperature sensor (channel 1)</source>
        <translation>Обрыв датчика температуры (канал 1)</translation>
    </message>
    <message>
        <source>Temperature sensor short circuit (channel 2)</source>
        <translation>Короткое замыкание датчика температуры (канал 2)</translation>
    </message>
    <message>
        <source>Break of temperature sensor (channel 2)</source>
        <translation>Обрыв датчика температуры (канал 2)</translation>
    </message>
    <message>
        <source>mkSm/sm</source>
        <translation>мкСм/см</translation>
    </message>
    <message>
        <source>mSm/sm</source>
        <translation>мСм/см</translation>
    </message>
    <message>
        <source>MOm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation>мг/л</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Концентрация (мг/л)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление (МОм)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щитовое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настенное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пустая Страница</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В коде удаляется, необходима, чтобы не изменяли свой размер комбобоксы при смене шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение константы датчика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры датчика температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения показаний температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения МАЛОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения БОЛЬШОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог большого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкСм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения измерения УЭП:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термокомпенсация УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим ТК:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент термокомпенсации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% / °С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид термокоменсации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент термокомпенсации α:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент термокомпенсации β:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура приведения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленная вручную температура:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкСм/см</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра УЭП</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплошная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пунктирная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1 - 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3 - 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 - 6 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7 - 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение предела
 для переключения
 между диапазонами
 (4-12) и (12-20) мА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NVT6330Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>NVT6330Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Conductivity</source>
        <translation>Проводимость</translation>
    </message>
    <message>
        <source>mSm/sm</source>
        <translation>мСм/см</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Концентрация</translation>
    </message>
    <message>
        <source>Current measurement result: %1
</source>
        <translation>Текущий результат измерения: %1
</translation>
    </message>
    <message>
        <source>Do you really want to set the conductivity value
for calculating the sensor constant to %2?</source>
        <translation>Вы действительно хотите установить 
значение проводимости для вычисления 
константы датчика: %2?</translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон
измерения проводимости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пересчет
проводимости в концентрацию:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температурная компенсация проводимости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Константы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение отношения константы датчика к расчетной константе:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение проводимости для вычисления константы датчика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение темп. константы α:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение темп. константы β:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры ТС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0°С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>схема подключения ТС:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение температуры приведения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фактор резервуара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра для измерения температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания
ускорителя фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число измерений температуры для усреднения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра для измерения проводимости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число измерений проводимости для усреднения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OW2FREditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>OW2FRWidget</name>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Результат измерения в единицах индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тип входного
сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон
измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нижний предел диапазона измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>верхний предел диапазона измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для минимального значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для максимального  значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция преобразования диапазона измерения в диапазон индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип сенсора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значение сопротивления ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>компенсация температуры свободных концов термопары (ТСК):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>схема подключения резистора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;right&quot;&gt;Положение десятичной точки&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задание числа усредняемых измерений</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhAnalyserPage</name>
    <message>
        <source>pH (mV)</source>
        <translation>pH (мВ)</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>Communication error with HXN-6</source>
        <translation>ошибка связи с ХКН-6</translation>
    </message>
    <message>
        <source>Internal error (channel 1)</source>
        <translation>Внутренняя ошибка (канал 1)</translation>
    </message>
    <message>
        <source>Internal error (channel 2)</source>
        <translation>Внутренняя ошибка (канал 2)</translation>
    </message>
    <message>
        <source>Temperature sensor of the channel 1 is failed</source>
        <translation>Неисправность датчика температуры канала 1</translation>
    </message>
    <message>
        <source>Temperature sensor of the channel 2 is failed</source>
        <translation>неисправность датчика температуры канала 2</translation>
    </message>
</context>
<context>
    <name>Port</name>
    <message>
        <source>Request dropped by the polling queue</source>
        <translation>Запрос отброшен очередью опроса</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Запрос отменён</translation>
    </message>
    <message>
        <source>%1 RX dropped (no request awaits it): %2</source>
        <translation>%1 RX отброшен (его не ждёт ни один запрос): %2</translation>
    </message>
    <message>
        <source>*** Not found %1 at address %2 via %3</source>
        <translation>*** Не найден %1 по адресу %2 через %3</translation>
    </message>
    <message>
        <source>*** Uncorrect reply17: %1 from address %2 via %3</source>
        <translation>*** Некорректный ответ на функцию 17: %1 с адреса %2 через %3</translation>
    </message>
    <message>
        <source>*** Not found %1 at address %2 via %3. It&apos;s was found %4</source>
        <translation>*** Не найден %1 по адресу %2 через %3. Найден %4</translation>
    </message>
    <message>
        <source>Serial port %1 is open by port %2</source>
        <translation>Последовательный порт %1 открыт портом %2</translation>
    </message>
    <message>
        <source>Serial port %1 is being scanned</source>
        <translation>Последовательный порт %1 занят сканированием</translation>
    </message>
</context>
<context>
    <name>PortEditor</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Последовательный</translation>
    </message>
    <message>
        <source>Modbus TCP</source>
        <translation>Сетевой (Modbus TCP)</translation>
    </message>
</context>
<context>
    <name>PortTest</name>
    <message>
        <source>the port is busy</source>
        <translation>порт занят</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Открыт</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыт</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>прервано</translation>
    </message>
</context>
<context>
    <name>QL7201Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QL7201Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>R</source>
        <translation>Сопротивление</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>Ei:</source>
        <translation>Ei:</translation>
    </message>
    <message>
        <source>S:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>pHi:</source>
        <translation>pHi:</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление (Ом):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Напряжение (мВ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры электрода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижняя граница диапазона индикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхняя граница диапазона индикации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки для режима измерения напряжения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра для измерения напряжения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания
ускорителя фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число измерений напряжения для усреднения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция ОЧВ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим термокомпенсации измеряемого параметра pH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0°С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение температуры для
ручной термокомпенсации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра для измерения сопротивления:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число измерений сопротивления для усреднения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QL7210Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QL7210Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>Темп-ра</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>ИЗМЕРЕНИЕ</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>ПРОГРАММИРОВАНИЕ</translation>
    </message>
    <message>
        <source>pH (OVP)</source>
        <translation>pH (ОВП)</translation>
    </message>
    <message>
        <source>Текущее состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим работы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH (мВ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QL7222P2Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QL7222P2Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>pH (OVD) 1</source>
        <translation>pH (ОВД) 1</translation>
    </message>
    <message>
        <source>pH (OVD) 2</source>
        <translation>pH (ОВД) 2</translation>
    </message>
    <message>
        <source>Temperature 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temperature 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Ei:</source>
        <translation>Ei:</translation>
    </message>
    <message>
        <source>S:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>pHi:</source>
        <translation>pHi:</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция часов
реального времени:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>секунд в день</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щитовое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настенное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры электрода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры фильтрации сигнала измеряемого параметра pH/ОВП:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения МАЛОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения БОЛЬШОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог большого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH/мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим термокомпенсации измеряемого параметра pH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры датчика температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения показаний температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленная вручную температура:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра pH (ОВП)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пунктирная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра pH (ОВП)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплошная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1 - 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH (мВ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3 - 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 - 6 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7 - 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение предела
 для переключения
 между диапазонами
 (4-12) и (12-20) мА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QL7222PEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QL7222PWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Температура 1</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Температура 2</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Ei:</source>
        <translation>Ei:</translation>
    </message>
    <message>
        <source>S:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>pHi:</source>
        <translation>pHi:</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>pH(OBP) 1</source>
        <translation>pH(ОВП) 1</translation>
    </message>
    <message>
        <source>pH(OBP) 2</source>
        <translation>pH(ОВП) 2</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Канал 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Канал 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Каналы 1 и 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция часов
реального времени:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>секунд в день</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исполнение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щитовое</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настенное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры электрода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры фильтрации сигнала измеряемого параметра pH/ОВП:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения МАЛОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения БОЛЬШОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог большого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH/мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термокомпенсация:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция ОЧВ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим термокомпенсации измеряемого параметра pH:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры датчика температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения показаний температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленная вручную:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> °С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра pH (ОВП)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пунктирная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра pH (ОВП)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплошная линия архивного графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1 - 2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH (мВ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3 - 4 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 5 - 6 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 7 - 8 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение предела
 для переключения
 между диапазонами
 (4-12) и (12-20) мА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QL7231V2Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QL7231V2Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>pH (OVD) </source>
        <translation>pH (ОВД)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>R cp</source>
        <translation>R cp</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>мВ</translation>
    </message>
    <message>
        <source>pH (mV)</source>
        <translation>pH (мВ)</translation>
    </message>
    <message>
        <source>kOm</source>
        <translation>кОм</translation>
    </message>
    <message>
        <source>MOm</source>
        <translation>МОм</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Temperature sensor is failed</source>
        <translation>Неисправность датчика температуры</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Ei:</source>
        <translation>Ei:</translation>
    </message>
    <message>
        <source>S:</source>
        <translation>S:</translation>
    </message>
    <message>
        <source>pHi:</source>
        <translation>pHi:</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопр-ние электродов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R ср:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(кОм)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> R и:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(МОм)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время до начала очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время удержания показаний:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коррекция часов реального времени:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>секунд в день</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры электрода:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры фильтрации сигнала измеряемого параметра pH/ОВП:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения МАЛОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения БОЛЬШОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог большого сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH/мВ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим термокомпенсации измеряемого параметра pH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры датчика температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление термометра сопротиваления при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения показаний температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленная вручную:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра pH (ОВП, ЭДС)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштабирование:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс. предел масштабирования:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра pH (ОВП, ЭДС)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистка датчиков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период очистки датчиков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ч. (0 - очистка по таймеру откючена)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длительность очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x 0,1c  (в десятых долях секунды)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время удержания выходных сигналов в неизменяющихся значениях с момента начала очистки датчиков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мин.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pH (мВ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение предела
 для переключения
 между диапазонами
 (4-12) и (12-20) мА:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RTUPortEditor</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Serial device:</source>
        <translation>Последовательный порт:</translation>
    </message>
    <message>
        <source>Baudrate:</source>
        <translation>Скорость:</translation>
    </message>
    <message>
        <source>Databits:</source>
        <translation>Биты данных:</translation>
    </message>
    <message>
        <source>Parity:</source>
        <translation>Чётность:</translation>
    </message>
    <message>
        <source>Stopbits:</source>
        <translation>Стоповые биты:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>clear port thread queue if timout</source>
        <translation>очищать очередь потока порта при тайм-ауте</translation>
    </message>
    <message>
        <source>BAUDRATE</source>
        <translation>СКОРОСТЬ</translation>
    </message>
    <message>
        <source>DATABITS</source>
        <translation>БИТЫ ДАННЫХ</translation>
    </message>
    <message>
        <source>PARITY</source>
        <translation>ЧЁТНОСТЬ</translation>
    </message>
    <message>
        <source>STOPBITS</source>
        <translation>СТОП-БИТЫ</translation>
    </message>
    <message>
        <source>Serial port %1 already exists!</source>
        <translation>Последовательный порт %1 уже используется!</translation>
    </message>
    <message>
        <source>Serial port %1 not exists!</source>
        <translation>Последовательный порт %1 не существует!</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Success.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Успешно.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Failure: %1.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка: %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>__</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port %1 is already used by port %2 as %3!</source>
        <translation>Последовательный порт %1 уже используется портом %2 как %3!</translation>
    </message>
</context>
<context>
    <name>RecordFileReader</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Rows read: %1</source>
        <translation>Прочитано строк: %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1

The file was not loaded.</source>
        <translation>Файл не удаётся прочитать: %1

Файл не загружен.</translation>
    </message>
    <message>
        <source>None of the lines after the header can be read (unreadable lines: %1, the first is line %2): the file is damaged or is not a file of this page.

The file was not loaded.</source>
        <translation>Ни одну строку после заголовка не удаётся прочитать (нечитаемых строк: %1, первая — строка %2): файл повреждён или не относится к этой странице.

Файл не загружен.</translation>
    </message>
    <message>
        <source>Lines of the file that cannot be read: %1 (the first is line %2). They are left out.
Rows read: %3.

Replace the table with the rows read?</source>
        <translation>Строк файла, которые не удаётся прочитать: %1 (первая — строка %2). Они будут пропущены.
Прочитано строк: %3.

Заменить таблицу прочитанными строками?</translation>
    </message>
</context>
<context>
    <name>SDW8401Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SDW8401Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Oxygen %</source>
        <translation>Конц. О2 %</translation>
    </message>
    <message>
        <source>Concentr</source>
        <translation>Конц О2 мкг/л</translation>
    </message>
    <message>
        <source>Temper</source>
        <translation>Темп-ра</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Давление</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Внутренняя ошибка</translation>
    </message>
    <message>
        <source>Temperature sensor short circuit</source>
        <translation>Замыкание датчика температуры</translation>
    </message>
    <message>
        <source>Break in temperature sensor</source>
        <translation>Обрыв датчика температуры</translation>
    </message>
    <message>
        <source>Pressure measurement error</source>
        <translation>Ошибка измерения давления</translation>
    </message>
    <message>
        <source>mkg/l</source>
        <translation>мкг/л</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>мм.рт.ст.</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>LD1:</source>
        <translation>LD1:</translation>
    </message>
    <message>
        <source>LD2:</source>
        <translation>LD2:</translation>
    </message>
    <message>
        <source>LD3:</source>
        <translation>LD3:</translation>
    </message>
    <message>
        <source>LD4:</source>
        <translation>LD4:</translation>
    </message>
    <message>
        <source>o</source>
        <translation>o</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>c </source>
        <translation>c </translation>
    </message>
    <message>
        <source> x 0,1</source>
        <translation> x 0,1</translation>
    </message>
    <message>
        <source>Кислород (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Концентрация (мкг/дм3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура (°С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Давление (мм.рт.ст):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход (л/ч):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Светодиоды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Токовые выходы  (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Счетчики очистки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время до начала очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время удержания показаний:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сигнализация звуком:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим отображения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры канала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения МАЛОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения БОЛЬШОГО сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог большого сигнала (мкг/л):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Давление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник давления :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мм.рт.ст.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения измеряемого давления:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленное вручную давление:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры датчика температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип НСХ термометра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сопротивление ТС при 0 °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректирующее значение температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время усреднения измер. температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Соленость:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> г/дм3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Термокомпенсация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Источник температуры:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент ТК Т&lt;Тк:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% / °С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент ТК Т&gt;Тк:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура приведения термокомпенсации мембраны:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установленная вручную температура:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автомасштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования ( °С):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Мин:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> °С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Макс:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра Давление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования (мм.рт.ст):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график п-ра Давление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График концентрации O2 в мкг/л</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования (мкг/л):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график конц. O2 в мкг/л</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График измер. параметра &quot;Температура&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования ( °С)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>График концентрации O2 в %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы масштабирования (%):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>АРХИВный график конц. O2 в %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сплошная линия арх. графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пунктирная линия арх. графика:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Датчики</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистка датчиков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Период очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 - очистка по таймеру откючена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ч.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длительность очистки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в десятых долях секунды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Время удержания
показаний:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мин.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к параметру:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержки (сек)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вЫкл:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>мкг/дм3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Привязка к </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СВЕТОДИОД 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговые выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нижнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Верхнее значение диапазона измеряемого параметра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SDW8402Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SDW8402Widget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Oxygen 1</source>
        <translation>% насыщ к1</translation>
    </message>
    <message>
        <source>Concentr 1</source>
        <translation>Конц О2 к1</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Темп-ра 1</translation>
    </message>
    <message>
        <source>Oxygen 2</source>
        <translation>% насыщ к2</translation>
    </message>
    <message>
        <source>Concentr 2</source>
        <translation>Конц О2 к2</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Темп-ра 2</translation>
    </message>
    <message>
        <source>Communication error with HXN-6</source>
        <translation>ошибка связи с ХКН-6</translation>
    </message>
    <message>
        <source>Internal error (channel 1)</source>
        <translation>Внутренняя ошибка (канал 1)</translation>
    </message>
    <message>
        <source>Internal error (channel 2)</source>
        <translation>Внутренняя ошибка (канал 2)</translation>
    </message>
    <message>
        <source>Temperature sensor malfunction (channel 1)</source>
        <translation>Неисправность датчика температуры (канал 1)</translation>
    </message>
    <message>
        <source>Temperature sensor malfunction (channel 2)</source>
        <translation>Неисправность датчика температуры (канал 2)</translation>
    </message>
    <message>
        <source>% sat</source>
        <translation>% нас</translation>
    </message>
    <message>
        <source>mkg/dm3</source>
        <translation>мкг/дм3</translation>
    </message>
    <message>
        <source>mmHg</source>
        <translation>мм.рт.ст.</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>SDW8412AEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SDW8412AWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Oxygen 1</source>
        <translation>Кислород 1</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Вх. сигнал 1</translation>
    </message>
    <message>
        <source>Oxygen 2</source>
        <translation>Кислород 2</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Вх. сигнал 2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Consumption</source>
        <translation>Расход</translation>
    </message>
    <message>
        <source>Internal error (channel 1)</source>
        <translation>Внутренняя ошибка (канал 1)</translation>
    </message>
    <message>
        <source>Internal error (channel 2)</source>
        <translation>Внутренняя ошибка (канал 2)</translation>
    </message>
    <message>
        <source>mkg/dm3</source>
        <translation>мкг/дм3</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
</context>
<context>
    <name>SDW8412CEditor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>SDW8412CWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Oxygen 1</source>
        <translation>О2 (%) к1</translation>
    </message>
    <message>
        <source>Concentr 1</source>
        <translation>О2 (ppm) к1</translation>
    </message>
    <message>
        <source>Temper 1</source>
        <translation>Темп-ра 1</translation>
    </message>
    <message>
        <source>Oxygen 2</source>
        <translation>О2 (%) к2</translation>
    </message>
    <message>
        <source>Concentr 2</source>
        <translation>О2 (ppm) к2</translation>
    </message>
    <message>
        <source>Temper 2</source>
        <translation>Темп-ра 2</translation>
    </message>
    <message>
        <source>sensor short circuit</source>
        <translation>короткое замыкание датчика</translation>
    </message>
    <message>
        <source>error (absence) of communication with the sensor #1</source>
        <translation>ошибка (отсутствие) связи с датчиком #1</translation>
    </message>
    <message>
        <source>error (absence) of communication with the sensor #2</source>
        <translation>ошибка (отсутствие) связи с датчиком #2</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Кислород</translation>
    </message>
    <message>
        <source>This parameter must be changed in device via the dashboard</source>
        <translation>Этот параметр необходимо изменить в приборе через переднюю панель</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>л/ч</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
</context>
<context>
    <name>SaveAsTemplateDialog</name>
    <message>
        <source>Save template...</source>
        <translation>Сохранить как шаблон...</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>Идентификатор:</translation>
    </message>
    <message>
        <source>Producer:</source>
        <translation>Производитель:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Комментарий:</translation>
    </message>
</context>
<context>
    <name>ScanWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Scan settings</source>
        <translation>Настройки сканирования</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>Порты</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Функции</translation>
    </message>
    <message>
        <source>Use function 3</source>
        <translation>Использовать 3 функцию</translation>
    </message>
    <message>
        <source>Use function 17</source>
        <translation>Использовать 17 функцию</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>From address:</source>
        <translation>От:</translation>
    </message>
    <message>
        <source>To address:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Founded devices</source>
        <translation>Найденные устройства</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Reply 3</source>
        <translation>Ответ 3</translation>
    </message>
    <message>
        <source>Reply 17</source>
        <translation>Ответ 17</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Добавить в дерево</translation>
    </message>
</context>
<context>
    <name>Scanner</name>
    <message>
        <source>Scanning..</source>
        <translation>Сканирование..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirmation required</source>
        <translation>Требуется подтверждение</translation>
    </message>
    <message>
        <source>Error opening port &apos;%1&apos; (%2), continue?</source>
        <translation>Ошибка открытия порта &apos;%1&apos; (%2), продолжить?</translation>
    </message>
</context>
<context>
    <name>ServerItem</name>
    <message>
        <source>Config error(invalid access type)</source>
        <translation>Ошибка конфигурации (недопустимый тип доступа)</translation>
    </message>
    <message>
        <source>Port/Link error</source>
        <translation>Ошибка порта/связи</translation>
    </message>
    <message>
        <source>Timeout error</source>
        <translation>Ошибка тайм-аута</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Нет ошибки</translation>
    </message>
</context>
<context>
    <name>ServerItemEditor</name>
    <message>
        <source>Can&apos;t open help file</source>
        <translation>Не удаётся открыть файл справки</translation>
    </message>
</context>
<context>
    <name>ServerTree</name>
    <message>
        <source>Ports &amp; Devices</source>
        <translation>Порты и приборы</translation>
    </message>
    <message>
        <source>No link to the device since %1</source>
        <translation>Связи с прибором нет с %1</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Log flags</source>
        <translation>Уровни журнала</translation>
    </message>
    <message>
        <source>ERR</source>
        <translation>ERR</translation>
    </message>
    <message>
        <source>WARN</source>
        <translation>WARN</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Шрифт </translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Выбрать шрифт</translation>
    </message>
    <message>
        <source>add comments in tree</source>
        <translation>показывать комментарии в дереве</translation>
    </message>
    <message>
        <source>load css styles</source>
        <translation>загружать стили css</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>жирный</translation>
    </message>
    <message>
        <source>italic</source>
        <translation>курсив</translation>
    </message>
    <message>
        <source>Changes w&apos;ll take effect after the program is restarted.</source>
        <translation>Изменения вступят в силу после перезапуска программы.</translation>
    </message>
</context>
<context>
    <name>StartStopWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мсек</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>сек</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Both channels</source>
        <translation>Оба канала</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Канал 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Канал 2</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device %1 checking error.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Ошибка проверки прибора %1&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Periodic update was not started: device %1 is not enabled.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Периодический опрос не запущен: прибор %1 отключён.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Periodic update was not started: no channel of device %1 is chosen for it.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Периодический опрос не запущен: для прибора %1 не выбран ни один канал.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Periodic update was not started: the port of device %1 cannot poll it.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Периодический опрос не запущен: порт прибора %1 не может его опрашивать.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ВЫКЛ</translation>
    </message>
</context>
<context>
    <name>StatisticsReport</name>
    <message>
        <source>  replies that answered no request, dropped: %1
</source>
        <translation>  отброшено ответов, которых не ждал ни один запрос: %1
</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Время: %1</translation>
    </message>
    <message>
        <source>
------------------- statistics --------------------
</source>
        <translation>
------------------- статистика --------------------
</translation>
    </message>
    <message>
        <source>Port:%1 Devices:%2 Tags:%3
</source>
        <translation>Порт:%1 Приборов:%2 Тегов:%3
</translation>
    </message>
    <message>
        <source>-------------------Thread statistics--------------------
</source>
        <translation>-------------------Статистика потоков--------------------
</translation>
    </message>
    <message>
        <source>---------------------------------------------------------

</source>
        <translation>---------------------------------------------------------

</translation>
    </message>
    <message>
        <source>  scheduled requests:</source>
        <translation>  запланировано запросов:</translation>
    </message>
    <message>
        <source>    processed requests:</source>
        <translation>    обработано запросов:</translation>
    </message>
    <message>
        <source>    current queue size:</source>
        <translation>    текущий размер очереди:</translation>
    </message>
    <message>
        <source>    pending requests:</source>
        <translation>    ожидающих запросов:</translation>
    </message>
    <message>
        <source>    dropped requests:</source>
        <translation>    отброшено запросов:</translation>
    </message>
    <message>
        <source>    *total failed requests:</source>
        <translation>    *всего неудачных запросов:</translation>
    </message>
    <message>
        <source>    *total dropped requests:</source>
        <translation>    *всего отброшено запросов:</translation>
    </message>
    <message>
        <source>    processing time, ms(min/avg/max):</source>
        <translation>    время обработки, мс(мин/сред/макс):</translation>
    </message>
    <message>
        <source>WARNING! There are dropped requests!!!</source>
        <translation>ВНИМАНИЕ! Есть отброшенные запросы!!!</translation>
    </message>
    <message>
        <source>WARNING! There there was a traffic jam in queue!!!</source>
        <translation>ВНИМАНИЕ! В очереди был затор!!!</translation>
    </message>
    <message>
        <source>There are devices with non-updated tags!!!
</source>
        <translation>Есть приборы с необновлёнными тегами!!!
</translation>
    </message>
    <message>
        <source>It&apos;s necessary to change the number of devices or their periodically polls
</source>
        <translation>Необходимо изменить число приборов или период их опроса
</translation>
    </message>
    <message>
        <source>
Devices with tags timeout timestamp:
</source>
        <translation>
Приборы с просроченными тегами:
</translation>
    </message>
    <message>
        <source>  %1
</source>
        <translation>  %1
</translation>
    </message>
    <message>
        <source>
Devices with problem tags:</source>
        <translation>
Приборы с проблемными тегами:</translation>
    </message>
    <message>
        <source> 
%1%2</source>
        <translation> 
%1%2</translation>
    </message>
    <message>
        <source>  %1%2</source>
        <translation>  %1%2</translation>
    </message>
    <message>
        <source>    %1%2</source>
        <translation>    %1%2</translation>
    </message>
    <message>
        <source>There are devices with problems!!!</source>
        <translation>Есть приборы с проблемами!!!</translation>
    </message>
    <message>
        <source>WARNING! </source>
        <translation>ВНИМАНИЕ! </translation>
    </message>
</context>
<context>
    <name>Tag</name>
    <message>
        <source>Config error(invalid byte order)</source>
        <translation>Ошибка конфигурации (недопустимый порядок байтов)</translation>
    </message>
    <message>
        <source>Config error(unknown device type)</source>
        <translation>Ошибка конфигурации (неизвестный тип в приборе)</translation>
    </message>
    <message>
        <source>No value to write</source>
        <translation>Нет значения для записи</translation>
    </message>
</context>
<context>
    <name>TagModelWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Tag is not enabled</source>
        <translation>Тег НЕ АКТИВЕН</translation>
    </message>
    <message>
        <source>The form takes no %1 here: not applied.</source>
        <translation>Поле формы не принимает %1: не применено.</translation>
    </message>
    <message>
        <source>The value of &apos;%1&apos; cannot be shown here exactly: enter the value to write.</source>
        <translation>Значение &apos;%1&apos; нельзя показать здесь точно: введите значение для записи.</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Не прочитан из прибора</translation>
    </message>
    <message>
        <source>Do you really want to write this value &apos;%1&apos; in to register of device?</source>
        <translation>Вы действительно хотите записать значение &apos;%1&apos; в регистр устройства?</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color: green;&quot;&gt;Ok&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: green;&quot;&gt;Ок&lt;/p&gt;</translation>
    </message>
    <message>
        <source>активен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из прибора:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прочитать</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TagTableModel</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Value Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>YOH4Editor</name>
    <message>
        <source>&lt;p style=&quot;color: red;&quot;&gt;Device is NOT checked&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color: red;&quot;&gt;Прибор не проверялся&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>YOH4Widget</name>
    <message>
        <source>Do you really want to perform a zero adjustment?</source>
        <translation>Вы действительно хотите выполнить корректировку нуля?</translation>
    </message>
    <message>
        <source>Current measurement result: %1
</source>
        <translation>Текущий результат измерения: %1
</translation>
    </message>
    <message>
        <source>Do you really want to set the slop factor to %2?</source>
        <translation>Вы действительно хотите задать коэффициент 
наклона харатеристики как: %2? </translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Ток</translation>
    </message>
    <message>
        <source>Input signal:</source>
        <translation>Входной сигнал:</translation>
    </message>
    <message>
        <source>Display value:</source>
        <translation>Значение индикации:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Выходы</translation>
    </message>
    <message>
        <source>Результат измерения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без преобразования (мА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение токового выхода в миллиамперах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обновить
показания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дискретные выходы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможность настройки прибора через сеть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Метрология</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цифровой выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аналоговый вход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ХНК-6:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>подключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим
измерения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для минимального значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение индикации для максимального  значения измеряемой величины:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройка коэффициента наклона характеристики:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица линеаризации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Число точек линеаризации:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент наклона характеристики по измеренному значению:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ускоритель фильтра:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порог срабатывания ускорителя фильтра
% от входного диапазона:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Положение десятичной точки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>число усредняемых измерений:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Плотность жидкости:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Корректировка &quot;0&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Функция срабатывания при ОШИБКЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задержка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уставка срабатывания</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Гистерезис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диапазон выходного токового сигнала</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пределы индикации</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для минимального значения выходного тока:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для максимального значения выходного тока:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
