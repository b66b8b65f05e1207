{
    "comment": "",
    "device": {
        "address": 7,
        "enabled": true,
        "name": "BFJ-5R",
        "polling_period": 1000,
        "priority": 10,
        "protocol": "MODBUS_RTU",
        "tags": [
            {
                "access": "ReadWrite",
                "address": "0000h",
                "byte_timeout": 0,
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
                "address": "0001h",
                "byte_timeout": 0,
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
                "address": "0002h",
                "byte_timeout": 0,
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
                "address": "0003h",
                "byte_timeout": 0,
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
                "address": "0004h",
                "byte_timeout": 0,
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
                "address": "0005h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Положение десятичной точки",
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
                "name": "decimal_point1",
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
                "address": "0006h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Положение десятичной точки",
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
                "name": "decimal_point2",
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
                "address": "0007h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Положение десятичной точки",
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
                "name": "decimal_point3",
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
                "address": "0008h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Положение десятичной точки",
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
                "name": "decimal_point4",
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
                "address": "0009h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Положение десятичной точки",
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
                "name": "decimal_point5",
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
                "address": "000Ah",
                "byte_timeout": 0,
                "comment": "Канал 6 - Положение десятичной точки",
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
                "name": "decimal_point6",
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
                "address": "0Bh",
                "byte_timeout": 0,
                "comment": "Канал 7 - Положение десятичной точки",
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
                "name": "decimal_point7",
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
                "address": "000Ch",
                "byte_timeout": 0,
                "comment": "Канал 8 - Положение десятичной точки",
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
                "name": "decimal_point8",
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
                "address": "000Dh",
                "byte_timeout": 0,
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
                    32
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
                    "2": "DigitalOut",
                    "4": "AnalogInput",
                    "8": "Interface"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "000Eh",
                "byte_timeout": 0,
                "comment": "Маска индицируемых каналов в режиме ручного и автоматического переключения каналов",
                "config_group": [
                    "Interface",
                    "Конфигурация интерфейса"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    1,
                    255
                ],
                "name": "channels_showmask",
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
                "address": "0010h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0011h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0012h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0013h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay1_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0014h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Порог срабатывания",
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
                "address": "0016h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Гистерезис срабатывания",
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
                "name": "relay1_hysteresis",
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
                "address": "0018h",
                "byte_timeout": 0,
                "comment": "Реле 2 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0019h",
                "byte_timeout": 0,
                "comment": "Реле 2 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "001Ah",
                "byte_timeout": 0,
                "comment": "Реле 2 - Задержка срабатывания реле 2 (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "001Bh",
                "byte_timeout": 0,
                "comment": "Реле 2 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay2_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "001Ch",
                "byte_timeout": 0,
                "comment": "Реле 2 - Порог срабатывания",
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
                "address": "001Eh",
                "byte_timeout": 0,
                "comment": "Реле 2 - Гистерезис срабатывания",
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
                "name": "relay2_hysteresis",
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
                "address": "0020h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0021h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0022h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0023h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay3_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0024h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Порог срабатывания",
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
                "address": "0026h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Гистерезис срабатывания",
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
                "name": "relay3_hysteresis",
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
                "address": "0028h",
                "byte_timeout": 0,
                "comment": "Реле 4 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0029h",
                "byte_timeout": 0,
                "comment": "Реле 4 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "002Ah",
                "byte_timeout": 0,
                "comment": "Реле 4 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "002Bh",
                "byte_timeout": 0,
                "comment": "Реле 4 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay4_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "002Ch",
                "byte_timeout": 0,
                "comment": "Реле 4 - Порог срабатывания",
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
                "address": "002Eh",
                "byte_timeout": 0,
                "comment": "Реле 4 - Гистерезис срабатывания",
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
                "name": "relay4_hysteresis",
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
                "address": "0030h",
                "byte_timeout": 0,
                "comment": "Реле 5 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "comment": "Реле 5 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "032h",
                "byte_timeout": 0,
                "comment": "Реле 5 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0033h",
                "byte_timeout": 0,
                "comment": "Реле 5 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay5_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0034h",
                "byte_timeout": 0,
                "comment": "Реле 5 - Порог срабатывания",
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
                "name": "relay5_setpoint",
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
                "address": "0036h",
                "byte_timeout": 0,
                "comment": "Реле 5 - Гистерезис срабатывания",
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
                "name": "relay5_hysteresis",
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
                "address": "0038h",
                "byte_timeout": 0,
                "comment": "Реле 6 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0039h",
                "byte_timeout": 0,
                "comment": "Реле 6 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "003Ah",
                "byte_timeout": 0,
                "comment": "Реле 6 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "003Bh",
                "byte_timeout": 0,
                "comment": "Реле 6 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay6_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "003Ch",
                "byte_timeout": 0,
                "comment": "Реле 6 - Порог срабатывания",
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
                "name": "relay6_setpoint",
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
                "address": "003Eh",
                "byte_timeout": 0,
                "comment": "Реле 6 - Гистерезис срабатывания",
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
                "name": "relay6_hysteresis",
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
                "address": "0040h",
                "byte_timeout": 0,
                "comment": "Реле 7 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0041h",
                "byte_timeout": 0,
                "comment": "Реле 7 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0042h",
                "byte_timeout": 0,
                "comment": "Реле 7 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0043h",
                "byte_timeout": 0,
                "comment": "Реле 7 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay7_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0044h",
                "byte_timeout": 0,
                "comment": "Реле 7 - Порог срабатывания",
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
                "name": "relay7_setpoint",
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
                "address": "0046h",
                "byte_timeout": 0,
                "comment": "Реле 7 - Гистерезис срабатывания",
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
                "name": "relay7_hysteresis",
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
                "address": "0048h",
                "byte_timeout": 0,
                "comment": "Реле 8 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0049h",
                "byte_timeout": 0,
                "comment": "Реле 8 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "004Ah",
                "byte_timeout": 0,
                "comment": "Реле 8 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "004Bh",
                "byte_timeout": 0,
                "comment": "Реле 8 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay8_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "004Ch",
                "byte_timeout": 0,
                "comment": "Реле 8 - Порог срабатывания",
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
                "name": "relay8_setpoint",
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
                "address": "004Eh",
                "byte_timeout": 0,
                "comment": "Реле 8 - Гистерезис срабатывания",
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
                "name": "relay8_hysteresis",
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
                "address": "0050h",
                "byte_timeout": 0,
                "comment": "Реле 9 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0051h",
                "byte_timeout": 0,
                "comment": "Реле 9 - Функция срабатывания реле 9 при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0052h",
                "byte_timeout": 0,
                "comment": "Реле 9 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0053h",
                "byte_timeout": 0,
                "comment": "Реле 9 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay9_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0054h",
                "byte_timeout": 0,
                "comment": "Реле 9 - Порог срабатывания",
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
                "name": "relay9_setpoint",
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
                "address": "0056h",
                "byte_timeout": 0,
                "comment": "Реле 9 - Гистерезис срабатывания",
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
                "name": "relay9_hysteresis",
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
                "address": "0058h",
                "byte_timeout": 0,
                "comment": "Реле 10 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay10_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0059h",
                "byte_timeout": 0,
                "comment": "Реле 10 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay10_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "005Ah",
                "byte_timeout": 0,
                "comment": "Реле 10 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay10_delay",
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
                "address": "005Bh",
                "byte_timeout": 0,
                "comment": "Реле 10 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay10_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "005Ch",
                "byte_timeout": 0,
                "comment": "Реле 10 - Порог срабатывания",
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
                "name": "relay10_setpoint",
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
                "address": "005Eh",
                "byte_timeout": 0,
                "comment": "Реле 10 - Гистерезис срабатывания",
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
                "name": "relay10_hysteresis",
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
                "address": "0060h",
                "byte_timeout": 0,
                "comment": "Реле 11 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay11_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0061h",
                "byte_timeout": 0,
                "comment": "Реле 11 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay11_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0062h",
                "byte_timeout": 0,
                "comment": "Реле 11 - Задержка срабатывания реле 11 (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay11_delay",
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
                "address": "0063h",
                "byte_timeout": 0,
                "comment": "Реле 11 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay11_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0064h",
                "byte_timeout": 0,
                "comment": "Реле 11 - Порог срабатывания",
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
                "name": "relay11_setpoint",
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
                "address": "0066h",
                "byte_timeout": 0,
                "comment": "Реле 11 - Гистерезис срабатывания",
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
                "name": "relay11_hysteresis",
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
                "address": "0068h",
                "byte_timeout": 0,
                "comment": "Реле 12 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay12_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0069h",
                "byte_timeout": 0,
                "comment": "Реле 12 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay12_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "006Ah",
                "byte_timeout": 0,
                "comment": "Реле 12 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay12_delay",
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
                "address": "006Bh",
                "byte_timeout": 0,
                "comment": "Реле 12 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay12_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "006Ch",
                "byte_timeout": 0,
                "comment": "Реле 12 - Порог срабатывания",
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
                "name": "relay12_setpoint",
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
                "address": "006Eh",
                "byte_timeout": 0,
                "comment": "Реле 12 - Гистерезис срабатывания",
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
                "name": "relay12_hysteresis",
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
                "address": "0070h",
                "byte_timeout": 0,
                "comment": "Реле 13 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay13_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0071h",
                "byte_timeout": 0,
                "comment": "Реле 13 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay13_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0072h",
                "byte_timeout": 0,
                "comment": "Реле 13 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay13_delay",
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
                "address": "0073h",
                "byte_timeout": 0,
                "comment": "Реле 13 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay13_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0074h",
                "byte_timeout": 0,
                "comment": "Реле 13 - Порог срабатывания",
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
                "name": "relay13_setpoint",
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
                "address": "0076h",
                "byte_timeout": 0,
                "comment": "Реле 13 - Гистерезис срабатывания",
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
                "name": "relay13_hysteresis",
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
                "address": "0078h",
                "byte_timeout": 0,
                "comment": "Реле 14 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay14_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0079h",
                "byte_timeout": 0,
                "comment": "Реле 14 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay14_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "07Ah",
                "byte_timeout": 0,
                "comment": "Реле 14 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay14_delay",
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
                "address": "007Bh",
                "byte_timeout": 0,
                "comment": "Реле 14 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay14_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "007Ch",
                "byte_timeout": 0,
                "comment": "Реле 14 - Порог срабатывания",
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
                "name": "relay14_setpoint",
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
                "address": "007Eh",
                "byte_timeout": 0,
                "comment": "Реле 14 - Гистерезис срабатывания",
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
                "name": "relay14_hysteresis",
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
                "address": "0080h",
                "byte_timeout": 0,
                "comment": "Реле 15 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay15_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0081h",
                "byte_timeout": 0,
                "comment": "Реле 15 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay15_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0082h",
                "byte_timeout": 0,
                "comment": "Реле 15 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay15_delay",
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
                "address": "0083h",
                "byte_timeout": 0,
                "comment": "Реле 15 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay15_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0084h",
                "byte_timeout": 0,
                "comment": "Реле 15 - Порог срабатывания",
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
                "name": "relay15_setpoint",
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
                "address": "0086h",
                "byte_timeout": 0,
                "comment": "Реле 15 - Гистерезис срабатывания",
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
                "name": "relay15_hysteresis",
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
                "address": "0088h",
                "byte_timeout": 0,
                "comment": "Реле 16 - Функция срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay16_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключено",
                    "1": "вкл, если ВЫШЕ порога",
                    "2": "вкл, если НИЖЕ порога"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0089h",
                "byte_timeout": 0,
                "comment": "Реле 16 - Функция срабатывания при ошибке измерения",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "relay16_function_if_error",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключить",
                    "1": "включить",
                    "2": "не изменять состояние"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Ah",
                "byte_timeout": 0,
                "comment": "Реле 16 - Задержка срабатывания (секунд)",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    255
                ],
                "name": "relay16_delay",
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
                "address": "008Bh",
                "byte_timeout": 0,
                "comment": "Реле 16 - Номер аналогового входа для сравнения уставки",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "relay16_channel_number_for_compare",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "1",
                    "1": "2",
                    "2": "3",
                    "3": "4",
                    "4": "5",
                    "5": "6",
                    "6": "7",
                    "7": "8"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "008Ch",
                "byte_timeout": 0,
                "comment": "Реле 16 - Порог срабатывания",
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
                "name": "relay16_setpoint",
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
                "address": "008Eh",
                "byte_timeout": 0,
                "comment": "Реле 16 - Гистерезис срабатывания",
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
                "name": "relay16_hysteresis",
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
                "address": "00B0h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Число измерений для усреднения",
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
                "name": "average_count1",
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
                "address": "00B1h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Ускоритель фильтра",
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
                "name": "filtr_accel1",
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
                "address": "00B2h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint1",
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
                "address": "00B3h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Функция преобразования входного сигнала",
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
                "name": "convert_input1",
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
                "address": "00B4h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Диапазон изменения входного сигнала",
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
                "name": "diap_input1",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00B8h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input1_min_for_indication",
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
                "address": "00BAh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input1_max_for_indication",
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
                "address": "00BCh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Нижняя граница диапазона индикации",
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
                "name": "indication1_min",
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
                "address": "00BEh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Верхняя граница диапазона индикации",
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
                "name": "indication1_max",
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
                "address": "00C0h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Число измерений для усреднения",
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
                "name": "average_count2",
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
                "address": "00C1h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Ускоритель фильтра",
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
                "name": "filtr_accel2",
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
                "address": "00C2h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint2",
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
                "address": "00C3h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Функция преобразования входного сигнала",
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
                "name": "convert_input2",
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
                "address": "00C4h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Диапазон изменения входного сигнала",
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
                "name": "diap_input2",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00C8h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input2_min_for_indication",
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
                "address": "00CAh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input2_max_for_indication",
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
                "address": "00CCh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Нижняя граница диапазона индикации",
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
                "name": "indication2_min",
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
                "address": "00CEh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Верхняя граница диапазона индикации",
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
                "name": "indication2_max",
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
                "address": "00D0h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Число измерений для усреднения",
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
                "name": "average_count3",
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
                "address": "00D1h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Ускоритель фильтра",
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
                "name": "filtr_accel3",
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
                "address": "00D2h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint3",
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
                "address": "00D3h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Функция преобразования входного сигнала",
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
                "name": "convert_input3",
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
                "address": "00D4h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Диапазон изменения входного сигнала",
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
                "name": "diap_input3",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00D8h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input3_min_for_indication",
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
                "address": "00DAh",
                "byte_timeout": 0,
                "comment": "Канал 3 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input3_max_for_indication",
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
                "address": "00DCh",
                "byte_timeout": 0,
                "comment": "Канал 3 - Нижняя граница диапазона индикации",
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
                "name": "indication3_min",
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
                "address": "00DEh",
                "byte_timeout": 0,
                "comment": "Канал 3 - Верхняя граница диапазона индикации",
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
                "name": "indication3_max",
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
                "address": "00E0h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Число измерений для усреднения",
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
                "name": "average_count4",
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
                "address": "00E1h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Ускоритель фильтра",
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
                "name": "filtr_accel4",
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
                "address": "00E2h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint4",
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
                "address": "00E3h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Функция преобразования входного сигнала",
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
                "name": "convert_input4",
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
                "address": "00E4h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Диапазон изменения входного сигнала",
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
                "name": "diap_input4",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00E8h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input4_min_for_indication",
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
                "address": "00EAh",
                "byte_timeout": 0,
                "comment": "Канал 4 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input4_max_for_indication",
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
                "address": "00ECh",
                "byte_timeout": 0,
                "comment": "Канал 4 - Нижняя граница диапазона индикации",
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
                "name": "indication4_min",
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
                "address": "00EEh",
                "byte_timeout": 0,
                "comment": "Канал 4 - Верхняя граница диапазона индикации",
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
                "name": "indication4_max",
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
                "address": "00F0h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Число измерений для усреднения",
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
                "name": "average_count5",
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
                "address": "00F1h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Ускоритель фильтра",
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
                "name": "filtr_accel5",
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
                "address": "00F2h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint5",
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
                "address": "00F3h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Функция преобразования входного сигнала",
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
                "name": "convert_input5",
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
                "address": "00F4h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Диапазон изменения входного сигнала",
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
                "name": "diap_input5",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "00F8h",
                "byte_timeout": 0,
                "comment": "Канал 5 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input5_min_for_indication",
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
                "address": "00FAh",
                "byte_timeout": 0,
                "comment": "Канал 5 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input5_max_for_indication",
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
                "address": "00FCh",
                "byte_timeout": 0,
                "comment": "Канал 5 - Нижняя граница диапазона индикации",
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
                "name": "indication5_min",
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
                "address": "00FEh",
                "byte_timeout": 0,
                "comment": "Канал 5 - Верхняя граница диапазона индикации",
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
                "name": "indication5_max",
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
                "address": "0100h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Число измерений для усреднения",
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
                "name": "average_count6",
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
                "address": "0101h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Ускоритель фильтра",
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
                "name": "filtr_accel6",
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
                "address": "0102h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint6",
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
                "address": "0103h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Функция преобразования входного сигнала",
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
                "name": "convert_input6",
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
                "address": "0104h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Диапазон изменения входного сигнала",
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
                "name": "diap_input6",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0108h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input6_min_for_indication",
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
                "address": "010Ah",
                "byte_timeout": 0,
                "comment": "Канал 6 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input6_max_for_indication",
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
                "address": "010Ch",
                "byte_timeout": 0,
                "comment": "Канал 6 - Нижняя граница диапазона индикации",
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
                "name": "indication6_min",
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
                "address": "010Eh",
                "byte_timeout": 0,
                "comment": "Канал 6 - Верхняя граница диапазона индикации",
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
                "name": "indication6_max",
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
                "address": "0110h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Число измерений для усреднения",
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
                "name": "average_count7",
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
                "address": "0111h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Ускоритель фильтра",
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
                "name": "filtr_accel7",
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
                "address": "0112h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint7",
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
                "address": "0113h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Функция преобразования входного сигнала",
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
                "name": "convert_input7",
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
                "address": "0114h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Диапазон изменения входного сигнала",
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
                "name": "diap_input7",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0118h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input7_min_for_indication",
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
                "address": "011Ah",
                "byte_timeout": 0,
                "comment": "Канал 7 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input7_max_for_indication",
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
                "address": "011Ch",
                "byte_timeout": 0,
                "comment": "Канал 7 - Нижняя граница диапазона индикации",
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
                "name": "indication7_min",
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
                "address": "011Eh",
                "byte_timeout": 0,
                "comment": "Канал 7 - Верхняя граница диапазона индикации",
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
                "name": "indication7_max",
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
                "address": "0120h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Число измерений для усреднения",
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
                "name": "average_count8",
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
                "address": "0121h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Ускоритель фильтра",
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
                "name": "filtr_accel8",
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
                "address": "0122h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Порог срабатывания ускорителя фильтра (% от входного диапазона)",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогового входа"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100
                ],
                "name": "filtr_setpoint8",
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
                "address": "0123h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Функция преобразования входного сигнала",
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
                "name": "convert_input8",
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
                "address": "0124h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Диапазон изменения входного сигнала",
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
                "name": "diap_input8",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "в единицах, в которых настроен прибор",
                    "1": "свободное преобразование",
                    "2": "(0...5)мА",
                    "3": "(0...20)мА",
                    "4": "(4...20)мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0128h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Нижняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input8_min_for_indication",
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
                "address": "012Ah",
                "byte_timeout": 0,
                "comment": "Канал 8 - Верхняя граница диапазона входного сигнала для преобразования в индикацию",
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
                "name": "input8_max_for_indication",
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
                "address": "012Ch",
                "byte_timeout": 0,
                "comment": "Канал 8 - Нижняя граница диапазона индикации",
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
                "name": "indication8_min",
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
                "address": "012Eh",
                "byte_timeout": 0,
                "comment": "Канал 8 - Верхняя граница диапазона индикации",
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
                "name": "indication8_max",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "0170h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error1",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "171h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Результат измерения",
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
                "address": "0173h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error2",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "174h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Результат измерения",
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
                "address": "0176h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error3",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "177h",
                "byte_timeout": 0,
                "comment": "Канал 3 - Результат измерения",
                "config_group": [
                    "Channel",
                    "Канал 3"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch3_value",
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
                "address": "0179h",
                "byte_timeout": 0,
                "comment": "Канал 4 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error4",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "17Ah",
                "byte_timeout": 0,
                "comment": "Канал 4 - Результат измерения",
                "config_group": [
                    "Channel",
                    "Канал 4"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch4_value",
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
                "address": "017Ch",
                "byte_timeout": 0,
                "comment": "Канал 5 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error5",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "17Dh",
                "byte_timeout": 0,
                "comment": "Канал 5 - Результат измерения",
                "config_group": [
                    "Channel",
                    "Канал 5"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch5_value",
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
                "address": "017Fh",
                "byte_timeout": 0,
                "comment": "Канал 6 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error6",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "180h",
                "byte_timeout": 0,
                "comment": "Канал 6 - Результат измерения",
                "config_group": [
                    "Channel",
                    "Канал 6"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch6_value",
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
                "address": "0182h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error7",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "183h",
                "byte_timeout": 0,
                "comment": "Канал 7 - Результат измерения",
                "config_group": [
                    "Channel",
                    "Канал 7"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch7_value",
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
                "address": "0185h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Код ошибки",
                "config_group": [
                    "Channel",
                    "Ошибка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "error8",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "1": "внутренняя ошибка связи цифровой и аналоговой частей прибора",
                    "2": "внутренняя ошибка (отсутствие опорного напряжения)",
                    "3": "перегрузка источника питания группы входов 1... 4",
                    "4": "перегрузка источника питания группы входов 5... 8",
                    "5": "выход за диапазон индикации"
                },
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "186h",
                "byte_timeout": 0,
                "comment": "Канал 8 - Результат измерения",
                "config_group": [
                    "Channel",
                    "Канал 8"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch8_value",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 0
            }
        ],
        "template": "BFJ-5R"
    },
    "id": "BFJ-5R",
    "name": "BFJ-5R",
    "producer": "Quorvane Instruments",
    "version": "20180808000000"
}
