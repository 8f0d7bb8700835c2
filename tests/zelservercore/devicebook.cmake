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

# One process each: the finder's stop is for good.
foreach(topic serial lannetns stop)
  set(_target tst_zelservercore_devicebook_${topic})
  lumeo_add_test(${_target}
    SOURCES tst_devicebook_${topic}.cpp coretestsupport.cpp coretestsupport.h
      ${_devicebook_fixture}
    LINK zelservercore devemu logcapture netnspair
    LABELS threads
    TIMEOUT 90)
  if(TARGET ${_target})
    target_compile_definitions(${_target} PRIVATE SHIPPED_SERVER_INI="${LUMEO_SERVER_DIR}/zelserver.ini")
    lumeo_test_depends(${_target} zelserver_ini)
  endif()
endforeach()
