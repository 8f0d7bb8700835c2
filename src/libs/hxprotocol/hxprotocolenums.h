#pragma once

// Value types of the register builders and decoders. Each is held as a 32-bit value and
// may carry any byte the device reports, so every one has a fixed underlying type.

// Zero frame delay byte of the sending card: 0x78 on, anything else off.
enum ZeroFrameDelay : int {
    ZeroFrameDelayOff = 0,
    ZeroFrameDelayOn = 0x78
};

// Audio control byte: the device reports 0 or 1; 255 stands for any other byte.
enum AudioControl : int {
    AudioControlOff = 0,
    AudioControlOn = 1,
    AudioControlUnknown = 255
};

// DVI selection of one output port: 1, 2 or 3; 255 stands for any other byte.
enum PortSelDvi : int {
    PortSelDvi1 = 1,
    PortSelDvi2 = 2,
    PortSelDvi3 = 3,
    PortSelDviUnknown = 255
};

// Selection-mode byte of the DVI mode register; any value 0 to 255.
enum DviSelectMode : int {
    DviSelectModeNone = 0
};

// DVI cascade mode byte.
enum CascadeModeofDVI : int {
    CascadeModeofDVINone = 0
};

// 3D model of the sending card: 8 or 24; 0 stands for any other byte.
enum Model3D : int {
    Model3DNone = 0,
    Model3D8 = 8,
    Model3D24 = 24
};

// Colour of a sending-card gamma table.
enum SenderGamma : int {
    SenderGammaRed = 0,
    SenderGammaGreen = 1,
    SenderGammaBlue = 2
};

// Receiving-card type, used as an index 0 to 15 into a port's card counts.
enum CardType : int {
    CardType0 = 0,
    CardTypeLast = 15
};

// Device-type byte of a request frame.
enum DeviceTypes : int {
    DeviceTypeSelf = 0,
    DeviceTypeScanner = 1,
    DeviceTypeUnit2 = 2,
    DeviceTypeUnit3 = 3,
    DeviceTypeEmitter3D = 4
};
