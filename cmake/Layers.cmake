# Makes the folder src/<name> a library of that name, which may include only the layers it USES
# (and theirs). An include that points anywhere else fails the build.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PUBLIC;PRIVATE")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${name}/*.cpp ${name}/*.hpp)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  if(NOT files MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
    set(allowed ${name})
    foreach(lower IN LISTS arg_USES)
      get_target_property(lower_layers ${lower} LAYERS)
      list(APPEND allowed ${lower_layers})
    endforeach()
    set_target_properties(${name} PROPERTIES LAYERS "${allowed}")
    return()
  endif()

  set(allowed ${name})
  foreach(lower IN LISTS arg_USES)
    get_target_property(lower_layers ${lower} LAYERS)
    list(APPEND allowed ${lower_layers})
  endforeach()
  list(JOIN allowed "," allowed_text)

  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR}/${name} -DALLOWED=${allowed_text}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${name}")

  add_library(${name} STATIC ${files} ${checked})
  set_target_properties(${name} PROPERTIES LAYERS "${allowed}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC game_options ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()
