# Builds the ready-seeded database that ships beside the programs, by running
# the settings tool's seeding on a private home folder.
# Usage: cmake -DLUMETCFG=<program> -DWORK=<scratch folder> -DOUTPUT=<nuvex.db> -P seeddb.cmake
file(REMOVE_RECURSE ${WORK})
set(config ${WORK}/data/Tarvio_Nuvex/config)
file(MAKE_DIRECTORY ${config})
# A throwaway signing text for this one run; nothing of it reaches the output.
string(RANDOM LENGTH 13 ALPHABET 0123456789abcdef signText)
string(RANDOM LENGTH 21 ALPHABET 0123456789abcdef appSecret)
file(WRITE ${config}/secrets.json
  "{\"app_key\":\"bd\",\"app_secret\":\"${appSecret}\",\"sign_text\":\"${signText}\"}\n")
string(MD5 sign "init_db--opentrue${signText}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK} XDG_DATA_HOME=${WORK}/data
          ${LUMETCFG} -timestamp 0 -sign ${sign} init_db --open true
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT out MATCHES "\"code\":0,")
  message(FATAL_ERROR "seeding nuvex.db failed (${status}):\n${out}\n${err}")
endif()
file(COPY_FILE ${WORK}/nuvex.db ${OUTPUT})
file(REMOVE_RECURSE ${WORK})
