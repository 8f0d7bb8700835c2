#pragma once

#include "hxprotocol_global.h"

#include <QString>

// The address of one card behind a video processor: device key (link-port name),
// sending card, output port and receiving card. A plain value passed by copy.
struct HXPROTOCOL_EXPORT DeviceBase
{
    unsigned char sendAddrCur = 0; // carried into the log texts only
    unsigned char sendAddr = 0;    // sending-card index: the destination of a request
    unsigned char portAddr = 0;    // output port, from 0; 255 means every port
    unsigned short scanAdde = 0;   // receiving card on that port, from 0
    bool isReadAll = false;        // a walk reads every port and card
    bool isInvalid = false;        // carried into the log texts only
    QString portName;              // device key of the requests
};

// What the receiving-card walk knows of its sending card.
struct HXPROTOCOL_EXPORT DeviceInfo
{
    unsigned char PortCount = 0;
};
