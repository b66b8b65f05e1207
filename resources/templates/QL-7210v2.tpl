{
    "comment": "QL-7210 /v.02 21.08.2018/",
    "device": {
        "address": 2,
        "enabled": true,
        "modbus_id": "QL-7210",
        "name": "QL-7210v2",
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
                "address": "010h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Режим измерения",
                "config_group": [
                    "VisualOutput",
                    "Настройка отображения данных"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "measure_mode",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "цифры",
                    "1": "график"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "011h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Сигнализация звуком",
                "config_group": [
                    "SoundOutput",
                    "Настройка сигнализации звуком"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "signal_by_sound",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "выключена",
                    "1": "нажатие кнопок",
                    "2": "сигнализация ошибки",
                    "3": "все"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "012h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Коррекция секунд часов реального времени",
                "config_group": [
                    "Service",
                    "Сервис"
                ],
                "device_type": "int16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -99,
                    99
                ],
                "name": "realtimer_correction",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "020h",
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
                    4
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
                    "1": "вкл, если ВЫШЕ порога (уставка + гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка - гистерезис)",
                    "3": "вкл, если в зоне \"уставка +/- гистерезис\"",
                    "4": "вкл, если вне зоны \"уставка +/- гистерезис\""
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "021h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Привязка к измеряемому параметру",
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
                    6
                ],
                "name": "relay1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx",
                    "5": "Наличие питания",
                    "6": "Выход очистки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "022h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Задержка включения (секунд)",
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
                "name": "relay1_on_delay",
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
                "address": "023h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Задержка выключения (секунд)",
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
                "name": "relay1_off_delay",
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
                "address": "024h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 1 - Уставка срабатывания",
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
                    -2000,
                    2000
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
                "address": "026h",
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
                    2000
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
                "address": "028h",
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
                    4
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
                    "1": "вкл, если ВЫШЕ порога (уставка + гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка - гистерезис)",
                    "3": "вкл, если в зоне \"уставка +/- гистерезис\"",
                    "4": "вкл, если вне зоны \"уставка +/- гистерезис\""
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "029h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Привязка к измеряемому параметру",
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
                    6
                ],
                "name": "relay2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx",
                    "5": "Наличие питания",
                    "6": "Выход очистки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "02Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Задержка включения (секунд)",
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
                "name": "relay2_on_delay",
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
                "address": "02Bh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Задержка выключения (секунд)",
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
                "name": "relay2_off_delay",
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
                "address": "02Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 2 - Уставка срабатывания",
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
                    -2000,
                    2000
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
                "address": "02Eh",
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
                    2000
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
                "address": "030h",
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
                    4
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
                    "1": "вкл, если ВЫШЕ порога (уставка плюс гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка минус гистерезис)",
                    "3": "вкл, если в зоне \"уставка +/- гистерезис\"",
                    "4": "вкл, если вне зоны \"уставка +/- гистерезис\""
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "031h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Привязка к измеряемому параметру",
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
                    6
                ],
                "name": "relay3_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx",
                    "5": "Наличие питания",
                    "6": "Выход очистки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "032h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Задержка включения(секунд)",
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
                "name": "relay3_on_delay",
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
                "address": "033h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Задержка выключения (секунд)",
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
                "name": "relay3_off_delay",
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
                "address": "034h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Реле 3 - Уставка срабатывания",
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
                    -2000,
                    2000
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
                "address": "036h",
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
                    2000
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
                "address": "078h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - привязка к измеряемому параметру",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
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
                "name": "current_output1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "079h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - диапазон изменения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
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
                "name": "current_output1_diap",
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
                    "2": "(4...20) мА",
                    "3": "(4...12...20) мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "07Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - Нижний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "current_output1_min_ip",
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
                "address": "07Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - Верхний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "current_output1_max_ip",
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
                "address": "07Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - Билин. предел переключения",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "current_output1_biline_ip",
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
                "address": "086h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - привязка к измеряемому параметру",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогово входа 2"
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
                "name": "current_output2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "087h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - диапазон изменения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 2"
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
                "name": "current_output2_diap",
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
                    "2": "(4...20) мА",
                    "3": "(4...12...20) мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "088h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - Нижний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "current_output2_min_ip",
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
                "address": "08Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - Верхний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "current_output2_max_ip",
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
                "address": "08Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - Билин. предел переключения",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "current_output2_biline_ip",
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
                "address": "0A8h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "График ИП - Автомасштабирование",
                "config_group": [
                    "PlotIP",
                    "График измеряемого параметра"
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
                "name": "plot_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0A9h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "График ИП - Мин. предел масштабирования",
                "config_group": [
                    "PlotIP",
                    "График измеряемого параметра"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "plot_min_autoscaling",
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
                "address": "0ABh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "График ИП - Макс. предел масштабирования",
                "config_group": [
                    "PlotIP",
                    "График измеряемого параметра"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "plot_max_autoscaling",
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
                "address": "0ADh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "График t - Автомасштабирование",
                "config_group": [
                    "PlotT",
                    "График температуры"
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
                "name": "plot_t_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0AEh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "График t - Мин. предел масштабирования",
                "config_group": [
                    "PlotT",
                    "График температуры"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -50,
                    300
                ],
                "name": "plot_t_min_autoscaling",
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
                "address": "0B0h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "График t - Макс. предел масштабирования",
                "config_group": [
                    "PlotT",
                    "График температуры"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -50,
                    300
                ],
                "name": "plot_t_max_autoscaling",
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
                "address": "0CAh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Арх. график ИП - Автомасштабирование",
                "config_group": [
                    "Service",
                    "Графики"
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
                "name": "arch_plot_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0CBh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Арх. график ИП - Мин. предел масштабирования",
                "config_group": [
                    "Service",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "arch_plot_min_autoscaling",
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
                "address": "0CDh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Арх. график ИП - Макс. предел масштабирования",
                "config_group": [
                    "Service",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -2000,
                    2000
                ],
                "name": "arch_plot_max_autoscaling",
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
                "address": "0CFh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Арх. график t - Автомасштабирование",
                "config_group": [
                    "Service",
                    "Графики"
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
                "name": "arch_plot_t_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0D0h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Арх. график t - Мин. предел масштабирования",
                "config_group": [
                    "Service",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -50,
                    300
                ],
                "name": "arch_plot_t_min_autoscaling",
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
                "address": "0D2h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Арх. график t - Макс. предел масштабирования",
                "config_group": [
                    "Service",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    -50,
                    300
                ],
                "name": "arch_plot_t_max_autoscaling",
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
                "address": "0E8h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 1 - Функция срабатывания",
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
                "name": "lightdiod1_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0E9h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 1 - Привязка к измеряемому параметру",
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
                    5
                ],
                "name": "lightdiod1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx",
                    "5": "Состояние реле 1"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0EAh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 1 - Уставка срабатывания",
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
                    -2000,
                    2000
                ],
                "name": "lightdiod1_setpoint",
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
                "address": "0ECh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 2 - Функция срабатывания",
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
                "name": "lightdiod2_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0EDh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 2 - Привязка к измеряемому параметру",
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
                    5
                ],
                "name": "lightdiod2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx",
                    "5": "Состояние реле 2"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0EEh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 2 - Уставка срабатывания",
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
                    -2000,
                    2000
                ],
                "name": "lightdiod2_setpoint",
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
                "address": "0F0h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 3 - Функция срабатывания",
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
                "name": "lightdiod3_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0F1h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 3 - Привязка к измеряемому параметру",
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
                    6
                ],
                "name": "lightdiod3_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx",
                    "5": "Состояние реле 3"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0F2h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 3 - Уставка срабатывания",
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
                    -2000,
                    2000
                ],
                "name": "lightdiod3_setpoint",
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
                "address": "0F4h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 4 - Функция срабатывания",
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
                "name": "lightdiod4_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "выключено",
                    "1": "вкл, если НИЖЕ уставки",
                    "2": "вкл, если ВЫШЕ уставки"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0F5h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 4 - Привязка к измеряемому параметру",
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
                    4
                ],
                "name": "lightdiod4_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH (ОВП)",
                    "1": "Температура",
                    "2": "Сопротивление Rср",
                    "3": "Расход",
                    "4": "Ошибка измерния Exx"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0F6h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Светодиод 4 - Уставка срабатывания",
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
                    -2000,
                    2000
                ],
                "name": "lightdiod4_setpoint",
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
                "address": "108h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Малый сигнал ИП pH/ОВП - Время усреднения (в секундах)",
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
                    99
                ],
                "name": "small_signal_average_time",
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
                "address": "109h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Большой сигнал ИП pH/ОВП - Время усреднения (в секундах)",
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
                    99
                ],
                "name": "big_signal_average_time",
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
                "address": "10Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Большой сигнал ИП pH/ОВП - Порог (единицах pH/мВ)",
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
                    14
                ],
                "name": "big_signal_setpoint",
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
                "address": "10Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Изопотенциальная точка pHi измеряемого параметра pH (в единицах pH)",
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
                    14
                ],
                "name": "phi_isopotential_point",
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
                "address": "10Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Изопотенциальная точка Ei измеряемого параметра pH/ОВП (в мВ)",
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
                    -999.99,
                    999.99
                ],
                "name": "ei_isopotential_point",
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
                "address": "110h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Параметр S (крутизна) измеряемого параметра pH/ОВП (в %)",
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
                    80,
                    120
                ],
                "name": "steepness",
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
                "address": "112h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Режим входа pH/ОВП",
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
                    3
                ],
                "name": "input_mode",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "pH-метр",
                    "1": "pH-метр с ОЧВ",
                    "2": "ОВП-метр",
                    "3": "ЭДС-метр"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "118h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Измерение t - Время усреднения (в секундах)",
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
                    99
                ],
                "name": "izm_t_average_time",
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
                "address": "119h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Измерение t - тип термосопротивления",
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
                    2
                ],
                "name": "izm_t_resistor_type",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "Pt (Pt,  α=0,00385 °C –1)",
                    "1": "П  (Pt', α=0,00391 °C –1)",
                    "2": "Cu (Cu,  α=0,00426 °C –1)"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "11Ah",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Измерение t - Сопротивление ТС при 0°С (Ом)",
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
                    50,
                    2000
                ],
                "name": "izm_t_resistance_ts_0celsius",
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
                "address": "11Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Измерение t - Значение температуры в случае отказа датчика или его отсутствии",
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
                    -10,
                    140
                ],
                "name": "izm_t_value_if_sensor_out",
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
                "address": "11Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Измерение t - Значение температуры для коррекции измеренного значения",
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
                    -9.9,
                    9.9
                ],
                "name": "izm_t_value_for_correction",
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
                "address": "120h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Режим термокомпенсации измеряемого параметра pH",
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
                "name": "thermal_compensation_mode",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "values": {
                    "0": "измеренная датчиком",
                    "1": "заданная вручную температура"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "140h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Период очистки датчиков (0 — очистка по таймеру отключена)",
                "config_group": [
                    "SensorCleaning",
                    "Конфигурация очистки датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    24
                ],
                "name": "sensor_cleaning_period",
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
                "address": "141h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Длительность очистки датчиков (1 = 0,1 с)",
                "config_group": [
                    "SensorCleaning",
                    "Конфигурация очистки датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    1,
                    600
                ],
                "name": "sensor_cleaning_duration",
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
                "address": "142h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Время удержания показаний с момента начала очистки датчиков (в минутах)",
                "config_group": [
                    "SensorCleaning",
                    "Конфигурация очистки датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "limits": [
                    0,
                    20
                ],
                "name": "hold_time_after_cleaning",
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
                "access": "ReadOnly",
                "address": "148h",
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
                    20
                ],
                "name": "error",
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
                "access": "ReadOnly",
                "address": "14Bh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Температура - Результат измерения в °С",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch_t_value",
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
                "address": "14Fh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "pH (ОВП) - Результат измерения в pH (в мВ)",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch_pH_value",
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
                "address": "151h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "R электрода сравнения - Результат измерения (кОм)",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    -1999,
                    9999
                ],
                "name": "ch_Rcp_value",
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
                "address": "153h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Время до начала очистки (в секундах)",
                "config_group": [
                    "Channel",
                    "Время до начала очистки"
                ],
                "device_type": "uint32",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "name": "time_to_start_cleaning",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "155h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Длительность очистки (в десятых долях секунды)",
                "config_group": [
                    "Channel",
                    "Время очистки"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "name": "cleaning_time",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "156h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Время удержания показаний (в секундах)",
                "config_group": [
                    "Channel",
                    "Время удержания показаний"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 0,
                "extract_bit_to": 0,
                "level_group": 0,
                "name": "hold_time",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "157h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Состояние реле",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 2,
                "extract_bit_to": 2,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "rele_outputs",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "158h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Состояние светодиодов",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "uint16",
                "enabled": true,
                "extract_bit_from": 2,
                "extract_bit_to": 2,
                "level_group": 0,
                "limits": [
                    0,
                    15
                ],
                "name": "lightdiods_outputs",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "use_bit_extraction": false,
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "159h",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Расход - Результат измерения (л/ч)",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "ch_consumption_value",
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
                "address": "15Ch",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 1 - Результат измерения (мА)",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "ch_current_output1",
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
                "address": "15Eh",
                "byte_timeout": 0,
                "byteorder": "",
                "byteorder_enabled": false,
                "comment": "Ток. выход 2 - Результат измерения (мА)",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "ch_current_output2",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "float32",
                "write_func": 0
            }
        ],
        "template": "QL-7210v2"
    },
    "id": "QL-7210",
    "name": "QL-7210v2",
    "producer": "Quorvane Instruments",
    "version": "20181127130000"
}
