# The multi-source transcoder, the file merger, the merge registry and its C
# exports (only in liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/avtranscoder2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/avmerger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mergermng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mergerexports.cpp
)
