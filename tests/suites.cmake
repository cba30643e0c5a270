# lumet_test_suites(TARGET [PREFIX text] [SECONDS_PER_CASE n] [TIMEOUT s]
#                   [ENVIRONMENT var=value]): after each build of TARGET, one
# CTest test per GoogleTest suite, which runs the suite's cases in one process.
# A sanitized test program takes seconds of processor time just to start, far
# more than most of its cases; a suite shares that start. SECONDS_PER_CASE
# (about what a case of TARGET takes) orders a run without timings: CTest
# starts the costliest suites first.
set(LUMET_LIST_SUITES ${CMAKE_CURRENT_LIST_DIR}/listsuites.cmake)

function(lumet_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;SECONDS_PER_CASE;TIMEOUT;ENVIRONMENT" "")
  if(NOT arg_SECONDS_PER_CASE)
    set(arg_SECONDS_PER_CASE 1)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 900)
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${base}_suites.cmake
            -DWORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR} -DPREFIX=${arg_PREFIX}
            -DSECONDS_PER_CASE=${arg_SECONDS_PER_CASE} -DTIMEOUT=${arg_TIMEOUT}
            -DENVIRONMENT=${arg_ENVIRONMENT} -P ${LUMET_LIST_SUITES}
    BYPRODUCTS ${base}_suites.cmake
    VERBATIM)
  file(WRITE ${base}_include.cmake
    "if(EXISTS \"${base}_suites.cmake\")\n"
    "  include(\"${base}_suites.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
