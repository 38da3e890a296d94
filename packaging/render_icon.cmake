# Draws a program's picture headless and cuts its icons from it (run with cmake -P):
#   PROGRAM, WORK_DIR (where it runs), SCRIPT_LINES (harness lines, "|" between them, the last
#   one a shot into SHOT), MAKE_ICONS, SQUARE ("X Y SIDE"), OUT_DIR, NAME.
string(REPLACE "|" "\n" script "${SCRIPT_LINES}")
get_filename_component(shot_dir "${SHOT}" DIRECTORY)
file(MAKE_DIRECTORY "${shot_dir}")
file(WRITE "${SHOT}.script" "${script}\n")
file(REMOVE "${SHOT}")
# The run ends with exit code 3 once the script is used up, which is expected here.
execute_process(COMMAND "${PROGRAM}" --headless --clock "2024-01-15 09:00:00.00"
                        --script "${SHOT}.script"
                WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_QUIET ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "${PROGRAM} (exit ${result}) left no picture ${SHOT}: ${errors}")
endif()
separate_arguments(square UNIX_COMMAND "${SQUARE}")
execute_process(COMMAND "${MAKE_ICONS}" "${SHOT}" ${square} "${OUT_DIR}" "${NAME}"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make_icons failed for ${NAME}")
endif()
