# vh_embed(OUTPUT <cpp> SYMBOL <name> FILES <files...>)
# Generates a source file defining
#   extern const vh::EmbeddedFile <name>[]; extern const std::size_t <name>Count;
# with one entry per file: the file's stem and its whole content. Regenerated when a file changes.
set(VH_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/EmbedScript.cmake")
function(vh_embed)
  cmake_parse_arguments(E "" "OUTPUT;SYMBOL" "FILES" ${ARGN})
  add_custom_command(
    OUTPUT "${E_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${E_OUTPUT} -DSYMBOL=${E_SYMBOL} "-DFILES=${E_FILES}" -P "${VH_EMBED_SCRIPT}"
    DEPENDS ${E_FILES} "${VH_EMBED_SCRIPT}"
    COMMENT "Embedding ${E_SYMBOL}"
    VERBATIM)
endfunction()
