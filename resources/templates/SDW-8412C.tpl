{
    "comment": "СДВ-8412.Ц",
    "device": {
        "address": 2,
        "enabled": true,
        "modbus_id": "SDW-8412",
        "name": "SDW-8412C",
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
                "server_type": "int16",
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "010h",
                "byte_timeout": 0,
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
                    5
                ],
                "name": "measure_mode",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "int16",
                "values": {
                    "0": "Кислород канал 1",
                    "1": "Кислород канал 2",
                    "2": "Кислород каналы 1 и 2",
                    "3": "График Кисл.1 и Т 1",
                    "4": "Графики Кисл.2 и Т 2",
                    "5": "Графики Кисл.1 и 2"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "011h",
                "byte_timeout": 0,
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
                "address": "020h",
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
                    "1": "вкл, если ВЫШЕ порога (уставка + гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка - гистерезис)"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "021h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Привязка к измеряемому параметру",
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
                "name": "relay1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Наличие питания",
                    "7": "Очистка датчиков"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "022h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Задержка включения (секунд)",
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
                "name": "relay1_on_delay",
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
                "address": "023h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Задержка выключения (секунд)",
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
                "name": "relay1_off_delay",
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
                "address": "024h",
                "byte_timeout": 0,
                "comment": "Реле 1 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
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
                "address": "026h",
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
                    100.0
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
                "address": "028h",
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
                    "1": "вкл, если ВЫШЕ порога (уставка + гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка - гистерезис)"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "029h",
                "byte_timeout": 0,
                "comment": "Реле 2 - Привязка к измеряемому параметру",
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
                "name": "relay2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Наличие питания",
                    "7": "Очистка датчиков"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "02Ah",
                "byte_timeout": 0,
                "comment": "Реле 2 - Задержка включения (секунд)",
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
                "name": "relay2_on_delay",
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
                "address": "02Bh",
                "byte_timeout": 0,
                "comment": "Реле 2 - Задержка выключения (секунд)",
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
                "name": "relay2_off_delay",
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
                "address": "02Ch",
                "byte_timeout": 0,
                "comment": "Реле 2 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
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
                "address": "02Eh",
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
                    100.0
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
                "address": "030h",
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
                    "1": "вкл, если ВЫШЕ порога (уставка + гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка - гистерезис)"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "031h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Привязка к измеряемому параметру",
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
                "name": "relay3_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Наличие питания",
                    "7": "Очистка датчиков"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "032h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Задержка включения(секунд)",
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
                "name": "relay3_on_delay",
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
                "address": "033h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Задержка выключения (секунд)",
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
                "name": "relay3_off_delay",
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
                "address": "034h",
                "byte_timeout": 0,
                "comment": "Реле 3 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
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
                "address": "036h",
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
                    100.0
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
                "address": "038h",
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
                    "1": "вкл, если ВЫШЕ порога (уставка + гистерезис)",
                    "2": "вкл, если НИЖЕ порога (уставка - гистерезис)"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "039h",
                "byte_timeout": 0,
                "comment": "Реле 4 - Привязка к измеряемому параметру",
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
                "name": "relay4_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Наличие питания",
                    "7": "Очистка датчиков"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "03Ah",
                "byte_timeout": 0,
                "comment": "Реле 4 - Задержка включения(секунд)",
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
                "name": "relay4_on_delay",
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
                "address": "03Bh",
                "byte_timeout": 0,
                "comment": "Реле 4 - Задержка выключения (секунд)",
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
                "name": "relay4_off_delay",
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
                "address": "03Ch",
                "byte_timeout": 0,
                "comment": "Реле 4 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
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
                "address": "03Eh",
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
                    100.0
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
                "address": "078h",
                "byte_timeout": 0,
                "comment": "Ток. выход 1 - привязка к измеряемому параметру",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    4
                ],
                "name": "current_output1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "079h",
                "byte_timeout": 0,
                "comment": "Ток. выход 1 - диапазон изменения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "current_output1_diap",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "(0...5) мА",
                    "1": "(0...20) мА",
                    "2": "(4...20) мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "07Ah",
                "byte_timeout": 0,
                "comment": "Ток. выход 1 - Нижний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "current_output1_min_ip",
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
                "address": "07Ch",
                "byte_timeout": 0,
                "comment": "Ток. выход 1 - Верхний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "current_output1_max_ip",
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
                "address": "086h",
                "byte_timeout": 0,
                "comment": "Ток. выход 2 - привязка к измеряемому параметру",
                "config_group": [
                    "AnalogInput",
                    "Конфигурация аналогово выхода 2"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    4
                ],
                "name": "current_output2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "087h",
                "byte_timeout": 0,
                "comment": "Ток. выход 2 - диапазон изменения выходного тока",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 2"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    2
                ],
                "name": "current_output2_diap",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "(0...5) мА",
                    "1": "(0...20) мА",
                    "2": "(4...20) мА"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "088h",
                "byte_timeout": 0,
                "comment": "Ток. выход 2 - Нижний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "current_output2_min_ip",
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
                "address": "08Ah",
                "byte_timeout": 0,
                "comment": "Ток. выход 2 - Верхний предел измеряемого параметра",
                "config_group": [
                    "AnalogOut",
                    "Конфигурация аналогового выхода 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "current_output2_max_ip",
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
                "address": "0A8h",
                "byte_timeout": 0,
                "comment": "Канал 1 - График ИП Кислород - Автомасштабирование",
                "config_group": [
                    "Plot",
                    "График измеряемого параметра"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "plot_1_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Канал 1 - График ИП Кислород - Мин. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График измеряемого параметра"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "plot_1_min_autoscaling",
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
                "address": "0ABh",
                "byte_timeout": 0,
                "comment": "Канал 1 - График ИП Кислород - Макс. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График измеряемого параметра"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "plot_1_max_autoscaling",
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
                "address": "0ADh",
                "byte_timeout": 0,
                "comment": "Канал 2 - График ИП Кислород - Автомасштабирование",
                "config_group": [
                    "Plot",
                    "График измеряемого параметра"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "plot_2_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Канал 2 - График ИП Кислород - Мин. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График измеряемого параметра"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "plot_2_min_autoscaling",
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
                "address": "0B0h",
                "byte_timeout": 0,
                "comment": "Канал 2 - График ИП Кислород - Макс. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График измеряемого параметра"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "plot_2_max_autoscaling",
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
                "address": "0B2h",
                "byte_timeout": 0,
                "comment": "Канал 1 - График t - Автомасштабирование",
                "config_group": [
                    "Plot",
                    "График температуры"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "plot_t1_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0B3h",
                "byte_timeout": 0,
                "comment": "Канал 1 - График t - Мин. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График температуры"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "plot_t1_min_autoscaling",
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
                "address": "0B5h",
                "byte_timeout": 0,
                "comment": "Канал 1 - График t - Макс. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График температуры"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "plot_t1_max_autoscaling",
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
                "address": "0B7h",
                "byte_timeout": 0,
                "comment": "Канал 2 - График t - Автомасштабирование",
                "config_group": [
                    "Plot",
                    "График температуры"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "plot_t2_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0B8h",
                "byte_timeout": 0,
                "comment": "Канал 2 - График t - Мин. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График температуры"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "plot_t2_min_autoscaling",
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
                "address": "0BAh",
                "byte_timeout": 0,
                "comment": "Канал 2 - График t - Макс. предел масштабирования",
                "config_group": [
                    "Plot",
                    "График температуры"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "plot_t2_max_autoscaling",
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
                "address": "0C8h",
                "byte_timeout": 0,
                "comment": "Арх. График - сплошная линия",
                "config_group": [
                    "ArchPlot",
                    "Параметр графика"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "arch_plot_solid_line",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0C9h",
                "byte_timeout": 0,
                "comment": "Арх. График - пунктирная линия",
                "config_group": [
                    "ArchPlot",
                    "Параметр графика архива"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    4
                ],
                "name": "arch_plot_dotted_line",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Не отображать"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0CAh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Арх. график ИП Кислород - Автомасштабирование",
                "config_group": [
                    "ArchPlot",
                    "Графики архива"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "arch_plot_1_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Канал 1 - Арх. график ИП Кислород - Мин. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики архива"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "arch_plot_1_min_autoscaling",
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
                "address": "0CDh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Арх. график ИП Кислород - Макс. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики архива"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "arch_plot_1_max_autoscaling",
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
                "address": "0CFh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Арх. график ИП Кислород - Автомасштабирование",
                "config_group": [
                    "ArchPlot",
                    "Графики архива"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "arch_plot_2_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Канал 2 - Арх. график ИП Кислород - Мин. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики архива"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "arch_plot_2_min_autoscaling",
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
                "address": "0D2h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Арх. график ИП Кислород - Макс. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики архива"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "arch_plot_2_max_autoscaling",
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
                "address": "0D4h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Арх. график t - Автомасштабирование",
                "config_group": [
                    "ArchPlot",
                    "Графики"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "arch_plot_t1_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0D5h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Арх. график t - Мин. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "arch_plot_t1_min_autoscaling",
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
                "address": "0D7h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Арх. график t - Макс. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "arch_plot_t1_max_autoscaling",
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
                "address": "0D9h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Арх. график t - Автомасштабирование",
                "config_group": [
                    "ArchPlot",
                    "Графики"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "arch_plot_t2_autoscaling",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0DAh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Арх. график t - Мин. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "arch_plot_t2_min_autoscaling",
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
                "address": "0DCh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Арх. график t - Макс. предел масштабирования",
                "config_group": [
                    "ArchPlot",
                    "Графики"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    50
                ],
                "name": "arch_plot_t2_max_autoscaling",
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
                "address": "0E8h",
                "byte_timeout": 0,
                "comment": "Светодиод 1 - Функция срабатывания",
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
                "name": "lightdiod1_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Светодиод 1 - Привязка к измеряемому параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    6
                ],
                "name": "lightdiod1_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Состояние реле 1"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0EAh",
                "byte_timeout": 0,
                "comment": "Светодиод 1 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "lightdiod1_setpoint",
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
                "address": "0ECh",
                "byte_timeout": 0,
                "comment": "Светодиод 2 - Функция срабатывания",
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
                "name": "lightdiod2_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Светодиод 2 - Привязка к измеряемому параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    6
                ],
                "name": "lightdiod2_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Состояние реле 2"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0EEh",
                "byte_timeout": 0,
                "comment": "Светодиод 2 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "lightdiod2_setpoint",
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
                "address": "0F0h",
                "byte_timeout": 0,
                "comment": "Светодиод 3 - Функция срабатывания",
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
                "name": "lightdiod3_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Светодиод 3 - Привязка к измеряемому параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Состояние реле 3"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0F2h",
                "byte_timeout": 0,
                "comment": "Светодиод 3 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "lightdiod3_setpoint",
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
                "address": "0F4h",
                "byte_timeout": 0,
                "comment": "Светодиод 4 - Функция срабатывания",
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
                "name": "lightdiod4_function",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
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
                "comment": "Светодиод 4 - Привязка к измеряемому параметру",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    6
                ],
                "name": "lightdiod4_binding",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "Кислород канал-1",
                    "1": "Кислород канал-2",
                    "2": "Температура канал-1",
                    "3": "Температура канал-2",
                    "4": "Расход",
                    "5": "Ошибка измерния Exx",
                    "6": "Состояние реле 4"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "0F6h",
                "byte_timeout": 0,
                "comment": "Светодиод 4 - Уставка срабатывания",
                "config_group": [
                    "DigitalOut",
                    "Конфигурация дискретного выхода"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    100.0
                ],
                "name": "lightdiod4_setpoint",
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
                "address": "108h",
                "byte_timeout": 0,
                "comment": "Скорость обмена с датчиками",
                "config_group": [
                    "Sensors",
                    "Конфигурация интерфейса датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    3
                ],
                "name": "sensors_baudrate",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "2400 бит/с",
                    "1": "4800 бит/с",
                    "2": "9600 бит/с",
                    "3": "19200 бит/с"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "109h",
                "byte_timeout": 0,
                "comment": "Обмен с датчиком 2",
                "config_group": [
                    "Sensors",
                    "Использование датчика"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    1
                ],
                "name": "sensor_2",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "values": {
                    "0": "отключено",
                    "1": "включено"
                },
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "10Ah",
                "byte_timeout": 0,
                "comment": "Период очистки датчиков (0 — очистка по таймеру отключена)",
                "config_group": [
                    "SensorCleaning",
                    "Конфигурация очистки датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "10Bh",
                "byte_timeout": 0,
                "comment": "Длительность очистки датчиков (1 = 0,1 с)",
                "config_group": [
                    "SensorCleaning",
                    "Конфигурация очистки датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadWrite",
                "address": "10Ch",
                "byte_timeout": 0,
                "comment": "Время удержания показаний с момента начала очистки датчиков (в минутах)",
                "config_group": [
                    "SensorCleaning",
                    "Конфигурация очистки датчиков"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "118h",
                "byte_timeout": 0,
                "comment": "Символьное имя датчика 1 (часть 1)",
                "config_group": [
                    "Sensor",
                    "Конфигурация датчиков"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "name": "sensor_name_11",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "11Ah",
                "byte_timeout": 0,
                "comment": "Символьное имя датчика 1  (часть 2)",
                "config_group": [
                    "Sensor",
                    "Конфигурация датчиков"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "name": "sensor_name_12",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "140h",
                "byte_timeout": 0,
                "comment": "Символьное имя датчика 2 (часть 1)",
                "config_group": [
                    "Sensor",
                    "Конфигурация датчиков"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "name": "sensor_name_21",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "142h",
                "byte_timeout": 0,
                "comment": "Символьное имя датчика 2  (часть 2)",
                "config_group": [
                    "Sensor",
                    "Конфигурация датчиков"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "name": "sensor_name_22",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 16
            },
            {
                "access": "ReadOnly",
                "address": "168h",
                "byte_timeout": 0,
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
                    80
                ],
                "name": "error",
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
                "address": "169h",
                "byte_timeout": 0,
                "comment": "Канал 1 - Результат измерения концентрации Кислорода (%)",
                "config_group": [
                    "Channel",
                    "Канал 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    200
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
                "address": "16Bh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Результат измерения концентрации Кислорода (ppm)",
                "config_group": [
                    "Channel",
                    "Канал 1"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "ch1_ppm_value",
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
                "address": "16Dh",
                "byte_timeout": 0,
                "comment": "Канал 1 - Температура - Результат измерения в °C",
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
                "name": "ch1_T_value",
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
                "address": "16Fh",
                "byte_timeout": 0,
                "comment": "Канал 2 - Результат измерения концентрации Кислорода (%)",
                "config_group": [
                    "Channel",
                    "Канал 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    200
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
                "address": "171h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Результат измерения концентрации Кислорода (ppm)",
                "config_group": [
                    "Channel",
                    "Канал 2"
                ],
                "device_type": "float32",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    9999
                ],
                "name": "ch2_ppm_value",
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
                "address": "173h",
                "byte_timeout": 0,
                "comment": "Канал 2 - Температура - Результат измерения в °C",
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
                "name": "ch2_T_value",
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
                "address": "175h",
                "byte_timeout": 0,
                "comment": "Время до начала очистки (в секундах)",
                "config_group": [
                    "Channel",
                    "Время до начала очистки"
                ],
                "device_type": "uint32",
                "enabled": true,
                "level_group": 0,
                "name": "time_to_start_cleaning",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint32",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "177h",
                "byte_timeout": 0,
                "comment": "Длительность очистки (в десятых долях секунды)",
                "config_group": [
                    "Channel",
                    "Время очистки"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "name": "cleaning_time",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "178h",
                "byte_timeout": 0,
                "comment": "Время удержания показаний (в минутах)",
                "config_group": [
                    "Channel",
                    "Время удержания показаний"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "name": "hold_time",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "179h",
                "byte_timeout": 0,
                "comment": "Состояние реле",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    15
                ],
                "name": "rele_outputs",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "17Ah",
                "byte_timeout": 0,
                "comment": "Состояние светодиодов",
                "config_group": [
                    "Channel",
                    "Канал"
                ],
                "device_type": "uint16",
                "enabled": true,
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
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "17Bh",
                "byte_timeout": 0,
                "comment": "Очистка",
                "config_group": [
                    "Channel",
                    "Очистка"
                ],
                "device_type": "uint16",
                "enabled": true,
                "level_group": 0,
                "limits": [
                    0,
                    7
                ],
                "name": "cleaning_state",
                "polling_period": 1000,
                "priority": 10,
                "read_func": 3,
                "request_delay": 1,
                "response_timeout": 0,
                "server_type": "uint16",
                "write_func": 0
            },
            {
                "access": "ReadOnly",
                "address": "17Ch",
                "byte_timeout": 0,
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
                "address": "17Eh",
                "byte_timeout": 0,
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
                "address": "180h",
                "byte_timeout": 0,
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
        "template": "SDW-8412C"
    },
    "id": "SDW-8412С",
    "name": "SDW-8412C",
    "producer": "Quorvane Instruments",
    "version": "20180910110000"
}
