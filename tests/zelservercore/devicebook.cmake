# Tests of the device-finding part of the server core.
set(_devicebook_fixture devicebookfixture.h devicebookfixture.cpp)
lumeo_add_test(tst_zelservercore_identity
  SOURCES ${_devicebook_fixture} tst_devicebook_identity.cpp
  LINK zelservercore logcapture
  LABELS threads)
lumeo_add_test(tst_zelservercore_findcore
  SOURCES ${_devicebook_fixture} tst_devicebook_findcore.cpp
  LINK zelservercore logcapture
  LABELS threads)
lumeo_add_test(tst_zelservercore_enumerators
  SOURCES ${_devicebook_fixture} tst_devicebook_enumerators.cpp
  LINK zelservercore logcapture
  LABELS threads)
lumeo_add_test(tst_zelservercore_lan
  SOURCES ${_devicebook_fixture} tst_devicebook_lan.cpp
  LINK zelservercore logcapture devemu
  LABELS threads)
lumeo_add_test(tst_zelservercore_heartbeat
  SOURCES ${_devicebook_fixture} tst_devicebook_heartbeat.cpp
  LINK zelservercore logcapture devemu
  LABELS threads)
lumeo_add_test(tst_zelservercore_lannetns
  SOURCES ${_devicebook_fixture} netnspair.h netnspair.cpp tst_devicebook_lannetns.cpp
  LINK zelservercore logcapture devemu
  LABELS threads)
