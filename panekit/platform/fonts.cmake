# Font generation: the 8 x 8 glyphs and the built-in stroke fonts are compiled into the
# platform. Font 0 comes from four console fonts, each for the bytes it draws right (see the
# tool); the folders are cache entries of the top CMakeLists.txt.
set(PANEKIT_CONSOLE_FONTS
  --nordic ${PANEKIT_CONSOLE_FONT_DIR}/cp865-8x8.psf.gz
  --western ${PANEKIT_CONSOLE_FONT_DIR}/cp850-8x8.psf.gz
  --unicode ${PANEKIT_CONSOLE_FONT_DIR}/Uni2-VGA8.psf.gz
  --ukrainian ${PANEKIT_CONSOLE_FONT_DIR}/koi8u_8x8.psf.gz)
set(PANEKIT_CONSOLE_FONT_FILES ${PANEKIT_CONSOLE_FONTS})
list(FILTER PANEKIT_CONSOLE_FONT_FILES EXCLUDE REGEX "^--")
set(PANEKIT_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated)

set(PANEKIT_BUILTIN_HERSHEY rowmant rowmans)
list(TRANSFORM PANEKIT_BUILTIN_HERSHEY PREPEND ${PANEKIT_HERSHEY_DIR}/)
list(TRANSFORM PANEKIT_BUILTIN_HERSHEY APPEND .jhf)

add_custom_command(
  OUTPUT ${PANEKIT_GENERATED}/font8x8.inc
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEKIT_GENERATED}
  COMMAND make_bitmap_font ${PANEKIT_CONSOLE_FONTS} --sheet ${PANEKIT_GENERATED}/font8x8-sheet.png
          ${PANEKIT_GENERATED}/font8x8.inc
  DEPENDS make_bitmap_font ${PANEKIT_CONSOLE_FONT_FILES}
  COMMENT "Generating the 8 x 8 bitmap font"
  VERBATIM)

add_custom_command(
  OUTPUT ${PANEKIT_GENERATED}/stroke_fonts.cpp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEKIT_GENERATED}
  COMMAND make_stroke_fonts --source ${PANEKIT_HERSHEY_DIR} ${PANEKIT_GENERATED}/stroke_fonts.cpp
  DEPENDS make_stroke_fonts ${PANEKIT_BUILTIN_HERSHEY}
  COMMENT "Generating the built-in stroke fonts"
  VERBATIM)

target_sources(panekit_platform PRIVATE
  ${PANEKIT_GENERATED}/font8x8.inc
  ${PANEKIT_GENERATED}/stroke_fonts.cpp)
set_source_files_properties(${PANEKIT_GENERATED}/font8x8.inc PROPERTIES HEADER_FILE_ONLY ON)
