# Warnings in the project's own sources are errors (MARKET_WERROR, on by default), so the test command
# fails on a new one. Only on files of the source tree: Qt's generated sources (moc, the QML type
# registrations, qmlcachegen's compiled views) live in the build folder and may warn with another compiler
# or Qt release, which no change of ours could mend.
option(MARKET_WERROR "Treat compiler warnings in the project's own sources as errors" ON)

# Marks the own sources of every target defined in DIR and the folders below it. Called once every
# target exists (at the end of the top CMakeLists.txt); sources added later are generated ones anyway.
function(market_own_sources_warnings_as_errors dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target ${_targets})
    get_target_property(_type ${_target} TYPE)
    if(NOT _type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(_sources ${_target} SOURCES)
    get_target_property(_source_dir ${_target} SOURCE_DIR)
    set(_own)
    foreach(_source ${_sources})
      if(_source MATCHES "^\\$<" OR NOT _source MATCHES "\\.(cpp|cc|c)$")
        continue()
      endif()
      get_filename_component(_path ${_source} ABSOLUTE BASE_DIR ${_source_dir})
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${_path} NORMALIZE _generated)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${_path} NORMALIZE _in_tree)
      if(_in_tree AND NOT _generated)
        list(APPEND _own ${_path})
      endif()
    endforeach()
    if(_own)
      set_property(SOURCE ${_own} TARGET_DIRECTORY ${_target} APPEND PROPERTY COMPILE_OPTIONS -Werror)
    endif()
  endforeach()
  get_property(_folders DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_folder ${_folders})
    market_own_sources_warnings_as_errors(${_folder})
  endforeach()
endfunction()
