# The web page: pondra.js and pondra.wasm, the game's data packed into pondra.data, our own
# index.html beside them, and the faces fetched only when a language needs them under fonts/.
# Everything lands in the build folder, which is the page to serve.
set(pondra_web ${PROJECT_SOURCE_DIR}/engine/platform/web)
set(pondra_fonts /usr/share/fonts)
# Every face the first screen may need is packed with the game (the colour emoji too);
# the CJK collection (19.5 MB) waits in fonts/ until Japanese, Korean or Chinese is chosen.
set(pondra_packed_fonts
    truetype/noto/NotoSans-Regular.ttf truetype/noto/NotoSansArabic-Regular.ttf
    truetype/noto/NotoSansDevanagari-Regular.ttf truetype/noto/NotoColorEmoji.ttf)
set(pondra_fetched_fonts opentype/noto/NotoSansCJK-Regular.ttc)

set_target_properties(pondra PROPERTIES SUFFIX ".js")
set(pondra_preload "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
                   "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/content/solutions")
foreach(font ${pondra_packed_fonts})
  list(APPEND pondra_preload "SHELL:--preload-file ${pondra_fonts}/${font}@${pondra_fonts}/${font}")
endforeach()
target_link_options(pondra PRIVATE
  ${pondra_preload}
  "SHELL:--pre-js ${pondra_web}/pondra_pre.js"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','UTF8ToString','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main','_eng_page_hidden','_pondra_state','_pondra_screen_point','_pondra_texts']"
  # What SDL's own JavaScript calls (its audio resumes itself on the first touch).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${pondra_web}/sdl_library_functions.json
  -sINVOKE_RUN=1 -sEXIT_RUNTIME=0)
set_property(TARGET pondra APPEND PROPERTY LINK_DEPENDS ${pondra_web}/pondra_pre.js)

add_custom_command(TARGET pondra POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pondra_web}/index.html ${PROJECT_BINARY_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pondra_fonts}/${pondra_fetched_fonts} ${PROJECT_BINARY_DIR}/fonts/
  # Compressed twins for servers that send them as they are (gzip_static); the test server does.
  COMMAND gzip -k -f -9 ${PROJECT_BINARY_DIR}/pondra.wasm ${PROJECT_BINARY_DIR}/pondra.data
          ${PROJECT_BINARY_DIR}/pondra.js ${PROJECT_BINARY_DIR}/fonts/NotoSansCJK-Regular.ttc
  VERBATIM)

# The packed data changes with the content: relink when a file under content/ does.
file(GLOB_RECURSE pondra_web_content CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set_property(TARGET pondra APPEND PROPERTY LINK_DEPENDS ${pondra_web_content})
