# The compression engine with its stream-copy path, the media steps it shares
# with its multi-source twin and the merger, its registry and its C exports (only in
# liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/transcodesteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/avtranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transcodermng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transcoderexports.cpp
)
