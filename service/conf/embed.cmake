# Turns one file into a C++ source holding its gzip-compressed bytes.
# Usage: cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DSYMBOL=<name> -P embed.cmake
get_filename_component(name ${INPUT} NAME)
set(gz ${OUTPUT}.gz)
get_filename_component(outputDir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${outputDir})
file(ARCHIVE_CREATE OUTPUT ${gz} PATHS ${INPUT} FORMAT raw COMPRESSION GZip COMPRESSION_LEVEL 9)
file(READ ${gz} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n  " bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from ${name}; do not edit.\n"
"#include <cstddef>\n\n"
"namespace utils {\n"
"extern const unsigned char ${SYMBOL}[];\n"
"extern const std::size_t ${SYMBOL}Size;\n"
"const unsigned char ${SYMBOL}[] = {\n  ${bytes}\n};\n"
"const std::size_t ${SYMBOL}Size = ${size};\n"
"}  // namespace utils\n")
file(REMOVE ${gz})
