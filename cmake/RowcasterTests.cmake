# rc_add_test(<name> LABEL <label> SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; its tests are discovered into CTest under the given label.
find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

function(rc_add_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  gtest_discover_tests(${name}
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
    DISCOVERY_TIMEOUT 60)
endfunction()
