#pragma once

// The FT232 adapter calls the serial links and their discovery make, with the shapes
// they are made in: a status result (0 success), handles opened by serial number.
// Implemented over libftdi1. Every call is thread-safe; one handle is used by one
// thread at a time.

using FT_HANDLE = void *;
using FT_STATUS = unsigned long;

enum : FT_STATUS {
    FT_OK = 0,
    FT_INVALID_HANDLE = 1,
    FT_DEVICE_NOT_FOUND = 2,
    FT_DEVICE_NOT_OPENED = 3,
    FT_IO_ERROR = 4,
    FT_INVALID_PARAMETER = 5,
    FT_OTHER_ERROR = 6,
};

// FT_OpenEx: the argument is the serial number text.
inline constexpr unsigned long FT_OPEN_BY_SERIAL_NUMBER = 1;
// FT_ListDevices: list every adapter by serial number into a table of 64-byte buffers.
inline constexpr unsigned long FT_LIST_ALL = 0x20000000;
inline constexpr unsigned long FT_LIST_SERIALS = FT_LIST_ALL | FT_OPEN_BY_SERIAL_NUMBER;
inline constexpr unsigned FT_LIST_BUFFER_SIZE = 64;

inline constexpr unsigned char FT_BITS_8 = 8;
inline constexpr unsigned char FT_STOP_BITS_1 = 0;
inline constexpr unsigned char FT_PARITY_NONE = 0;

// table: null-terminated array of buffers of FT_LIST_BUFFER_SIZE bytes; count: unsigned
// long receiving the number of adapters written.
FT_STATUS FT_ListDevices(void *table, void *count, unsigned long flags);
FT_STATUS FT_OpenEx(void *serialNumber, unsigned long flags, FT_HANDLE *handle);
FT_STATUS FT_SetBaudRate(FT_HANDLE handle, unsigned long baudRate);
FT_STATUS FT_SetDataCharacteristics(FT_HANDLE handle, unsigned char wordLength, unsigned char stopBits,
                                    unsigned char parity);
FT_STATUS FT_SetTimeouts(FT_HANDLE handle, unsigned long readTimeoutMs, unsigned long writeTimeoutMs);
FT_STATUS FT_Write(FT_HANDLE handle, void *buffer, unsigned long count, unsigned long *written);
FT_STATUS FT_GetQueueStatus(FT_HANDLE handle, unsigned long *queued);
FT_STATUS FT_Read(FT_HANDLE handle, void *buffer, unsigned long count, unsigned long *got);
FT_STATUS FT_Close(FT_HANDLE handle);
