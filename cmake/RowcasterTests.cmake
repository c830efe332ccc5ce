# rc_add_test(<name> LABEL <label> [ONE_PROCESS] [TIMEOUT <s>] SOURCES <files...> LIBS <targets...>)
# One GoogleTest binary; its tests are discovered into CTest under the given label, each run in a process
# of its own. With ONE_PROCESS the binary is one CTest test instead, so that its suites can share what they
# start once (an office per suite); give it a TIMEOUT for the whole run.
find_package(GTest CONFIG REQUIRED)
include(GoogleTest)

function(rc_add_test name)
  cmake_parse_arguments(T "ONE_PROCESS" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  if(T_ONE_PROCESS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT})
  else()
    gtest_discover_tests(${name}
      PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
