{
    "comment": "ИП БФЖ6-Й",
    "device": {
        "address": 7,
        "enabled": true,
        "modbus_id": "BFJ6Y",
        "name": "BFJ6Y",
        "polling_period": 1000,
        "priority": 10,
        "protocol": "MODBUS_RTU",
        "tags": [
            {
                "access": "ReadWrite",
                "address": "000h",
                "byte_timeout": 0,
                "comment": "Частота передачи",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "int16",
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
                "server_type": "int16",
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
                "comment": "Контроль четности",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "int16",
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
                "server_type": "int16",
                "values": {
                    "0": "выключен",
                    "1": "выключен",
                    "2": "по четности",
                    "3": "по нечетности"
                },
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "002h",
                "byte_timeout": 0,
                "comment": "Тип протокола ModBus",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "int16",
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
                "server_type": "int16",
                "values": {
                    "0": "Modbus RTU",
                    "1": "Modbus ASCII"
                },
                "write_func": 0
            },
            {
                "access": "ReadWrite",
                "address": "003h",
                "byte_timeout": 0,
                "comment": "Сетевой адрес прибора",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "int16",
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
                "server_type": "int16",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "004h",
                "byte_timeout": 0,
                "comment": "Разделительный символ для ASCII",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "int16",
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
                "server_type": "int16",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "005h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Тип основного параметра",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа 1"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    6
                ],
                "name": "input_type_1",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "pH (pH)",
                    "1": "ОВП (мВ)",
                    "2": "УЭП (мСм/см)",
                    "3": "УЭП (мкСм/см)",
                    "4": "Концентрация (%)",
                    "5": "Концентрация (мг/л)",
                    "6": "Концентрация (г/л)"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "005h",
                "byte_timeout": 0,
                "comment": "Режим работы",
                "config_group": [
                    "Mode",
                    "Режим работы"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 10,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "mode",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "измерение",
                    "1": "программирование"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "006h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Канал 1 - Значение основного параметра",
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
                "address": "008h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Тип дополнительного параметра",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа 1"
                ],
                "device_type": "int16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    0
                ],
                "name": "addon_type_1",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "values": {
                    "0": "Температура"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "009h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Текущее значение температуры",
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
                "name": "ch1_t_value",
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
                "address": "00Bh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Тип основного параметра",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа 2"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 2,
                "level_group": 0,
                "limits": [
                    0,
                    6
                ],
                "name": "input_type_2",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "pH (pH)",
                    "1": "ОВП (мВ)",
                    "2": "УЭП (мСм/см)",
                    "3": "УЭП (мкСм/см)",
                    "4": "Концентрация (%)",
                    "5": "Концентрация (мг/л)",
                    "6": "Концентрация (г/л)"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "00Ch",
                "byte_timeout": 0,
                "comment": "Канал 2 - Значение основного параметра",
                "config_group": [
                    "Channel",
                    "Канал 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch2_value",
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
                "address": "00Eh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Тип дополнительного параметра",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа 2"
                ],
                "device_type": "int16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    0
                ],
                "name": "addon_type_2",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "values": {
                    "0": "Температура"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "00Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Канал 2 - Текущее значение температуры",
                "config_group": [
                    "Channel",
                    "Канал 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch2_t_value",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 0
            },
            {
                "access": "ReadWrite",
                "address": "011h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Привязка к параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "к1 - осн. параметр",
                    "1": "к1 - температура",
                    "2": "к2 - осн. параметр",
                    "3": "к2 - температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "011h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 11,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay1_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки ",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "012h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Значение уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "014h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Значение порога",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "relay1_step",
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
                "address": "016h",
                "byte_timeout": 0,
                "comment": "Реле 2 - Привязка к параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "к1 - осн. параметр",
                    "1": "к1 - температура",
                    "2": "к2 - осн. параметр",
                    "3": "к2 - температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "016h",
                "byte_timeout": 0,
                "comment": "Реле 2 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 11,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay2_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки ",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "017h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Значение уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "019h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Значение порога",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay2_step",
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
                "address": "01Bh",
                "byte_timeout": 0,
                "comment": "Реле 3 - Привязка к параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay3_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "к1 - осн. параметр",
                    "1": "к1 - температура",
                    "2": "к2 - осн. параметр",
                    "3": "к2 - температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "01Bh",
                "byte_timeout": 0,
                "comment": "Реле 3 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 11,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay3_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки ",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "01Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Значение уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay3_setpoint",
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
                "address": "01Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Значение порога",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay3_step",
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
                "address": "020h",
                "byte_timeout": 0,
                "comment": "Реле 4 - Привязка к параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay4_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "к1 - осн. параметр",
                    "1": "к1 - температура",
                    "2": "к2 - осн. параметр",
                    "3": "к2 - температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "020h",
                "byte_timeout": 0,
                "comment": "Реле 4 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 11,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "relay4_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки ",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "021h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Значение уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay4_setpoint",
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
                "address": "023h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Значение порога",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "relay4_step",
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
                "address": "025h",
                "byte_timeout": 0,
                "comment": "Ток. выход 1 - Привязка к параметру",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "output1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "к1 - осн. параметр",
                    "1": "к1 - температура",
                    "2": "к2 - осн. параметр",
                    "3": "к2 - температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "025h",
                "byte_timeout": 0,
                "comment": "Ток. выход 1 - Диапазон",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 11,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "output1_diap",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "4...20 мА",
                    "1": "0...20 мА",
                    "2": "0...5 мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "026h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - Нижнее значение диапазона изм. параметра по выходному току",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "output1_min_ip",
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
                "address": "028h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - Верхнее значение диапазона изм. параметра по выходному току",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "output1_max_ip",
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
                "address": "02Ah",
                "byte_timeout": 0,
                "comment": "Ток. выход 2 - Привязка к параметру",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 3,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "output2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "к1 - осн. параметр",
                    "1": "к1 - температура",
                    "2": "к2 - осн. параметр",
                    "3": "к2 - температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "02Ah",
                "byte_timeout": 0,
                "comment": "Ток. выход 2 - Диапазон",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "int16",
                "enabled": true,
                "extract_bit_from": 8,
                "extract_bit_to": 11,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "output2_diap",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 3,
                "response_timeout": 0,
                "server_type": "int16",
                "use_bit_extraction": true,
                "values": {
                    "0": "4...20 мА",
                    "1": "0...20 мА",
                    "2": "0...5 мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "02Bh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - Нижнее значение диапазона изм. параметра по выходному току",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "output2_min_ip",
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
                "address": "02Dh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - Верхнее значение диапазона изм. параметра по выходному току",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "output2_max_ip",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            }
        ],
        "template": "BFJ6Y"
    },
    "id": "BFJ6Y",
    "name": "BFJ6Y",
    "producer": "Quorvane Instruments",
    "version": "20180927090000"
}
