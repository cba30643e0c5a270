# The frame snapshot and its two C exports (only in liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/snapshot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/snapshotexports.cpp
)
