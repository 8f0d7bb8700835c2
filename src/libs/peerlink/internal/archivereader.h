#pragma once

#include "peerlink_global.h"
#include "zeldevicedata.h"

#include <string>

namespace PeerLinkArchive {

// Oldest and newest library versions whose text archives have the form read here.
constexpr unsigned kOldestLibraryVersion = 4;
constexpr unsigned kNewestLibraryVersion = 18;

// Reads a Boost text archive of one ZelDeviceData. Every length and count is checked
// against the bytes that remain before anything is allocated, so a datagram can never
// make the reader allocate much more than its own size. Objects written with tracking
// (no peer writes them) and class versions newer than this form's are refused. False
// with a reason on any fault.
PEERLINK_EXPORT bool readDeviceData(const std::string &text, ZelDeviceData &record, std::string &error);

} // namespace PeerLinkArchive
