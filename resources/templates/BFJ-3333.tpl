{
    "comment": "БФЖ-3333 /v.01 05.05.2012/",
    "device": {
        "address": 1,
        "enabled": true,
        "name": "BFJ-3333",
        "polling_period": 1000,
        "priority": 10,
        "protocol": "MODBUS_RTU",
        "tags": [
            {
                "access": "ReadWrite",
                "address": "0000h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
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
                "address": "0001h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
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
                "address": "0002h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "Modbus RTU",
                    "1": "Modbus ASCII"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0003h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0004h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0005h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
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
                "access": "ReadWrite",
                "address": "0006h",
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
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    64
                ],
                "name": "access",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "1": "Metrologic",
                    "16": "AnalogInput",
                    "2": "Service",
                    "32": "Interface",
                    "4": "DigitalOut",
                    "8": "AnalogOut"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0007h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay1_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0008h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay1_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0009h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay1_delay",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "000Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Порог срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay1_setpoint",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "000Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Гистерезис срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "relay1_hysteresis",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "000Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay2_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "000Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay2_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0010h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay2_delay",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0011h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Порог срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay2_setpoint",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0013h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Гистерезис срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "relay2_hysteresis",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "007Ah",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "value": 100.0,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "007Ch",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "007Eh",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0080h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadWrite",
                "address": "0082h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0084h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "напряжение постоянного тока",
                    "1": "сила постоянного тока",
                    "2": "сопротивления постоянному току",
                    "3": "термометр сопротивления",
                    "4": "термопара",
                    "5": "датчик t свободных концов термопары"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0088h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "линейное преобразование",
                    "1": "извлечение квадратного корня"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0089h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "без изменений",
                    "1": "задается пользователем",
                    "100": "без изменений",
                    "101": "задается пользователем",
                    "102": "(0...5)мА",
                    "103": "(0...20)мА",
                    "104": "(4...20)мА",
                    "2": "(-1...1)В",
                    "200": "без изменений",
                    "201": "задается пользователем",
                    "3": "(0...0,1)В",
                    "4": "(0...1)В",
                    "5": "(0...2)В"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Ah",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "четырёх или двухпроводная",
                    "1": "трёхпроводная"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Bh",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "выключена",
                    "1": "включена"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Ch",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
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
                "address": "008Dh",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ускоритель фильтра",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "0": "отключен",
                    "1": "включен"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0090h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0091h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Диапазон изменения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "diap_output_current",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "(0...5) мА",
                    "1": "(0...20) мА",
                    "2": "(4...20) мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0092h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение индикации для минимального значения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "indication_min_output_current",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0094h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение индикации для максимального значения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "indication_max_output_current",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "00AFh",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "короткое замыкание входной цепи прибора (в режиме измерения сопротивления)",
                    "3": "обрыв (или превышение напряжения) во входной цепи прибора",
                    "4": "перегрузка источника +22 В, питающего измерительный преобразователь",
                    "5": "короткое замыкание (R < 1 Ом) датчика ТСК",
                    "6": "обрыв (R > 1,5 кОм) датчика ТСК",
                    "8": "входной сигнал меньше нижнего предела измерения",
                    "9": "входной сигнал больше верхнего предела измерения"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "00B0h",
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
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "00B4h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение токового выхода в миллиамперах",
                "config_group": [
                    "Channel",
                    "Канал 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch1_output_current",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "00B6h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Состояние реле",
                "config_group": [
                    "Channel",
                    "Канал 1"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 2,
                "extract_bit_to": 2,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "outputs",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 16
            }
        ],
        "template": "BFJ-3333"
    },
    "id": "BFJ-3333",
    "name": "BFJ-3333",
    "producer": "Quorvane Instruments",
    "version": "20180801010101"
}
