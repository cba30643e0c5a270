# The GIF engine, its registry and its C exports (only in liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/avgif.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gifmng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gifexports.cpp
)
