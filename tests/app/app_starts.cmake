# Starts the built app headless against an address where nothing answers and asks it for a screenshot
# of its first screen: it must exit 0, print no QML warning, and leave a PNG of the phone-sized window.
#   cmake -DAPP=… -DSHOT=… -DCONFIG=… -P app_starts.cmake
file(REMOVE "${SHOT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${CONFIG}
          "${APP}" --server http://127.0.0.1:9 --screenshot "${SHOT}" --screenshot-delay 500
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 50)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the app exited with ${rc}:\n${out}${err}")
endif()
if("${out}${err}" MATCHES "(\\.qml:[0-9]+|QML [A-Za-z]+:)[^\n]*")
  message(FATAL_ERROR "a QML warning at start: ${CMAKE_MATCH_0}")
endif()
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "no screenshot at ${SHOT}")
endif()
# The PNG signature, then the IHDR chunk's width and height: 400 × 800.
file(READ "${SHOT}" head LIMIT 24 HEX)
if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452000001900000032")
  message(FATAL_ERROR "the screenshot is not a 400×800 PNG (first bytes ${head})")
endif()
