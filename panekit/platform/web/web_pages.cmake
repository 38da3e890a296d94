# The two programs as web pages in the build folder: NAME.html with page.js, and NAME.js,
# NAME.wasm (and NAME.data, the files preloaded into its run folder) built by emscripten.
set(PANEKIT_WEB_SOURCES ${CMAKE_CURRENT_LIST_DIR})
set(PANEKIT_NODE_PATH /usr/share/nodejs CACHE PATH "Where Node finds emscripten's acorn module")

configure_file(${PANEKIT_WEB_SOURCES}/page.js ${PROJECT_BINARY_DIR}/page.js COPYONLY)

# STORAGE: the name of the browser storage that keeps the files the program writes (none: the
# program writes none); FIXED: files of the run folder that the page ships and never keeps;
# TEACHER: the files a teacher may load from disk (and a server may hold in pliki/); PRELOAD:
# source@target pairs for the run folder (/run); KEYS: "Ctrl+W=what it does" for each of the
# program's keys that a browser keeps, given buttons under the picture.
set(PANEKIT_PAGE_SCRIPTS file_store.js page_files.js file_list.js page_keys.js page_results.js
                         page_scorm.js teacher_password.js)
function(panekit_web_page program title)
  cmake_parse_arguments(PAGE "" "STORAGE" "FIXED;TEACHER;PRELOAD;KEYS" ${ARGN})
  # Debian's emscripten optimizes the JavaScript with Debian's acorn module, which the
  # machine's own Node finds only through NODE_PATH: set for every link, rebuilt by hand too.
  set_target_properties(${program} PROPERTIES SUFFIX .js
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=${PANEKIT_NODE_PATH}")
  # Asyncify lets a wait return to the browser and resume; the unwound stack of the deepest
  # modal loop fits well within its buffer.
  target_link_options(${program} PRIVATE
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1)
  foreach(script ${PANEKIT_PAGE_SCRIPTS})
    target_link_options(${program} PRIVATE "SHELL:--pre-js ${PANEKIT_WEB_SOURCES}/${script}")
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${PANEKIT_WEB_SOURCES}/${script})
  endforeach()
  foreach(pair ${PAGE_PRELOAD})
    target_link_options(${program} PRIVATE "SHELL:--preload-file ${pair}")
  endforeach()

  set(PAGE_PROGRAM ${program})
  set(PAGE_TITLE ${title})
  list(TRANSFORM PAGE_FIXED PREPEND "\"")
  list(TRANSFORM PAGE_FIXED APPEND "\"")
  list(JOIN PAGE_FIXED ", " PAGE_FIXED_LIST)
  list(TRANSFORM PAGE_TEACHER PREPEND "\"")
  list(TRANSFORM PAGE_TEACHER APPEND "\"")
  list(JOIN PAGE_TEACHER ", " PAGE_TEACHER_LIST)
  list(TRANSFORM PAGE_KEYS REPLACE "^([^=]*)=(.*)$" "[\"\\1\", \"\\2\"]")
  list(JOIN PAGE_KEYS ", " PAGE_KEYS_LIST)
  configure_file(${PANEKIT_WEB_SOURCES}/page.html ${PROJECT_BINARY_DIR}/${program}.html @ONLY)
endfunction()

panekit_web_page(mathpad "MathPad"
  KEYS "Ctrl+T=Data i czas" "Ctrl+Q=Koniec")
set(CHEMPAD_RUN ${PROJECT_BINARY_DIR}/chempad-run)
panekit_web_page(chempad "ChemPad"
  STORAGE chempad
  FIXED CH-INFO.PTC
  TEACHER CH-TEST.PTC Ch-Menu.MEN
  KEYS "Ctrl+W=Wiązania" "Ctrl+T=Temperatura" "Ctrl+N=Litera Ń" "Ctrl+Q=Koniec"
  PRELOAD ${CHEMPAD_RUN}/DATA@/run/DATA
          ${CHEMPAD_RUN}/CH-INFO.PTC@/run/CH-INFO.PTC
          ${CHEMPAD_RUN}/Ch-Menu.MEN@/run/Ch-Menu.MEN)

# NAME-scorm.zip beside the pages: the page as a SCORM 1.2 package, one SCO for the free program
# and one for each test (TESTS: "name=title", the name as --test takes it).
find_program(PANEKIT_PYTHON3 python3 REQUIRED)
function(panekit_scorm_package program title)
  cmake_parse_arguments(PKG "" "" "FILES;TESTS" ${ARGN})
  set(zip ${PROJECT_BINARY_DIR}/${program}-scorm.zip)
  set(script ${PROJECT_SOURCE_DIR}/tools/make_scorm_package.py)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${PANEKIT_PYTHON3} ${script} ${zip} ${PROJECT_BINARY_DIR} ${program} ${title}
            ${program}.html page.js ${PKG_FILES} -- ${PKG_TESTS}
    DEPENDS ${program} ${script} ${PROJECT_BINARY_DIR}/${program}.html
            ${PROJECT_BINARY_DIR}/page.js
    COMMENT "SCORM package ${program}-scorm.zip" VERBATIM)
  add_custom_target(${program}_scorm ALL DEPENDS ${zip})
endfunction()

panekit_scorm_package(mathpad "MathPad"
  FILES mathpad.js mathpad.wasm
  TESTS "wzory=MathPad: Test - WZORY" "zadania=MathPad: Test - ZADANIA")
panekit_scorm_package(chempad "ChemPad"
  FILES chempad.js chempad.wasm chempad.data
  TESTS "symbole=ChemPad: Test z symboli pierwiastków" "zwiazki=ChemPad: Test ze związków")
