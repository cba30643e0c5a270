# Media foundation and edit pipeline: compiled into liblumetcore and, from the
# same sources, into the view library.
set(LUMET_MEDIA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/tool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileinput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mediainfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/encoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileoutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/threadpool.cpp
  ${CMAKE_CURRENT_LIST_DIR}/worker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/linewriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audiotranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videotranscoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/filtergraph.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audiofilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videofilter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/libsoniceffect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/soundprocessor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audiomixer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/blankframes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/baseavframereader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/baseavframefiller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/baseavframeshifter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/videoedit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/framereader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/threadframereader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/audioframeshifter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/settingsjson.cpp
  ${CMAKE_CURRENT_LIST_DIR}/imageprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/editprocess2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/editpipeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/frameprocess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoedit/frameprocess2.cpp
)

# Only in liblumetcore: the tables, the hardware decoder, the picture
# watermark, the engines and the C interface.
set(LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/videodecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/codectable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dnxhdparamstable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mediaparametertable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videowatermark.cpp
)

# sonic (time-stretching) ships no pkg-config file; every target built from
# these sources links it.
link_libraries(sonic)
# uchardet names the character set of subtitle scripts; linked the same way.
if(NOT TARGET PkgConfig::UCHARDET)
  pkg_check_modules(UCHARDET REQUIRED IMPORTED_TARGET uchardet)
endif()
link_libraries(PkgConfig::UCHARDET)

# The AI audio jobs, their C exports and the link to their outside tools
# (only in liblumetcore).
include(${CMAKE_CURRENT_LIST_DIR}/rpcsources.cmake)
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${LUMET_RPC_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/ffmediainfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aijobrunner.cpp
  ${CMAKE_CURRENT_LIST_DIR}/voice2textmng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/spleeter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/aiexports.cpp
)

# The engine skeleton shared by the job engines, and the pieces of the
# conversion engine (only in liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/enginelifecycle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/videoencoderconfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outputfilterchain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/conversionparamscheck.cpp
)

# The conversion engine, the documents of its jobs, its registry and its C
# exports (only in liblumetcore).
list(APPEND LUMET_CORE_ONLY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/editjobdocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/edittranscoder2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transcoder2mng.cpp
  ${CMAKE_CURRENT_LIST_DIR}/transcoder2exports.cpp
)

# The other job families, each with its engine and its C exports (only in
# liblumetcore); one list file per family.
foreach(family compression gif edit merge snapshot subtitles)
  include(${CMAKE_CURRENT_LIST_DIR}/sources-${family}.cmake OPTIONAL)
endforeach()
