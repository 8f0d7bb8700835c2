# The build folder is laid out like the installed program, so every path the programs
# compute relative to their own folder works from the build tree, and the tree can be
# moved as a whole (all RPATHs are $ORIGIN-relative).
set(LUMEO_BUNDLE_DIR    "${CMAKE_BINARY_DIR}/Lumeo.app")
set(LUMEO_APP_DIR       "${LUMEO_BUNDLE_DIR}/Contents/MacOS")
set(LUMEO_LIB_DIR       "${LUMEO_BUNDLE_DIR}/Contents/Frameworks")
set(LUMEO_PLUGIN_DIR    "${LUMEO_BUNDLE_DIR}/Contents/PlugIns/Lumeo")
set(LUMEO_RESOURCES_DIR "${LUMEO_BUNDLE_DIR}/Contents/Resources")
set(LUMEO_DEVICES_DIR   "${LUMEO_APP_DIR}/Devices")
set(LUMEO_SHARED_DIR    "${LUMEO_APP_DIR}/shared")
set(LUMEO_SERVER_BUNDLE "${LUMEO_APP_DIR}/ZelServer/ZelServerMaster.app")
set(LUMEO_SERVER_DIR    "${LUMEO_SERVER_BUNDLE}/Contents/MacOS")
# Tools that are not part of the installed program (the device emulator, demo helpers).
set(LUMEO_TOOLS_DIR     "${CMAKE_BINARY_DIR}/tools/bin")

foreach(dir IN ITEMS LUMEO_APP_DIR LUMEO_LIB_DIR LUMEO_PLUGIN_DIR LUMEO_RESOURCES_DIR
                     LUMEO_DEVICES_DIR LUMEO_SHARED_DIR LUMEO_SERVER_DIR LUMEO_TOOLS_DIR)
  file(MAKE_DIRECTORY "${${dir}}")
endforeach()
file(MAKE_DIRECTORY "${LUMEO_SHARED_DIR}/translations" "${LUMEO_RESOURCES_DIR}/translations")
