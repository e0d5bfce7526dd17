# The game's modules: shared libraries it loads at run time from its program
# folder (estadisticas/modulo.h). Each is built there, shows nothing but its
# entry point, and is shipped with the data files wherever they go.
include_guard(GLOBAL)

function(quelva_modulo objetivo nombre)
  set_target_properties(${objetivo} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${nombre}
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${QUELVA_BIN_DIR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  set_property(GLOBAL APPEND PROPERTY QUELVA_DATA_FILES ${QUELVA_BIN_DIR}/${nombre}.so)
  set_property(GLOBAL APPEND PROPERTY QUELVA_DATA_TARGETS ${objetivo})
endfunction()
