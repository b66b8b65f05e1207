{
    "comment": "",
    "device": {
        "address": 6,
        "enabled": true,
        "name": "OW-2FR",
        "polling_period": 1000,
        "priority": 10,
        "protocol": "MODBUS_RTU",
        "tags": [
            {
                "access": "ReadWrite",
                "address": "000h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Частота передачи",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "baudrate",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1200 бит/с",
                    "1": "2400 бит/с",
                    "2": "4800 бит/с",
                    "3": "9600 бит/с",
                    "4": "19200 бит/с",
                    "5": "38400 бит/с",
                    "6": "57600 бит/с",
                    "7": "115200 бит/с"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "001h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Контроль четности",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "parity",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключен",
                    "1": "выключен",
                    "2": "по четности",
                    "3": "по нечетности"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "002h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Тип протокола ModBus",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": false,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "protocol",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Modbus RTU",
                    "1": "Modbus ASCII"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "003h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Сетевой адрес прибора",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    1,
                    247
                ],
                "name": "address",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "004h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Разделительный символ для ASCII",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": false,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "delimiter",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "005h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Положение десятичной точки",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    4
                ],
                "name": "decimal_point",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "0000",
                    "1": "0000.",
                    "2": "000.0",
                    "3": "00.00",
                    "4": "0.000"
                },
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "006h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Разрешение доступа к настройкам",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 2,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "access",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": true,
                "values": {
                    "1": "Metrologic",
                    "2": "Interface",
                    "4": "AnalogInput"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "07Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Сопротивление терморезистора при 0 гр. Цельсия",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    10,
                    2000
                ],
                "name": "resistance_ts_0celsius",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "value": 100.0,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "07Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Минимальное значение измеряемой величины для пересчета в значение индикации",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "min_for_indication",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "07Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Максимальное значение измеряемой величины для пересчета в значение индикации",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "max_for_indication",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "080h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение индикации для минимального значения измеряемой величины",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "indication_for_min",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "082h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение индикации для максимального значения измеряемой величины",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "indication_for_max",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "084h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Режим измерения прибора (тип входного сигнала)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    5
                ],
                "name": "mode",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "напряжение постоянного тока",
                    "1": "сопротивление постоянному току",
                    "2": "термометр сопротивления",
                    "3": "термопара",
                    "4": "датчик t свободных концов термопары"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "088h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Функция преобразования входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "convert_input",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "линейное преобразование",
                    "1": "извлечение квадратного корня"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "089h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Диапазон измерения входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    5
                ],
                "name": "diap_input",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "без изменений",
                    "1": "задается пользователем",
                    "100": "без изменений",
                    "101": "задается пользователем",
                    "2": "(-1...1)В",
                    "3": "(0...0,1)В",
                    "4": "(0...1)В",
                    "5": "(0...2)В"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "08Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Схема подключения терморезистора",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "connect_ts",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "четырёх или двухпроводная",
                    "1": "трёхпроводная"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "08Bh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Компенсация температуры свободных концов термопары",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "free_tails_compensation",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключена",
                    "1": "включена"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "08Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Тип сенсора",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    12
                ],
                "name": "sensor",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "00": "A-1 (ТВР)",
                    "01": "A-2 (ТВР)",
                    "02": "A-3 (ТВР)",
                    "03": "B (ТПР)",
                    "04": "E (ТХКн)",
                    "05": "J (ТЖК)",
                    "06": "K (ТХА)",
                    "07": "L (ТХК)",
                    "08": "M (ТМК)",
                    "09": "N (ТНН)",
                    "10": "R (ТПП)",
                    "100": "Pt (Pt,  α=0,00385 °C –1)",
                    "101": "П  (Pt', α=0,00391 °C –1)",
                    "102": "Cu (Cu,  α=0,00426 °C –1)",
                    "103": "М  (Cu', α=0,00428 °C –1)",
                    "104": "Н  (Ni,  α=0,00617 °C –1)",
                    "11": "S (ТПП)",
                    "12": "T (ТМК)"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "08Dh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Число измерений для усреднения",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    30
                ],
                "name": "average_count",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "08Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ускоритель фильтра",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": false,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "filtr_accel",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "отключен",
                    "1": "включен"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "08Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": false,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "090h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Восстановление заводских настроек",
                "config_group": [
                    "Service",
                    "Конфигурация заводская"
                ],
                "device_type": "uint16",
                "enabled": false,
                "level_group": 0,
                "limits": [
                    0,
                    0
                ],
                "name": "restore_default",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "0AFh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    6
                ],
                "name": "error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей термопреобразователя",
                    "2": "короткое замыкание входной цепи термопреобразователя (в режиме измерения сопротивления)",
                    "3": "обрыв датчика сопротивления или превышение напряжения во входной цепи термопреобразователя",
                    "4": "короткое замыкание (R < 1 Ом) датчика ТСК",
                    "5": "обрыв (R > 1,5 кОм) датчика ТСК",
                    "6": "входной сигнал за пределами диапазона измерений"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "0B0h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Результат измерения в единицах индикации",
                "config_group": [
                    "Channel",
                    "Канал 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch1_value",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "0B4h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Результаты допускового контроля",
                "config_group": [
                    "DopuskControl",
                    "Конфигурация допускового контроля"
                ],
                "device_type": "uint16",
                "enabled": false,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "allowance_result",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 0
            }
        ],
        "template": "OW-2FR"
    },
    "id": "OW-2FR",
    "name": "OW-2FR",
    "producer": "Quorvane Instruments",
    "version": "20180814140000"
}
