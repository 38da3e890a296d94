# Draws one screenshot of a program headless (run with cmake -P): PROGRAM, WORK_DIR (where it
# runs), SCRIPT_LINES (harness lines, "|" between them), SHOT (the PNG written at the end).
string(REPLACE "|" "\n" script "${SCRIPT_LINES}")
get_filename_component(shot_dir "${SHOT}" DIRECTORY)
get_filename_component(shot_name "${SHOT}" NAME_WE)
file(MAKE_DIRECTORY "${shot_dir}")
# The script stays out of the screenshots' folder, which is copied to a web server as it is.
set(script_file "${shot_dir}/../screenshot-scripts/${shot_name}.script")
file(WRITE "${script_file}" "${script}\n")
file(REMOVE "${SHOT}")
# The run ends with exit code 3 once the script is used up, which is expected here.
execute_process(COMMAND "${PROGRAM}" --headless --clock "2024-01-15 09:00:00.00"
                        --script "${script_file}" --end-shot "${SHOT}"
                WORKING_DIRECTORY "${WORK_DIR}" OUTPUT_QUIET ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 3 OR NOT EXISTS "${SHOT}")
  message(FATAL_ERROR "${PROGRAM} (exit ${result}) left no screenshot ${SHOT}: ${errors}")
endif()
