# The edit export family: the steps its engine shares with the conversion
# engine, its engine, its job manager and its C exports (only in
# liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editenginesteps.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editenginecore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edittranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edittranscodermng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edittranscoderexports.cpp
)
