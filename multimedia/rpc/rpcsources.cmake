# The msgpack-RPC link between the engine and its outside AI tools: one
# implementation, linked into liblumetcore and into the tool programs.
set(LUMET_RPC_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/rpcserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rpcclient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdkserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdkclient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appserver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/appclient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/network.cpp
)
