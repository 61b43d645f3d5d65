# `cmake --install` lays out a working tree: the programs in bin/ with the
# read-only files they look for beside them (font configuration, camera
# defaults; the report templates install with their own folder), their shared
# libraries in lib/. The acquisition program's translation is compiled into
# it; the report program's catalogue installs beside it (resources/
# translations). Writable files go to the user's data folder at run time.
install(TARGETS Ferrovane KVT-QX420 kvt_common kvt_platform
    RUNTIME DESTINATION bin
    LIBRARY DESTINATION lib)
install(FILES ${CMAKE_SOURCE_DIR}/resources/fonts/kvt-fonts.conf ${CMAKE_SOURCE_DIR}/resources/camera/camera-defaults.ini
        DESTINATION bin)
