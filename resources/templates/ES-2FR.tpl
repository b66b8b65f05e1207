{
    "comment": "",
    "device": {
        "address": 1,
        "enabled": true,
        "name": "ES-2FR",
        "polling_period": 1000,
        "priority": 10,
        "protocol": "MODBUS_RTU",
        "tags": [
            {
                "access": "ReadWrite",
                "address": "00h",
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
                "address": "01h",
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
                "address": "02h",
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
                "address": "03h",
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
                "address": "04h",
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
                "address": "05h",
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
                "access": "ReadWrite",
                "address": "06h",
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
                "level_group": 0,
                "limits": [
                    0,
                    15
                ],
                "name": "access",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "Metrologic",
                    "2": "Interface",
                    "4": "AnalogInput"
                },
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "71h",
                "byte_timeout": 0,
                "comment": "Единицы измерения, в которых настроен прибор",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    10
                ],
                "name": "device_unit",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "00": "Па (Pa)",
                    "01": "кПа (kPa)",
                    "02": "МПа (MPa)",
                    "03": "кгс/см2 (kgs)",
                    "04": "мбар (mbar)",
                    "05": "бар (bar)",
                    "06": "мм водяного столба",
                    "07": "дюйм водяного столба",
                    "08": "мм ртутного столба",
                    "09": "дюйм ртутного столба",
                    "10": "фунт на квадратный дюйм"
                },
                "write_func": 0
            },
            {
                "access": "ReadWrite",
                "address": "90h",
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
                "address": "92h",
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
                "address": "94h",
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
                "address": "96h",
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
                "address": "9Bh",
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
                "address": "9Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Единицы измерения входного сигнала",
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
                "name": "measure_unit",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "00": "в единицах, в которых настроен преобразователь",
                    "01": "свободное преобразование диапазона",
                    "02": "Па (Pa)",
                    "03": "кПа (kPa)",
                    "04": "МПа (MPa)",
                    "05": "кгс/см2 (kgs)",
                    "06": "мбар (mbar)",
                    "07": "бар (bar)",
                    "08": "мм водяного столба",
                    "09": "дюйм водяного столба",
                    "10": "мм ртутного столба",
                    "11": "дюйм ртутного столба",
                    "12": "фунт на квадратный дюйм"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "9Dh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Корректировка нуля входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    0
                ],
                "name": "corr_zero",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "9Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Корректировка коэффициента усиления измерительного тракта",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    0
                ],
                "name": "corr_gain_factor",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "9Fh",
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
                "access": "ReadOnly",
                "address": "AFh",
                "byte_timeout": 0,
                "comment": "Ошибки прибора",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей преобразователя",
                    "2": "входной сигнал за пределами диапазона измерений"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "B0h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Измеренное давление",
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
            }
        ],
        "template": "ES-2FR"
    },
    "id": "ES-2FR",
    "name": "ES-2FR",
    "producer": "Quorvane Instruments",
    "version": "20180815100000"
}
