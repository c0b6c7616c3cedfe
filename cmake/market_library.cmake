# market_qml_library(NAME DIR PREFIX LIBS...)
# A subsystem library: its C++ sources (view-models, controllers) and its QML views,
# the views compiled into the library's resources under qrc:/qml/<PREFIX>/.
function(market_qml_library name prefix)
  file(GLOB _cpp CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(GLOB _qml CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/qml/*.qml ${CMAKE_CURRENT_SOURCE_DIR}/qml/*.js)
  if(NOT _cpp)
    set(_cpp ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${_cpp})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick)
  if(_qml)
    qt_add_resources(${name} "${name}_qml" PREFIX "/qml/${prefix}" BASE ${CMAKE_CURRENT_SOURCE_DIR}/qml
                     FILES ${_qml})
  endif()
endfunction()
