# Installs the glyph package into FOLDER, which all checkouts share, unless it already holds what package.json pins.
set(manifest "${CMAKE_CURRENT_LIST_DIR}/package.json")
file(MAKE_DIRECTORY "${FOLDER}")
file(LOCK "${FOLDER}" DIRECTORY)
file(SHA256 "${manifest}" wanted)
if(EXISTS "${FOLDER}/installed-${wanted}")
    return()
endif()
file(COPY_FILE "${manifest}" "${FOLDER}/package.json")
execute_process(
    COMMAND npm install --ignore-scripts --no-audit --no-fund --no-package-lock --loglevel=error
    WORKING_DIRECTORY "${FOLDER}"
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(TOUCH "${FOLDER}/installed-${wanted}")
