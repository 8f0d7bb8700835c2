# The device-finding part of the server core: port enumerators (LAN, USB, serial),
# identity queries, the discovery core, device-list answers, the device heartbeat and
# the auto-report receiver.
set(ZELSERVERCORE_DEVICEBOOK_SOURCES
  devicebook/devicebookservices.h
  devicebook/devicebookservices.cpp
  devicebook/internal/pollwaiter.h
  devicebook/portevents.h
  devicebook/portevents.cpp
  devicebook/portlistcycle.h
  devicebook/portlistcycle.cpp
  devicebook/comdeviceenumerator.h
  devicebook/comdeviceenumerator.cpp
  devicebook/usbportenumerator.h
  devicebook/usbportenumerator.cpp
  devicebook/lanportenumeratorbroadcaster.h
  devicebook/lanportenumeratorbroadcaster.cpp
  devicebook/lanportenumerator.h
  devicebook/lanportenumerator.cpp
  devicebook/deviceportenumerator.h
  devicebook/deviceportenumerator.cpp
  devicebook/devicebaseinfoquery.h
  devicebook/devicebaseinfoquery.cpp
  devicebook/devicefindcore.h
  devicebook/devicefindcore.cpp
  devicebook/devicelistresponder.h
  devicebook/devicelistresponder.cpp
  devicebook/checkdeviceconnection.h
  devicebook/checkdeviceconnection.cpp
  devicebook/autoreportaccepter.h
  devicebook/autoreportaccepter.cpp
  devicebook/coredevicebookservices.h
  devicebook/coredevicebookservices.cpp)
set(ZELSERVERCORE_DEVICEBOOK_INCLUDE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/devicebook")
