# The subtitle export with its C exports, and the hardware encoder probe
# (only in liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/mediasubtitles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/subtitlesexports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/codeclevel.cpp
)
