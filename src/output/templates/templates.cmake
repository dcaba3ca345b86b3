# Included by the top-level CMakeLists.txt after grelk_core is defined. Each template file is
# turned, at build time, into a C++ source in the build directory that defines its text as
# `<file>_template`; see note [templates] in src/output/template_engine.cpp. A change to a template or
# to embed.cmake regenerates the source and rebuilds grelk_core.
foreach(template parser.c parser.java value.java)
  string(MAKE_C_IDENTIFIER ${template} id)
  set(template_in ${CMAKE_CURRENT_LIST_DIR}/${template})
  set(template_out ${CMAKE_BINARY_DIR}/templates/${id}.cpp)
  add_custom_command(OUTPUT ${template_out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${template_in} -DOUTPUT=${template_out}
            -DNAME=${id}_template -P ${CMAKE_CURRENT_LIST_DIR}/embed.cmake
    DEPENDS ${template_in} ${CMAKE_CURRENT_LIST_DIR}/embed.cmake
    COMMENT "Embedding template ${template}"
    VERBATIM)
  target_sources(grelk_core PRIVATE ${template_out})
endforeach()
