{
    "comment": "",
    "device": {
        "address": 1,
        "enabled": false,
        "name": "YOH-4",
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
                "address": "0015h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Функция срабатывания",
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
                "name": "relay3_function",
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
                "address": "0016h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Функция срабатывания при ошибке измерения",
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
                "name": "relay3_function_if_error",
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
                "address": "0017h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Задержка срабатывания (секунд)",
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
                "name": "relay3_delay",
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
                "address": "0018h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Порог срабатывания",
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
                "name": "relay3_setpoint",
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
                "address": "001Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Гистерезис срабатывания",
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
                "name": "relay3_hysteresis",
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
                "address": "001Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Функция срабатывания",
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
                "name": "relay4_function",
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
                "address": "001Dh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Функция срабатывания при ошибке измерения",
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
                "name": "relay4_function_if_error",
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
                "address": "001Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Задержка срабатывания (секунд)",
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
                "name": "relay4_delay",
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
                "address": "001Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Порог срабатывания",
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
                "name": "relay4_setpoint",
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
                "address": "0021h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 4 - Гистерезис срабатывания",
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
                "name": "relay4_hysteresis",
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
                "address": "0023h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 5 - Функция срабатывания",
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
                "name": "relay5_function",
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
                "address": "0024h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 5 - Функция срабатывания при ошибке измерения",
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
                "name": "relay5_function_if_error",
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
                "address": "0025h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 5 - Задержка срабатывания (секунд)",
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
                "name": "relay5_delay",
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
                "address": "0026h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 5 - Порог срабатывания",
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
                "name": "relay5_setpoint",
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
                "address": "0028h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 5 - Гистерезис срабатывания",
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
                "name": "relay5_hysteresis",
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
                "address": "002Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 6 - Функция срабатывания",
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
                "name": "relay6_function",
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
                "address": "002Bh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 6 - Функция срабатывания при ошибке измерения",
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
                "name": "relay6_function_if_error",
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
                "address": "002Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 6 - Задержка срабатывания (секунд)",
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
                "name": "relay6_delay",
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
                "address": "002Dh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 6 - Порог срабатывания",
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
                "name": "relay6_setpoint",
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
                "address": "002Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 6 - Гистерезис срабатывания",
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
                "name": "relay6_hysteresis",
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
                "address": "0030h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 7 - Функция срабатывания",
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
                "name": "relay7_function",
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
                "address": "0031h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 7 - Функция срабатывания при ошибке измерения",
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
                "name": "relay7_function_if_error",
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
                "address": "0032h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 7 - Задержка срабатывания (секунд)",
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
                "name": "relay7_delay",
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
                "address": "0033h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 7 - Порог срабатывания",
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
                "name": "relay7_setpoint",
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
                "address": "0035h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 7 - Гистерезис срабатывания",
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
                "name": "relay7_hysteresis",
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
                "address": "0037h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 8 - Функция срабатывания",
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
                "name": "relay8_function",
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
                "address": "0038h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 8 - Функция срабатывания при ошибке измерения",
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
                "name": "relay8_function_if_error",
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
                "address": "0039h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 8 - Задержка срабатывания (секунд)",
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
                "name": "relay8_delay",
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
                "address": "003Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 8 - Порог срабатывания",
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
                "name": "relay8_setpoint",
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
                "address": "003Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 8 - Гистерезис срабатывания",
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
                "name": "relay8_hysteresis",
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
                "address": "003Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 9 - Функция срабатывания",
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
                "name": "relay9_function",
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
                "address": "003Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 9 - Функция срабатывания при ошибке измерения",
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
                "name": "relay9_function_if_error",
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
                "address": "0040h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 9 - Задержка срабатывания (секунд)",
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
                "name": "relay9_delay",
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
                "address": "0041h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 9 - Порог срабатывания",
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
                "name": "relay9_setpoint",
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
                "address": "0043h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 9 - Гистерезис срабатывания",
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
                "name": "relay9_hysteresis",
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
                "address": "0076h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Настройка смещения характеристики входного сигнала (нуля)",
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
                    0,
                    0
                ],
                "name": "zero_correction",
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
                "address": "0078h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Настройка коэффициента наклона характеристики (режим 1)",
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
                "name": "slop_correction_m1",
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
                "comment": "Настройка коэффициента наклона характеристики (режим 0)",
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
                    0.5,
                    1.5
                ],
                "name": "slop_correction_m0",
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
                "address": "0081h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Число точек линеаризации",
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
                    2,
                    30
                ],
                "name": "line_points",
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
                "address": "0082h",
                "comment": "Точка 1 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint1_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0084h",
                "comment": "Точка 1 - значение индикации",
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
                "name": "linepoint1_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0086h",
                "comment": "Точка 2 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint2_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0088h",
                "comment": "Точка 2 - значение индикации",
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
                "name": "linepoint2_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Ah",
                "comment": "Точка 3 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint3_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Ch",
                "comment": "Точка 3 - значение индикации",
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
                "name": "linepoint3_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Eh",
                "comment": "Точка 4 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint4_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0090h",
                "comment": "Точка 4 - значение индикации",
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
                "name": "linepoint4_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0092h",
                "comment": "Точка 5 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint5_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0094h",
                "comment": "Точка 5 - значение индикации",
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
                "name": "linepoint5_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0096h",
                "comment": "Точка 6 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint6_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0098h",
                "comment": "Точка 6 - значение индикации",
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
                "name": "linepoint6_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "009Ah",
                "comment": "Точка 7 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint7_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "009Ch",
                "comment": "Точка 7 - значение индикации",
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
                "name": "linepoint7_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "009Eh",
                "comment": "Точка 8 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint8_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00A0h",
                "comment": "Точка 8 - значение индикации",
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
                "name": "linepoint8_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00A2h",
                "comment": "Точка 9 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint9_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00A4h",
                "comment": "Точка 9 - значение индикации",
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
                "name": "linepoint9_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00A6h",
                "comment": "Точка 10 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint10_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00A8h",
                "comment": "Точка 10 - значение индикации",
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
                "name": "linepoint10_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00AAh",
                "comment": "Точка 11 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint11_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00ACh",
                "comment": "Точка 11 - значение индикации",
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
                "name": "linepoint11_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00AEh",
                "comment": "Точка 12 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint12_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00B0h",
                "comment": "Точка 12 - значение индикации",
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
                "name": "linepoint12_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00B2h",
                "comment": "Точка 13 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint13_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00B4h",
                "comment": "Точка 13 - значение индикации",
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
                "name": "linepoint13_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00B6h",
                "comment": "Точка 14 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint14_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00B8h",
                "comment": "Точка 14 - значение индикации",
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
                "name": "linepoint14_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00BAh",
                "comment": "Точка 15 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint15_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00BCh",
                "comment": "Точка 15 - значение индикации",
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
                "name": "linepoint15_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00BEh",
                "comment": "Точка 16 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint16_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00C0h",
                "comment": "Точка 16 - значение индикации",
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
                "name": "linepoint16_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00C2h",
                "comment": "Точка 17 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint17_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00C4h",
                "comment": "Точка 17 - значение индикации",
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
                "name": "linepoint17_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00C6h",
                "comment": "Точка 18 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint18_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00C8h",
                "comment": "Точка 18 - значение индикации",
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
                "name": "linepoint18_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00CAh",
                "comment": "Точка 19 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint19_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00CCh",
                "comment": "Точка 19 - значение индикации",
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
                "name": "linepoint19_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00CEh",
                "comment": "Точка 20 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint20_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00D0h",
                "comment": "Точка 20 - значение индикации",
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
                "name": "linepoint20_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00D2h",
                "comment": "Точка 21 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint21_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00D4h",
                "comment": "Точка 21 - значение индикации",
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
                "name": "linepoint21_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00D6h",
                "comment": "Точка 22 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint22_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00D8h",
                "comment": "Точка 22 - значение индикации",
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
                "name": "linepoint22_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00DAh",
                "comment": "Точка 23 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint23_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00DCh",
                "comment": "Точка 23 - значение индикации",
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
                "name": "linepoint23_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00DEh",
                "comment": "Точка 24 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint24_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00E0h",
                "comment": "Точка 24 - значение индикации",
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
                "name": "linepoint24_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00E2h",
                "comment": "Точка 25 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint25_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00E4h",
                "comment": "Точка 25 - значение индикации",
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
                "name": "linepoint25_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "use_bit_extraction": false,
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00E6h",
                "comment": "Точка 26 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint26_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00E8h",
                "comment": "Точка 26 - значение индикации",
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
                "name": "linepoint26_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00EAh",
                "comment": "Точка 27 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint27_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00ECh",
                "comment": "Точка 27 - значение индикации",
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
                "name": "linepoint27_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00EEh",
                "comment": "Точка 28 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint28_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00F0h",
                "comment": "Точка 28 - значение индикации",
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
                "name": "linepoint28_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00F2h",
                "comment": "Точка 29 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint29_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00F4h",
                "comment": "Точка 29 - значение индикации",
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
                "name": "linepoint29_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00F6h",
                "comment": "Точка 30 - значение входного сигнала",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    22
                ],
                "name": "linepoint30_input",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00F8h",
                "comment": "Точка 30 - значение индикации",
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
                "name": "linepoint30_view",
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00FAh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение плотности измеряемой жидкости",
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
                    0,
                    9,
                    999
                ],
                "name": "fluid_density",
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
                "address": "0100h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение индикации для MIN немигающего значения измеряемой величины",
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0102h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Значение индикации для MAX немигающего значения измеряемой величины",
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
                "address": "0104h",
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
                    1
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
                    "0": "измерение тока",
                    "1": "преобразование по таблице линеаризации"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0109h",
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
                "address": "010Ah",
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
                "address": "010Bh",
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
                "address": "011Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Восстановление заводских настроек",
                "device_type": "uint16",
                "enabled": false,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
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
                "address": "0111h",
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
                "address": "0112h",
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
                "address": "0114h",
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
                "address": "012Bh",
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
                    3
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
                    "1": "нет связи с аналоговой частью прибора",
                    "2": "перегрузка источника +22 В, питающего измерительный преобразователь",
                    "3": "выход за пределы индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "012Ch",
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
                "address": "012Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Результат измерения без преобразования (mA)",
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
                "name": "ch1_pure_value",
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
                "address": "0130h",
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
                "address": "0132h",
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
        "template": "YOH-4"
    },
    "id": "YOH-4",
    "name": "YOH-4",
    "producer": "Quorvane Instruments",
    "version": "20180801150000"
}
