# Writes OUTPUT, the build-revision file, from the commit count of the
# checkout at SOURCE ("0" outside a git checkout); the file is rewritten only
# when its text changes.
find_package(Git QUIET)
set(revision 0)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
    WORKING_DIRECTORY ${SOURCE} OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND count MATCHES "^[0-9]+$")
    set(revision ${count})
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "[BuildRevision]\nRevisionID=${revision}\n")
