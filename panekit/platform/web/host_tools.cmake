# The build-time generators of a native build, for a build whose own executables run only in a
# browser. ./tutor web builds them first.
set(PANEKIT_HOST_TOOLS "" CACHE PATH "The tools folder of a native build (build/tools)")
if(NOT EXISTS "${PANEKIT_HOST_TOOLS}/make_stroke_fonts")
  message(FATAL_ERROR "PANEKIT_HOST_TOOLS must name a native build's tools folder "
                      "(cmake --build build --target make_bitmap_font make_stroke_fonts "
                      "to_mazovia make_info_file list_info_keys)")
endif()
foreach(tool make_bitmap_font make_stroke_fonts to_mazovia make_info_file list_info_keys)
  add_executable(${tool} IMPORTED)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${PANEKIT_HOST_TOOLS}/${tool})
endforeach()
