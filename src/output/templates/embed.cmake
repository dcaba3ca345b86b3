# cmake -DINPUT=<template> -DOUTPUT=<file.cpp> -DNAME=<variable> -P embed.cmake
# Writes a C++ source that defines grelk::<variable> as the exact bytes of the template, in a
# raw string literal; see note [templates] in src/output/template_engine.cpp.
file(READ ${INPUT} text)
set(delimiter grelk_template)
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter )${delimiter}\"")
endif()
file(WRITE ${OUTPUT}
  "// Generated from ${INPUT} by embed.cmake at build time.\n"
  "#include \"output/template_engine.h\"\n\n"
  "namespace grelk {\n\n"
  "extern const std::string_view ${NAME};\n"
  "const std::string_view ${NAME} = R\"${delimiter}(${text})${delimiter}\";\n\n"
  "}  // namespace grelk\n")
